/*
 * Drives stepField frame by frame and checks which parts of the field's work run, wait or are
 * dropped in a frame. A test arranges elements, raises a pending flag or hands over a chain,
 * steps, and then reads the field, the effect pool and the report log. A flag still raised after a
 * step means that the work was put off; a lowered one means that it was done. Falling elements,
 * hero powers, the level mode and a hidden interface are the conditions that hold work back here.
 */
#include "field/field_step.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "field/element_nodes.h"
#include "field/hint_search.h"
#include "field/spawn_schedule.h"
#include "game/level/task_panel_testing.h"
#include "level/level_stats.h"
#include "level/menu_panels.h"
#include "level/timer_panel.h"
#include "resolution_fixture.h"
#include "support/run_headless.h"

namespace field {
namespace {

using field_testing::cellAt;
using field_testing::elementAt;
using field_testing::putElement;

// Extends the resolution fixture with a quiet field, so that a test sees only the work it asks
// for.
class FieldStepTest : public field_testing::ResolutionFixture {
protected:
    // The base SetUp comes first, since the settings below change the field and configuration it
    // has prepared.
    void SetUp() override {
        ResolutionFixture::SetUp();
        runLua(R"(
            g_interface.tip_chest_time = 10; g_interface.tip_chest_num = 6
            g_interface.tip_stone_time = 10; g_interface.tip_stone_num = 6
            g_interface.tip_monolith_time = 10; g_interface.tip_monolith_num = 6
        )");
        GameField& f = gameField();
        f.afterRefillPending = false;
        f.bottomCheckPending = false;
        f.busy.fieldShown = true;
        // Periods this long keep the chip flash and the tile wave from starting during the few
        // frames a test runs.
        f.chipFlashPeriod = 1000000;
        f.tipTileWavePause = 1000000;
        level::LevelStats::fieldSettled() = false;
        level::G_INT_TIMER::panel().turnsLeft = 0;
        level::task_testing::oneTask(true);  // some task is open
    }
    // An element falling onto (column, row) whose fall has ended.
    static void landing(int column, int row, bool bounce) {
        // With a bounce pending the element spends the next step starting its bounce and is still
        // moving afterwards; without one it lands in that step.
        chip(column, row);
        FieldElement& e = elementAt(column, row);
        e.node = std::make_shared<zest::Node>();
        e.moving = true;
        e.bouncePending = bounce;
    }
};

// All of the chain's hits fire in its first frame; the second ends the
// knock-off, the third refills, the fourth clears the marks.
TEST_F(FieldStepTest, AChainWhoseHitsFireAtOnceRestsInTheFourthFrame) {
    // The three chips of the chain share a colour, while the rest of the column has another.
    for (int r = 0; r < 3; ++r) chip(2, r);
    for (int r = 3; r < kRows; ++r) chip(2, r, 1);
    handOver({{2, 0}, {2, 1}, {2, 2}});
    // The phase expected after each of the four steps, in order.
    const ResolutionPhase phases[] = {ResolutionPhase::KnockingOff, ResolutionPhase::RefillDue,
                                      ResolutionPhase::CleanUpDue, ResolutionPhase::Idle};
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame + 1);
        stepField();
        EXPECT_EQ(gameField().resolutionPhase, phases[frame]);
        // The chips are already gone after the first step, although the phase still says they are
        // being knocked off.
        if (frame == 0) {
            EXPECT_FALSE(elementAt(2, 0).hasElement);
        }
    }
    // The clean-up must reset the marks and hit times, or the next chain would start with
    // leftovers of this one.
    EXPECT_FALSE(cellAt(2, 0).inChain);
    EXPECT_TRUE(cellAt(2, 0).chainFree);
    EXPECT_EQ(elementAt(2, 0).hitTimes[0], -1);
    EXPECT_EQ(gameField().chainLength, 0);
    EXPECT_EQ(sumOf("addScore"), 40);
}

// A hero power keeps the knock-off going while landing and refill wait.
TEST_F(FieldStepTest, DuringAHeroPowerTheKnockOffRunsAndLandingWaits) {
    for (int r = 0; r < 3; ++r) chip(2, r);
    handOver({{2, 0}, {2, 1}, {2, 2}});
    // Without a hero power this element would land in a single step, so finding it still moving
    // shows that landing was held.
    landing(5, 5, false);
    gameField().heroPowerActive = true;
    stepField();
    EXPECT_FALSE(elementAt(2, 0).hasElement);
    EXPECT_TRUE(elementAt(5, 5).moving);
    EXPECT_FALSE(gameField().fieldIdle);
}

// Landing elements make the field busy only in a puzzle: elsewhere the
// after-refill pass runs while they land.
TEST_F(FieldStepTest, LandingHoldsTheAfterRefillPassOnlyInAPuzzle) {
    for (const char* mode : {"normal", "puzzle"}) {
        SCOPED_TRACE(mode);
        testing_support::freshStart();
        // SetUp rebuilds the field, so the mode and the landing element have to be set after it.
        SetUp();
        level::levelContext().levelModeName = mode;
        landing(5, 5, false);
        gameField().afterRefillPending = true;
        stepField();
        EXPECT_FALSE(elementAt(5, 5).moving);  // landed
        // In a normal level the flag is lowered in the very frame of the landing; in a puzzle it
        // stays up for a later step.
        EXPECT_EQ(gameField().afterRefillPending, std::string(mode) == "puzzle");
        TearDown();
    }
}

TEST_F(FieldStepTest, TheLandingSoundPlaysAtMostOncePer100Ms) {
    // Six landings in one frame must share a single sound.
    for (int c = 0; c < 6; ++c) landing(c, 4, true);
    stepField();
    EXPECT_EQ(soundsPlayed("g_fall"), 1);
    EXPECT_TRUE(elementAt(0, 4).moving);  // bouncing
    EXPECT_FALSE(elementAt(0, 4).bouncePending);
    for (int n = 0; n < 5; ++n) {  // up to 96 ms, a new landing every frame
        // The step before used up the pending bounces, so the landings are set up again to give
        // the sound a fresh reason to play.
        for (int c = 0; c < 6; ++c) landing(c, 4, true);
        stepField();
    }
    EXPECT_EQ(soundsPlayed("g_fall"), 1);
    for (int c = 0; c < 6; ++c) landing(c, 4, true);
    // Frames last 16 ms, so this seventh one ends at 112 ms. The lock is released only after its
    // landings were handled, and the sound is heard in the eighth.
    stepField();  // the lock ran out after the frame of 112 ms
    for (int c = 0; c < 6; ++c) landing(c, 4, true);
    stepField();
    EXPECT_EQ(soundsPlayed("g_fall"), 2);
}

// The chest and stone tips show only while the open task misses 1 to 6.
TEST_F(FieldStepTest, ChestAndStoneTipsShowWhileOneToSixAreLeft) {
    struct Case {
        int left;
        bool shown;
    };
    // Both ends of the range and the values just outside it: 1 and 6 show the tip, 0 and 7 do not.
    const Case cases[] = {{0, false}, {1, true}, {6, true}, {7, false}};
    for (int kind : {KindChest, KindStone}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(kind) + " with " + std::to_string(c.left) + " left");
            testing_support::freshStart();
            SetUp();
            putElement(4, 4, kind);
            // Chests answer to task 5 and stones to task 9; the stub below reports only the
            // matching task as open, so a tip must ask for the right one.
            const int task = kind == KindChest ? 5 : 9;
            fieldReportLog().hasOpenTask = [task](int k, int) { return k == task; };
            fieldReportLog().taskRemaining = [&c](int, int) { return c.left; };
            // Counted after the element is placed, so that only effects added by the step itself
            // make a difference.
            const int before = gameField().generalEffects.usedCount();
            stepField();
            EXPECT_EQ(gameField().generalEffects.usedCount(), before + (c.shown ? 1 : 0));
            TearDown();
        }
    }
}

TEST_F(FieldStepTest, WithTheInterfaceHiddenNoBlinkTipsOrSettledReport) {
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden);
        testing_support::freshStart();
        SetUp();
        level::G_INT_VIEW::panel().interfaceHidden = hidden;
        chip(4, 4);
        putElement(6, 6, KindChest);
        fieldReportLog().hasOpenTask = [](int k, int) { return k == 5; };
        fieldReportLog().taskRemaining = [](int, int) { return 1; };
        gameField().blinkWaveArmed = true;
        // The clock stands just short of the next wave, so a single step is enough to start the
        // blink.
        gameField().blinkWaveClock = 4990;
        const int before = gameField().generalEffects.usedCount();
        stepField();
        EXPECT_EQ(elementAt(4, 4).blinkFlag, !hidden);
        // The one added effect is the chest's tip; the blink shows in the element's flag instead.
        EXPECT_EQ(gameField().generalEffects.usedCount(), before + (hidden ? 0 : 1));
        EXPECT_EQ(level::LevelStats::fieldSettled(), !hidden);
        TearDown();
    }
}

TEST_F(FieldStepTest, TheBlackChipSpawnerKeepsToItsCapAndAFailedDrawUsesItsTry) {
    struct Case {
        const char* name;
        int cap, tries, chance, shells;
    };
    // The cap and the tries both limit the shells: with sure draws, a cap of 2 and 5 tries give 2,
    // a cap of 9 and 3 tries give 3. No tries means no shells whatever the chance, and a chance of
    // -1 lies below any draw.
    const Case cases[] = {
        {"a sure draw stops at the cap", 2, 5, 100, 2},
        {"a sure draw with few tries", 9, 3, 100, 3},
        {"a draw of 0 passes a chance of 0 only now and then", 9, 0, 0, 0},
        {"no draw passes", 9, 5, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::freshStart();
        SetUp();
        // Twelve plain chips are more than any row can turn into shells, so a lack of candidates
        // never decides the count.
        for (int col = 0; col < 4; ++col)
            for (int r = 0; r < 3; ++r) chip(col, r, (col + r) % 3);
        SpawnSchedule& s = gameField().spawnSchedules[SlotBlackChip];
        s.segmentCount = 1;
        s.segment = 0;
        s.cap = c.cap;
        s.tries[0] = c.tries;
        s.weight[0] = c.chance;
        gameField().blackChipCheckPending = true;
        stepField();
        int shells = 0;
        for (const FieldElement& e : gameField().elements) shells += e.blackShell ? 1 : 0;
        EXPECT_EQ(shells, c.shells);
        // The check is finished even when it produced nothing; a failed draw is not repeated in
        // the next frame.
        EXPECT_FALSE(gameField().blackChipCheckPending);
        TearDown();
    }
}

TEST_F(FieldStepTest, TheSpawnerWaitsWhileAnElementFalls) {
    chip(0, 0);
    // The pending bounce keeps this element moving through the whole step.
    landing(3, 3, true);
    SpawnSchedule& s = gameField().spawnSchedules[SlotBlackChip];
    s.segmentCount = 1;
    s.cap = 5;
    s.tries[0] = 5;
    // The schedule would let a shell appear for certain, so only the falling element can hold the
    // spawner back. The flag stays raised, which means the check is delayed and not lost.
    s.weight[0] = 100;
    gameField().blackChipCheckPending = true;
    stepField();
    EXPECT_TRUE(gameField().blackChipCheckPending);
}

// In a puzzle with no turns left a recount raises no no-moves state; the
// after-refill pass recounts once and is done.
TEST_F(FieldStepTest, TheAfterRefillRecountOfAStuckPuzzleReturns) {
    level::levelContext().levelModeName = "puzzle";
    level::G_INT_TIMER::panel().turnsLeft = 0;
    // Colours run 0, 1, 2, 0, 1, 2 along the row, so no two neighbours match and no hint can be
    // found.
    for (int c = 0; c < 6; ++c) chip(c, 0, c % 3);
    gameField().afterRefillPending = true;
    stepField();
    EXPECT_FALSE(gameField().afterRefillPending);
    EXPECT_EQ(gameField().hintCount, 0);
    EXPECT_EQ(gameField().noMovesState, NoMovesState::None);
}

TEST_F(FieldStepTest, AMonolithGoneIsOneTaskStepAndTheCountIsKept) {
    // The field remembers two monoliths but holds only one, so the recount finds one gone, reports
    // one step and stores the new total of 1.
    gameField().monolithTotal = 2;
    cellAt(1, 1).present = true;
    cellAt(1, 1).monolithGrade = 0;
    gameField().monolithCheckPending = true;
    stepField();
    int steps = 0;
    // Other task reports may be in the log, so only those with source 3 are counted.
    for (const FieldReport& r : reports("addTask")) steps += r.source == 3 ? 1 : 0;
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(gameField().monolithTotal, 1);
    EXPECT_FALSE(gameField().monolithCheckPending);
    EXPECT_TRUE(reports("monolithsDone").empty());
    // Now the last one is gone as well, and only this recount may report that the monoliths are
    // done.
    cellAt(1, 1).monolithGrade = -1;
    gameField().monolithCheckPending = true;
    stepField();
    EXPECT_EQ(reports("monolithsDone").size(), 1u);
}

// Once the field is at rest the element nodes go back to their cells; a
// node a group shake holds is left alone, and nothing moves while one falls.
TEST_F(FieldStepTest, ASettledFieldPutsTheElementNodesBackOnTheirCells) {
    for (bool falling : {false, true}) {
        SCOPED_TRACE(falling);
        testing_support::freshStart();
        SetUp();
        for (int c = 0; c < 2; ++c) {
            chip(c, 0);
            elementAt(c, 0).node = std::make_shared<zest::Node>();
            // Moved off its cell, so that a return to the cell centre can be told from a node
            // nobody touched.
            elementAt(c, 0).node->setPosition(1, 1);
        }
        elementAt(1, 0).groupMark = true;
        if (falling) landing(5, 5, true);
        gameField().snapNodesPending = true;
        stepField();
        const zest::hgeVector p0 = elementAt(0, 0).node->getPosition();
        EXPECT_EQ(p0.x == cellAt(0, 0).x && p0.y == cellAt(0, 0).y, !falling);
        // The marked node stays where it was put in both rounds, at rest or not.
        EXPECT_EQ(elementAt(1, 0).node->getPosition().x, 1);
        EXPECT_EQ(gameField().snapNodesPending, falling);  // a landing frame is not at rest
        TearDown();
    }
}

TEST_F(FieldStepTest, SpawnBlackChipWithoutACandidateChangesNothing) {
    chip(0, 0);
    // Three elements, each ruled out for its own reason: a locked cell, a cell in the chain, and a
    // bomb instead of a chip.
    cellAt(0, 0).lockHits = 1;
    chip(0, 1);
    cellAt(0, 1).inChain = true;
    putElement(0, 2, KindBomb);
    EXPECT_FALSE(spawnBlackChip());
    for (const FieldElement& e : gameField().elements) EXPECT_FALSE(e.blackShell);
}

TEST_F(FieldStepTest, ABonusLevelsSpawnedShellResetsTheFlaggedSprites) {
    for (const char* mode : {"normal", "bonus"}) {
        SCOPED_TRACE(mode);
        testing_support::freshStart();
        SetUp();
        level::levelContext().levelModeName = mode;
        chip(0, 0);
        chip(3, 3);
        elementAt(3, 3).groupMark = true;
        // The lock rules this chip out, leaving (0, 0) as the only candidate, so the random choice
        // is certain. Its group mark is the flag that a spawn in a bonus level must clear.
        cellAt(3, 3).lockHits = 1;
        EXPECT_TRUE(spawnBlackChip());
        EXPECT_TRUE(elementAt(0, 0).blackShell);
        EXPECT_EQ(elementAt(3, 3).groupMark, std::string(mode) != "bonus");
        TearDown();
    }
}

}  // namespace
}  // namespace field
