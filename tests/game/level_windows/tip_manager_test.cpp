/*
 * Drives tips from offer to closed window and checks the gates between. An offer is dropped for a
 * number out of range, a missing table or design, a tip already waiting, showing or shown, tips
 * switched off, a full queue or a refusing condition. A queued tip then waits for the ticks of its
 * own screen until its pause is exceeded; level tips also need a settled field, and an open window
 * holds the rest back. The tests share the player's profile, the field and the level's panels, so
 * one that shows several tips must close each before the next can come up.
 */
#include "level_windows/tip_manager.h"

#include "tips_fixture.h"

namespace level_windows {
namespace {

using testing_windows::TipsTest;
namespace manager = TipManager;

// Both stand-alone numbers lie clear of the borders between key groups: 70 falls among the TIP_M_
// keys, 95 among the TIP_W_ keys. Neither is subject to the running-level rule, so they can be
// offered without setting up a level.
constexpr int kCityTip = 70;
constexpr int kWallTip = 95;

class TipManagerTest : public TipsTest {
protected:
    // The arrow's place of the tip just shown (every test tip points with
    // one arrow at its target).
    static zest::PointF target() { return positionOf(A8_TIPS::arrow(0)); }
};

TEST_F(TipManagerTest, KeysFollowTheTipNumbersAndOtherNumbersHaveNone) {
    struct Case {
        int id;
        const char* key;
    };
    // The cases sit on both sides of each change of prefix: 64 is the last TIP_G_ key and 65 the
    // first TIP_M_, 91 the last TIP_M_ and 92 the first TIP_W_. 112 is the last tip, so 113 and -1
    // are the nearest numbers that must give an empty key.
    for (const Case& c :
         {Case{0, "TIP_G_CHAIN"}, Case{5, "TIP_G_TILES_LITTLE2"}, Case{47, "TIP_G_TASK_COMBO"},
          Case{64, "TIP_G_APHRODITE_RANK1"}, Case{65, "TIP_M_INTRO"},
          Case{90, "TIP_M_BUILD_REMINDER"}, Case{91, "TIP_M_STATUS"},
          Case{92, "TIP_W_PROMETHEUS_1"}, Case{100, "TIP_W_PLAYER"}, Case{112, "TIP_W_ISPY_TIP"},
          Case{-1, ""}, Case{113, ""}, Case{1000, ""}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(manager::tipName(c.id), c.key);
    }
}

TEST_F(TipManagerTest, NumbersOutsideTheTipsAreRefusedEverywhere) {
    for (int bad : {-1, 113, -1000, 5000}) {
        SCOPED_TRACE(bad);
        manager::offerTip(bad, TipContextLevel);
        EXPECT_EQ(manager::queueCount(), 0);
        EXPECT_FALSE(isTipShowing(bad));
        // showTip goes straight to the window without the queue, so it has to refuse a bad number
        // by itself.
        showTip(bad);
        EXPECT_FALSE(isTipWindowOpen());
    }
}

TEST_F(TipManagerTest, RepeatedOffersQueueOnceAndAShownTipIsNotQueuedAgain) {
    for (int i = 0; i < 5; ++i) manager::offerTip(TipChain, TipContextLevel);
    EXPECT_EQ(manager::queueCount(), 1);
    ticksUntilShown();
    ASSERT_TRUE(isTipShowing(TipChain));
    // A tip leaves the queue as it is shown. The duplicate check therefore cannot rest on the
    // queue alone: the offer below finds it empty and is still dropped because the window shows
    // that tip.
    EXPECT_EQ(manager::queueCount(), 0);
    manager::offerTip(TipChain, TipContextLevel);  // showing: dropped
    EXPECT_EQ(manager::queueCount(), 0);
    closeByEscape();
    // An is_tip entry is true while the tip is still to come. Once it is false, a further offer is
    // dropped although the tip is neither waiting nor showing.
    EXPECT_FALSE(shell::playerProfile().is_tip[TipChain]);
    manager::offerTip(TipChain, TipContextLevel);
    EXPECT_EQ(manager::queueCount(), 0);
}

TEST_F(TipManagerTest, WithTipsSwitchedOffOnlyTipsThatCannotBeSwitchedOffAreQueued) {
    setTip(2, "is_not_off = true");
    shell::playerProfile().is_show_tips = false;
    for (int tip : {0, 1, 2, 3}) manager::offerTip(tip, TipContextLevel);
    // Of the four offers only tip 2 gets through, because the switch is looked at when a tip is
    // offered and its is_not_off setting overrules it.
    ASSERT_EQ(manager::queueCount(), 1);
    EXPECT_EQ(manager::queueEntry(0).id, 2);
}

TEST_F(TipManagerTest, TheEleventhTipIsDroppedWhileTenWait) {
    // Tips 0 to 10 are offered in turn. The first ten fill entries 0 to 9, and tip 10 finds no
    // room: it is dropped rather than pushing out an older one, so entry 9 still holds tip 9.
    for (int tip = 0; tip < 11; ++tip) manager::offerTip(tip, TipContextLevel);
    EXPECT_EQ(manager::queueCount(), kTipQueueSize);
    EXPECT_EQ(manager::queueEntry(9).id, 9);
    EXPECT_TRUE(manager::hasPendingTips());
}

TEST_F(TipManagerTest, TheTipsOwnConditionDecidesAndMayGiveTheTarget) {
    // The condition gets the place by reference and runs at the offer. Returning false keeps tip 2
    // out of the queue; for tip 3 the offered place 11, 22 is overwritten with 300, 200, which is
    // what the queue stores and the arrow later points at.
    manager::setTipCondition([](int tip, int& x, int& y) {
        if (tip == 3) {
            x = 300;
            y = 200;
        }
        return tip != 2;
    });
    for (int tip : {2, 3}) manager::offerTip(tip, TipContextLevel, 11, 22);
    ASSERT_EQ(manager::queueCount(), 1);
    EXPECT_EQ(manager::queueEntry(0).x, 300);
    EXPECT_EQ(manager::queueEntry(0).y, 200);
    ticksUntilShown();
    EXPECT_EQ(target().x, 300);
    EXPECT_EQ(target().y, 200);
}

TEST_F(TipManagerTest, LevelTipsFromTheCoinTipOnNeedTheLevelRunningWithoutAnEndAskedFor) {
    struct Case {
        const char* what;
        bool running, win, failure;
        int tip;
        bool queued;
    };
    const Case cases[] = {
        {"running", true, false, false, 6, true},
        {"not running", false, false, false, 6, false},
        {"win asked for", true, true, false, 6, false},
        {"failure asked for", true, false, true, 30, false},
        {"the first tips do without", false, true, true, 4, true},
        {"map tips do without", false, false, false, kCityTip, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Tip 6 stays queued from the first case. Left there, it would make the count 1 in the
        // cases that expect a refusal.
        manager::clearQueue();
        level::levelContext().levelRunning = c.running;
        level::G_INTERFACE::state().winRequested = c.win;
        level::G_INTERFACE::state().failureRequested = c.failure;
        // The context is the level's for every case, the map tip included, so what exempts
        // kCityTip and tip 4 from the running-level rule is their number and not the screen they
        // are offered for.
        manager::offerTip(c.tip, TipContextLevel);
        EXPECT_EQ(manager::queueCount(), c.queued ? 1 : 0);
    }
}

// A tip of a screen that no longer ticks (a level tip of a level that has
// ended, a map tip queued as the map was left) keeps its place in the queue
// but never holds back the tips of the screen in view, which waits for its
// own until they have shown.
TEST_F(TipManagerTest, EachScreenShowsItsOwnFirstTipPastTheTipsOfOtherScreens) {
    // A tick is 50 ms and the pause must be exceeded: four ticks make exactly 200, which is not
    // enough, and the fifth makes 250.
    setTip(kWallTip, "show_pause = 200");
    manager::offerTip(TipChain, TipContextLevel);
    manager::offerTip(kCityTip, TipContextCityMap);
    manager::offerTip(kWallTip, TipContextHeroWall);
    EXPECT_TRUE(manager::hasPendingTip(TipContextLevel));
    EXPECT_TRUE(manager::hasPendingTip(TipContextCityMap));
    EXPECT_TRUE(manager::hasPendingTip(TipContextHeroWall));
    // The wall's tip waits its own pause, counted by the wall's ticks alone.
    EXPECT_EQ(ticksUntilShown(TipContextHeroWall), 5);
    EXPECT_TRUE(isTipShowing(kWallTip));
    EXPECT_FALSE(manager::hasPendingTip(TipContextHeroWall));
    // The wall's tip was taken from behind the other two, which must keep their order. The count
    // is asserted because the entries are read next.
    ASSERT_EQ(manager::queueCount(), 2);
    EXPECT_EQ(manager::queueEntry(0).id, TipChain);
    EXPECT_EQ(manager::queueEntry(1).id, kCityTip);
    // Nothing more while the window is open, whatever the screen.
    ticksUntilShown(TipContextCityMap);
    EXPECT_TRUE(isTipShowing(kWallTip));
    closeByEscape();
    ticksUntilShown(TipContextCityMap);
    EXPECT_TRUE(isTipShowing(kCityTip));
    closeByEscape();
    ticksUntilShown(TipContextLevel);
    EXPECT_TRUE(isTipShowing(TipChain));
    EXPECT_FALSE(manager::hasPendingTips());
}

// A click on the screen in view hurries its own first tip, also when a tip
// of another screen stands ahead of it, and leaves that one's pause alone.
TEST_F(TipManagerTest, AClickHurriesTheScreensOwnTipBehindAnotherScreensTip) {
    setTip(kCityTip, "show_pause = 1000");
    setTip(kWallTip, "show_pause = 1000");
    manager::offerTip(kCityTip, TipContextCityMap);
    manager::offerTip(kWallTip, TipContextHeroWall);
    manager::hurry(TipContextHeroWall);
    EXPECT_EQ(ticksUntilShown(TipContextHeroWall), 1);
    EXPECT_TRUE(isTipShowing(kWallTip));
    closeByEscape();
    // The wall's tick and the hurry before it gave the map's tip nothing, so its full pause is
    // still due: 20 ticks reach 1000 ms and the 21st exceeds it.
    EXPECT_EQ(ticksUntilShown(TipContextCityMap, 30), 21);
    EXPECT_TRUE(isTipShowing(kCityTip));
}

TEST_F(TipManagerTest, TheHeadWaitsItsPauseAndAPauseOfZeroShowsAtTheFirstTick) {
    struct Case {
        int pause;
        int ticks;  // 50 ms each; shown once the pause is strictly exceeded
    };
    for (const Case& c : {Case{0, 1}, Case{100, 3}, Case{120, 3}, Case{300, 7}}) {
        SCOPED_TRACE(c.pause);
        // The window of the case before is still open and would block this one. The tip also
        // counts as shown by then, so its is_tip flag has to be set again before the same tip can
        // be offered.
        if (isTipWindowOpen()) closeByEscape();
        shell::playerProfile().is_tip[kWallTip] = true;
        setTip(kWallTip, (boost::format("show_pause = %1%") % c.pause).str());
        manager::offerTip(kWallTip, TipContextHeroWall);
        EXPECT_EQ(ticksUntilShown(TipContextHeroWall), c.ticks);
    }
}

TEST_F(TipManagerTest, TheNextHeadStartsItsOwnPauseWhenTheFirstIsShown) {
    setTip(kCityTip, "show_pause = 0");
    setTip(71, "show_pause = 200");
    manager::offerTip(kCityTip, TipContextCityMap);
    manager::offerTip(71, TipContextCityMap);
    EXPECT_EQ(ticksUntilShown(TipContextCityMap), 1);
    closeByEscape();
    // The second pause starts only once the first tip has been shown. Had it run from the offer,
    // the tick that showed the first tip would count too, and four more would do instead of five.
    EXPECT_EQ(ticksUntilShown(TipContextCityMap), 5);
    EXPECT_TRUE(isTipShowing(71));
}

TEST_F(TipManagerTest, AHurriedHeadShowsAtItsScreensNextTickAndTheNextWaitsItsOwnPause) {
    setTip(kCityTip, "show_pause = 1000");
    setTip(71, "show_pause = 200");
    manager::offerTip(kCityTip, TipContextCityMap);
    manager::offerTip(71, TipContextCityMap);
    // Another screen's click leaves the head's pause as it was.
    manager::hurry(TipContextHeroWall);
    // One tick gives 50 ms of the 1000, so the window would be open here only if the other
    // screen's hurry had reached this tip.
    manager::tick(TipContextCityMap);
    EXPECT_FALSE(isTipWindowOpen());
    manager::hurry(TipContextCityMap);
    manager::tick(TipContextCityMap);
    EXPECT_TRUE(isTipShowing(kCityTip));
    // A click on the open tip does not hurry the next one.
    manager::hurry(TipContextCityMap);
    closeByEscape();
    EXPECT_EQ(ticksUntilShown(TipContextCityMap), 5);
    EXPECT_TRUE(isTipShowing(71));
}

TEST_F(TipManagerTest, ALevelTipWaitsForAQuietFieldAndShowsInTheFirstQuietFrame) {
    manager::offerTip(TipChain, TipContextLevel);
    level::LevelStats::fieldSettled() = false;
    ticksUntilShown(TipContextLevel, 30);
    EXPECT_FALSE(isTipWindowOpen());
    EXPECT_TRUE(manager::hasPendingTip(TipContextLevel));
    level::LevelStats::fieldSettled() = true;
    // The pause runs on while the field is unsettled and is not started afresh when it settles, so
    // the first tick afterwards is enough.
    EXPECT_EQ(ticksUntilShown(), 1);
    // Map tips do not wait for the field.
    closeByEscape();
    level::LevelStats::fieldSettled() = false;
    setTip(kCityTip, "show_pause = 0");
    manager::offerTip(kCityTip, TipContextCityMap);
    EXPECT_EQ(ticksUntilShown(TipContextCityMap), 1);
}

TEST_F(TipManagerTest, TheFewTilesTipBecomesTheOneThatFitsTheTilesLeft) {
    struct Case {
        int offered;
        int left;
        int shown;
    };
    // With one tile or none left the tip is TipTilesLittle2, with two or more TipTilesLittle1,
    // whichever of them was offered. The tiles left are the slot's target less its progress: a
    // left of 1 gives 10 - 9.
    for (const Case& c :
         {Case{TipTilesLittle1, 1, TipTilesLittle2}, Case{TipTilesLittle1, 0, TipTilesLittle2},
          Case{TipTilesLittle1, 2, TipTilesLittle1}, Case{TipTilesLittle2, 3, TipTilesLittle1}}) {
        SCOPED_TRACE(c.left);
        // Earlier cases have marked these tips as shown, and an offer of them would be dropped
        // without this.
        shell::playerProfile().is_tip.fill(true);
        level::TaskSlot& slot = level::G_INT_TASK::panel().slots[0];
        slot.target = 10;
        slot.progress = 10 - c.left;
        manager::offerTip(c.offered, TipContextLevel);
        ticksUntilShown();
        EXPECT_TRUE(isTipShowing(c.shown));
        closeByEscape();
        EXPECT_FALSE(shell::playerProfile().is_tip[c.shown]);
        // Either way the first of the two counts as shown.
        EXPECT_FALSE(shell::playerProfile().is_tip[TipTilesLittle1]);
    }
}

TEST_F(TipManagerTest, LevelTipsFindTheirTargetsOnTheFieldAndThePanels) {
    // Single tiles: row 3 comes before row 4, and in row 3 column 5 first.
    cell(1, 0).tileLayers = 2;
    cell(9, 3).tileLayers = 1;
    cell(5, 3).tileLayers = 1;
    cell(2, 4).tileLayers = 1;
    // Coins: row 2 before row 6. Lightnings: the kinds in order, whatever
    // the rows. Kind 9 at one place.
    element(3, 6, field::KindCoin);
    element(10, 2, field::KindCoin);
    // This kind is in the very first cell, yet the tip must point at KindLineUrDl in column 7, row
    // 9, at 170, 140: the search goes through the whole field for one kind before it tries the
    // next.
    element(0, 0, field::KindLineDrUl);
    element(7, 9, field::KindLineUrDl);
    element(4, 8, field::KindMedallionPiece);
    // Task slots: 0 a used monolith task, 1 open, 2 finished, 3 unused.
    level::G_INT_TASK::Panel& p = level::G_INT_TASK::panel();
    p.used = {true, true, true, false};
    p.slots[0].kind = level::TaskMonolith;
    // Being reached takes slot 0 out of the tasks reminder, which goes on to slot 1, but not out
    // of the monolith tip, which looks for the task's kind and still points at this slot.
    p.slots[0].reached = true;
    p.slots[2].finished = true;
    for (int i = 0; i < 4; ++i) {
        // Both coordinates differ from slot to slot, so a wrong choice shows. Slot 1 stands at
        // 801, 300, and the arrow goes 65 above it, to 235.
        p.slots[i].showPos[0] = 800.f + i;
        p.slots[i].showPos[1] = 200.f + 100 * i;
    }
    p.slots[0].target = 10;  // many tiles left: the few tiles tip stays itself
    p.slots[1].target = 10;
    struct Case {
        int tip;
        float x, y;
    };
    // In this layout a cell's place is 100 + 10 * column, 50 + 10 * row. The tile in column 5, row
    // 3 gives 150, 80, and the coin in column 10, row 2 gives 200, 70.
    const Case cases[] = {
        {TipGoldTiles, 150, 80 + 27},
        {TipTilesLittle1, 150, 80},
        {TipCoin, 200, 70},
        {TipLightning, 170, 140},
        {TipTriggerAppAction, 140, 130},
        {TipTasksReminder, 801, 300 - 65},
        {40, 800, 200 - 65},  // the monolith task's tip
        {39, 700, 100},       // no phoenix task: the tip's own default
        {2, 700, 100},        // no target of its own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        manager::offerTip(c.tip, TipContextLevel);
        ticksUntilShown();
        ASSERT_TRUE(isTipShowing(c.tip));
        EXPECT_EQ(target().x, c.x);
        EXPECT_EQ(target().y, c.y);
        closeByEscape();
    }
}

TEST_F(TipManagerTest, WithoutASingleTileTheTilesTipsPointAtTheCorner) {
    // The only tile has two layers, so the search finds nothing and the place stays 0, 0. The gold
    // tiles tip still adds its 27 downwards.
    cell(2, 2).tileLayers = 2;
    for (int tip : {TipGoldTiles, TipTilesLittle1}) {
        SCOPED_TRACE(tip);
        manager::offerTip(tip, TipContextLevel);
        ticksUntilShown();
        EXPECT_EQ(target().x, 0);
        EXPECT_EQ(target().y, tip == TipGoldTiles ? 27 : 0);
        closeByEscape();
    }
}

TEST_F(TipManagerTest, FieldElementsAreFoundAndCountedInReadingOrder) {
    element(12, 1, field::KindCoin);
    element(3, 5, field::KindCoin);
    element(0, 5, field::KindCoin);
    element(6, 6, field::KindBomb);
    // The bomb stays in the cell's data, but a cell that is not present is skipped by both the
    // search and the count.
    field::gameField().cells[field::cellIndex(6, 6)].present = false;  // gone from the level
    float x = -1, y = -1;
    // Rows come before columns: the coin in row 1 wins although its column, 12, is the highest.
    // Its place is 100 + 10 * 12 and 50 + 10 * 1.
    EXPECT_TRUE(manager::findFieldElement(field::KindCoin, x, y));
    EXPECT_EQ(x, 220);
    EXPECT_EQ(y, 60);
    EXPECT_EQ(manager::countFieldElements(field::KindCoin, x, y), 3);
    EXPECT_EQ(x, 130);  // the last: row 5, column 3
    EXPECT_EQ(y, 100);
    // The count above left the last coin's place here. Setting -1 again shows that a search or
    // count without a hit leaves the caller's values untouched.
    x = y = -1;
    EXPECT_FALSE(manager::findFieldElement(field::KindBomb, x, y));
    EXPECT_EQ(manager::countFieldElements(field::KindBomb, x, y), 0);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
}

TEST_F(TipManagerTest, ClearingTheQueueForgetsEveryWaitingTip) {
    manager::offerTip(TipChain, TipContextLevel);
    manager::offerTip(kCityTip, TipContextCityMap);
    manager::clearQueue();
    EXPECT_FALSE(manager::hasPendingTips());
    EXPECT_FALSE(manager::hasPendingTip(TipContextCityMap));
    ticksUntilShown(TipContextLevel);
    EXPECT_FALSE(isTipWindowOpen());
}

TEST_F(TipManagerTest, TipsWhoseTableOrDesignIsMissingAreLoggedOnceAndNeverQueued) {
    useTables(
        "a8_tips.TIP_G_COIN = nil; a8_tips.TIP_G_TIMER = nil; "
        "a8_tips.TIP_G_RANK.win_name = 'nope'");
    // Only what loadConfig and the offers write is to be counted. The two missing tables share one
    // line and the unknown design has its own; the refused offers add none, which the total of two
    // at the end confirms.
    platform->logLines.clear();
    manager::loadConfig();
    for (int tip : {6, 7, 11}) {
        SCOPED_TRACE(tip);
        manager::offerTip(tip, TipContextLevel);
        EXPECT_EQ(manager::queueCount(), 0);
    }
    manager::offerTip(8, TipContextLevel);
    EXPECT_EQ(manager::queueCount(), 1);
    EXPECT_TRUE(platform->logged("2 tip(s), which are never shown: TIP_G_COIN, TIP_G_TIMER"));
    EXPECT_TRUE(platform->logged("tip [TIP_G_RANK] names the window design [nope]"));
    EXPECT_EQ(platform->logLines.size(), 2u);
}

TEST_F(TipManagerTest, WithoutAnyTipTablesNothingIsQueuedAndNothingEnds) {
    useTables("a8_tips = nil");
    manager::loadConfig();
    manager::offerTip(TipChain, TipContextLevel);
    EXPECT_EQ(manager::queueCount(), 0);
    // Numbers 0 to 112 make 113 tips, all reported as missing in the one message.
    EXPECT_TRUE(platform->logged("113 tip(s)"));
}

TEST_F(TipManagerTest, SettingsAreReadForEveryTip) {
    setTip(kWallTip, "is_show_always = true, is_not_off = 1, show_pause = 250");
    const manager::TipSettings& s = manager::settings(kWallTip);
    // The flag given as the number 1 reads as true just like the boolean.
    EXPECT_TRUE(s.showAlways && s.notOff && s.showable);
    EXPECT_EQ(s.showPause, 250);
    EXPECT_FALSE(manager::settings(kCityTip).showAlways || manager::settings(kCityTip).notOff);
    // A number past the last tip still yields settings that can be read, marked as not showable.
    EXPECT_FALSE(manager::settings(113).showable);
}

TEST_F(TipManagerTest, TimeLeftIsAWholePercentAndALevelWithoutTimeHasAllOfIt) {
    struct Case {
        float remaining;
        int total;
        int percent;
    };
    // The percentage is cut, not rounded: 59999 of 100000 is 59.999 and gives 59. A total of zero
    // or less gives 100 whatever remains, even nothing, which also keeps the division from a zero
    // total.
    for (const Case& c :
         {Case{50000, 100000, 50}, Case{59999, 100000, 59}, Case{100000, 100000, 100},
          Case{0, 100000, 0}, Case{300, 0, 100}, Case{0, 0, 100}, Case{10, -5, 100}}) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(timeLeftPercent(c.remaining, c.total), c.percent);
    }
    level::G_INT_TIMER::panel().remaining = 30000;
    level::G_INT_TIMER::panel().ttime = 120000;
    EXPECT_EQ(levelTimeLeftPercent(), 25);
}

}  // namespace
}  // namespace level_windows
