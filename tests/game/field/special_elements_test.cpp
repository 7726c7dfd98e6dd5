/*
 * Checks what fireSpecialElements does with bombs and line bonuses in a committed chain. It marks
 * the cells they reach and schedules timed hits there, claims hits on locks and monoliths ahead of
 * time, and adds bolts and blasts to the flight effects, some of them through the delayed level
 * calls. Tests place a source with committed, put targets around it, fire once and read the times
 * and flags. Times build on the source's own hit: a blast lands 2 ms after it, a line takes 150 ms
 * per step.
 */
#include "field/special_elements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/field_model.h"
#include "field/monolith_hits.h"
#include "specials_fixture.h"
#include "support/run_headless.h"

namespace field {
namespace {

using field_testing::cellAt;
using field_testing::elementAt;
using field_testing::putElement;

class SpecialElementsTest : public field_testing::SpecialsFixture {};

TEST_F(SpecialElementsTest, ABombBesideALineBonusFiresBothAndCountsTwoSpecials) {
    // (5, 5) is odd: its upper neighbour is (5, 4).
    committed(5, 5, KindBomb);
    // Not committed: the bonus joins only because the blast beside it marks it.
    putElement(5, 4, KindLineUD);
    for (int r = 0; r < kRows; ++r)
        if (r != 4 && r != 5) chip(5, r);
    // A value other than zero, so that the check for 0 below proves the clock was restarted.
    gameField().hitClock = 500;
    fireSpecialElements();
    EXPECT_TRUE(elementAt(5, 5).specialFired);
    EXPECT_TRUE(elementAt(5, 4).specialFired) << "marked by the blast, fired by the next visit";
    EXPECT_EQ(taskSteps(TaskBomb), 2);
    EXPECT_EQ(gameField().hitClock, 0);
    // The line starts from its own blast hit at 2 ms: row 3 at 152, row 2 at 302.
    EXPECT_EQ(hitTimes(5, 2), std::vector<int>({302}));
    EXPECT_TRUE(gameField().busy.specialHitsPending);
}

TEST_F(SpecialElementsTest, ALockedOrAlreadyFiredSpecialDoesNotFire) {
    committed(3, 3, KindBomb);
    cellAt(3, 3).lockHits = 1;
    committed(8, 3, KindLineAll);
    elementAt(8, 3).specialFired = true;
    fireSpecialElements();
    EXPECT_EQ(taskSteps(TaskBomb), 0);
    // The lock holds the bomb back without using it up: its fired flag stays unset.
    EXPECT_FALSE(elementAt(3, 3).specialFired);
}

// A line down column 5 from a bonus at row 2 over what the case puts below.
struct LineCase {
    const char* name;
    // Runs after column 5 has been filled with chips, so a case changes only the cells it is
    // about.
    void (*setUp)();
    std::vector<int> row3, row4, row5;  // hit times scheduled there
    bool stopFlash;                     // a hit flash waits in the delayed calls
};

TEST_F(SpecialElementsTest, ALineStrikesPassesAndStopsByWhatItMeets) {
    // Rows 3, 4 and 5 are due at 150, 300 and 450 ms. A hole uses up a step, so row 4 behind it
    // still gets 300. An element passed over uses none, so row 5 behind a marked stone or a
    // foreign trigger gets 300 and not 450.
    const LineCase cases[] = {
        {"plain chips to the bottom", [] {}, {150}, {300}, {450}, false},
        {"a hole takes a step of time",
         [] { cellAt(5, 3).present = false; },
         {},
         {300},
         {450},
         false},
        {"an unmarked stone stops the line",
         [] { putElement(5, 4, KindStone); },
         {150},
         {300},
         {},
         true},
        {"a marked stone lets it pass untouched",
         [] {
             putElement(5, 4, KindStone);
             cellAt(5, 4).inChain = true;
         },
         {150},
         {},
         {300},
         false},
        {"a lock stops the first line", [] { cellAt(5, 4).lockHits = 1; }, {150}, {300}, {}, true},
        {"a lock whose hits are all claimed lets it pass",
         [] {
             cellAt(5, 4).lockHits = 1;
             // The lock's one hit is already claimed, which leaves nothing to stop the line.
             // Without this claim the case would end like the one above it.
             cellAt(5, 4).scheduledLockHits = 1;
         },
         {150},
         {300},
         {450},
         false},
        {"a key is struck like a chip",
         [] { putElement(5, 4, KindKey); },
         {150},
         {300},
         {450},
         false},
        {"a door stops it", [] { putElement(5, 4, KindDoor); }, {150}, {300}, {}, true},
        {"a black shell breaks and stops it",
         [] { elementAt(5, 4).blackShell = true; },
         {150},
         {300},
         {},
         true},
        {"a trigger of another colour is passed over",
         [] {
             putElement(5, 4, KindTrigger);
             elementAt(5, 4).triggerColour = 3;
         },
         {150},
         {},
         {300},
         false},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases share one test, so each starts over by hand: freshStart, SetUp, and TearDown at
        // the end of the body. The checks are EXPECT because a failing ASSERT would leave before
        // that TearDown.
        testing_support::freshStart();
        SetUp();
        committed(5, 2, KindLightningD);
        for (int r = 3; r < kRows; ++r) chip(5, r);
        c.setUp();
        fireSpecialElements();
        EXPECT_EQ(hitTimes(5, 3), c.row3);
        EXPECT_EQ(hitTimes(5, 4), c.row4);
        EXPECT_EQ(hitTimes(5, 5), c.row5);
        // A line that is stopped leaves one delayed call, its hit flash; one that runs off the
        // field leaves none.
        EXPECT_EQ(level::levelContext().levelCalls.size(), c.stopFlash ? 1u : 0u);
        // Either a bolt to the stop or one to the edge.
        EXPECT_EQ(entriesStartingWith(gameField().flightEffects, "molniya_d/molniya_move"), 1);
        TearDown();
    }
}

TEST_F(SpecialElementsTest, ALineOffTheFieldDrawsOnlyItsEdgeBolt) {
    const struct {
        const char* name;
        int kind, column, row;
        const char* bolt;
    } cases[] = {
        {"up from the top row", KindLightningU, 4, 0, "molniya_u/molniya_move"},
        {"down from the last row", KindLightningD, 4, 10, "molniya_d/molniya_move"},
        {"up right from the last column", KindLightningUR, 15, 5, "molniya_u_r/molniya_move"},
        {"down left from the first column", KindLightningDL, 0, 5, "molniya_d_l/molniya_move"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::freshStart();
        SetUp();
        // The field is full, so a line that wrapped round or went the wrong way would strike
        // something and be counted.
        forEachCellByColumns([&](int col, int r) { chip(col, r); });
        committed(c.column, c.row, c.kind);
        // -1 marks an entry without a hit; firing must not turn it into a time.
        elementAt(c.column, c.row).hitTimes[0] = -1;
        fireSpecialElements();
        int struck = 0;
        for (const FieldCell& cell : gameField().cells) struck += cell.struck ? 1 : 0;
        EXPECT_EQ(struck, 0);
        EXPECT_EQ(entries(gameField().flightEffects), std::vector<std::string>({c.bolt}));
        EXPECT_EQ(level::levelContext().levelCalls.size(), 0u);
        EXPECT_EQ(elementAt(c.column, c.row).hitTimes[0], -1) << "an unscheduled source stays so";
        TearDown();
    }
}

TEST_F(SpecialElementsTest, MonolithsTakeHitsFromTheirOwnKindOfBombAndFromLines) {
    const struct {
        const char* name;
        int source;
        bool mega;
        int gradeHits;
    } cases[] = {
        {"a bomb cracks a monolith", KindBomb, false, 1},
        {"a bomb spares a mega monolith", KindBomb, true, 0},
        {"a mega bomb spares a monolith", KindMegaBomb, false, 0},
        {"a mega bomb cracks a mega monolith", KindMegaBomb, true, 1},
        {"a line cracks a monolith", KindLightningD, false, 1},
        {"a line only stops at a mega monolith", KindLightningD, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::freshStart();
        SetUp();
        // (4, 4) even: its lower neighbour is (4, 5).
        committed(4, 4, c.source);
        cellAt(4, 5).present = true;
        // Whether a monolith is mega depends on its own flag and not on the grade; both kinds have
        // a grade of 0 or more.
        cellAt(4, 5).monolithGrade = c.mega ? 0 : 1;
        cellAt(4, 5).megaMonolith = c.mega;
        chip(4, 6);
        fireSpecialElements();
        EXPECT_EQ(cellAt(4, 5).scheduledGradeHits, c.gradeHits);
        // An update is only asked for when a hit was claimed, so the three cases that spare the
        // monolith must leave it unset.
        EXPECT_EQ(gameField().monolithUpdatePending, c.gradeHits > 0);
        if (c.source == KindLightningD) {
            EXPECT_TRUE(hitTimes(4, 6).empty()) << "stopped there";
        }
        TearDown();
    }
}

TEST_F(SpecialElementsTest, TwoBombsSideBySideScatterTheChipBetweenThemOnce) {
    // (5, 5) is the lower right neighbour of (4, 5) and the lower left of (6, 5).
    committed(4, 5, KindBomb);
    committed(6, 5, KindBomb);
    chip(5, 5);
    fireSpecialElements();
    EXPECT_TRUE(cellAt(5, 5).scatter);
    // From the second bomb the chip lies to the lower left, so HexDL here would mean that the
    // later blast had overwritten the first. The single hit time below shows that it added no
    // second hit either.
    EXPECT_EQ(cellAt(5, 5).scatterDirection, HexDR) << "away from the first bomb";
    EXPECT_EQ(hitTimes(5, 5), std::vector<int>({2}));
    EXPECT_TRUE(cellAt(5, 5).hitSources[0]);
}

// A line differs here: it strikes a key like a chip and breaks a black shell, while a blast does
// not even mark them.
TEST_F(SpecialElementsTest, ABombLeavesKeysDoorsAndBlackShellsAlone) {
    committed(4, 5, KindBomb);
    putElement(4, 4, KindKey);
    putElement(4, 6, KindDoor);
    elementAt(4, 4).pairNumber = elementAt(4, 6).pairNumber = 1;
    chip(5, 5);
    elementAt(5, 5).blackShell = true;
    chip(3, 5);
    fireSpecialElements();
    for (const auto& p : {std::make_pair(4, 4), std::make_pair(4, 6), std::make_pair(5, 5)}) {
        SCOPED_TRACE(testing::Message() << p.first << "," << p.second);
        EXPECT_FALSE(cellAt(p.first, p.second).inChain);
        EXPECT_TRUE(hitTimes(p.first, p.second).empty());
    }
    EXPECT_TRUE(cellAt(3, 5).inChain) << "a plain chip beside it is struck";
}

TEST_F(SpecialElementsTest, ALockBesideABombClaimsOneHit) {
    committed(4, 5, KindBomb);
    chip(4, 4);
    cellAt(4, 4).lockHits = 2;
    fireSpecialElements();
    // One blast claims one hit, whatever the lock still holds, here 2.
    EXPECT_EQ(cellAt(4, 4).scheduledLockHits, 1);
}

TEST_F(SpecialElementsTest, TheBlastShowsWhenTheBombIsKnocked) {
    committed(4, 5, KindBomb, 300);
    fireSpecialElements();
    EXPECT_TRUE(entries(gameField().flightEffects).empty());
    // The calls take seconds and the bomb is due at 300 ms: nothing shows after 290 ms, and the
    // blast is there after 310.
    level::levelContext().levelCalls.update(0.29f);
    EXPECT_TRUE(entries(gameField().flightEffects).empty());
    level::levelContext().levelCalls.update(0.02f);
    EXPECT_EQ(entries(gameField().flightEffects),
              std::vector<std::string>({"vzriv_bomba/vzriv_bomba"}));
    EXPECT_EQ(soundsPlayed("g_bomb_expl"), 1);
}

TEST_F(SpecialElementsTest, AMegaBombShowsItsBlastAtOnceHeldStill) {
    committed(4, 5, KindMegaBomb, 300);
    fireSpecialElements();
    EXPECT_EQ(entries(gameField().flightEffects),
              std::vector<std::string>({"vzriv_megabomba/vzriv_megabomba"}));
    EXPECT_EQ(level::levelContext().levelCalls.size(), 0u);
    // Only the picture is early; the explosion sound has not been played yet.
    EXPECT_EQ(soundsPlayed("g_bomb_expl"), 0);
}

TEST_F(SpecialElementsTest, TheDirectionBetweenTwoCentresComesFromComparingThem) {
    const struct {
        int toX, toY, direction;
    } cases[] = {
        {100, 40, HexU},  {150, 70, HexUR}, {150, 130, HexDR}, {100, 160, HexD},
        {50, 130, HexDL}, {50, 70, HexUL},  {150, 100, -1},    {100, 100, -1},
    };
    // y grows downwards, so a smaller y is up. Two centres at the same height, such as (150, 100),
    // have no direction on this grid and give -1, as does the same point.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.toX << "," << c.toY);
        EXPECT_EQ(directionBetween(100, 100, c.toX, c.toY), c.direction);
    }
}

TEST_F(SpecialElementsTest, ABoltToATargetOrAnEdgeCodeAndNothingForOtherNegatives) {
    const struct {
        float toX, toY;
        const char* bolt;  // nullptr: nothing drawn
    } cases[] = {
        {200, 100, "molniya_u/molniya_move"},
        {300, 100, "molniya_u_r/molniya_move"},
        {300, 300, "molniya_d_r/molniya_move"},
        {100, 300, "molniya_d_l/molniya_move"},
        {-1, -2, "molniya_u/molniya_move"},
        {-3, -2, "molniya_u_l/molniya_move"},
        {-2, -3, "molniya_d_r/molniya_move"},
        {-4, -2, nullptr},
        {300, 200, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.toX << "," << c.toY);
        // Emptied for each case, so that the list holds this bolt alone.
        gameField().flightEffects.clear();
        // A negative target is an edge code: in x, -1 keeps the column, -2 is right and -3 left;
        // in y, -2 is up and -3 down. The pair -4, -2 is no such code, and (300, 200) lies level
        // with the start, so neither draws a bolt.
        launchLightning(200, 200, c.toX, c.toY, 100);
        const std::vector<std::string> drawn = entries(gameField().flightEffects);
        if (c.bolt)
            EXPECT_EQ(drawn, std::vector<std::string>({c.bolt}));
        else
            EXPECT_TRUE(drawn.empty());
    }
}

TEST_F(SpecialElementsTest, AFullPoolSkipsTheVisualsButKeepsTheHits) {
    GameField& f = gameField();
    // playAt returns a negative index once the pool has no room, which ends the loop with the pool
    // full.
    while (f.flightEffects.playAt("filler", "", 0, 0) >= 0) {
    }
    committed(4, 5, KindMegaBomb, 100);
    chip(4, 4);
    committed(8, 2, KindLineUD, 0);
    for (int r = 0; r < kRows; ++r)
        if (r != 2) chip(8, r);
    fireSpecialElements();
    // The mega bomb is due at 100, so its blast lands at 102. The line starts at 0 in row 2: eight
    // steps down to row 10 make 1200, two up to row 0 make 300.
    EXPECT_EQ(hitTimes(4, 4), std::vector<int>({102}));
    EXPECT_EQ(hitTimes(8, 10), std::vector<int>({1200}));
    EXPECT_EQ(hitTimes(8, 0), std::vector<int>({300}));
    EXPECT_EQ(taskSteps(TaskBomb), 2);
}

}  // namespace
}  // namespace field
