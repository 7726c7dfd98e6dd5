/*
 * Checks how the map window turns population, balances, levels and castle needs into its bar,
 * emblems, markers, stars and hover popups. Two routes are tested: refresh calls that show the
 * current values at once, and the sequence started by setInfoTextTiming, which counts the shown
 * values towards the real ones frame by frame. Tests set the economy, profile or config globals
 * and then read the scene nodes. The map keeps its own shown values, so a balance set before
 * opening is shown straight away, while one changed afterwards waits for the sequence.
 */
#include <boost/format.hpp>
#include <memory>
#include <string>
#include <vector>

#include "city/city_economy.h"
#include "city_windows/a3_map.h"
#include "map_fixture.h"
#include "shell/game_config.h"
#include "shell/hover_popups.h"
#include "shell/player_profile.h"
#include "support/run_headless.h"

namespace city_windows {
namespace {

using A3_MAP::InfoTextState;
using testing_map::MapTest;

// Texts that say which rule made them, and text nodes that say which
// descriptor they came from.
const char* const kInfoTexts = R"(
texts = {
    a3_map = { info_res_plus = "plus %1%", info_res_null = "null %1%", info_res_minus = "minus %1%",
               info_ctext_man = "+%1% people",
               info_ctext_food_plus = "food rose %1%", info_ctext_food_minus = "food fell %1%",
               info_ctext_defence_plus = "defence rose %1%",
               info_ctext_defence_minus = "defence fell %1%",
               info_ctext_culture_plus = "culture rose %1%",
               info_ctext_culture_minus = "culture fell %1%" },
    a45_newstatus = { status_name_1 = "Hamlet", status_name_2 = "Village" },
}
FX.a3_info_ctext_man = { stopflags = 1, lifetime = 2000 }
FX.a3_info_ctext_man_null2 = { stopflags = 1, lifetime = 2000 }
NODES = NODES or {}
for _, r in ipairs({ "food", "defence", "culture" }) do
    for level = 0, 4 do
        local name = "nt_a3_covernode_info_" .. r .. "_status_" .. level
        NODES[name] = { type = 4, text = "", id = name }
    end
end
for _, name in ipairs({ "nt_a3_covernode_up_man_num", "nt_a3_covernode_up_status_name",
                        "nt_a3_covernode_up_newstatus_num", "nt_a3_covernode_up_castle_neednum" }) do
    NODES[name] = { type = 4, text = "", id = name }
end
)";

// The info panel's hover items, in the shipped manager's order.
const char* const kInfoHovers = R"(
covernodes = { a3_map = { default_ttime = 100, default_win = "bubble", default_intersect_group = "a3_map" } }
local items = covernodes.a3_map
for _, r in ipairs({ "food", "defence", "culture" }) do items["info_" .. r] = { intersect = "x" } end
items.up_man = { intersect = "x" }
for n = 1, 3 do items["up_castle_" .. n] = { intersect = "up_castle" } end
windows = { bubble = { node = { left_up = "b", right_up = "b", right_down = "b", left_down = "b" },
                       hotspot = { left_up = {0, 0}, right_up = {0, 0}, right_down = {0, 0},
                                   left_down = {0, 0} } } }
managers = { a3_map_info = {
    { "a3_map", "info_food" }, { "a3_map", "info_defence" }, { "a3_map", "info_culture" },
    { "a3_map", "up_castle_1" }, { "a3_map", "up_castle_2" }, { "a3_map", "up_castle_3" },
    { "a3_map", "up_man" } } }
)";

// Starts each test with a status range of 100 to 200 people and castle needs from 120 to 360; the
// widths and marker places expected below are worked out from these numbers.
class MapInfoTest : public MapTest {
protected:
    // The base SetUp comes first because the areas folder and the table helpers belong to it. The
    // hover file must be written before loadCoverNodes, or the load would not find these items.
    void SetUp() override {
        MapTest::SetUp();
        useTexts(kInfoTexts);
        areas.write("covernode.lua", kInfoHovers);
        shell::loadCoverNodes();
        nameSceneNodes();
        // The range of status 0 sits in chapters[0]. A town status picks the entry with its own
        // number, so the popup test with status 1 changes chapters[1].
        shell::gameConfig().chapters[0].townStatusMen1 = 100;
        shell::gameConfig().chapters[0].townStatusMen2 = 200;
        shell::gameConfig().castleMaxUpgrades = 10;
        useTables("m_castle = { mantotal_need = { 120, 180, 240, 300, 360 } }");
    }
    // The hover items loaded in SetUp came from a file written for the test, so they are loaded
    // again once the base class has finished its own teardown.
    void TearDown() override {
        MapTest::TearDown();
        shell::loadCoverNodes();
    }

    // The map open with a 300-pixel bar.
    void openWithBar() {
        // The bar size is set after opening, so a test must refresh the panel or run the sequence
        // before it reads a bar cut to this width.
        openMap();
        map().progressWidthInt = 300;
        map().progressWidth = 300;
        map().progressHeight = 14;
    }
    // The bar is shortened by narrowing the part of its texture that is drawn, so the length is
    // read from the texture rect and not from the node.
    static float barWidth() {
        float x, y, w, h;
        nodes().upProgress->image().textureRect(x, y, w, h);
        return w;
    }
    // Returns the manager's own item, the one refreshCoverTexts changes, so a test can look again
    // after a refresh. The key must be one of those in kInfoHovers.
    static shell::CoverNode& hover(const char* key) {
        shell::CoverNodeManager& m = map().infoHovers;
        return m.item(m.indexOf("a3_map", key));
    }
    // Frames until the sequence ends; how many frames the shown people changed in.
    int runSequence(int limit = 200) {
        int changes = 0;
        // The limit keeps a sequence that never finishes from hanging the run; the check after the
        // loop then fails instead.
        for (int i = 0; i < limit && map().infoTextTiming.running; ++i) {
            const int before = map().shownPeople;
            keys({});
            mapFrame();
            changes += map().shownPeople != before;
        }
        EXPECT_FALSE(map().infoTextTiming.running);
        return changes;
    }
};

TEST_F(MapInfoTest, TheBarIsCutToTheShareOfTheWayToTheNextStatus) {
    struct Case {
        int people, lo, hi;
        float width;
    };
    // 150 is half way from 100 to 200, so half of 300 is drawn. 101 gives 3, while 100 and
    // anything lower still give 2, the least width. Above the range the bar stops at 300, and a
    // range that is empty or reversed counts as full, which also avoids dividing by zero.
    for (const Case& c : {Case{150, 100, 200, 150}, Case{100, 100, 200, 2}, Case{50, 100, 200, 2},
                          Case{260, 100, 200, 300}, Case{101, 100, 200, 3},
                          Case{150, 200, 200, 300}, Case{150, 300, 200, 300}}) {
        SCOPED_TRACE(testing::Message() << c.people << " in " << c.lo << ".." << c.hi);
        EXPECT_FLOAT_EQ(A3_MAP::progressBarWidth(c.people, c.lo, c.hi, 300), c.width);
    }
    // The same half-way case through the whole panel: the population of 150 reaches both the cut
    // texture and the number beside it.
    openWithBar();
    city::cityEconomy().population = 150;
    A3_MAP::refreshUpPanel();
    EXPECT_FLOAT_EQ(barWidth(), 150);
    EXPECT_EQ(textOf(nodes().upMen), "150");
}

TEST_F(MapInfoTest, TheStatusEmblemsAreTheCurrentAndTheNextStatus) {
    struct Case {
        int status;
        const char *now, *next;
    };
    // Image numbers are one above the status: status 0 shows 1 and 2. The pair stops at 8 and 9,
    // so a status of 12 looks the same as 7 and no image beyond 9 is asked for.
    for (const Case& c : {Case{0, "a3_up_status_1_open", "a3_up_status_2_open"},
                          Case{7, "a3_up_status_8_open", "a3_up_status_9_open"},
                          Case{12, "a3_up_status_8_open", "a3_up_status_9_open"}}) {
        SCOPED_TRACE(c.status);
        shell::playerProfile().town_status = c.status;
        // The map is opened again in the same scene for each case, which is what lets the count
        // below catch emblems left from the case before.
        openWithBar();
        A3_MAP::refreshUpPanel();
        EXPECT_EQ(nameOf(nodes().upStatus[0]), c.now);
        EXPECT_EQ(nameOf(nodes().upStatus[1]), c.next);
        // Replaced, not added beside the old ones.
        int emblems = 0;
        for (int i = 0; i < nodes().up.node->getChildCount(); ++i)
            emblems += nameOf(nodes().up.node->getChild(i)).rfind("a3_up_status_", 0) == 0;
        EXPECT_EQ(emblems, 2);
        EXPECT_EQ(nodes().upStatus[1]->getPosition().x, 6);
    }
}

TEST_F(MapInfoTest, MarkersStandWhereTheNextCastleUpgradesFallInsideTheStatusRange) {
    // A marker stands one pixel before its share of the bar: 120 is 20 of 100, so 60 of 300
    // pixels, less 1, gives 59. A need below the range is held at 2.
    EXPECT_EQ(A3_MAP::progressMarkerOffset(120, 100, 200, 300), 59);
    EXPECT_EQ(A3_MAP::progressMarkerOffset(180, 100, 200, 300), 239);
    EXPECT_EQ(A3_MAP::progressMarkerOffset(90, 100, 200, 300), 2);
    openWithBar();
    // Moving the bar away from the origin shows that the markers are placed relative to it.
    nodes().upProgress->setPosition(7, 7);
    A3_MAP::placeProgressMarkers();
    // Of the needs 120, 180, 240, 300 and 360, two lie between 100 and 200. The third marker has
    // no place and must be hidden.
    ASSERT_EQ(map().castleMarkerCount, 2);
    EXPECT_EQ(nodes().upCastle[0]->getPosition().x, 7 + 59);
    EXPECT_EQ(nodes().upCastle[1]->getPosition().x, 7 + 239);
    EXPECT_EQ(nodes().upCastle[1]->getPosition().y, 7);
    EXPECT_TRUE(nodes().upCastle[0]->isVisible());
    EXPECT_FALSE(nodes().upCastle[2]->isVisible());
    EXPECT_EQ(fxOf(nodes().upCastle[0]), "nofx");
    EXPECT_EQ(textOf(nodes().castleNeedTexts[0]), "120");
    EXPECT_EQ(textOf(nodes().castleNeedTexts[1]), "180");
    // The up panel's show place is (0, 0) here.
    EXPECT_EQ(map().markerHoverPos[1].x, 7 + 239);

    // The hover items learn the marker places here and not in placeProgressMarkers. A marker
    // without a place gets the "empty" area, so the mouse cannot find it.
    A3_MAP::refreshCoverTexts();
    EXPECT_EQ(hover("up_castle_2").intersect(), "up_castle");
    EXPECT_EQ(hover("up_castle_2").offset().x, 7 + 239);
    EXPECT_EQ(hover("up_castle_3").intersect(), "empty");

    struct Case {
        const char* when;
        int castleUpgrade, lo, hi, markers;
    };
    // Each case sets the upgrade count and both limits, so none depends on the one before. With
    // one upgrade done 120 drops out and 180 remains. Ten equals castleMaxUpgrades, so nothing is
    // left to mark.
    for (const Case& c :
         {Case{"one upgrade done", 1, 100, 200, 1}, Case{"every upgrade done", 10, 100, 200, 0},
          Case{"a range of no width", 0, 200, 200, 0}}) {
        SCOPED_TRACE(c.when);
        shell::playerProfile().castle_upgrade = c.castleUpgrade;
        shell::gameConfig().chapters[0].townStatusMen1 = c.lo;
        shell::gameConfig().chapters[0].townStatusMen2 = c.hi;
        A3_MAP::placeProgressMarkers();
        EXPECT_EQ(map().castleMarkerCount, c.markers);
        EXPECT_EQ(nodes().upCastle[0]->isVisible(), c.markers > 0);
        A3_MAP::refreshCoverTexts();
        EXPECT_EQ(hover("up_castle_1").intersect(), c.markers > 0 ? "up_castle" : "empty");
    }
}

TEST_F(MapInfoTest, AResourceShowsItsBalanceAndTheStarsOfItsLevel) {
    struct Case {
        int balance, level;
        const char *text, *stars;
    };
    // The sign of the balance picks the text and the amount is printed without it, so -4 reads
    // "minus 4". Star images count from 1, so level 2 uses number 3.
    for (const Case& c :
         {Case{7, 2, "plus 7", "a3_res_food_stars_3"}, Case{0, 0, "null 0", "a3_res_food_stars_1"},
          Case{-4, 4, "minus 4", "a3_res_food_stars_5"}}) {
        SCOPED_TRACE(c.text);
        city::cityEconomy().foodBalance = c.balance;
        city::cityEconomy().foodLevel = c.level;
        openWithBar();
        // The plain and the warning text carry the same words; the level decides which of them is
        // visible.
        EXPECT_EQ(textOf(nodes().plainTexts[ResourceFood]), c.text);
        EXPECT_EQ(textOf(nodes().warnTexts[ResourceFood]), c.text);
        // A single child after repeated openings means the old stars were removed before the new
        // ones were added.
        ASSERT_EQ(nodes().starHolders[ResourceFood]->getChildCount(), 1);
        EXPECT_EQ(nameOf(nodes().starHolders[ResourceFood]->getChild(0)), c.stars);
        EXPECT_EQ(map().shownLevels[ResourceFood], c.level);
        // Levels 0 and 1 warn.
        EXPECT_EQ(nodes().warnTexts[ResourceFood]->isVisible(), c.level < 2);
    }
}

TEST_F(MapInfoTest, ThePeopleCountUpInStepsThatTakeAboutTheTotalTime) {
    struct Case {
        int people, step, steps;
    };
    // A larger crowd is counted in larger steps: 37 people rise by 1 in 37 changes, 400 by 20 in
    // 20 changes. With nobody to count the step is still 1, but no change happens.
    for (const Case& c : {Case{37, 1, 37}, Case{400, 20, 20}, Case{0, 1, 0}}) {
        SCOPED_TRACE(c.people);
        // A fresh start for each case keeps the count one case reached out of the next. The
        // TearDown at the end of the loop pairs with this SetUp.
        testing_support::freshStart();
        SetUp();
        openWithBar();
        ASSERT_EQ(map().shownPeople, 0);
        city::cityEconomy().population = c.people;
        // The first argument delays the whole sequence, the second the people and the last three
        // the balances. A delay below zero leaves that part out, so here the people run alone.
        A3_MAP::setInfoTextTiming(0, 0, -1, -1, -1);
        mapFrame();  // the start delay
        mapFrame();  // the people start
        EXPECT_EQ(map().infoTextSequence[0].step, c.step);
        // With no people another text takes the place of the rise, so the rise text is not checked
        // then.
        if (c.people > 0) {
            EXPECT_EQ(textOf(nodes().riseMen), (boost::format("+%1% people") % c.people).str());
        }
        EXPECT_EQ(map().effects.usedCount(), 1);  // the rise or the "no people" text
        std::vector<std::string> counts;
        int changes = 0;
        float lastBar = 0;
        bool barGrew = true;
        for (int i = 0; i < 200 && map().infoTextTiming.running; ++i) {
            const int before = map().shownPeople;
            mapFrame();
            if (map().shownPeople != before) {
                ++changes;
                EXPECT_EQ(textOf(nodes().upMen), std::to_string(map().shownPeople));
                // The bar may stay equal between steps: up to 37 people lie below the range and
                // keep it at its least width, while 400 fills it at 200 people. It must never
                // shrink.
                barGrew = barGrew && barWidth() >= lastBar;
                lastBar = barWidth();
            }
        }
        EXPECT_FALSE(map().infoTextTiming.running);
        EXPECT_EQ(changes, c.steps);
        EXPECT_TRUE(barGrew);
        EXPECT_EQ(map().shownPeople, c.people);
        TearDown();
    }
}

// Leaving the people out keeps their old number on screen even after the sequence has ended.
TEST_F(MapInfoTest, APeopleDelayBelowZeroLeavesThePeopleOut) {
    openWithBar();
    city::cityEconomy().population = 50;
    A3_MAP::setInfoTextTiming(0, -1, 0, 0, 0);
    EXPECT_EQ(runSequence(), 0);
    EXPECT_EQ(map().shownPeople, 0);
    EXPECT_EQ(map().effects.usedCount(), 0);
    EXPECT_EQ(textOf(nodes().upMen), "0");
    // refreshUpPanel goes by the population itself and not by the count, so it shows 50 without a
    // sequence.
    A3_MAP::refreshUpPanel();
    EXPECT_EQ(textOf(nodes().upMen), "50");
}

TEST_F(MapInfoTest, AFallingBalanceShowsTheFallOverItsAnchorAndTheNewBalanceAtTheEnd) {
    city::cityEconomy().foodBalance = 5;
    openWithBar();
    city::cityEconomy().foodBalance = -3;
    // The map opened with a balance of 5 on show, so the change to -3 is a fall of 8. Entry 1 of
    // the sequence is the food, after the people in entry 0.
    A3_MAP::setInfoTextTiming(0, -1, 0, 0, 0);
    mapFrame();
    mapFrame();
    EXPECT_EQ(textOf(nodes().riseMinus[ResourceFood]), "food fell 8");
    EXPECT_TRUE(map().infoTextSequence[1].falling);
    const zest::NodePtr& holder = nodes().anchorHolders[ResourceFood];
    ASSERT_EQ(holder->getChildCount(), 1);
    EXPECT_EQ(nameOf(holder->getChild(0)), "a3_info_ctext_food_dec");
    // The amount rides on the anchor.
    ASSERT_EQ(holder->getChild(0)->getChildCount(), 1);
    EXPECT_EQ(textOf(holder->getChild(0)->getChild(0)), "food fell 8");
    // A balance that did not change shows its rise with 0.
    EXPECT_EQ(nameOf(nodes().anchorHolders[ResourceDefence]->getChild(0)),
              "a3_info_ctext_defence_add");
    EXPECT_EQ(textOf(nodes().risePlus[ResourceDefence]), "defence rose 0");
    // The balance text keeps its old value while the count runs.
    EXPECT_EQ(textOf(nodes().plainTexts[ResourceFood]), "plus 5");
    // Once the count is over the text is rebuilt from the new balance, which also moves it from
    // the "plus" to the "minus" form.
    runSequence();
    EXPECT_EQ(map().shownBalances[ResourceFood], -3);
    EXPECT_EQ(textOf(nodes().plainTexts[ResourceFood]), "minus 3");
}

TEST_F(MapInfoTest, ANewTimingStartsAgainFromTheValuesShown) {
    openWithBar();
    city::cityEconomy().population = 400;
    A3_MAP::setInfoTextTiming(0, 0, -1, -1, -1);
    // Two frames go to the delays, and the rest count by 20, so the sequence is stopped part of
    // the way to 400.
    for (int i = 0; i < 6; ++i) mapFrame();
    const int shown = map().shownPeople;
    ASSERT_GT(shown, 0);
    ASSERT_LT(shown, 400);
    // The new start delay of 100 outlasts the two frames that follow, so the number must stand
    // still there. It is neither set back to 0 nor moved on to 400.
    A3_MAP::setInfoTextTiming(100, 0, -1, -1, -1);
    EXPECT_EQ(map().infoTextTiming.phase, 0);
    mapFrame();
    mapFrame();
    EXPECT_EQ(map().shownPeople, shown);
    runSequence();
    EXPECT_EQ(map().shownPeople, 400);
}

TEST_F(MapInfoTest, TimesBelowOneCountAsOne) {
    // With both times at 0 the count must still move on and finish on the exact values, for people
    // and for a negative balance. runSequence fails if it stalls.
    useTables("a3_map.info_ctext_dtime = 0; a3_map.info_ctext_total_time = 0");
    openWithBar();
    city::cityEconomy().population = 30;
    city::cityEconomy().cultureBalance = -6;
    A3_MAP::setInfoTextTiming(0, 0, 0, 0, 0);
    runSequence();
    EXPECT_EQ(map().shownPeople, 30);
    EXPECT_EQ(map().shownBalances[ResourceCulture], -6);
}

TEST_F(MapInfoTest, TheHoverPopupsShowTheResourcesStateAndThePeopleAndStatus) {
    city::cityEconomy().defenceLevel = 3;
    city::cityEconomy().population = 120;
    shell::playerProfile().town_status = 1;
    shell::gameConfig().chapters[1].townStatusMen2 = 300;
    openWithBar();
    // The popup contents are built by this call from the current economy and profile. State nodes
    // use the level as it is, so level 3 gives "status_3", unlike the stars, which add one.
    A3_MAP::refreshCoverTexts();
    const zest::NodePtr defence = hover("info_defence").extraNode();
    ASSERT_TRUE(defence);
    ASSERT_EQ(defence->getChildCount(), 1);
    EXPECT_EQ(defence->getChild(0)->getId(), "nt_a3_covernode_info_defence_status_3");
    const zest::NodePtr people = hover("up_man").extraNode();
    ASSERT_TRUE(people);
    // The three parts are the people now, the status name and the people needed for the next
    // status. Status 1 reads status_name_2 and the upper limit of chapters[1].
    ASSERT_EQ(people->getChildCount(), 3);
    EXPECT_EQ(textOf(people->getChild(0)), "120");
    EXPECT_EQ(textOf(people->getChild(1)), "Village");
    EXPECT_EQ(textOf(people->getChild(2)), "300");
}

}  // namespace
}  // namespace city_windows
