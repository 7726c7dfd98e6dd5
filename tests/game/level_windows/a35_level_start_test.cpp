/*
 * Checks the card that opens before a level is played, from the numbers and texts it works out to
 * the moment play begins. The helpers for rank times, task rows and music volume are called
 * directly with plain values. The other tests load Lua tables, set the level context and the
 * player profile, and then open the card and read back its row count or its text nodes. That data
 * has to be in place before card::open(), because the checks look at the card as it was built. The
 * last test runs frames through the close effect, since play starts at its end and not at the
 * click.
 */
#include "level_windows/a35_level_start.h"

#include "level/task_slot.h"
#include "level/timer_panel.h"
#include "level_windows_fixture.h"
#include "support/run_headless.h"

namespace level_windows {
namespace {

using testing_windows::LevelWindowsTest;
namespace card = A35_LEVEL_START;

// Each prize has three word forms, for 1, for 2 to 4 and for 5 or more. The marks in brackets make
// the chosen form visible in the expected rows. Task texts have their own count forms, such as _1
// for one gem, and fall back to the key without a suffix: 5 gems use task_gem_num_desc2.
const char* const kTexts = R"lua(
texts = {
    a35_levelstart = { level = "Chapter %1%, level %2%",
        prize_desc_score_1 = "point", prize_desc_score_2 = "points (2-4)",
        prize_desc_score_3 = "points (5+)", prize_desc_gold_1 = "gold",
        prize_desc_gold_2 = "gold", prize_desc_gold_3 = "gold",
        prize_desc_time_1 = "second", prize_desc_time_2 = "seconds (2-4)",
        prize_desc_time_3 = "seconds (5+)",
        prize_desc_coin_1 = "coin", prize_desc_coin_2 = "coins (2-4)", prize_desc_coin_3 = "coins (5+)",
        prize_desc_man_1 = "man", prize_desc_man_2 = "men (2-4)", prize_desc_man_3 = "men (5+)" },
    g_int_task_desc = {
        task_gem_all_desc2 = "every gem (%1%)", task_gem_num_desc2 = "%1% gems",
        task_gem_num_desc2_1 = "%1% gem",
        task_score_num_desc2 = "score %1%",
        task_chip_1_num_desc2 = "%1% red chips",
        task_hero_3_num_desc2_1 = "Athena once", task_hero_3_num_desc2_2 = "Athena %1% times",
        task_coin_num_desc2 = "%1% coins" },
}
)lua";

class StartCardTest : public LevelWindowsTest {
protected:
    void SetUp() override {
        LevelWindowsTest::SetUp();
        id = shell::WindowId::A35_LEVEL_START;
        useTexts(kTexts);
    }
    void cardFrame() { frame(shell::dialogHandlers(shell::WindowId::A35_LEVEL_START)); }
    // A click counts only once the card takes input, so tests that press a button run this first.
    int untilLive() {
        return framesUntil(shell::dialogHandlers(shell::WindowId::A35_LEVEL_START),
                           [] { return shell::takesInput(card::dialog()); });
    }
    // The card's text children in the order they were added.
    static std::vector<std::string> texts() {
        // The cast keeps text nodes alone, so pictures and buttons among the children do not shift
        // the expected list.
        std::vector<std::string> out;
        for (const zest::NodePtr& n : card::dialog().window->getChildren())
            if (std::dynamic_pointer_cast<zest::TextNode>(n)) out.push_back(textOf(n));
        return out;
    }
};

TEST_F(StartCardTest, RankTimesAreWholeSecondsOfTheLevelTime) {
    // The percentages are taken off the full time: 754000 ms less 10% is 678600 ms, and less 25%
    // is 565500 ms. The master rank gets the whole time.
    const RankTimes r = rankTimes(754000, 10, 25);
    EXPECT_EQ(cardTime(r.master), "12:34");
    EXPECT_EQ(cardTime(r.expert), "11:18");  // 678.6 s
    EXPECT_EQ(cardTime(r.hero), "09:25");    // 565.5 s
    struct Case {
        int ms;
        const char* shown;
    };
    // Milliseconds are cut, not rounded, so 59999 is still 00:59. Minutes have no upper limit and
    // never turn into hours: 6000000 ms is 100:00.
    for (const Case& c : {Case{0, "00:00"}, Case{59999, "00:59"}, Case{60000, "01:00"},
                          Case{609000, "10:09"}, Case{6000000, "100:00"}}) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(cardTime(c.ms), c.shown);
    }
}

TEST_F(StartCardTest, TaskRowsTakeTheirIconsNumbersAndTexts) {
    struct Case {
        const char* what;
        int kind, num, param, prizeKind, prizeAmount;
        TaskRow row;
    };
    // The row lists task icon, task text, prize icon, prize number and prize text. A hero's param
    // counts from 0 while its icon and text keys count from 1, so param 2 gives hero_3. A time
    // prize is in milliseconds and its word form follows the whole seconds: 2999 ms shows 2 and
    // takes the form for 2 to 4.
    const Case cases[] = {
        {"all gems: shown unchanged",
         level::TaskGem,
         0,
         0,
         level::PrizeGold,
         50,
         {"a35_task_icon_gem", "every gem (%1%)", "a35_prize_icon_gold", "50", "gold"}},
        {"five gems",
         level::TaskGem,
         5,
         0,
         level::PrizeScore,
         300,
         {"a35_task_icon_gem", "5 gems", "a35_prize_icon_score", "300", "points (5+)"}},
        {"one gem for one point",
         level::TaskGem,
         1,
         0,
         level::PrizeScore,
         1,
         {"a35_task_icon_gem", "1 gem", "a35_prize_icon_score", "1", "point"}},
        {"a score task of 0 keeps its number key, unformatted",
         level::TaskScore,
         0,
         0,
         level::PrizeCoins,
         1,
         {"a35_task_icon_score", "score %1%", "a35_prize_icon_coin", "1", "coin"}},
        {"a hero by its index plus one and the count's form",
         level::TaskHero,
         3,
         2,
         level::PrizePeople,
         3,
         {"a35_task_icon_hero_3", "Athena 3 times", "a35_prize_icon_man", "3", "men (2-4)"}},
        {"a hero once",
         level::TaskHero,
         1,
         2,
         level::PrizeCoins,
         7,
         {"a35_task_icon_hero_3", "Athena once", "a35_prize_icon_coin", "7", "coins (5+)"}},
        {"a chip colour",
         level::TaskChip,
         12,
         0,
         level::PrizeTime,
         30000,
         {"a35_task_icon_chip_1", "12 red chips", "a35_prize_icon_time", "30", "seconds (5+)"}},
        {"a time prize in whole seconds",
         level::TaskCoin,
         4,
         0,
         level::PrizeTime,
         2999,
         {"a35_task_icon_coin", "4 coins", "a35_prize_icon_time", "2", "seconds (2-4)"}},
        {"the phoenix prize has no icon, number or text",
         level::TaskGem,
         5,
         0,
         level::PrizePhoenix,
         1,
         {"a35_task_icon_gem", "5 gems", "", "", ""}},
        {"a count with no word form has no prize text",
         level::TaskGem,
         5,
         0,
         level::PrizePeople,
         0,
         {"a35_task_icon_gem", "5 gems", "a35_prize_icon_man", "0", ""}},
        {"a kind without an icon",
         level::TaskReserved,
         5,
         0,
         level::PrizeScore,
         10,
         {"", "", "a35_prize_icon_score", "10", "points (5+)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TaskRow r = taskRow(c.kind, c.num, c.param, c.prizeKind, c.prizeAmount);
        EXPECT_EQ(r.taskIcon, c.row.taskIcon);
        EXPECT_EQ(r.taskText, c.row.taskText);
        EXPECT_EQ(r.prizeIcon, c.row.prizeIcon);
        EXPECT_EQ(r.prizeNumber, c.row.prizeNumber);
        EXPECT_EQ(r.prizeText, c.row.prizeText);
    }
}

TEST_F(StartCardTest, TheMusicSinksToASixthAndNeverToSilence) {
    struct Case {
        int volume, lowered;
    };
    // The sixth is an integer division, so 1 and 5 both give 0 and are raised to 3, while 6 gives
    // 1 and keeps it. A volume of 5 therefore ends louder than one of 6. Only a volume that was 0
    // already stays at 0.
    for (const Case& c : {Case{0, 0}, Case{1, 3}, Case{5, 3}, Case{6, 1}, Case{60, 10}}) {
        SCOPED_TRACE(c.volume);
        EXPECT_EQ(closingMusicVolume(c.volume), c.lowered);
    }
}

TEST_F(StartCardTest, OnlyNormalAndPuzzleLevelsShowTaskRowsAndAtMostFour) {
    std::string tasks = "levels_task = { level_test = {";
    // Five tasks, one more than the card shows. The two outer braces stay open here and are closed
    // when the tables are loaded.
    for (int i = 0; i < 5; ++i) tasks += " { type = 2, num = 5, param = 0, prize = { 0, 10 } },";
    struct Case {
        const char* mode;
        int rows;
    };
    for (const Case& c : {Case{"normal", 4}, Case{"puzzle", 4}, Case{"med", 0}, Case{"bonus", 0}}) {
        SCOPED_TRACE(c.mode);
        // Each mode needs a card opened from a fresh state, so the fixture is taken down and set
        // up by hand. The pairs stay balanced with the calls the test framework makes around the
        // body.
        TearDown();
        testing_support::freshStart();
        SetUp();
        useTables(tasks + " } }");
        level::levelContext().levelModeName = c.mode;
        card::open();
        EXPECT_EQ(card::taskRowCount(), c.rows);
    }
}

TEST_F(StartCardTest, ALevelWithoutTasksShowsNoRows) {
    for (const char* tables : {"", "levels_task = {}", "levels_task = { level_test = {} }"}) {
        SCOPED_TRACE(tables);
        // Lua keeps its globals between the rounds, so the table is cleared first. The empty case
        // then means no levels_task at all, not the one left by an earlier round.
        useTables(std::string("levels_task = nil ") + tables);
        card::open();
        EXPECT_EQ(card::taskRowCount(), 0);
    }
}

TEST_F(StartCardTest, TheCardShowsTheTitleRankTimesAndPrizes) {
    useTables(
        "levels_timer = { level_test = { ttime = 754, rank_master_per = 10, "
        "rank_expert_per = 25, rank_prize_gold = { 30, 20, 10 } } }");
    // The table gives seconds and the panel milliseconds, so 754 there is 754000 here.
    level::G_INT_TIMER::panel().ttime = 754000;  // as the timer panel's load leaves it
    shell::playerProfile().chapter = 1;
    shell::playerProfile().level_common = 6;
    card::open();
    // The texts come in the order they were added: hero, expert and master times, the three gold
    // prizes in table order, then the title. Chapter and level count from 0 in the profile, so 1
    // and 6 read as 2 and 7.
    const std::vector<std::string> shown = {
        "09:25", "11:18", "12:34", "30", "20", "10", "Chapter 2, level 7"};
    EXPECT_EQ(texts(), shown);
}

TEST_F(StartCardTest, ANormalLevelWithoutItsTimerEntryShowsZerosAndSaysSo) {
    // The table exists but has no entry for the level being played, so the card has to open with
    // zeros instead of failing, and leave a line in the log.
    useTables("levels_timer = { other_level = { ttime = 100 } }");
    card::open();
    const std::vector<std::string> shown = {
        "00:00", "00:00", "00:00", "0", "0", "0", "Chapter 1, level 1"};
    EXPECT_EQ(texts(), shown);
    EXPECT_TRUE(platform->logged("level [level_test] has no entry in [levels_timer]"));
}

TEST_F(StartCardTest, PlayBeginsOnceTheOkButtonsCloseEffectHasEnded) {
    // The interface state is global, so it is reset to make sure startPhase is not still set from
    // before.
    level::G_INTERFACE::state() = level::G_INTERFACE::State();
    level::levelContext().levelMusicVolume = 60;
    card::open();
    EXPECT_TRUE(level::levelContext().levelPaused);
    untilLive();
    const zest::NodeData& ok = card::okButton()->getWorld();
    clickAt(ok.x, ok.y, shell::dialogHandlers(shell::WindowId::A35_LEVEL_START));
    ASSERT_TRUE(card::dialog().closing);
    EXPECT_FALSE(level::G_INTERFACE::state().startPhase);  // not yet
    EXPECT_TRUE(shell::isWindowOpen(shell::WindowId::A35_LEVEL_START));
    int frames = 0;
    // The limit of 20 frames makes a card that never closes fail the test instead of hanging it.
    // Inside the loop the phase is checked before each frame, so starting play while the window is
    // still open is caught.
    while (shell::isWindowOpen(shell::WindowId::A35_LEVEL_START) && frames < 20) {
        EXPECT_FALSE(level::G_INTERFACE::state().startPhase) << frames;
        keys({});
        cardFrame();
        ++frames;
    }
    EXPECT_GE(frames, 2);  // the 100 ms close effect in 50 ms frames
    EXPECT_TRUE(level::G_INTERFACE::state().startPhase);
    EXPECT_FALSE(level::levelContext().levelPaused);
    EXPECT_FALSE(shell::isModalDialogOpen());
}

}  // namespace
}  // namespace level_windows
