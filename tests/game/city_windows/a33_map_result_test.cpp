// The profit roll after a level and the map result window that shows it.
#include "city_windows/a33_map_result.h"

#include "after_level_fixture.h"
#include "city/city_economy.h"
#include "city_windows/a39_new_man.h"
#include "city_windows/a3_map.h"
#include "shell/player_profile.h"
#include "support/run_headless.h"

namespace city_windows {
namespace {

using testing_after_level::AfterLevelTest;
using W = shell::WindowId;
namespace result = A33_MAP_RESULT;

// The roll under test pays out only while the is_mapresult switch is on, so the switch is raised
// for each test and dropped again before the base fixture cleans up.
class MapResultTest : public AfterLevelTest {
protected:
    void SetUp() override {
        AfterLevelTest::SetUp();
        shell::debugFlags().is_mapresult = true;
        id = W::A33_MAP_RESULT;
    }
    void TearDown() override {
        shell::debugFlags().is_mapresult = false;
        AfterLevelTest::TearDown();
    }
    void resultFrame() { frame(result::update, result::frame, result::render); }
    // A click takes two frames, one with the key held and one with it let go, so a test that
    // counts stages must allow for both.
    void clickResult() {
        keys({1});
        resultFrame();
        keys({});
        resultFrame();
    }
    int shownStages() const { return result::window().stage; }
};

// Food rolls {100, 101}, defence {-50, 0}, culture {0, 1}.
TEST_F(MapResultTest, TheRollBooksTheSignedSumButNeverTakesTheGoldBelowZero) {
    // Neither amount reaches the floor in this loop, since the sum is at least 100 - 50 = 50: from
    // 30 gold the result is 80 or more. The loss further down is what tests the floor.
    for (int gold : {1000, 30}) {
        SCOPED_TRACE(gold);
        for (int i = 0; i < 20; ++i) {
            shell::playerProfile().gold = gold;
            // Gold and statistics are put back before each roll, so the expected values depend on
            // that roll alone.
            shell::playerProfile().stat_gold = 0;
            city::cityEconomy().defenceLevel = 2;
            rollMapResult();
            const MapResult& m = mapResult();
            EXPECT_EQ(m.profit[0], 100);
            // The upper end of a range is left out: {-50, 0} gives -50 to -1, {100, 101} gives
            // just 100 and {0, 1} gives just 0.
            EXPECT_GE(m.profit[1], -50);
            EXPECT_LE(m.profit[1], -1);
            EXPECT_EQ(m.profit[2], 0);
            EXPECT_EQ(m.level[1], 2);
            const int sum = 100 + m.profit[1];
            EXPECT_EQ(shell::playerProfile().stat_gold, sum);
            EXPECT_EQ(shell::playerProfile().gold, std::max(0, gold + sum));
        }
    }
    // 30 gold and a loss of 50 alone: nothing left, the statistics keep -50.
    useTables(
        "for c = 1, 8 do local r = a33_mapresult['chapter_' .. c .. '_res_n']\n"
        "for k = 1, 5 do r.food_n_gold[k] = { -50, -49 } r.defence_n_gold[k] = { 0, 0 } end "
        "end");
    // With {-50, -49} the food roll can only be -50, and with defence and culture at 0 the sum is
    // fixed: 30 - 50 = -20, which the purse shows as 0.
    shell::playerProfile().gold = 30;
    shell::playerProfile().stat_gold = 0;
    rollMapResult();
    EXPECT_EQ(shell::playerProfile().gold, 0);
    EXPECT_EQ(shell::playerProfile().stat_gold, -50);
    EXPECT_NE(gameplayLog().find("========== A33 MAP RESULT: food profit = -50, defence profit = "
                                 "0, culture profit = 0 =========="),
              std::string::npos);
}

TEST_F(MapResultTest, WithoutTheSwitchOrARangeNothingIsPaid) {
    shell::playerProfile().gold = 500;
    shell::debugFlags().is_mapresult = false;
    rollMapResult();
    EXPECT_EQ(shell::playerProfile().gold, 500);
    shell::debugFlags().is_mapresult = true;
    useTables("a33_mapresult.chapter_1_res_n.food_n_gold = nil");
    rollMapResult();
    EXPECT_EQ(mapResult().profit[0], 0);
    // Only food lost its range, so defence is still rolled and paid. Culture is left out of the
    // sum because its range yields 0.
    EXPECT_EQ(shell::playerProfile().gold, 500 + mapResult().profit[1]);
}

TEST_F(MapResultTest, ProfitsShowWithTheirSignOnTheirNodes) {
    struct Case {
        int profit;
        const char* text;
        const char* node;
        bool minus;
    };
    const Case cases[] = {{250, "+250", "nt_a33_food_gold_inc", false},
                          {0, "0", "nt_a33_food_gold_inc", false},
                          {-7, "-7", "nt_a33_food_gold_dec", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profit);
        EXPECT_EQ(result::profitText(c.profit), c.text);
        // Each case needs a newly opened window, so the loop runs the set-up and tear-down by
        // hand, inside the pair the test framework runs itself.
        testing_support::freshStart();
        SetUp();
        nameSceneNodes();
        // The result is written straight into the shared state instead of being rolled, which
        // makes the shown texts and pictures predictable.
        mapResult().profit = {c.profit, 1, 1};
        mapResult().level = {3, 0, 4};
        ASSERT_TRUE(result::open());
        const result::ResultWindow& w = result::window();
        EXPECT_EQ(textOf(w.texts[0]), c.text);
        // Levels count from 0 and picture names from 1: food level 3 shows picture 4, culture
        // level 4 shows picture 5.
        EXPECT_EQ(nameOf(w.resources[0]), "a33_food_main_4");
        EXPECT_EQ(nameOf(w.resources[2]), "a33_culture_main_5");
        EXPECT_EQ(w.minusBacks[0]->isVisible(), c.minus);
        EXPECT_EQ(fxOf(w.texts[0]), c.minus ? "a33_gold_minus_text" : "");
        EXPECT_FALSE(w.title->isVisible());
        EXPECT_FALSE(w.ok->isVisible());
        TearDown();
    }
}

TEST_F(MapResultTest, TheStagesComeInTimeAClickHurriesThemAndASecondLetsTheWindowVanish) {
    shell::playerProfile().chapter = 1;
    shell::playerProfile().level_common = 5;
    level::levelContext().levelMen = 3;
    // The key is already down when the window opens, so the first frame sees a release that
    // belongs to no click on this window. Had it counted, the delays would have dropped to 0
    // instead of staying at 1000.
    keys({1});
    ASSERT_TRUE(result::open());
    keys({});
    resultFrame();  // the click let go in the first update: ignored
    EXPECT_EQ(result::window().delays[4], 1000);
    EXPECT_EQ(shownStages(), 0);
    // Past 100 ms: the title; the food block waits a second.
    EXPECT_LE(LevelWindowsTest::framesUntil(result::update, result::frame, result::render,
                                            [this] { return shownStages() == 1; }),
              3);
    EXPECT_TRUE(result::window().title->isVisible());
    EXPECT_FALSE(result::window().resources[0]->isVisible());
    // Escape during the stages does nothing.
    escape(result::update, result::frame, result::render);
    EXPECT_FALSE(result::window().vanishing);
    EXPECT_EQ(shownStages(), 1);
    // A click: the rest follow, one a frame.
    clickResult();
    // Hurrying sets the waiting times to 0 but skips no stage; they still come in order, which is
    // why the loop below expects one more per frame.
    EXPECT_EQ(result::window().delays[4], 0);
    EXPECT_EQ(shownStages(), 2);
    for (int stage = 3; stage <= kMapResultStages; ++stage) {
        resultFrame();
        EXPECT_EQ(shownStages(), stage);
    }
    EXPECT_TRUE(result::window().okSign->isVisible());
    // The block sound is still heard three times in the hurried run.
    EXPECT_EQ(soundsPlayed("mapresult_block_app"), 3);
    EXPECT_FALSE(result::window().vanishing);
    clickResult();
    // Vanishing takes some frames, and the map opens only after it, not at the click itself.
    EXPECT_TRUE(result::window().vanishing);
    EXPECT_FALSE(shell::isWindowOpen(W::A3_MAP));
    LevelWindowsTest::framesUntil(result::update, result::frame, result::render,
                                  [] { return !shell::isWindowOpen(W::A33_MAP_RESULT); });
    // The map, then the new people: chapter 1 shows none, the refresh runs.
    EXPECT_TRUE(shell::isWindowOpen(W::A3_MAP));
    EXPECT_FALSE(shell::isWindowOpen(W::A39_NEW_MAN));
    // There are 3 new people here, yet chapter 1 keeps their window shut, so the refresh starts
    // the timer and gives the input back without waiting for a further click.
    EXPECT_TRUE(map().postLevelTimer.running);
    EXPECT_TRUE(city::M_MAP::state().inputEnabled);
}

}  // namespace
}  // namespace city_windows
