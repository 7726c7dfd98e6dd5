/*
 * Drives the building slots through loading, buying, working, drawing and mouse input, on the
 * small city of the fixture. A test sets the profile flags, and where needed the Lua
 * configuration, before loadCity() reads them into the slots; after that it acts on a slot or
 * calls the frame, input or render step by hand. Results are read from the slot, the shared
 * profile, the economy, the log and the list of drawn node names, since one action such as build()
 * reaches several of them.
 */
#include "city/building_slots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "buildings_fixture.h"
#include "city_windows/a32_build_info.h"
#include "shell/game_config.h"
#include "support/fake_audio.h"
#include "support/run_headless.h"
#include "z_sound.h"
#include "z_userdir.h"

namespace city {
namespace {

using city_testing::CityTest;

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

bool logged(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

class BuildingSlotsTest : public CityTest {
protected:
    // Call it before loadCity(), which reads the tables into the slots. A Lua error is recorded as
    // a failure, but the ASSERT leaves only this helper, so the calling test runs on.
    void change(const char* lua) { ASSERT_EQ(luaL_dostring(config.raw(), lua), 0); }
};

TEST(LowerBuildingLevel, SecondLevelsGiveTheirFirstLevelEverythingElseEmpty) {
    const struct {
        const char* name;
        const char* lower;
    } cases[] = {{"mill_2", "mill_1"},         {"port_2", "port_1"}, {"area_2", "area_1"},
                 {"aqueduct_2", "aqueduct_1"}, {"mill_1", "empty"},  {"zeus_1", "empty"},
                 {"lighthouse_1", "empty"},    {"", "empty"},        {"Mill_2", "empty"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lowerBuildingLevel(c.name), c.lower);
    }
}

TEST_F(BuildingSlotsTest, AProfilePriceAboveZeroReplacesTheBasePrice) {
    const struct { int set, price; } cases[] = {{0, 102}, {-5, 102}, {50, 50}, {500, 500}, {1, 1}};
    loadCity();
    BuildingSlot& barn = slot("barn_1");  // base price 102
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        // The profile changes after loading. buildingPrice() has to follow it before the sync of
        // that round, and the price field is compared once the sync has run. Index 2 is barn_1,
        // whose base price is 100 + 2.
        shell::playerProfile().build_need_res_gold[2] = c.set;
        EXPECT_EQ(barn.buildingPrice(), c.price);
        syncBuildingSlotsFromProfile();
        EXPECT_EQ(barn.price, c.price);
    }
}

TEST_F(BuildingSlotsTest, LoadingReadsTheBuildingsValuesAndTheProfilesFlags) {
    shell::playerProfile().is_map_build[24] = true;
    loadCity();
    const BuildingSlot& zeus = slot("zeus_1");
    EXPECT_EQ(zeus.buildingId, 24);
    EXPECT_TRUE(zeus.isBuilt);
    EXPECT_FALSE(zeus.isWorking);
    // By the fixture's formulas with number 24: 24 + 1 workers, 10 + 24 food, 20 + 24 defence, 30
    // + 24 culture, 100 + 24 gold; the centre stands at x 10 * 24.
    EXPECT_EQ(zeus.workers, 25);
    EXPECT_EQ(zeus.resFood, 34);
    EXPECT_EQ(zeus.resDefence, 44);
    EXPECT_EQ(zeus.resJoy, 54);
    EXPECT_EQ(zeus.price, 124);
    EXPECT_EQ(zeus.phoenixCost, 2);
    EXPECT_EQ(zeus.appNodeName, "app_zeus_1");
    EXPECT_FLOAT_EQ(zeus.centerX, 240);
    EXPECT_FLOAT_EQ(zeus.emptySignY, 280);
    EXPECT_EQ(zeus.nodes.count, 1);
    EXPECT_EQ(zeus.nodes.entries[0].name, "n_zeus_1");
    EXPECT_EQ(zeus.nodes.entries[0].mode, 1);
    EXPECT_TRUE(hasHoverText("zeus_1"));
    EXPECT_FALSE(slot("mill_1").isBuilt);
}

TEST_F(BuildingSlotsTest, NodeListsLongerThanTheirRoomKeepTheFirstEntries) {
    change(R"(
        local list = {}
        for i = 1, 35 do list[i] = { "extra_" .. i, 1 } end
        m_common.mill_1.nodes_work = list
        m_common.mill_1.nodes_free = { { 7, 2 }, { "plain" } })");
    loadCity();
    const BuildingSlot& mill = slot("mill_1");
    // Entry 29, the last one kept, holds extra_30, so 35 entries against a room of 30 lose the
    // last five. The log names what was left out; the first and the last of the five are checked.
    EXPECT_EQ(mill.nodesWork.count, BuildingSlot::kWorkNodes);
    EXPECT_EQ(mill.nodesWork.entries[29].name, "extra_30");
    EXPECT_TRUE(logged(platform->logLines, "[extra_31] left out"));
    EXPECT_TRUE(logged(platform->logLines, "[extra_35] left out"));
    // A name that is not a string reads as empty; a missing depth mode is the back row.
    EXPECT_EQ(mill.nodesFree.entries[0].name, "");
    EXPECT_EQ(mill.nodesFree.entries[1].mode, 0);
}

TEST_F(BuildingSlotsTest, BuyingASecondLevelHidesItsFirstLevelForGood) {
    shell::playerProfile().is_map_build[0] = shell::playerProfile().is_map_build_work[0] = true;
    loadCity();
    ASSERT_TRUE(slot("mill_1").isBuilt);
    ASSERT_TRUE(hasHoverText("mill_1"));
    ASSERT_TRUE(slot("mill_2").build());
    EXPECT_FALSE(slot("mill_1").isBuilt);
    // The first level's flag stays set in the profile. isBuilt of a first level is therefore not a
    // plain copy of its flag: it also depends on whether the second level stands, and a sync must
    // work that out again, as the reload below checks.
    EXPECT_TRUE(shell::playerProfile().is_map_build[0]);
    EXPECT_FALSE(hasHoverText("mill_1"));
    EXPECT_TRUE(hasHoverText("mill_2"));
    std::vector<std::string> shown = drawPass();
    EXPECT_FALSE(contains(shown, "n_mill_1"));
    EXPECT_TRUE(contains(shown, "n_mill_2"));

    // A reload of the profile hides it again.
    hoverTexts.init("map");
    syncBuildingSlotsFromProfile();
    EXPECT_FALSE(slot("mill_1").isBuilt);
    EXPECT_FALSE(hasHoverText("mill_1"));
    EXPECT_TRUE(hasHoverText("mill_2"));
    shown = drawPass();
    EXPECT_FALSE(contains(shown, "n_mill_1"));
    EXPECT_TRUE(contains(shown, "n_mill_2"));
}

// The names the captions keep clear of are those on the buildings that
// stand: not a site's, not a first level's its second level replaced, and
// none for a building the content gives no label.
TEST_F(BuildingSlotsTest, TheNamesKeptClearOfAreThoseOfTheStandingBuildings) {
    change(R"(
        m_common.mill_1.label = { 10, 20, 40, 30 }
        m_common.mill_2.label = { 5, 15, 55, 35 }
        m_common.barn_1.label = { 60, 20, 90, 30 })");
    // barn_1 has a label but no flag, port_1 a flag but no label, and mill_2 is not bought yet, so
    // mill_1's box alone is expected.
    shell::playerProfile().is_map_build[0] = shell::playerProfile().is_map_build_work[0] = true;
    shell::playerProfile().is_map_build[4] = true;  // port_1, without a label
    loadCity();
    const auto boxes = [] {
        std::vector<std::vector<float>> out;
        for (const zest::DrawnBounds& b : standingBuildingLabels())
            out.push_back({b.x0, b.y0, b.x1, b.y1});
        return out;
    };
    EXPECT_EQ(boxes(), (std::vector<std::vector<float>>{{10, 20, 40, 30}}));
    ASSERT_TRUE(slot("mill_2").build());
    EXPECT_EQ(boxes(), (std::vector<std::vector<float>>{{5, 15, 55, 35}}));
}

TEST_F(BuildingSlotsTest, WorkingCannotBeSetOnASlotThatIsNotBuilt) {
    loadCity();
    BuildingSlot& barn = slot("barn_1");
    barn.setWorking(true, true);
    EXPECT_FALSE(barn.isWorking);
    EXPECT_FALSE(shell::playerProfile().is_map_build_work[2]);
    EXPECT_EQ(cityEconomy().population, 0);  // no recompute either
}

TEST_F(BuildingSlotsTest, WorkingShowsTheWorkNodesAndTheProfileFollows) {
    shell::playerProfile().is_map_build[2] = true;
    shell::playerProfile().men = 40;
    loadCity();
    BuildingSlot& barn = slot("barn_1");
    barn.setWorking(true, true);
    EXPECT_TRUE(shell::playerProfile().is_map_build_work[2]);
    EXPECT_TRUE(made["w_barn_1"]->isVisible());
    EXPECT_FALSE(made["f_barn_1"]->isVisible());
    // The population equals the profile's 40 men once the economy has been recomputed, which shows
    // that setWorking() set that off.
    EXPECT_EQ(cityEconomy().population, 40);
    // With false as the second argument the flag and the nodes still change over.
    barn.setWorking(false, false);
    EXPECT_FALSE(shell::playerProfile().is_map_build_work[2]);
    EXPECT_FALSE(made["w_barn_1"]->isVisible());
    EXPECT_TRUE(made["f_barn_1"]->isVisible());
}

TEST_F(BuildingSlotsTest, NodesEnterTheDrawListByTheirDepthMode) {
    // The work and free lists are emptied so that just these seven nodes of mill_1 can show. Mode
    // 0 comes first and mode 2 last, with 1 and 1005 between them; 3, 999 and -1 are not drawn.
    change(R"(m_common.mill_1.nodes = { { "d0", 0 }, { "d1", 1 }, { "d2", 2 }, { "d1005", 1005 },
        { "d3", 3 }, { "d999", 999 }, { "dneg", -1 } }
        m_common.mill_1.nodes_work = {} m_common.mill_1.nodes_free = {})");
    shell::playerProfile().is_map_build[0] = shell::playerProfile().is_map_build_work[0] = true;
    loadCity();
    EXPECT_EQ(drawPass(), (std::vector<std::string>{"d0", "d1", "d1005", "d2"}));
}

TEST_F(BuildingSlotsTest, ABuiltIdleBuildingShowsItsFreeNodesAndTheEmptySignInFront) {
    // Standing without the working flag makes the building idle.
    shell::playerProfile().is_map_build[0] = true;
    loadCity();
    const std::vector<std::string> shown = drawPass();
    EXPECT_TRUE(contains(shown, "n_mill_1"));
    EXPECT_TRUE(contains(shown, "f_mill_1"));
    EXPECT_FALSE(contains(shown, "w_mill_1"));
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "m_empty_build");
    // drawPass() ends with flush(), which has to leave the front row empty, or the sign would be
    // drawn again in the next pass.
    EXPECT_EQ(depthDrawList().count(DepthDrawList::kRows - 1), 0);  // flushed
    EXPECT_FLOAT_EQ(made["m_empty_build"]->getPosition().y, 280);
}

TEST_F(BuildingSlotsTest, NothingOfASlotThatIsNotBuiltIsDrawn) {
    loadCity();
    EXPECT_TRUE(drawPass().empty());
}

TEST_F(BuildingSlotsTest, APurchaseChargesAndSetsUpTheBuilding) {
    shell::PlayerProfile& p = shell::playerProfile();
    p.men = 50;
    p.is_build_open[24] = p.is_build_msg[24] = true;
    loadCity();
    BuildingSlot& zeus = slot("zeus_1");
    ASSERT_TRUE(zeus.build());
    EXPECT_TRUE(zeus.isBuilt);
    EXPECT_TRUE(zeus.isWorking);
    EXPECT_TRUE(p.is_map_build[24]);
    EXPECT_TRUE(p.is_map_build_work[24]);
    EXPECT_FALSE(p.is_build_open[24]);
    EXPECT_FALSE(p.is_build_msg[24]);
    EXPECT_EQ(p.gold, 10000 - 124);
    EXPECT_EQ(p.phoenix, 5 - 2);
    EXPECT_EQ(effects.usedCount(), 1);
    EXPECT_EQ(peopleRefreshes, 1);
    EXPECT_TRUE(hasHoverText("zeus_1"));
    // The 2 is the fixture's init_man_work, the 25 are zeus_1's workers.
    EXPECT_EQ(cityEconomy().workingMen, 2 + 25);
    const std::vector<std::string> shown = drawPass();
    EXPECT_TRUE(contains(shown, "w_zeus_1"));
    EXPECT_FALSE(contains(shown, "f_zeus_1"));
    EXPECT_FALSE(contains(shown, "m_empty_build"));
}

TEST_F(BuildingSlotsTest, PurchasesThatCannotBeMadeChangeNothing) {
    struct Case {
        const char* what;
        const char* building;
        int gold, phoenix;
        const char* log;
    };
    // barn_1 costs 102 gold and zeus_1 two phoenixes, so both short cases miss by exactly one.
    // port_1 has its flag set but is hidden by port_2, so its isBuilt is false; build() must
    // refuse it all the same and charge nothing.
    const Case cases[] = {
        {"already standing", "mill_1", 10000, 5, "[mill_1] is already built"},
        {"a first level its second level hides", "port_1", 10000, 5, "[port_1] is already built"},
        {"gold short by one", "barn_1", 101, 5, "not built"},
        {"phoenixes short by one", "zeus_1", 10000, 1, "not built"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One fixture object serves all the cases, so the state is reset and SetUp() is called by
        // hand; the profile reference is taken after that.
        testing_support::freshStart();
        SetUp();
        shell::PlayerProfile& p = shell::playerProfile();
        p.is_map_build[0] = p.is_map_build_work[0] = true;
        p.is_map_build[4] = p.is_map_build[5] = true;
        p.gold = c.gold;
        p.phoenix = c.phoenix;
        loadCity();
        // Lines written while loading must not satisfy the log check below.
        platform->logLines.clear();
        const shell::PlayerProfile before = p;
        BuildingSlot& s = slot(c.building);
        // Compared with its own earlier value because that differs between the cases: true for
        // mill_1, false for port_1.
        const bool wasBuilt = s.isBuilt;
        EXPECT_FALSE(s.build());
        EXPECT_EQ(s.isBuilt, wasBuilt);
        EXPECT_EQ(p.gold, before.gold);
        EXPECT_EQ(p.phoenix, before.phoenix);
        EXPECT_EQ(p.is_map_build, before.is_map_build);
        EXPECT_EQ(effects.usedCount(), 0);
        EXPECT_TRUE(logged(platform->logLines, c.log));
    }
}

TEST_F(BuildingSlotsTest, TheBuildingSoundFollowsTheAppearSoundAfterTwoAndAHalfSeconds) {
    testing_support::ScopedFakeSound sound;
    // The sounds are defined in the shared Lua state, not in the fixture's config.
    ASSERT_EQ(luaL_dostring(zest::Lua::State::instance().raw(),
                            "SOUNDS = { city_build_app = { 'app.wav', 0, false, 100 },"
                            " a_build_barn_1 = { 'barn.wav', 0, false, 100 } }"),
              0);
    zest::setSoundGroupVolume(0, 100);
    loadCity();
    ASSERT_TRUE(slot("barn_1").build());
    EXPECT_TRUE(zest::isSoundPlaying("city_build_app"));
    EXPECT_FALSE(zest::isSoundPlaying("a_build_barn_1"));
    for (int i = 0; i < 24; ++i) frameBuildingSlots();  // 2.4 s
    EXPECT_FALSE(zest::isSoundPlaying("a_build_barn_1"));
    // A frame lasts 0.1 s, so 24 frames stop short of 2.5 s and 26 pass it. Two more frames rather
    // than one keep the check clear of rounding in the sum of 0.1f steps.
    for (int i = 0; i < 2; ++i) frameBuildingSlots();
    EXPECT_TRUE(zest::isSoundPlaying("a_build_barn_1"));
}

TEST_F(BuildingSlotsTest, TheLowerNumberTakesTheHoverAndTheClickWhereAreasOverlap) {
    zest::setUserFolder(dir.path());
    shell::debugFlags().is_gamelog = true;
    for (int id : {0, 2}) shell::playerProfile().is_map_build[id] = true;
    loadCity();
    // x 75 lies in both areas, mill_1's from 0 to 100 and barn_1's from 50 to 150; mill_2 shares
    // the barn's area but does not stand. At x 125 the barn alone is hit.
    clickAt(75, 50);
    // The info window over the city put the lit cover out as it opened.
    EXPECT_FALSE(slot("mill_1").coverShown);
    EXPECT_TRUE(shell::isWindowOpen(shell::WindowId::A32_BUILD_INFO));
    EXPECT_EQ(city_windows::A32_BUILD_INFO::info().building, 0);
    EXPECT_NE(dir.read("gameplay.log").find("+++ CLICK BUILD: name = mill_1 +++"),
              std::string::npos);
    // Beyond mill_1 the barn takes it.
    clickAt(125, 50);
    // clickAt() calls the buildings' input directly, so the click arrives without the first window
    // being closed.
    EXPECT_EQ(city_windows::A32_BUILD_INFO::info().building, 2);
    // The fixture's TearDown() does not reset these two.
    zest::setUserFolder("");
    shell::debugFlags().is_gamelog = false;
}

TEST_F(BuildingSlotsTest, AnObjectAskedEarlierKeepsTheMouse) {
    shell::playerProfile().is_map_build[0] = true;
    loadCity();
    platform->mouseX = 20;
    platform->mouseY = 20;
    zest::updateInput();
    // Called directly because inputAt() passes false each time. The flag works both ways: true on
    // entry keeps the slots out, and a slot that takes the mouse sets it for whoever is asked
    // next.
    bool taken = true;
    handleBuildingInput(taken);
    EXPECT_FALSE(slot("mill_1").coverShown);
    taken = false;
    handleBuildingInput(taken);
    EXPECT_TRUE(taken);
    EXPECT_TRUE(slot("mill_1").coverShown);
}

TEST_F(BuildingSlotsTest, AHidingCoverComesBackWhenTheMouseReturns) {
    shell::playerProfile().is_map_build[0] = shell::playerProfile().is_map_build_work[0] = true;
    loadCity();
    BuildingSlot& mill = slot("mill_1");
    inputAt(20, 20);
    EXPECT_TRUE(mill.coverShown);
    EXPECT_TRUE(contains(drawPass(), "m_mill_1_mousecover"));
    // No area of the fixture covers (300, 300), so the mouse leaves the building. The cover is
    // then hiding, no longer shown but still drawn, until a frame step finds no effect running on
    // it.
    inputAt(300, 300);
    EXPECT_FALSE(mill.coverShown);
    EXPECT_TRUE(mill.coverHiding);
    EXPECT_TRUE(contains(drawPass(), "m_mill_1_mousecover"));
    inputAt(20, 20);
    EXPECT_TRUE(mill.coverShown);
    EXPECT_FALSE(mill.coverHiding);
    // Gone again: without an effect on the cover the hide ends at the next time step.
    inputAt(300, 300);
    frameBuildingSlots();
    EXPECT_FALSE(mill.coverHiding);
    EXPECT_FALSE(contains(drawPass(), "m_mill_1_mousecover"));
    EXPECT_FALSE(shell::isWindowOpen(shell::WindowId::A32_BUILD_INFO));
}

// A window over the city puts a lit building out at once: no frame stays lit
// under the window.
TEST_F(BuildingSlotsTest, ClearingTheHoversPutsOutALitOrHidingCoverAtOnce) {
    shell::playerProfile().is_map_build[0] = shell::playerProfile().is_map_build_work[0] = true;
    loadCity();
    BuildingSlot& mill = slot("mill_1");
    // The first round leaves the mouse on the building with its cover cleared. The second begins
    // at the same point, so a cleared cover must be able to light again without the mouse moving
    // away.
    for (const bool hiding : {false, true}) {
        SCOPED_TRACE(hiding ? "hiding" : "lit");
        inputAt(20, 20);
        if (hiding) inputAt(300, 300);
        EXPECT_TRUE(contains(drawPass(), "m_mill_1_mousecover"));
        clearBuildingHovers();
        EXPECT_FALSE(mill.coverShown);
        EXPECT_FALSE(mill.coverHiding);
        EXPECT_FALSE(contains(drawPass(), "m_mill_1_mousecover"));
    }
}

TEST_F(BuildingSlotsTest, ASlotThatIsNotBuiltTakesNoInput) {
    loadCity();
    bool taken = false;
    platform->mouseX = 20;
    platform->mouseY = 20;
    zest::updateInput();
    handleBuildingInput(taken);
    // An unbuilt slot must not claim the mouse either, or objects asked after it would get no
    // input at an empty site.
    EXPECT_FALSE(taken);
    EXPECT_FALSE(slot("mill_1").coverShown);
}

}  // namespace
}  // namespace city
