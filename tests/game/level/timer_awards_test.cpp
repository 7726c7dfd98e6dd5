/*
 * Awards gold, score, time, combos, prizes and puzzle turns through the timer panel and checks
 * what is credited, when, and which fly-in carries it. A test loads a level, calls an award, and
 * reads the panel's counters; where payment waits for a flight, it first empties the effect pool
 * and runs frames so the panel notices the landing. The panel, the player profile and the effect
 * pool are shared state, so loading must come before a test plants its own values. The last test
 * lets the interface controller drive the same panel through a win.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/timer_panel.h"
#include "shell/player_profile.h"
#include "timer_fixture.h"

namespace level {
namespace timer_testing {
namespace {

using AwardsTest = TimerTest;

// The pool entry a fly-in or flight took, by its key.
struct Flown {
    zest::NodePtr node;
    std::string fx;
    float x = 0, y = 0;
};

// The newest effect is the one with the highest z, because a slot number says nothing about age
// once slots are reused. The search starts at -1 so that a key of 0 still counts. With no effect
// playing, the result has a null node and an empty name.
Flown lastFlown() {
    Flown f;
    int best = -1;
    for (int slot = 0; slot < shell::EffectPool::kSlots; ++slot) {
        zest::NodePtr n = level::interfaceEffects().nodeAt(slot);
        if (!n || !n->getFx()) continue;
        const int z = static_cast<int>(n->getZ());
        if (z <= best) continue;
        best = z;
        f.node = n;
        f.fx = n->getFx()->name();
        f.x = n->getFx()->startX();
        f.y = n->getFx()->startY();
    }
    return f;
}

// A null node or one that is not a text node gives an empty string, so a wrong fly-in shows up as
// a failed comparison and not as a crash.
std::u16string textOf(const zest::NodePtr& node) {
    auto t = std::dynamic_pointer_cast<zest::TextNode>(node);
    return t ? t->getWideText() : u"";
}

// The amount passed in differs from the configured one in each case, so a panel that paid what it
// was given would fail: a tile passes 100 and must pay gold_tile = 11.
TEST_F(AwardsTest, FlightsPayTheConfiguredGoldWhateverTheFieldPasses) {
    running("bonus");
    struct Case {
        int source;
        int amount;
        int paid;
        const char* fx;
        const char* sound;
    };
    const Case cases[] = {
        {T::kFromTile, 100, 11, "g_int_gold_add_tile", "g_tile_collect"},
        {T::kFromCoin, 100, 33, "g_int_gold_add_gf", ""},
        {T::kFromBunch, 100, 44, "g_int_gold_add_gf", ""},
        {T::kFromPhoenix, 1, 55, "g_int_gold_add_phoenix_gf", "g_phoenix_collect"},
        {T::kFromField, 100, 22, "", "g_gem_collect"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        loadLevel("bonus");
        // Sounds are counted over the whole log, so lines left by the previous case must go first.
        platform->logLines.clear();
        T::addGold(c.source, c.amount, 400, 400, 1);
        EXPECT_EQ(p.goldFlights[0].amount, c.paid);
        EXPECT_TRUE(T::panel().flightsBusy);
        EXPECT_EQ(p.levelGold, 0);  // credited when it lands
        if (*c.fx) {
            EXPECT_EQ(lastFlown().fx, c.fx);
        }
        if (*c.sound) {
            EXPECT_EQ(soundsPlayed(c.sound), 1);
        }
        // Clearing the pool ends the effect, and the frame after it lets the panel see that and
        // pay. Up to three such rounds are allowed before the gold must be in.
        for (int i = 0; i < 3; ++i) {
            landFlights();
            frames(1);
        }
        // Updates may already have moved credited gold from one counter to the other, so only the
        // sum is fixed.
        EXPECT_EQ(p.levelGold + p.collectedGold, c.paid);
        EXPECT_FALSE(T::panel().flightsBusy);
    }
}

// Between the two lengths the factor grows in a straight line: 200 is halfway from 100 to 300, so
// k is halfway from 1 to 3, which is 2. Lengths of 50 and 1000 lie outside and are held at 1 and
// 3.
TEST_F(AwardsTest, TheFlightSpeedFollowsTheDistance) {
    loadLevel("bonus");
    const T::Point target{0, 0};  // len 100 .. 300, k 1 .. 3
    struct Case {
        float x;
        float k;
    };
    const Case cases[] = {{50, 1}, {100, 1}, {200, 2}, {300, 3}, {1000, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_FLOAT_EQ(T::flightSpeedFactor(c.x, 0, target), c.k);
    }
}

// The sound number is the combo less one, held at 3: combo 2 plays the first, 4 the third, and 9
// the third again instead of an eighth.
TEST_F(AwardsTest, ComboSoundsStopAtTheThird) {
    loadLevel("normal");
    for (int combo : {2, 4, 9}) T::addCombo(combo, 0, 0);
    EXPECT_EQ(soundsPlayed("g_combo_1"), 1);
    EXPECT_EQ(soundsPlayed("g_combo_3"), 2);
    EXPECT_EQ(soundsPlayed("g_combo_8"), 0);
}

// A 10 ms frame times timer_add_time_k = 10 adds 100 ms, giving 10100. The second award drops the
// 19900 still owed, and five more frames add its 500, ending at 10600.
TEST_F(AwardsTest, ASecondTimeAwardReplacesTheRestOfTheFirst) {
    running("bonus");
    p.remaining = 10000;
    T::addTime(20000);
    frames(1);  // 100 ms added
    T::addTime(500);
    EXPECT_FLOAT_EQ(p.timeAddAmount, 500);
    frames(5);
    EXPECT_FLOAT_EQ(p.remaining, 10600);
    EXPECT_FALSE(p.timeAdding);
}

// Seconds are cut, not rounded, for display only: 2999 ms reads as 2 while the full 2999 is still
// added. Task time starts adding at once, without a flight to land.
TEST_F(AwardsTest, TimeTextsShowWholeSeconds) {
    loadLevel("normal");
    T::addTime(1500);
    EXPECT_EQ(p.nodes.timeAddText->getWideText(), u"+1 s");
    T::addTimeFromField(T::kTimeTask, 2999, 10, 20, 0);
    EXPECT_EQ(p.nodes.prizeText->getWideText(), u"time 2");
    EXPECT_FLOAT_EQ(p.timeAddAmount, 2999);
    EXPECT_EQ(soundsPlayed("g_timer_add_time"), 2);
}

// The 2 passed in is not a time: the flight carries 6000, the second entry of fire_num. Likewise
// pos_start replaces the 500, 500 of the call.
TEST_F(AwardsTest, OdysseusTimeFliesFromItsOwnStartWithItsPowersTime) {
    loadLevel("normal");
    T::addTimeFromField(T::kTimeOdysseus, 2, 500, 500, 0);
    const T::TimeFlight& f = p.timeFlights[0];
    ASSERT_TRUE(f.busy);
    EXPECT_EQ(f.amount, 6000);
    const Flown flown = lastFlown();
    EXPECT_EQ(flown.fx, "g_hero_odysseus_fire_fly");
    EXPECT_FLOAT_EQ(flown.x, 70);
    EXPECT_FLOAT_EQ(flown.y, 80);
    // It adds its time when it lands.
    landFlights();
    frames(1);
    EXPECT_TRUE(p.timeAdding);
    EXPECT_FLOAT_EQ(p.timeAddAmount, 6000);
}

// The amount of 1 is ignored in favour of time_gamefield = 5000.
TEST_F(AwardsTest, ATimeElementFliesWithTheFieldsTime) {
    loadLevel("normal");
    T::addTimeFromField(T::kTimeElement, 1, 300, 400, 0);
    EXPECT_EQ(p.timeFlights[0].amount, 5000);
    EXPECT_EQ(lastFlown().fx, "g_int_add_time_gf");
}

// Both ways in must refuse: the direct award and the one that would start a flight.
TEST_F(AwardsTest, PuzzleLevelsTakeNoTime) {
    loadLevel("puzzle");
    T::addTime(5000);
    T::addTimeFromField(T::kTimeElement, 1, 0, 0, 0);
    EXPECT_FALSE(p.timeAdding);
    EXPECT_FALSE(p.timeFlights[0].busy);
}

// With a single turn, the first call uses it up and the second has nothing left to take. The count
// must stay at 0, yet the second call still restarts the timer and plays its sound.
TEST_F(AwardsTest, ThePuzzleTurnNeverGoesBelowZero) {
    run("levels_timer.L.ttime = 1");
    loadLevel("puzzle");
    levelContext().levelRunning = true;
    T::advancePuzzleTurn();
    EXPECT_EQ(p.turnsLeft, 0);
    EXPECT_FLOAT_EQ(p.turnBarTarget, 0);
    EXPECT_TRUE(p.turnOutTimer.running);
    // Set back to true so that the false expected below has to come from what follows, not from
    // the first turn.
    levelContext().levelRunning = true;
    frames(10);
    T::advancePuzzleTurn();
    EXPECT_EQ(p.turnsLeft, 0);
    EXPECT_EQ(p.turnOutTimer.elapsed, 0);  // started again
    EXPECT_FALSE(levelContext().levelRunning);
    EXPECT_EQ(p.nodes.turnsText->getWideText(), u"0");
    EXPECT_EQ(soundsPlayed("g_puzzle_turn"), 2);
}

// Two turns would remain after this one, so the bar's share would be 2 / 0 without a guard.
TEST_F(AwardsTest, APuzzleWithoutTurnsEmptiesItsBarWithoutDividingByZero) {
    loadLevel("puzzle");
    p.totalTurns = 0;
    p.turnsLeft = 3;
    T::advancePuzzleTurn();
    EXPECT_FLOAT_EQ(p.turnBarTarget, 0);
}

// No reload happens between cases, so the totals at the end add up over the whole table. Box
// awards are shifted by dpos_chest_prize_text, from 100, 100 to 130, 60.
TEST_F(AwardsTest, FlyInsStartWhereTheirSourceSays) {
    loadLevel("normal");
    struct Case {
        const char* what;
        void (*award)();
        const char* fx;
        float x, y;
        std::u16string text;
    };
    const Case cases[] = {
        {"field score", [] { T::addScore(T::kFromField, 50, 100, 100); },
         "g_int_score_add_gamefield", 94, 88, u"+50"},
        {"task score", [] { T::addScore(T::kFromTask, 50, 100, 100); }, "g_int_score_add_task", 100,
         100, u"task 50"},
        {"box score", [] { T::addScore(T::kFromBox, 50, 100, 100); }, "g_int_score_add_box", 130,
         60, u"box 50"},
        {"monolith score", [] { T::addScore(T::kFromMonolith, 50, 100, 100); },
         "g_int_score_add_monolith", 100, 100, u"mono 50"},
        {"combo", [] { T::addCombo(3, 100, 100); }, "g_int_add_combo", 100, 112, u"combo 3"},
        {"box coins", [] { T::showPrizeText(T::kFromBox, 4, 100, 100, 0); }, "g_int_score_add_box",
         130, 60, u"coins box 4"},
        {"task gold", [] { T::addGold(T::kFromTask, 70, 100, 100, 0); }, "g_int_score_add_task",
         100, 100, u"gold 70"},
        {"task people", [] { T::addPeople(0, 3, 100, 100); }, "g_int_score_add_task", 100, 100,
         u"men 3"},
        {"box time", [] { T::addTimeFromField(T::kTimeBox, 4000, 100, 100, 0); },
         "g_int_score_add_box", 130, 60, u"time box 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.award();
        const Flown f = lastFlown();
        EXPECT_EQ(f.fx, c.fx);
        EXPECT_FLOAT_EQ(f.x, c.x);
        EXPECT_FLOAT_EQ(f.y, c.y);
        EXPECT_EQ(textOf(f.node), c.text);
    }
    // Four scores of 50 make 200. The gold is 70 because the box coins only show their text and
    // pay nothing here.
    EXPECT_EQ(p.levelScore, 200);
    EXPECT_EQ(p.levelGold, 70);
    EXPECT_EQ(p.peopleCredited, 3);
    EXPECT_EQ(levelContext().levelMen, 3);
}

// The player gets 200 + 30 + 40 + 10 + 5 = 285, so a prize of unknown kind still pays its gold but
// is entered in none of the four per-prize fields.
TEST_F(AwardsTest, LevelPrizesPayAtOnceAndTheRankPrizeKeepsTheRankOfTheCall) {
    loadLevel("normal");
    p.rank = 1;
    T::addLevelPrize(T::kPrizeRank, 200, 0, 0, 0);
    p.rank = 2;
    T::addLevelPrize(T::kPrizeScore, 30, 0, 0, 0);
    T::addLevelPrize(T::kPrizeChests, 40, 0, 0, 0);
    T::addLevelPrize(T::kPrizeBonusTime, 10, 0, 0, 0);
    T::addLevelPrize(99, 5, 0, 0, 0);
    EXPECT_EQ(p.finalRank, 1);
    EXPECT_EQ(p.rankGold, 200);
    EXPECT_EQ(p.scorePrizeGold, 30);
    EXPECT_EQ(p.chestPrizeGold, 40);
    EXPECT_EQ(p.bonusTimeGold, 10);
    EXPECT_EQ(shell::playerProfile().gold, 285);
}

// Gold that needs a flight is dropped when none is free, while task, box and monolith gold is
// credited without one. No frame runs here, so the flights stay busy throughout.
TEST_F(AwardsTest, WithEveryFlightBusyOnlyTaskBoxAndMonolithGoldIsCredited) {
    loadLevel("normal");
    for (int i = 0; i < T::kGoldFlights; ++i) T::addGold(T::kFromCoin, 1, 0, 0, 0);
    struct Case {
        int source;
        int credited;
    };
    const Case cases[] = {{T::kFromBox, 10},  {T::kFromTask, 10},  {T::kFromMonolith, 10},
                          {T::kFromTile, 0},  {T::kFromField, 0},  {T::kFromCoin, 0},
                          {T::kFromBunch, 0}, {T::kFromPhoenix, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        p.levelGold = 0;
        T::addGold(c.source, 10, 0, 0, 0);
        EXPECT_EQ(p.levelGold, c.credited);
    }
}

// A flight that gets no effect has key -1 and counts as landed, so coin gold of 33 and field gold
// of 22 arrive within two frames. Without that rule the award would wait for an effect that does
// not exist.
TEST_F(AwardsTest, AFullEffectPoolStillCreditsTheAward) {
    loadLevel("bonus");
    for (int i = 0; i < shell::EffectPool::kSlots; ++i) level::interfaceEffects().play("x", "");
    T::addGold(T::kFromCoin, 1, 900, 900, 0);
    T::addTimeFromField(T::kTimeElement, 1, 900, 900, 0);
    T::addGold(T::kFromField, 1, 900, 900, 3);
    EXPECT_EQ(p.goldFlights[0].flightKey, -1);
    frames(2);
    EXPECT_EQ(p.levelGold + p.collectedGold, 33 + 22);
    EXPECT_TRUE(p.timeAdding);
}

// An unknown source must take no flight slot and leave one log line per call.
TEST_F(AwardsTest, UnknownSourcesCreditNothing) {
    loadLevel("normal");
    T::addGold(3, 10, 0, 0, 0);
    T::addGold(9, 10, 0, 0, 0);
    T::addTimeFromField(7, 1000, 0, 0, 0);
    EXPECT_FALSE(p.goldFlights[0].busy);
    EXPECT_FALSE(p.timeFlights[0].busy);
    EXPECT_FALSE(p.timeAdding);
    EXPECT_EQ(logged("gold of unknown source"), 2);
    EXPECT_EQ(logged("time of unknown source 7"), 1);
}

// The prize enters the level's count at once and reaches the player in steps of 1 every 20 ms. Ten
// frames are 100 ms, enough for the three steps from 4 to 7.
TEST_F(AwardsTest, APhoenixPrizeIsCountedIntoThePlayer) {
    running("bonus");
    shell::playerProfile().phoenix = 4;
    T::addPhoenixPrize(T::kFromTask, 3, 0, 0, 0);
    EXPECT_EQ(p.levelPhoenix, 3);
    EXPECT_EQ(fxName(p.nodes.phoenixIcon), "g_int_icon_phoenix_add");
    frames(10);
    EXPECT_EQ(shell::playerProfile().phoenix, 7);
    EXPECT_EQ(p.nodes.phoenixText->getWideText(), u"7");
}

// The total of 50 grows by the level's 100 to 150, and the factor 2 turns that into 300 gold. Only
// the new 100 goes to the player's score.
TEST_F(AwardsTest, TheWinsPayStepUsesTheRealPanel) {
    loadLevel("normal");
    shell::playerProfile().dif = 2;  // score prize x2
    levelContext().levelRunning = true;
    p.levelScore = 100;
    p.levelScoreTotal = 50;
    p.levelGold = 20;
    p.levelPhoenix = 2;
    p.rank = 1;  // expert: 200 gold
    GI::beginWin();
    // No time is left over, so the win adds no bonus score that would change the sums below.
    T::panel().remaining = 0;
    // The limit of 400 rounds keeps a stuck win from hanging the test; the assertion after the
    // loop then reports it.
    for (int i = 0; i < 400 && GI::state().step < 4; ++i) {
        GI::stepLevelEnd();
        T::update();
    }
    ASSERT_GE(GI::state().step, 4);
    EXPECT_EQ(p.levelScoreTotal, 150);
    EXPECT_EQ(p.scorePrizeGold, 300);
    EXPECT_EQ(p.rankGold, 200);
    EXPECT_EQ(p.finalRank, 1);
    EXPECT_EQ(shell::playerProfile().score, 100);
    EXPECT_EQ(shell::playerProfile().gold, 20 + 300 + 200);
    EXPECT_EQ(shell::playerProfile().phoenix, 2);
    EXPECT_EQ(p.levelScore, 0);
}

}  // namespace
}  // namespace timer_testing
}  // namespace level
