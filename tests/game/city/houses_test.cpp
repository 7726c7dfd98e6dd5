/*
 * Runs the houses through loading, coming up, hiding, drawing, hover and the timed lights and
 * smokes, on ten invented houses written as Lua. Loading restores which houses are up from the
 * player's flags; bringing up new ones compares the population with each house's need, sets the
 * flag, plays the appear effect and adds the hover text. The timers advance by the frame time the
 * test sets, so each switch can be counted in frames. Configuration, flags and population are
 * shared state, which a test must set before the load or refresh that reads them. Arrays and
 * indexes start at 0, names and hover texts at 1.
 */
#include "city/houses.h"

#include <gtest/gtest.h>

#include <boost/format.hpp>
#include <cmath>
#include <string>
#include <vector>

#include "buildings_fixture.h"
#include "city/city_scene.h"
#include "shell/module_state.h"
#include "z_core.h"

namespace city {
namespace {

using city_testing::CityTest;

// Ten houses: the first three for nobody, then 30, 40 .. 80 people, house 10
// (under the port) at 20. Each house's hit area is a 20 x 20 box at (600 +
// 30 i, 600); the lights are off 100 ms and on 50 ms, the smokes off 200 ms
// and on 300 ms.
const char* const kHouses = R"(
m_common.num_houses = 10
m_common.house_need_men_to_live = { 0, 0, 0, 30, 40, 50, 60, 70, 80, 20 }
m_common.house_center_pos = {}
for i = 1, 10 do m_common.house_center_pos[i] = { 600 + 30 * i, 610 } end
m_common.houses_light_time_off = { 100, 100 }
m_common.houses_light_time_on = { 50, 51 }
m_common.houses_smoke_time_off = { 200, 200 }
m_common.houses_smoke_time_on = { 300, 301 }
)";

// The boxes are 20 wide and 30 apart, so a gap of 10 lies between neighbours and no point belongs
// to two houses: house 1 spans x 630 to 650, house 2 starts at 660.
std::string houseAreas() {
    std::string areas =
        "for i = 1, 10 do map['house_' .. i] = { nr = 1, rect = { { 600 + 30 * i, "
        "600, 20, 20 } } } end\n";
    return areas;
}
// Each text names the area of the same house as its intersect, so these entries need the boxes
// from houseAreas() to be loaded with them.
const char* const kHouseTexts =
    "for i = 1, 10 do covertext.map['house_' .. i] = { intersect = 'house_' .. i, text = 'House "
    "' .. i } end\n";

// Adds the ten houses to the city fixture and counts how often the houses ask the people to
// re-evaluate. It does not load the houses: each test first sets flags, population or ranges and
// then calls M_HOUSES::load() itself.
class HousesTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        change(kHouses);
        // The house entries are appended to the city's own areas and texts, because they add to
        // the map and covertext.map tables which those must already have created.
        dir.write("intersects.lua", std::string(city_testing::kCityAreas) + houseAreas());
        dir.write("covertext.lua", std::string(city_testing::kCityTexts) + kHouseTexts);
        hover_testing::useHoverAreas(dir.path() + "/");
        shell::loadCoverTexts();
        M_MAP::state().peopleCount = 1;
        // Replaces the people's refresh with a counter, so a test sees the number of calls and not
        // their effect on the people.
        M_MAP::peopleHooks().refresh = [this](int) { ++peopleRefreshes; };
    }
    // Runs Lua over the live configuration. A failing snippet fails the test, but the assertion
    // leaves only this helper and the caller goes on. Tests that change a range or a list load the
    // houses afterwards.
    void change(const char* lua) { ASSERT_EQ(luaL_dostring(config.raw(), lua), 0); }
    void change(const std::string& lua) { change(lua.c_str()); }

    HouseRecords& h() { return M_HOUSES::houses(); }
    // Gives an empty string both for a null node and for a node with no effect, so a test can
    // compare names without checking pointers.
    std::string fxOf(const zest::NodePtr& node) {
        return node && node->getFx() ? node->getFx()->name() : "";
    }
    // Takes the house number from 1, unlike isShown(), which takes the index from 0.
    bool hasHouseText(int number) {
        const shell::CoverTextManager& t = h().houseHoverTexts;
        for (int i = 0; i < t.count(); ++i)
            if (t.name(i) == "house_" + std::to_string(number)) return true;
        return false;
    }
    // Lists the numbers, not the indexes, of the houses that are up, in rising order, so results
    // compare directly with a literal list.
    std::vector<int> shownHouses() {
        std::vector<int> shown;
        for (int i = 0; i < h().houseCount; ++i)
            if (M_HOUSES::isShown(i)) shown.push_back(i + 1);
        return shown;
    }
    // A float of ms / 1000 times 1000 can land just under the whole number, and the cast would
    // then cut it to ms - 1. The loop moves the delta up by the smallest float steps until the
    // cast gives ms; the assertion confirms that the engine reads the same value.
    void setFrameMs(int ms) {
        float d = static_cast<float>(ms) / 1000.0f;
        while (static_cast<int>(d * 1000.0f) < ms) d = std::nextafter(d, 1.0f);
        platform->frameDelta = d;
        ASSERT_EQ(zest::getFrameDeltaMs(), ms);
    }
    // Frames of the lights until house `i`'s light switches; the number of
    // that frame (1-based), or -1 within `limit` frames.
    int framesUntilLightSwitch(int i, int limit = 100) {
        const bool was = h().lightOn[i];
        for (int frame = 1; frame <= limit; ++frame) {
            M_HOUSES::updateLights();
            if (h().lightOn[i] != was) return frame;
        }
        return -1;
    }
    // Plays one input frame for the houses alone. It leaves the flag that the mouse is taken as it
    // was, so a test that sets the flag must clear it before it expects hover again.
    void houseInput(float x, float y) {
        platform->mouseX = x;
        platform->mouseY = y;
        zest::updateInput();
        M_HOUSES::handleInput();
    }
};

// The flags alone decide what is up after a load: the fresh population is not looked at, so houses
// 2 and 3, which need nobody, stay down until showNewHouses().
TEST_F(HousesTest, LoadBuildsEachHouseWithItsLightAndSmokesAndTheProfilesFlags) {
    shell::playerProfile().is_map_house[0] = true;
    shell::playerProfile().is_map_house[4] = true;
    M_HOUSES::load();
    ASSERT_EQ(h().houseCount, 10);
    EXPECT_EQ(shownHouses(), (std::vector<int>{1, 5}));
    EXPECT_TRUE(hasHouseText(1));
    EXPECT_TRUE(hasHouseText(5));
    EXPECT_EQ(h().houseHoverTexts.count(), 2);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const zest::NodePtr& house = h().houseNodes[i];
        // The order of the children is fixed here: the light first, then the two smokes.
        ASSERT_EQ(house->getChildCount(), 3);
        EXPECT_EQ(house->getChild(0), h().lightNodes[i]);
        EXPECT_EQ(house->getChild(1), h().smokeNodes1[i]);
        EXPECT_EQ(house->getChild(2), h().smokeNodes2[i]);
        EXPECT_EQ(fxOf(h().lightNodes[i]), "noalpha");
        EXPECT_FALSE(h().lightOn[i]);
        EXPECT_EQ(h().lightTime[i], 100);
        EXPECT_TRUE(h().smokeNodes1[i]->system().isStopped());
        EXPECT_TRUE(h().smokeNodes2[i]->system().isStopped());
        EXPECT_EQ(h().smokeTime[i], 200);
        // Index i is house i + 1, so its centre is 600 + 30 * (i + 1), which is 630 + 30 * i.
        EXPECT_FLOAT_EQ(M_HOUSES::centerPos(i).x, 630.0f + 30 * i);
        EXPECT_FLOAT_EQ(M_HOUSES::centerPos(i).y, 610.0f);
    }
    EXPECT_EQ(made["m_house_7"], h().houseNodes[6]);
    EXPECT_EQ(made["m_house_light_7"], h().lightNodes[6]);
    EXPECT_EQ(h().needMen[3], 30);
    EXPECT_EQ(peopleRefreshes, 0) << "loading brings up no house";
}

// The need is inclusive: 19 people leave house 10 down and 20 bring it up, 79 stop at house 8 and
// 80 add house 9. House 10 comes before house 4, so the houses do not come up in order of number.
TEST_F(HousesTest, AHouseComesUpWhenThePopulationReachesItsNeed) {
    const struct {
        int men;
        std::vector<int> shown;
    } cases[] = {{0, {1, 2, 3}},
                 {19, {1, 2, 3}},
                 {20, {1, 2, 3, 10}},
                 {30, {1, 2, 3, 4, 10}},
                 {79, {1, 2, 3, 4, 5, 6, 7, 8, 10}},
                 {80, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.men);
        // Clears the flags of the case before; without this the load would bring those houses
        // back, and they would not count as newly come up.
        shell::assignFresh(shell::playerProfile());
        shell::playerProfile().men = c.men;
        M_HOUSES::load();
        M_HOUSES::showNewHouses();
        EXPECT_EQ(shownHouses(), c.shown);
        for (int i = 0; i < 10; ++i) {
            const bool up = M_HOUSES::isShown(i);
            EXPECT_EQ(shell::playerProfile().is_map_house[i], up) << i;
            EXPECT_EQ(fxOf(h().houseNodes[i]), up ? "m_house_app" : "") << i;
            EXPECT_EQ(hasHouseText(i + 1), up) << i;
        }
    }
}

// The call is made once for each pass that brings up something, not once for each house: with 20
// people four houses come up together and the count is 1.
TEST_F(HousesTest, ThePeopleReEvaluateExactlyWhenAHouseCameUp) {
    shell::playerProfile().men = 20;
    M_HOUSES::load();
    M_HOUSES::showNewHouses();
    EXPECT_EQ(peopleRefreshes, 1);
    M_HOUSES::showNewHouses();
    M_HOUSES::refresh(true);
    EXPECT_EQ(peopleRefreshes, 1) << "nothing new came up";
    shell::playerProfile().men = 30;
    M_HOUSES::refresh(true);
    EXPECT_EQ(peopleRefreshes, 2);
    EXPECT_EQ(fxOf(h().houseNodes[0]), "m_house_app");
    // Any other effect name serves as a marker: had the refresh played the appear effect again,
    // the marker would be overwritten.
    h().houseNodes[0]->setFx("other");
    M_HOUSES::refresh(true);
    EXPECT_EQ(fxOf(h().houseNodes[0]), "other") << "a house that stays up plays nothing";
}

// With false, what is up is worked out again from the population and not from the flags. With 30
// people, houses 5 and 6 need 40 and 50 and go down, while house 10 needs 20 and comes up.
TEST_F(HousesTest, ARefreshWithoutKeepShownBringsUpEveryHouseDueAgain) {
    // A player whose flags say houses 1 to 6 are up, with a population that
    // only meets houses 1 to 4 and 10.
    for (int i = 0; i < 6; ++i) shell::playerProfile().is_map_house[i] = true;
    shell::playerProfile().men = 30;
    M_HOUSES::load();
    EXPECT_EQ(shownHouses(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // Marks all ten nodes, so that afterwards the appear effect can only stem from this refresh
    // and the untouched marker shows a house that was left alone.
    for (int i = 0; i < 10; ++i) h().houseNodes[i]->setFx("before");
    M_HOUSES::refresh(false);
    EXPECT_EQ(shownHouses(), (std::vector<int>{1, 2, 3, 4, 10}));
    for (int i : {0, 1, 2, 3, 9}) EXPECT_EQ(fxOf(h().houseNodes[i]), "m_house_app") << i;
    for (int i : {4, 5}) {
        EXPECT_EQ(fxOf(h().houseNodes[i]), "before") << i;
        EXPECT_TRUE(shell::playerProfile().is_map_house[i]) << "the flag stays set";
        EXPECT_FALSE(hasHouseText(i + 1));
    }
    EXPECT_TRUE(shell::playerProfile().is_map_house[9]);
    EXPECT_EQ(peopleRefreshes, 1);
}

// Hiding concerns only what stands in the city and leaves the profile alone. The population of 25
// meets the need of house 10, so whatever removes it here is the port and not a lack of people.
TEST_F(HousesTest, APortHidesHouseTenUntilTheNextRefreshAndAgainAtAChangeOfPlayer) {
    for (const char* port : {"port_1", "port_2"}) {
        SCOPED_TRACE(port);
        shell::assignFresh(shell::playerProfile());
        shell::playerProfile().gold = 10000;
        shell::playerProfile().men = 25;
        loadCity();
        M_HOUSES::load();
        M_HOUSES::showNewHouses();
        ASSERT_TRUE(M_HOUSES::isShown(9));
        ASSERT_TRUE(hasHouseText(10));

        ASSERT_TRUE(slot(port).build());
        EXPECT_FALSE(M_HOUSES::isShown(9));
        EXPECT_FALSE(hasHouseText(10));
        EXPECT_TRUE(shell::playerProfile().is_map_house[9]) << "the profile keeps its flag";
        drawn.clear();
        M_HOUSES::render();
        // Rendering only queues the houses by depth; nothing reaches the list of drawn names
        // before the flush.
        depthDrawList().flush();
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "m_house_10"), 0);

        // The economy's refresh after a level brings it back with its effect.
        h().houseNodes[9]->setFx("before");
        // House 10 returns although its flag was set all along, so a refresh that keeps the shown
        // houses goes by what is up now and not by the flag.
        M_HOUSES::refresh(true);
        EXPECT_TRUE(M_HOUSES::isShown(9));
        EXPECT_TRUE(hasHouseText(10));
        EXPECT_EQ(fxOf(h().houseNodes[9]), "m_house_app");

        // A change of player: the houses first, then the slots, whose port
        // hides it again.
        M_HOUSES::refresh(false);
        // The order matters: refreshing the houses brings house 10 up for its 20 people, and the
        // slots must come after it for their port to hide it again.
        syncBuildingSlotsFromProfile();
        EXPECT_FALSE(M_HOUSES::isShown(9));
        EXPECT_FALSE(hasHouseText(10));

        // And whenever the slots load again.
        M_HOUSES::refresh(true);
        ASSERT_TRUE(M_HOUSES::isShown(9));
        loadCity();
        EXPECT_FALSE(M_HOUSES::isShown(9));
    }
}

// Index 5 is a house that is down, 10 lies just past the ten loaded houses, and -1, 20 and 1000
// lie outside the twenty places altogether. A position out of range reads as zero.
TEST_F(HousesTest, HidingAHouseThatIsDownOrOutOfRangeChangesNothing) {
    M_HOUSES::load();
    for (int index : {-1, 5, 10, 20, 1000}) {
        SCOPED_TRACE(index);
        M_HOUSES::hideHouse(index);
        EXPECT_EQ(shownHouses(), (std::vector<int>{}));
    }
    EXPECT_FALSE(M_HOUSES::isShown(-1));
    EXPECT_FALSE(M_HOUSES::isShown(20));
    EXPECT_FLOAT_EQ(M_HOUSES::centerPos(25).x, 0.0f);
}

TEST_F(HousesTest, APhaseEndsAtTheFirstFrameWhoseTotalExceedsItsMinimum) {
    // {min, min} and {min, min + 1} both draw min; at 16 ms frames 48 ms end
    // after the fourth frame (64 > 48), 47 after the third (48 > 47) and 0
    // after the first.
    const struct {
        int min, max, frame;
    } cases[] = {{48, 48, 4}, {48, 49, 4}, {47, 47, 3}, {47, 48, 3}, {0, 0, 1}, {16, 17, 2}};
    setFrameMs(16);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.min);
        change(
            (boost::format("m_common.houses_light_time_off = { %1%, %2% }") % c.min % c.max).str());
        // The house must be up, since the timers of a hidden house do not advance and the light
        // would never switch.
        shell::playerProfile().is_map_house[0] = true;
        M_HOUSES::load();
        EXPECT_EQ(framesUntilLightSwitch(0), c.frame);
        EXPECT_EQ(fxOf(h().lightNodes[0]), "m_houses_lights");
    }
}

// The upper end of a range is not drawn, so { 50, 60 } gives 50 to 59. At 10 ms a frame, the light
// goes on at frame 11 (110 > 100) and off six frames later (60 is above each of those values).
TEST_F(HousesTest, LightsAndSmokesAlternateWithDurationsDrawnAnewAtEverySwitch) {
    change("m_common.houses_light_time_on = { 50, 60 }");
    shell::playerProfile().is_map_house[0] = true;
    M_HOUSES::load();
    setFrameMs(10);
    std::vector<std::string> lights;
    std::vector<int> onTimes;
    int smokeSwitches = 0;
    bool smoking = false;
    for (int frame = 0; frame < 200; ++frame) {
        const bool wasOn = h().lightOn[0];
        M_HOUSES::updateLights();
        if (h().lightOn[0] != wasOn) {
            lights.push_back(fxOf(h().lightNodes[0]));
            // By the time the switch is seen, the time already holds the length of the phase that
            // has just begun, so this collects the on times.
            if (h().lightOn[0]) onTimes.push_back(h().lightTime[0]);
        }
        const bool stopped = h().smokeNodes1[0]->system().isStopped();
        EXPECT_EQ(stopped, h().smokeNodes2[0]->system().isStopped());
        // The two are equal exactly when the smoke's state differs from the remembered one, so
        // this branch runs once per switch.
        if (smoking == stopped) {
            ++smokeSwitches;
            smoking = !stopped;
            EXPECT_EQ(h().smokeOn[0], smoking);
            EXPECT_EQ(h().smokeTime[0], smoking ? 300 : 200);
        }
    }
    ASSERT_GE(lights.size(), 4u);
    for (std::size_t i = 0; i < lights.size(); ++i)
        EXPECT_EQ(lights[i], i % 2 == 0 ? "m_houses_lights" : "noalpha") << i;
    for (int t : onTimes) {
        EXPECT_GE(t, 50);
        EXPECT_LE(t, 59);
    }
    // Off 200, on 300: the smoke starts at frame 21, stops at 52, starts at
    // 73, ... and stops the fourth time at frame 208, after the last.
    EXPECT_EQ(smokeSwitches, 7);
}

TEST_F(HousesTest, AHiddenHousesTimersStandAndGoOnWhenItComesUp) {
    shell::playerProfile().is_map_house[0] = true;
    shell::playerProfile().is_map_house[1] = true;
    M_HOUSES::load();
    setFrameMs(30);
    M_HOUSES::updateLights();
    M_HOUSES::updateLights();
    M_HOUSES::hideHouse(1);
    // Ten frames would add 300 ms, well past the light's 100 ms, so an advancing timer would show
    // at once.
    for (int i = 0; i < 10; ++i) M_HOUSES::updateLights();
    EXPECT_EQ(h().lightElapsed[1], 60);
    EXPECT_EQ(h().smokeElapsed[1], 60);
    EXPECT_FALSE(h().lightOn[1]);
    // Back up: 60 ms stood, 30 more is 90, 60 more is 120 > 100.
    h().isShown[1] = true;
    M_HOUSES::updateLights();
    EXPECT_FALSE(h().lightOn[1]);
    M_HOUSES::updateLights();
    EXPECT_TRUE(h().lightOn[1]);
}

// The points lie inside single boxes: x 665 in house 2's, from 660 to 680, and x 635 in house 1's,
// from 630 to 650.
TEST_F(HousesTest, TheHoverTextShowsOverAHouseUnlessAnotherObjectTookTheMouse) {
    shell::playerProfile().is_map_house[0] = true;
    shell::playerProfile().is_map_house[1] = true;
    M_HOUSES::load();
    const shell::CoverTextManager& texts = h().houseHoverTexts;
    // House 2's box is at (660, 600).
    for (int i = 0; i < 5; ++i) houseInput(665, 605);
    EXPECT_TRUE(texts.isShown());
    EXPECT_EQ(texts.name(texts.current()), "house_2");
    EXPECT_FALSE(M_MAP::mouseTaken()) << "a house never takes the mouse";

    // Over house 1 while a building or a bubble took the mouse first: the
    // house's caption goes with the mouse (the object shows its own), and
    // house 1's does not come up.
    for (int i = 0; i < 5; ++i) {
        // Stands in for an object handled before the houses in the same frame, so the mouse must
        // be taken before the houses see their input.
        M_MAP::takeMouse();
        houseInput(635, 605);
        EXPECT_FALSE(texts.isShown());
        EXPECT_EQ(texts.current(), -1);
        EXPECT_EQ(texts.timer(), 0);
    }

    M_MAP::state().mouseTaken = false;
    for (int i = 0; i < 5; ++i) houseInput(635, 605);
    EXPECT_EQ(texts.name(texts.current()), "house_1");
}

// The row in the draw list is the node's y, and smaller rows are drawn first: house 8 at 400 comes
// before house 3 at 500, each followed at once by its light.
TEST_F(HousesTest, OnlyShownHousesAreDrawnAtTheirNodesDepth) {
    shell::playerProfile().is_map_house[2] = true;
    shell::playerProfile().is_map_house[7] = true;
    M_HOUSES::load();
    h().houseNodes[2]->setPosition(0, 500);
    h().houseNodes[7]->setPosition(0, 400);
    drawn.clear();
    M_HOUSES::render();
    EXPECT_EQ(depthDrawList().count(500), 1);
    EXPECT_EQ(depthDrawList().count(400), 1);
    depthDrawList().flush();
    EXPECT_EQ(drawn, (std::vector<std::string>{"m_house_8", "m_house_light_8", "m_house_3",
                                               "m_house_light_3"}));
}

// The count ends as the smallest of the configured number, twenty and the lengths of the two
// lists. A negative number gives no houses and logs nothing.
TEST_F(HousesTest, TheHouseCountIsHeldToTwentyAndToItsLists) {
    const struct {
        const char* lua;
        int count;
        const char* error;
    } cases[] = {
        {"m_common.num_houses = 25 for i = 1, 25 do m_common.house_need_men_to_live[i] = 0 "
         "m_common.house_center_pos[i] = { i, i } end",
         20, "m_common.num_houses [25] is more than 20"},
        {"m_common.num_houses = 8 m_common.house_need_men_to_live = { 0, 0, 0, 0, 0 }", 5,
         "m_common.house_need_men_to_live lists 5 houses of 8"},
        {"m_common.num_houses = 8 m_common.house_center_pos = { { 1, 1 } }", 1,
         "m_common.house_center_pos lists 1 houses of 8"},
        {"m_common.num_houses = 8 m_common.house_center_pos = nil", 0,
         "m_common.house_center_pos lists 0 houses of 8"},
        {"m_common.num_houses = -3", 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lua);
        // Restores the full lists first, since the case before may have shortened or removed them.
        change(kHouses);
        change(c.lua);
        platform->logLines.clear();
        M_HOUSES::load();
        EXPECT_EQ(h().houseCount, c.count);
        int errors = 0;
        for (const std::string& line : platform->logLines)
            errors += line.find("m_common.num_houses") != std::string::npos ||
                      line.find("houses of") != std::string::npos;
        EXPECT_EQ(errors, c.error ? 1 : 0);
        if (c.error) {
            EXPECT_TRUE(platform->logged(c.error));
        }
        // More people than any house needs, so the number of houses that come up equals the number
        // that were accepted.
        shell::playerProfile().men = 1000;
        M_HOUSES::showNewHouses();
        EXPECT_EQ(static_cast<int>(shownHouses().size()), c.count);
    }
}

// A range that is missing or is a plain number is logged at load and draws 0, which any frame with
// time exceeds.
TEST_F(HousesTest, AMissingPhaseRangeIsLoggedAndSwitchesAtEveryFrame) {
    change("m_common.houses_light_time_on = nil m_common.houses_smoke_time_off = 5");
    shell::playerProfile().is_map_house[0] = true;
    platform->logLines.clear();
    M_HOUSES::load();
    EXPECT_TRUE(platform->logged("m_common has no range [houses_light_time_on]"));
    EXPECT_TRUE(platform->logged("m_common has no range [houses_smoke_time_off]"));
    EXPECT_EQ(h().smokeTime[0], 0);
    setFrameMs(16);
    M_HOUSES::updateLights();
    EXPECT_FALSE(h().lightOn[0]) << "the off range still holds 100 ms";
    // Six more frames make seven in all, 112 ms, the first total above the off phase of 100.
    for (int i = 0; i < 6; ++i) M_HOUSES::updateLights();
    ASSERT_TRUE(h().lightOn[0]);
    M_HOUSES::updateLights();
    EXPECT_FALSE(h().lightOn[0]) << "an on phase of 0 ms ends at the next frame";
    EXPECT_TRUE(h().smokeOn[0]) << "the smoke came on at the first frame";
}

}  // namespace
}  // namespace city
