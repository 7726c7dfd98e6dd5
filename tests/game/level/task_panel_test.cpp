/*
 * Drives the level's task panel without a real window: Lua entries are loaded into slots, progress
 * is reported by kind, and 100 ms frames advance the slots until tasks are reached, paid and
 * finished. Reports go into panel-wide counters, and the next update copies them to the slots, so
 * the tests report first and then run a frame. Reaching a task starts a timed completion that pays
 * into the timer panel, the level's people or a rain of coins. The panels, level context and
 * player profile are globals, so fixtures and looped cases put back the state they depend on
 * before measuring. The last tests feed mouse and key states to the panel's input.
 */
#include "level/task_panel.h"

#include <gtest/gtest.h>
#include <lauxlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "field/field_model.h"
#include "game/shell/hover_fixture.h"
#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level/level_stats.h"
#include "level/medallion_panel.h"
#include "level/menu_panels.h"
#include "level/timer_panel.h"
#include "shell/game_config.h"
#include "shell/intersect_areas.h"
#include "shell/key_bindings.h"
#include "shell/player_profile.h"
#include "support/fake_platform.h"
#include "support/run_headless.h"
#include "z_image_node.h"
#include "z_input.h"
#include "z_lua.h"
#include "z_text_node.h"
#include "z_unicode.h"

namespace level {
namespace {

namespace tasks = G_INT_TASK;

// Slot positions and hit areas as the demo content gives them.
const char* const kTaskSlotConfig =
    "g_interface = { dpos_task_slot_coins = { 60, 20 }, dpos_task_complete_effect = { 45, 0 } }\n"
    "for s = 1, 4 do\n"
    "  local y = 150 + (s - 1) * 100\n"
    "  g_interface['pos_task_slot_hide_' .. s] = { 1040, y }\n"
    "  g_interface['pos_task_slot_show_' .. s] = { 952, y }\n"
    "  g_interface['pos_task_slot_open_' .. s] = { 724, y }\n"
    "end\n"
    "texts = { g_int_task_desc = { task_score_num_desc = 'Score %1%',\n"
    "  task_tile_all_desc = 'Every tile', task_tile_num_desc = 'Break %1% tiles',\n"
    "  task_coin_num_desc = 'Collect %1% coins', task_coin_num_desc_1 = 'Collect %1% coin',\n"
    "  task_hero_1_num_desc_2 = 'Zeus %1% times',\n"
    "  task_prize_score_num = '+%1%', task_prize_man_num_2 = '%1% people',\n"
    "  task_prize_time_num = '+%1% s', task_prize_coin_num_1 = '%1% coin',\n"
    "  task_prize_coin_num_2 = '%1% coins', task_prize_coin_num_3 = '%1% coins!' } }\n";

// Shared setup and helpers for the panel tests. The task entries live in the fixture's own Lua
// state, while the panel, field, statistics and profile are process-wide and are reached through
// accessors.
class TaskPanelTest : public ::testing::Test {
protected:
    // Gives the panel its Lua texts and positions, then number rules, level name and zeroed
    // counters. The Lua state is registered before the rules are written. One test calls this
    // again by hand for each of its cases, so it must stay repeatable on a fixture already set up.
    void SetUp() override {
        ASSERT_EQ(luaL_dostring(config.raw(), kTaskSlotConfig), 0);
        // The same table goes into the global Lua state as well as the fixture's own, so slot
        // positions and texts are found in either.
        ASSERT_EQ(luaL_dostring(zest::Lua::State::instance().raw(), kTaskSlotConfig), 0);
        shell::setGameConfigLua(&config);
        // These bounds pick the word form of a number: 1 takes form 1, 2 to 4 take form 2, and 5
        // or more take form 3. The expected texts for 1, 3, 4, 5 and 12 below rest on them.
        shell::gameConfig().numsRule1Low = 2;
        shell::gameConfig().numsRule1High = 4;
        shell::gameConfig().numsRule2Low = 5;
        levelContext().levelName = "L";
        interfaceEffects().reset(100);
        G_INT_TIMER::load();
        // The payment checks compare absolute values, such as a score of exactly 300, so whatever
        // these counters held must be gone before a test starts.
        G_INT_TIMER::panel().levelScore = G_INT_TIMER::panel().levelGold =
            G_INT_TIMER::panel().levelPhoenix = 0;
        G_INT_TIMER::panel().levelScoreTotal = G_INT_TIMER::panel().collectedGold = 0;
        G_INT_TIMER::panel().flightsBusy = false;
        LevelStats::init();
        // The frame counts in the tests are durations at this rate: 10 frames are one second.
        // Changing it shifts each count that waits for a completion step.
        platform->frameDelta = 0.1f;  // 100 ms frames
    }
    // The registered state is a member of the fixture and dies with it. Clearing the pointer here,
    // before the members are destroyed, keeps the shell from holding a dangling one.
    void TearDown() override { shell::setGameConfigLua(nullptr); }

    // `levels_task.L` := `entries` (Lua), then the panel's load.
    void load(const std::string& entries) {
        // The whole `levels_task` table is replaced, so entries of an earlier load are gone.
        // Entries give the kind as a number: 1 tile, 2 gem, 3 monolith, 4 reserved, 5 chest, 7
        // coin, 8 chip, 9 stone, 10 hero, 13 score, 14 gold. A prize is { kind, amount }, where
        // kind 0 is score, 1 gold, 4 coins and 5 people.
        ASSERT_EQ(luaL_dostring(config.raw(), ("levels_task = { L = " + entries + " }").c_str()),
                  0);
        tasks::load();
    }
    // Frames of the panel's update, each 100 ms.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Input is sampled before the panel's update, but `tasks::input` is not called, so
            // frames run here advance progress and completion without acting on the mouse.
            zest::updateInput();
            tasks::update();
        }
    }
    // Frames until the slot finishes (at most `limit`); the frames it took.
    int framesToFinish(int slot, int limit = 200) {
        // The count starts at 1 with the first frame run here, so earlier frames are not part of
        // the result. A slot that is still unfinished after `limit` frames gives -1, which fails
        // any comparison with an expected count instead of looping on.
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            if (tasks::panel().slots[slot].finished) return i;
        }
        return -1;
    }
    // Slots have a parallel `used` flag; counting the flags tells how many entries the last load
    // accepted.
    int usedCount() const {
        return static_cast<int>(
            std::count(tasks::panel().used.begin(), tasks::panel().used.end(), true));
    }
    // Eleven free chips on an otherwise empty field and no coin in the air,
    // so a rain of six coins can fall in full.
    static void chipsForCoins() {
        field::GameField& f = field::gameField();
        // Cells and elements are both reset first, so what an earlier load or case left on the
        // field cannot add or remove places for coins.
        field::forEachCellByIndex([&](int i) {
            f.cells[i] = field::FieldCell();
            f.elements[i] = field::FieldElement();
        });
        for (int i = 0; i < 11; ++i) {
            f.cells[i].present = f.cells[i].occupied = true;
            f.elements[i].kind = field::KindChip0;
            f.elements[i].hasElement = true;
        }
        // Flights still marked used would be counted by `coinsInTheAir` and mix with the coins of
        // the prize under test.
        for (field::CoinFlight& flight : f.coinFlights) flight = field::CoinFlight();
        f.heroPowerActive = false;
    }
    static int coinsInTheAir() {
        const field::GameField& f = field::gameField();
        return static_cast<int>(std::count_if(std::begin(f.coinFlights), std::end(f.coinFlights),
                                              [](const field::CoinFlight& c) { return c.used; }));
    }
    // The mouse at (x, y) with the left button held or not, for one frame of
    // the panel's input.
    void mouse(float x, float y, bool down) {
        // One call is one input frame, so a click takes two calls: one with the button down and
        // one with it up. `tasks::update` is not run, so task progress and completion stand still
        // meanwhile.
        platform->mouseX = x;
        platform->mouseY = y;
        platform->keys[1] = down;
        zest::updateInput();
        tasks::input();
    }

    // Declared before the platform, so it is destroyed after it; `SetUp` hands its address to the
    // shell and `TearDown` takes it back.
    zest::Lua::State config;
    testing_support::ScopedFakePlatform platform;
};

// A `num` of 0 means "all" and sets `isAll`. The tile task then takes its target from the field's
// counter, here 17, and the coin task gets 0. The score task ends at 100. The hero task has a
// number of its own, so it keeps 2 and is not an "all" task.
TEST_F(TaskPanelTest, EntriesFillTheLowestFreeSlotsAndAllTakesTheFieldsCount) {
    field::FieldCounters& c = field::gameField().counters;
    // The counter must be set before the load, because the target is read from the field while the
    // slots are being filled.
    c.value[field::CountTiledCells] = 17;
    load(
        "{ { type = 1, num = 0, prize = { 0, 100 } },"
        "  { type = 13, num = 0, optional = true, prize = { 1, 5 } },"
        "  { type = 7, num = 0, prize = { 0, 1 } },"
        "  { type = 10, num = 2, param = 0, prize = { 0, 1 } } }");
    struct Case {
        int slot, kind, target;
        bool isAll, optional;
        const char* desc;
    };
    const Case cases[] = {
        {0, TaskTile, 17, true, false, "Every tile"},
        {1, TaskScore, 100, true, true, "Score 100"},
        {2, TaskCoin, 0, true, false, "Collect 0 coins"},
        {3, TaskHero, 2, false, false, "Zeus 2 times"},
    };
    ASSERT_EQ(usedCount(), 4);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.slot);
        const TaskSlot& s = tasks::panel().slots[k.slot];
        EXPECT_EQ(s.kind, k.kind);
        EXPECT_EQ(s.target, k.target);
        EXPECT_EQ(s.isAll, k.isAll);
        EXPECT_EQ(s.optional, k.optional);
        // The description node is held as a general node; the cast both proves that it is a text
        // node and gives access to the formatted string.
        auto text = std::dynamic_pointer_cast<zest::TextNode>(s.descNode);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->getWideText(), zest::toWide(k.desc));
    }
}

// A counted task and its coin prize take the word form of their number
// where the texts give one; a text without forms stays as it is.
TEST_F(TaskPanelTest, CountedTextsTakeTheWordFormOfTheirNumber) {
    // With 1 coin the text of form 1 exists and is used. For 3 and 12 coins the description has no
    // numbered variant, so the plain text stands in, while the prize has all three forms and shows
    // form 2 and form 3, the latter with the exclamation mark.
    load(
        "{ { type = 7, num = 1, prize = { 4, 1 } },"
        "  { type = 7, num = 3, optional = true, prize = { 4, 3 } },"
        "  { type = 7, num = 12, optional = true, prize = { 4, 12 } },"
        "  { type = 1, num = 1, optional = true, prize = { 0, 1 } } }");
    const char* const descs[] = {"Collect 1 coin", "Collect 3 coins", "Collect 12 coins",
                                 "Break 1 tiles"};
    const char* const prizes[] = {"1 coin", "3 coins", "12 coins!", "+1"};
    ASSERT_EQ(usedCount(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(descs[i]);
        const TaskSlot& s = tasks::panel().slots[i];
        auto desc = std::dynamic_pointer_cast<zest::TextNode>(s.descNode);
        auto prize = std::dynamic_pointer_cast<zest::TextNode>(s.prizeTextNode);
        ASSERT_TRUE(desc && prize);
        EXPECT_EQ(desc->getWideText(), zest::toWide(descs[i]));
        EXPECT_EQ(prize->getWideText(), zest::toWide(prizes[i]));
    }
}

// Chip colours run from 0 to 15 and heroes from 0 to 7; an entry outside its range is dropped. A
// dropped entry uses up no slot: in the colour case the second entry, with colour 15, lands in
// slot 0. Of five sound entries the first four are kept in order.
TEST_F(TaskPanelTest, EntriesNoSlotCanShowAreLeftOutAndOnlyFourAreKept) {
    struct Case {
        const char* what;
        const char* entries;
        int used;
        std::vector<int> kinds;
    };
    const Case cases[] = {
        {"the reserved kind", "{ { type = 4, num = 1, prize = { 0, 1 } } }", 0, {}},
        {"a kind past the table", "{ { type = 15, num = 1, prize = { 0, 1 } } }", 0, {}},
        {"a negative kind", "{ { type = -1, num = 1, prize = { 0, 1 } } }", 0, {}},
        {"a colour past the counters",
         "{ { type = 8, num = 1, param = 16, prize = { 0, 1 } },"
         "  { type = 8, num = 1, param = 15, prize = { 0, 1 } } }",
         1,
         {TaskChip}},
        {"a hero past the counters",
         "{ { type = 10, num = 1, param = 8, prize = { 0, 1 } },"
         "  { type = 10, num = 1, param = -1, prize = { 0, 1 } } }",
         0,
         {}},
        {"five entries",
         "{ { type = 13, num = 1, prize = { 0, 1 } }, { type = 14, num = 1, prize = { 0, 1 } },"
         "  { type = 9, num = 1, prize = { 0, 1 } }, { type = 2, num = 1, prize = { 0, 1 } },"
         "  { type = 5, num = 1, prize = { 0, 1 } } }",
         4,
         {TaskScore, TaskGold, TaskStone, TaskGem}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log grows over all cases, so only lines added after this point may satisfy the
        // check; otherwise the first case's message would pass for the later ones.
        const size_t before = platform->logLines.size();
        load(c.entries);
        EXPECT_EQ(usedCount(), c.used);
        for (size_t i = 0; i < c.kinds.size(); ++i)
            EXPECT_EQ(tasks::panel().slots[i].kind, c.kinds[i]);
        bool named = false;
        for (size_t i = before; i < platform->logLines.size(); ++i)
            named = named || platform->logLines[i].find("level [L]") != std::string::npos;
        EXPECT_TRUE(named) << "the leftover entry is logged with its level";
    }
}

// A level with no list, or no table at all, is sound and simply has no tasks. A list, entry or
// prize of the wrong type is broken, and so is an entry without a prize. The check reads the Lua
// table directly, before any load.
TEST_F(TaskPanelTest, ABrokenEntryIsReportedForTheLevelStartAndAMissingOneMeansNoTasks) {
    struct Case {
        const char* what;
        const char* table;
        bool broken;
    };
    const Case cases[] = {
        {"no entry", "levels_task = {}", false},
        {"no table", "levels_task = nil", false},
        {"sound", "levels_task = { L = { { type = 13, num = 5, prize = { 0, 1 } } } }", false},
        {"an entry that is no table", "levels_task = { L = { 5 } }", true},
        {"a prize that is no table", "levels_task = { L = { { type = 13, prize = 3 } } }", true},
        {"no prize", "levels_task = { L = { { type = 13, num = 2 } } }", true},
        {"a list that is no table", "levels_task = { L = 'tiles' }", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(luaL_dostring(config.raw(), c.table), 0);
        EXPECT_EQ(!tasks::brokenTaskEntries("L").empty(), c.broken);
    }
    ASSERT_EQ(luaL_dostring(config.raw(), "levels_task = {}"), 0);
    tasks::load();
    EXPECT_EQ(usedCount(), 0);
    // With no slots in use, "all reached" holds trivially, so callers cannot take a true result as
    // proof that the level had tasks.
    EXPECT_TRUE(tasks::areAllTasksReached());
}

// The mode name is set before the load because it decides what the load builds: in "med" mode the
// score entry is not used and one obligatory medallion task takes its place. That task is reached
// through the medallion panel's `partAdded` flag, not through reported progress.
TEST_F(TaskPanelTest, AMedallionLevelHasItsOneTaskFinishedHalfASecondAfterItsCompletedLook) {
    levelContext().levelModeName = "med";
    load("{ { type = 13, num = 5, prize = { 0, 1 } } }");
    ASSERT_EQ(usedCount(), 1);
    const TaskSlot& s = tasks::panel().slots[0];
    EXPECT_EQ(s.kind, TaskMedallion);
    EXPECT_FALSE(s.optional);
    frames(5);
    EXPECT_FALSE(s.reached);
    G_MED::panel().partAdded = true;
    frames(1);
    EXPECT_TRUE(s.reached);
    EXPECT_TRUE(G_INTERFACE::state().winRequested);
    // 1000 ms to the flash, 2000 to the completed look, then 500.
    EXPECT_EQ(framesToFinish(0), 36);
    EXPECT_FALSE(s.completeEffectNode) << "no completion effect node";
    EXPECT_EQ(G_INT_TIMER::panel().levelScore, 0) << "nothing is paid";
}

// Score, gold and phoenix prizes go to the timer panel's counters, people to the level. In level
// types 1 and 2 the three people are paid as 1000 score and `levelMen` stays 0. An unknown prize
// kind pays nothing, yet its slot still runs through the completion and finishes.
TEST_F(TaskPanelTest, TheCompletionPaysEachPrizeAfterItsTimeline) {
    struct Case {
        const char* what;
        int prize, amount;
        int levelType;
        int score, gold, phoenix, men;
    };
    const Case cases[] = {
        {"score", PrizeScore, 300, 0, 300 + 0, 0, 0, 0},
        {"gold", PrizeGold, 40, 0, 0, 40, 0, 0},
        {"phoenix", PrizePhoenix, 2, 0, 0, 0, 2, 0},
        {"people in a basic level", PrizePeople, 3, 0, 0, 0, 0, 3},
        {"people in a reserve level", PrizePeople, 3, 1, 1000, 0, 0, 0},
        {"people in an extra level", PrizePeople, 3, 2, 1000, 0, 0, 0},
        {"a prize kind past the table", 9, 50, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Payments add up in globals, so each case needs its own start. `SetUp` has to follow,
        // since it registers the Lua state, zeroes the counters and sets the frame length the
        // counts below rely on.
        testing_support::freshStart();
        SetUp();
        shell::playerProfile().level_type = c.levelType;
        // A gem task, so the prize alone moves the score and gold counters.
        load("{ { type = 2, num = 1, prize = { " + std::to_string(c.prize) + ", " +
             std::to_string(c.amount) + " } } }");
        tasks::addTaskProgress(TaskGem, 1, 0);
        // The report alone changes the counter; this frame brings it into the slot and marks the
        // task reached. The completion frames are counted from here.
        frames(1);
        ASSERT_TRUE(tasks::panel().slots[0].reached);
        EXPECT_TRUE(tasks::isTaskCompleting());
        frames(30);  // 1000 + 2000 ms: nothing paid before the completed look
        EXPECT_EQ(G_INT_TIMER::panel().levelScore, 0);
        EXPECT_FALSE(tasks::panel().slots[0].completedBackNode->isVisible());
        // The 31st frame after reaching turns on the completed look and pays in the same update,
        // so both are checked together.
        frames(1);
        EXPECT_TRUE(tasks::panel().slots[0].completedBackNode->isVisible());
        EXPECT_EQ(G_INT_TIMER::panel().levelScore, c.score);
        EXPECT_EQ(G_INT_TIMER::panel().levelGold, c.gold);
        EXPECT_EQ(G_INT_TIMER::panel().levelPhoenix, c.phoenix);
        EXPECT_EQ(levelContext().levelMen, c.men);
        EXPECT_EQ(framesToFinish(0), 20);
        EXPECT_FALSE(tasks::isTaskCompleting());
    }
}

// Frames after reaching: 10 still show the flash step, the 11th moves on to the pay step, and the
// effect node appears 16 frames after that. It is thus there before the prize is paid on the 31st
// frame.
TEST_F(TaskPanelTest, TheCompletionEffectNodeComesOneAndAHalfSecondsAfterTheFlash) {
    load("{ { type = 2, num = 1, prize = { 0, 10 } } }");
    tasks::addTaskProgress(TaskGem, 1, 0);
    frames(1);
    const TaskSlot& s = tasks::panel().slots[0];
    frames(10);
    EXPECT_EQ(s.step, StepFlash) << "a timer ends once past its time";
    frames(1);
    EXPECT_EQ(s.step, StepPay);
    EXPECT_EQ(interfaceEffects().usedCount(), 1) << "the flash";
    frames(15);
    EXPECT_FALSE(s.completeEffectNode);
    frames(1);
    EXPECT_TRUE(s.completeEffectNode);
}

// Coins need a field at rest to land on, so a coin prize has an extra waiting step where other
// prizes are paid at once. The wait has no time limit within the 20 frames tried, and the task
// counts as completing all the while, so code that asks `isTaskCompleting` is held up too.
TEST_F(TaskPanelTest, ACoinPrizeWaitsForASettledFieldBeforeTheCoinsDrop) {
    load("{ { type = 2, num = 1, prize = { 4, 6 } } }");
    chipsForCoins();
    tasks::addTaskProgress(TaskGem, 1, 0);
    frames(1);
    // Cleared after the task is reached and before the pay moment, so the slot runs its normal 31
    // frames and then stops in the waiting step.
    LevelStats::fieldSettled() = false;
    frames(31);
    const TaskSlot& s = tasks::panel().slots[0];
    EXPECT_EQ(s.step, StepCoinWait);
    frames(20);
    EXPECT_EQ(coinsInTheAir(), 0);
    EXPECT_TRUE(tasks::isTaskCompleting());
    LevelStats::fieldSettled() = true;
    frames(1);
    EXPECT_EQ(coinsInTheAir(), 6);
    EXPECT_FALSE(s.completeEffectNode);
    frames(1);
    EXPECT_TRUE(s.completeEffectNode) << "10 ms after the drop";
    // One frame went to the effect node and 19 follow, so the slot finishes 20 frames after the
    // drop, just as other prizes finish 20 frames after payment.
    EXPECT_EQ(framesToFinish(0), 19);
}

// The counter belongs to the panel and is shared by slots of a kind; the slot's progress is the
// counter cut at its target. With a target of 3, reports of 2 and 5 give a counter of 7 and a
// progress of 3.
TEST_F(TaskPanelTest, ProgressIsClampedAtTheTargetWhileTheCounterGoesOn) {
    load("{ { type = 9, num = 3, prize = { 0, 1 } } }");
    tasks::addTaskProgress(TaskStone, 2, 0);
    frames(1);
    EXPECT_EQ(tasks::panel().slots[0].progress, 2);
    EXPECT_EQ(tasks::openTaskRemaining(TaskStone, 0), 1);
    tasks::addTaskProgress(TaskStone, 5, 0);
    frames(1);
    EXPECT_EQ(tasks::panel().slots[0].progress, 3);
    EXPECT_EQ(tasks::panel().counters.stone, 7);
    // No frame is run after this report: the counter changes at once, and only the slots wait for
    // the next update.
    tasks::addTaskProgress(TaskStone, 1, 0);
    EXPECT_EQ(tasks::panel().counters.stone, 8);
}

// With a target of 0 the share done cannot be found by dividing progress by target, so the bar
// must come out full, its texture as wide as the whole `barRect`. An obligatory task would ask for
// the win, hence `optional`.
TEST_F(TaskPanelTest, ATargetOfZeroIsReachedAtOnceWithAFullBar) {
    for (int kind : {TaskCoin, TaskChip, TaskHero}) {
        SCOPED_TRACE(kind);
        load("{ { type = " + std::to_string(kind) +
             ", num = 0, optional = true, "
             "prize = { 0, 1 } } }");
        TaskSlot& s = tasks::panel().slots[0];
        EXPECT_EQ(s.target, 0);
        frames(1);
        EXPECT_TRUE(s.reached);
        // `frames` runs updates but draws nothing, so the bar's texture rectangle is brought up to
        // date by hand.
        s.render();
        auto bar = std::dynamic_pointer_cast<zest::ImageNode>(s.barNode);
        ASSERT_TRUE(bar);
        float x = 0, y = 0, w = 0, h = 0;
        bar->image().textureRect(x, y, w, h);
        EXPECT_FLOAT_EQ(w, s.barRect[2] - s.barRect[0]);
    }
}

// Kind and index together select a counter, so both slots for colour 2 move on one report while
// colour 3 stays at 9 to go. The query answers for the first matching slot: 5 - 1 = 4, then 5 - 2
// = 3, although the second slot, with a target of 2, is already reached.
TEST_F(TaskPanelTest, TwoSlotsOfOneKindProgressTogetherAndTheQueriesAnswerForTheFirst) {
    load(
        "{ { type = 8, num = 5, param = 2, prize = { 0, 1 } },"
        "  { type = 8, num = 2, param = 2, prize = { 0, 1 } },"
        "  { type = 8, num = 9, param = 3, prize = { 0, 1 } } }");
    tasks::addTaskProgress(TaskChip, 1, 2);
    frames(1);
    EXPECT_EQ(tasks::panel().slots[0].progress, 1);
    EXPECT_EQ(tasks::panel().slots[1].progress, 1);
    EXPECT_EQ(tasks::openTaskRemaining(TaskChip, 2), 4);
    EXPECT_EQ(tasks::openTaskRemaining(TaskChip, 3), 9);
    EXPECT_FALSE(tasks::hasOpenTaskOfKind(TaskChip, 4));
    tasks::addTaskProgress(TaskChip, 1, 2);
    frames(1);
    EXPECT_TRUE(tasks::panel().slots[1].reached);
    EXPECT_EQ(tasks::openTaskRemaining(TaskChip, 2), 3);
    // The medallion is asked of the medallion panel, not of the slots.
    EXPECT_FALSE(tasks::hasOpenTaskOfKind(TaskMedallion, 0));
    G_MED::panel().hasMedallion = true;
    EXPECT_TRUE(tasks::hasOpenTaskOfKind(TaskMedallion, 0));
    EXPECT_EQ(tasks::openTaskRemaining(TaskMedallion, 0), 1);
}

// No slot here matches the reports, so the counters and statistics are shown to move without a
// task for them. Indexes are checked before counting: chips accept 0 to 15, heroes 0 to 7, and an
// unknown kind is dropped.
TEST_F(TaskPanelTest, ReportsOutsideTheCountersAreIgnoredAndSomeReachTheStatistics) {
    load("{ { type = 13, num = 100, prize = { 0, 1 } } }");
    struct Case {
        int kind, amount, index;
    };
    const Case ignored[] = {{TaskChip, 1, 16}, {TaskChip, 1, -1}, {TaskHero, 1, 8},
                            {TaskHero, 1, -3}, {15, 1, 0},        {-1, 1, 0}};
    for (const Case& c : ignored) tasks::addTaskProgress(c.kind, c.amount, c.index);
    EXPECT_EQ(LevelStats::counters().chips, 0);
    EXPECT_EQ(shell::playerProfile().stat_heroes, 0);

    tasks::addTaskProgress(TaskMonolith, 2, 0);
    // The reserved kind counts as a monolith: 2 + 1 gives the 3 expected in both the panel's
    // counter and the profile.
    tasks::addTaskProgress(TaskReserved, 1, 0);
    tasks::addTaskProgress(TaskChest, 3, 0);
    tasks::addTaskProgress(TaskCoin, 4, 0);
    tasks::addTaskProgress(TaskChip, 5, 15);
    // Both heroes raise the profile's total to 2, but only index 0 raises `zeusUses`, which stays
    // at 1.
    tasks::addTaskProgress(TaskHero, 1, 0);
    tasks::addTaskProgress(TaskHero, 1, 7);
    EXPECT_EQ(tasks::panel().counters.monolith, 3);
    EXPECT_EQ(tasks::panel().counters.chip[15], 5);
    EXPECT_EQ(tasks::panel().counters.hero[7], 1);
    EXPECT_EQ(shell::playerProfile().stat_monoliths, 3);
    EXPECT_EQ(shell::playerProfile().stat_chests, 3);
    EXPECT_EQ(LevelStats::counters().coins, 4);
    EXPECT_EQ(LevelStats::counters().chips, 5);
    EXPECT_EQ(shell::playerProfile().stat_heroes, 2);
    EXPECT_EQ(LevelStats::counters().zeusUses, 1);
}

TEST_F(TaskPanelTest, ScoreAndGoldTasksCountTaskPrizesButNotLevelPrizes) {
    load("{ { type = 2, num = 1, prize = { 1, 30 } }, { type = 14, num = 40, prize = { 0, 1 } } }");
    // A level prize goes to the player at once, past the panel's counting
    // that feeds the gold task.
    G_INT_TIMER::addLevelPrize(9, 500, 0, 0, 0);
    frames(1);
    EXPECT_EQ(tasks::panel().slots[1].progress, 0);
    EXPECT_EQ(G_INT_TIMER::panel().levelGold, 0);
    // A task prize waits in the panel's counter, which counts into the
    // player and the gold task.
    tasks::addTaskProgress(TaskGem, 1, 0);
    // One frame to reach the gem task and 31 to the payment. The 30 gold then sit in the timer
    // panel's counter, where the test reads them.
    frames(32);
    EXPECT_EQ(G_INT_TIMER::panel().levelGold, 30);
}

// When the time runs out, the score and gold still to count count as
// counted: each open task of its own kind that the whole reaches is reached
// then; the counters and the count itself stay as they are.
TEST_F(TaskPanelTest, SettlingTakesTheScoreAndGoldStillToCountAsCounted) {
    // A task is settled when its counter plus the amount still to count reaches the target. 900 +
    // 99 = 999 leaves the 1000 task open, 900 + 100 reaches it, and 900 + 1100 = 2000 reaches the
    // optional one as well. Gold works apart from score: 60 + 45 = 105 passes 100, but 5000 gold
    // does nothing for a score task.
    struct Case {
        const char* what;
        int score, scoreToCount, gold, goldToCount;
        std::vector<bool> reached;  // score 1000, gold 100, optional score 2000, optional gem
        bool win;
    };
    const Case cases[] = {
        {"nothing left to count", 900, 0, 90, 0, {false, false, false, false}, false},
        {"each a point short", 900, 99, 90, 9, {false, false, false, false}, false},
        {"the score task by its count", 900, 100, 90, 0, {true, false, false, false}, false},
        {"and the optional one", 900, 1100, 90, 0, {true, false, true, false}, false},
        {"the gold task by its count", 900, 0, 90, 10, {false, true, false, false}, false},
        {"no score task by gold", 900, 0, 90, 5000, {false, true, false, false}, false},
        {"both obligatory tasks: the win", 900, 150, 60, 45, {true, true, false, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A win requested in an earlier case would otherwise still be set and hide a missing
        // request, or look like a wrong one.
        G_INTERFACE::state() = G_INTERFACE::State();
        levelContext().levelModeName = "normal";
        load(
            "{ { type = 13, num = 1000, prize = { 0, 1 } },"
            "  { type = 14, num = 100, prize = { 0, 1 } },"
            "  { type = 13, num = 2000, optional = true, prize = { 0, 1 } },"
            "  { type = 2, num = 1, optional = true, prize = { 0, 1 } } }");
        tasks::panel().counters.score = c.score;
        tasks::panel().counters.gold = c.gold;
        G_INT_TIMER::panel().levelScore = c.scoreToCount;
        G_INT_TIMER::panel().levelGold = c.goldToCount;
        // Lets the slots take over the counters first. None is reached by that, so any slot found
        // reached afterwards was reached by the settling.
        frames(1);
        EXPECT_EQ(tasks::settleCountedTasks(),
                  std::find(c.reached.begin(), c.reached.end(), true) != c.reached.end());
        // Compared as a whole with four expected flags, so the order of the entries above must
        // match the order noted at the field `reached`.
        std::vector<bool> reached;
        for (const TaskSlot& s : tasks::panel().slots) {
            reached.push_back(s.reached);
            if (s.reached) {
                EXPECT_EQ(s.progress, s.target);
            }
        }
        EXPECT_EQ(reached, c.reached);
        EXPECT_EQ(G_INTERFACE::state().winRequested, c.win);
        EXPECT_EQ(tasks::panel().counters.score, c.score);
        EXPECT_EQ(G_INT_TIMER::panel().levelScore, c.scoreToCount);
        EXPECT_EQ(G_INT_TIMER::panel().levelGold, c.goldToCount);
        EXPECT_FALSE(tasks::settleCountedTasks()) << "a reached task is settled once";
    }
}

// The win is requested by the last obligatory task, even with optional ones still open, and a
// level of optional tasks alone requests none. In puzzle mode the win also clears `levelRunning`,
// which stops the moves; in the other mode the level runs on.
TEST_F(TaskPanelTest, TheLastObligatoryTaskRequestsTheWinAndStopsThePuzzlesMoves) {
    struct Case {
        const char* mode;
        bool optionalOnly;
        bool win, running;
    };
    const Case cases[] = {
        {"normal", false, true, true},
        {"puzzle", false, true, false},
        {"normal", true, false, true},
        {"puzzle", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.optionalOnly ? " optional" : ""));
        G_INTERFACE::state() = G_INTERFACE::State();
        levelContext().levelModeName = c.mode;
        // The puzzle win clears this flag, so it is set again for each case.
        levelContext().levelRunning = true;
        const std::string opt = c.optionalOnly ? "true" : "false";
        load("{ { type = 2, num = 1, optional = " + opt +
             ", prize = { 0, 1 } },"
             "  { type = 9, num = 1, optional = true, prize = { 0, 1 } },"
             "  { type = 5, num = 1, optional = " +
             opt + ", prize = { 0, 1 } } }");
        tasks::addTaskProgress(TaskGem, 1, 0);
        frames(1);
        EXPECT_FALSE(G_INTERFACE::state().winRequested) << "one obligatory task is left";
        tasks::addTaskProgress(TaskChest, 1, 0);
        frames(1);
        EXPECT_EQ(G_INTERFACE::state().winRequested, c.win);
        EXPECT_EQ(levelContext().levelRunning, c.running);
        EXPECT_FALSE(tasks::areAllTasksReached()) << "the optional stone task is open";
    }
}

// The call fills the task to its own target, 40, without any single monolith being reported; the
// slot is marked reached on the next update like any other.
TEST_F(TaskPanelTest, MonolithTasksAreReachedOnceNoMonolithIsLeft) {
    load("{ { type = 3, num = 40, prize = { 0, 1 } } }");
    tasks::completeMonolithProgress();
    frames(1);
    EXPECT_TRUE(tasks::panel().slots[0].reached);
    EXPECT_EQ(tasks::panel().slots[0].progress, 40);
}

// The skip replaces what was already credited with the sum of all people prizes: 3 - 3 + (3 + 4) =
// 7. Adding the sum on top would count the first prize twice and give 10. The gold prize of 9 is
// left out.
TEST_F(TaskPanelTest, TheSkipCreditsThePeoplePrizesOfEverySlotInsteadOfThoseCredited) {
    load(
        "{ { type = 2, num = 1, prize = { 5, 3 } }, { type = 9, num = 5, prize = { 5, 4 } },"
        "  { type = 5, num = 1, prize = { 1, 9 } } }");
    tasks::addTaskProgress(TaskGem, 1, 0);
    frames(32);  // the first prize is paid: 3 people
    ASSERT_EQ(levelContext().levelMen, 3);
    ASSERT_EQ(G_INT_TIMER::panel().peopleCredited, 3);
    tasks::creditPeoplePrizesOnSkip();
    EXPECT_EQ(levelContext().levelMen, 7);
}

// Indexes start at 0 but the text keys at 1, so chip 15 becomes `chip_16` and hero 7 becomes
// `hero_8`. Hero keys carry the word form of their number; the coin key does not, and its form is
// looked for when the slot is filled. A kind or case without a text gives an empty key.
TEST_F(TaskPanelTest, TheDescriptionAndPrizeTextsTakeTheirNumberForms) {
    struct Case {
        int kind, num, param;
        bool isAll;
        const char* key;
    };
    const Case desc[] = {
        {TaskTile, 0, 0, true, "task_tile_all_desc"},
        {TaskTile, 5, 0, false, "task_tile_num_desc"},
        {TaskCoin, 0, 0, true, "task_coin_num_desc"},
        {TaskChip, 3, 15, false, "task_chip_16_num_desc"},
        {TaskHero, 1, 0, false, "task_hero_1_num_desc_1"},
        {TaskHero, 3, 2, false, "task_hero_3_num_desc_2"},
        {TaskHero, 7, 7, false, "task_hero_8_num_desc_3"},
        {TaskHero, 0, 7, true, ""},
        {TaskReserved, 1, 0, false, ""},
        {TaskMedallion, 1, 0, true, "task_med_all_desc"},
        {TaskScore, 100, 0, true, "task_score_num_desc"},
    };
    for (const Case& c : desc) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(taskDescriptionKey(c.kind, c.num, c.param, c.isAll), c.key);
    }
    struct Prize {
        int kind, amount;
        const char* key;
        int shown;
    };
    // Phoenix prizes share the gold text. Time is kept in milliseconds and shown in whole seconds,
    // rounded down, so 15999 shows 15. For an unknown kind the key is empty but the amount is
    // still passed through.
    const Prize prizes[] = {
        {PrizeScore, 10, "task_prize_score_num", 10},  {PrizePhoenix, 2, "task_prize_gold_num", 2},
        {PrizeTime, 15999, "task_prize_time_num", 15}, {PrizeCoins, 1, "task_prize_coin_num_1", 1},
        {PrizeCoins, 4, "task_prize_coin_num_2", 4},   {PrizeCoins, 5, "task_prize_coin_num_3", 5},
        {PrizePeople, 1, "task_prize_man_num_1", 1},   {PrizePeople, 4, "task_prize_man_num_2", 4},
        {PrizePeople, 12, "task_prize_man_num_3", 12}, {6, 3, "", 3},
    };
    for (const Prize& p : prizes) {
        SCOPED_TRACE(p.key);
        // Starts at a value no case expects, so a call that fails to write the shown number is
        // noticed.
        int shown = -1;
        EXPECT_EQ(prizeTextKey(p.kind, p.amount, shown), p.key);
        EXPECT_EQ(shown, p.shown);
    }
    EXPECT_EQ(formatTaskText("Break %1% tiles", 4), "Break 4 tiles");
    EXPECT_EQ(formatTaskText("no number", 4), "no number");
    // The placeholder needs its closing percent sign; a cut-off one is left as text and does no
    // harm to the rest.
    EXPECT_EQ(formatTaskText("broken %1", 4), "broken %1");
}

// Adds the hover areas and one visible, closed slot. Its task asks for 100 score, which these
// tests do not report, so it stays open and keeps reacting to the mouse.
class TaskSlotInputTest : public TaskPanelTest {
protected:
    void SetUp() override {
        TaskPanelTest::SetUp();
        hover_testing::useHoverAreas(TAVOLIA_SOURCE_DATA_DIR "/shared/");
        load("{ { type = 13, num = 100, prize = { 0, 1 } } }");
        tasks::show();
        // The slot starts out of view at x 1040 and must have arrived at 952 before the mouse
        // positions used below fall on it.
        slide();
    }
    // Long enough for a slide to end.
    void slide() {
        // Updates just the first slot's node, so the slide advances but task progress and the
        // completion steps do not. Tests that use other slots' positions would have to move those
        // nodes too.
        for (int i = 0; i < 20; ++i) tasks::panel().slots[0].panelNode->update(true);
    }
    const TaskSlot& slot() const { return tasks::panel().slots[0]; }
};

// Slot 1 is in view at x 952..1024 and y 4..80 when closed, and at
// x 724..1024 when open.
TEST_F(TaskSlotInputTest, PressAndReleaseOverTheCoveredSlotOpenItAndAClickClosesIt) {
    mouse(500, 42, false);
    EXPECT_FALSE(slot().covered);
    mouse(980, 42, false);
    EXPECT_TRUE(slot().covered);
    mouse(980, 42, true);
    mouse(980, 42, false);
    EXPECT_TRUE(slot().isOpen);
    EXPECT_FALSE(slot().covered);
    // The hit area moves with the slot. At x 800 the mouse is outside the closed slot, which
    // starts at 952, and inside the open one, which starts at 724, so the slide has to end before
    // the next position is tried.
    slide();
    mouse(800, 42, false);
    EXPECT_TRUE(slot().isOpen) << "still inside the open slot";
    mouse(800, 42, true);
    mouse(800, 42, false);
    EXPECT_FALSE(slot().isOpen);
}

TEST_F(TaskSlotInputTest, LeavingTheOpenSlotClosesIt) {
    mouse(980, 42, false);
    mouse(980, 42, true);
    mouse(980, 42, false);
    ASSERT_TRUE(slot().isOpen);
    slide();
    // Left of the open slot's edge at 724: moving out is enough to close it, with no button
    // pressed.
    mouse(650, 42, false);
    EXPECT_FALSE(slot().isOpen);
}

// The button is already down when the mouse arrives, so the press does not belong to the slot and
// its release there is no click.
TEST_F(TaskSlotInputTest, APressThatBeganOutsideOpensNothing) {
    mouse(500, 42, true);
    mouse(980, 42, true);
    mouse(980, 42, false);
    EXPECT_FALSE(slot().isOpen);
}

TEST_F(TaskSlotInputTest, TheSlotIgnoresTheMouseUnlessTheLevelIsIdleAndTheTaskOpen) {
    struct Case {
        const char* what;
        bool* flag;
        bool value;
    };
    // The cases point straight at the live flags, including the slot's own `reached`. The pointers
    // stay good because the tasks are not loaded again inside the loop.
    const Case cases[] = {
        {"the field moves", &LevelStats::fieldSettled(), false},
        {"something flies", &G_INT_TIMER::panel().flightsBusy, true},
        {"the interface is hidden", &G_INT_VIEW::panel().interfaceHidden, true},
        {"the win is requested", &G_INTERFACE::state().winRequested, true},
        {"the failure is requested", &G_INTERFACE::state().failureRequested, true},
        {"the task is reached", &tasks::panel().slots[0].reached, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool before = *c.flag;
        *c.flag = c.value;
        mouse(980, 42, false);
        EXPECT_FALSE(slot().covered);
        mouse(980, 42, true);
        mouse(980, 42, false);
        EXPECT_FALSE(slot().isOpen);
        *c.flag = before;
        // Moves the mouse off the slot with the flag back to normal, so the next case begins with
        // the slot not covered.
        mouse(500, 42, false);
    }
}

TEST_F(TaskSlotInputTest, TheDebugChordsReachTheChosenSlotOrEverySlot) {
    shell::debugFlags().is_cheats = true;
    load(
        "{ { type = 13, num = 100, prize = { 0, 1 } }, { type = 14, num = 100, prize = { 0, 1 } },"
        "  { type = 2, num = 4, prize = { 0, 1 } } }");
    const int shift = 16, right = 39;
    // Holds shift, the chosen key and the right key for one input frame, then lets go of the right
    // key for another, so a second chord presses it anew. A digit picks a slot counted from 1, so
    // '2' completes index 1 up to its target of 100; 'A' completes all slots.
    auto chord = [&](int key) {
        for (bool& k : platform->keys) k = false;
        platform->keys[shift] = platform->keys[key] = platform->keys[right] = true;
        zest::updateInput();
        tasks::input();
        platform->keys[right] = false;
        zest::updateInput();
        tasks::input();
    };
    chord('2');
    EXPECT_FALSE(tasks::panel().slots[0].reached);
    EXPECT_TRUE(tasks::panel().slots[1].reached);
    EXPECT_EQ(tasks::panel().slots[1].progress, 100);
    chord('A');
    EXPECT_TRUE(tasks::areAllTasksReached());
    EXPECT_TRUE(G_INTERFACE::state().winRequested);
    shell::debugFlags().is_cheats = false;
}

}  // namespace
}  // namespace level
