/*
 * Drives field triggers from firing to the last target's end and checks what each action leaves
 * behind. A test places a trigger with its target list and fires it, which marks the targets with
 * a delay and empties the trigger's own cell; the pending actions are then run frame by frame
 * until busy.triggerActionPending drops. The outcome is read from the cells and elements, the
 * effect pools, the sounds and the report log. The action lives in one field-wide variable, not
 * per target, so the order in which triggers fire matters. The last test runs the same work
 * through the whole field step.
 */
#include "field/triggers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "field/field_step.h"
#include "field/field_waves.h"
#include "level/level_stats.h"
#include "wave_fixture.h"
#include "z_geometry.h"

namespace field {
namespace {

using field_testing::cellAt;
using field_testing::elementAt;

// Adds trigger placing and frame running to the wave fixture. The helpers are static because they
// work on the one global field.
class TriggersTest : public field_testing::WaveFixture {
protected:
    void SetUp() override {
        WaveFixture::SetUp();
        // Half-second frames keep the runs short: the shortest delay of 2700 ms is over in six
        // frames, yet a single frame is never enough to reach a target.
        platform->frameDelta = 0.5f;
    }
    // A trigger at (column, row) acting on `targets` with `action`.
    static void trigger(int column, int row, int action, int product,
                        std::vector<std::pair<int, int>> targets) {
        // This first puts down an ordinary chip with its nodes; the lines below turn it into a
        // trigger, so its skin has to be taken away again.
        withNodes(column, row);
        FieldElement& e = elementAt(column, row);
        e.kind = KindTrigger;
        e.skin = -1;
        e.triggerEffect = action;
        e.triggerProduct = product;
        e.triggerColour = 3;
        e.triggerCellCount = static_cast<int>(targets.size());
        // Both lists have room for kCellCount entries, and -1 marks an unused one. Filling them
        // whole before writing keeps old targets from surviving behind a shorter list.
        std::fill(e.triggerCellColumn, e.triggerCellColumn + kCellCount, -1);
        std::fill(e.triggerCellRow, e.triggerCellRow + kCellCount, -1);
        for (size_t j = 0; j < targets.size(); ++j) {
            e.triggerCellColumn[j] = targets[j].first;
            e.triggerCellRow[j] = targets[j].second;
        }
    }
    // Measured between the cells' x and y positions, not in grid steps, since the delay grows with
    // the distance on screen.
    static int distance(int c1, int r1, int c2, int r2) {
        return zest::intDistance(cellAt(c1, r1).x, cellAt(c1, r1).y, cellAt(c2, r2).x,
                                 cellAt(c2, r2).y);
    }
    // Runs the pending actions frame by frame until none is left.
    static int runAll() {
        // The limit of 100 frames ends the loop even if an action never finishes; callers then see
        // the pending flag still set. The number of frames run is returned so that a test can
        // check the wait.
        int frames = 0;
        while (gameField().busy.triggerActionPending && frames < 100) {
            runTriggerActions();
            ++frames;
        }
        return frames;
    }
};

TEST_F(TriggersTest, ATargetWaitsByItsDistance) {
    // The pairs fit 2700 ms plus 1.95 ms per unit of distance, with the fraction dropped: a
    // distance of 62 adds 120.9 and gives 2820, a distance of 100 adds 195 and gives 2895.
    const int cases[][2] = {{0, 2700}, {62, 2820}, {100, 2895}, {1000, 4650}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k[0]);
        EXPECT_EQ(triggerDelayMs(k[0]), k[1]);
    }
}

// Firing: the load effect at once, the explosion after 2300 ms, the fading
// trigger, the targets marked with their delays; the trigger leaves.
TEST_F(TriggersTest, AFiredTriggerMarksItsTargetsAndLeavesTheField) {
    trigger(2, 2, TriggerDestroy, 0, {{2, 4}, {6, 2}});
    withNodes(2, 4);
    withNodes(6, 2);
    fireTrigger(2, 2);
    GameField& f = gameField();
    EXPECT_TRUE(f.busy.triggerActionPending);
    EXPECT_EQ(f.runningTriggerAction, TriggerDestroy);
    EXPECT_TRUE(poolHas(f.generalEffects, "rom_triger_load"));
    EXPECT_TRUE(poolHas(f.triggerEffects, "rom_ugasan_trigera"));
    EXPECT_EQ(soundsPlayed("g_trigger_activate"), 1);
    EXPECT_TRUE(elementAt(2, 4).triggerRevealed);
    // triggerState[1] holds the delay in milliseconds, taken from the target's own distance to the
    // trigger, so two targets of one trigger may come due at different times.
    EXPECT_EQ(elementAt(2, 4).triggerState[1], triggerDelayMs(distance(2, 2, 2, 4)));
    EXPECT_EQ(elementAt(6, 2).triggerState[1], triggerDelayMs(distance(2, 2, 6, 2)));
    const FieldElement& t = elementAt(2, 2);
    EXPECT_EQ(t.kind, KindNone);
    EXPECT_FALSE(t.hasElement);
    EXPECT_FALSE(cellAt(2, 2).occupied);
    EXPECT_TRUE(cellAt(2, 2).vacated);
    // The action and the target list go with the trigger, so that nothing placed on this cell
    // later inherits them.
    EXPECT_EQ(t.triggerEffect, 0);
    EXPECT_EQ(t.triggerCellColumn[0], -1);
    EXPECT_EQ(t.triggerCellColumn[1], -1);

    // The two updates stand on either side of the 2300 ms mark: 2290 ms is too early, 2310 ms is
    // past it.
    level::levelContext().levelCalls.update(2.29f);
    EXPECT_FALSE(poolHas(f.generalEffects, "rom_triger_expl"));
    level::levelContext().levelCalls.update(0.02f);
    EXPECT_TRUE(poolHas(f.generalEffects, "rom_triger_expl"));
}

// Destroy, by what stands on the target.
TEST_F(TriggersTest, ADestroyedTargetCountsWhatStoodOnIt) {
    // One target per case: what stands on it before the trigger fires, then the task, score and
    // tile layers expected afterwards.
    struct Case {
        const char* name;
        int kind;
        bool occupied, feather;
        int lock, grade;
        bool mega;
        int tiles;
        const char* task;  // "kind:index" of the one task step besides tiles
        int score;
        int tilesLeft;
    };
    // A lock shields the tile below: the open cell goes from two layers to one, while the locked
    // chip loses its lock but keeps both layers. For chips the task index is the skin, not the
    // kind: the fixture gives slot k the skin k + 2, so kind 1 reports "8:3" and kind 0 reports
    // "8:2".
    const Case cases[] = {
        {"gem", KindGem, true, false, 0, -1, false, 0, "2:0", 0, 0},
        {"chip", 1, true, false, 0, -1, false, 0, "8:3", 0, 0},
        {"stone", KindStone, true, false, 0, -1, false, 0, "9:0", 0, 0},
        {"bomb", KindBomb, true, false, 0, -1, false, 0, "11:0", 0, 0},
        {"coin", KindCoin, true, false, 0, -1, false, 0, "7:0", 0, 0},
        {"combo", KindCombo, true, false, 0, -1, false, 0, "12:0", 0, 0},
        {"chest", KindChest, true, false, 0, -1, false, 0, "5:0", 0, 0},
        {"empty tiled cell", 0, false, false, 0, -1, false, 2, "", 0, 1},
        {"locked chip on a tile", 0, true, false, 3, -1, false, 2, "8:2", 0, 2},
        {"feathered chip", 0, true, true, 0, -1, false, 0, "8:2", 0, 0},
        {"grade-1 monolith", 0, false, false, 0, 1, false, 0, "", 38, 0},
        {"mega monolith", 0, false, false, 0, 0, true, 0, "", 23, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        resetField();
        // The counts below must come from this case alone, so the log is emptied before the
        // trigger fires.
        field::fieldReportLog().reports.clear();
        trigger(5, 5, TriggerDestroy, 0, {{5, 7}});
        // Every target starts as a plain chip with nodes; the case's values then overwrite it,
        // which is why even empty cells and monoliths have nodes here.
        withNodes(5, 7);
        FieldCell& c = cellAt(5, 7);
        FieldElement& e = elementAt(5, 7);
        e.kind = k.kind;
        e.skin = isChipKind(k.kind) ? gameField().chipSkins.skin[k.kind] : -1;
        c.occupied = k.occupied;
        e.feather = k.feather;
        c.lockHits = k.lock;
        c.monolithGrade = k.grade;
        c.megaMonolith = k.mega;
        c.tileLayers = k.tiles;
        gameField().comboCounter = 1;
        fireTrigger(5, 5);
        runTriggerActions();
        EXPECT_TRUE(e.triggerRevealed);  // not yet due
        // One frame has already used 500 ms of a delay above 2700 ms, so at least five more are
        // needed before the target goes.
        EXPECT_GT(runAll(), 4);
        EXPECT_FALSE(e.triggerRevealed);
        EXPECT_FALSE(e.hasElement);
        EXPECT_FALSE(c.occupied);
        // Only a cell that held an element counts as vacated; the empty tiled cell and the
        // monoliths leave the mark unset.
        EXPECT_EQ(c.vacated, k.occupied);
        EXPECT_EQ(c.lockHits, 0);
        EXPECT_EQ(c.monolithGrade, -1);
        EXPECT_FALSE(c.megaMonolith);
        EXPECT_FALSE(e.feather);
        EXPECT_EQ(c.tileLayers, k.tilesLeft);
        EXPECT_TRUE(poolHas(gameField().generalEffects, "unichtojen_triger"));
        // Tile and phoenix steps are left out, so the string holds just the step for the thing
        // itself, and a second unexpected step would make it differ.
        std::string tasks;
        for (const FieldReport& r : reports("addTask"))
            if (r.source != TaskTile && r.source != TaskPhoenix)
                tasks += std::to_string(r.source) + ":" + std::to_string(r.object);
        EXPECT_EQ(tasks, k.task);
        EXPECT_EQ(sumOf("addScore"), k.score);
        // Gold is reported once for a feather and once for a tile layer that breaks. The locked
        // chip has tiles but gives none, because its layer does not break.
        const bool tileBroke = k.tiles > 0 && k.lock == 0;
        EXPECT_EQ(reports("addGold").size(), (k.feather ? 1u : 0u) + (tileBroke ? 1u : 0u));
        // Grade 0 is a monolith too and -1 means none, so both monolith cases ask for the check,
        // the mega one included.
        EXPECT_EQ(gameField().monolithCheckPending, k.grade >= 0);
        EXPECT_TRUE(gameField().bottomCheckPending);
        EXPECT_FALSE(gameField().busy.triggerActionPending);
    }
}

// Replace: a monolith of grade 0..2 for 81..83, any other product is put
// down as an element with its colour slot's skin or none.
TEST_F(TriggersTest, AReplacedTargetTakesTheTriggersProduct) {
    struct Case {
        const char* name;
        int product;
        int grade;  // -1: an element
        int skin;
        int lockAfter;
    };
    // Slot 1 gets skin 3 from the fixture's k + 2 colours, while bomb and combo have none. An
    // element leaves the lock of 2 in place; a monolith clears it. The skin column is not read for
    // monoliths.
    const Case cases[] = {
        {"grade-0 monolith", 81, 0, 0, 0}, {"grade-1 monolith", 82, 1, 0, 0},
        {"grade-2 monolith", 83, 2, 0, 0}, {"colour slot 1", 1, -1, 3, 2},
        {"bomb", KindBomb, -1, -1, 2},     {"combo", KindCombo, -1, -1, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        resetField();
        trigger(5, 5, TriggerReplace, k.product, {{5, 8}});
        withNodes(5, 8);
        FieldCell& c = cellAt(5, 8);
        FieldElement& e = elementAt(5, 8);
        // Leftovers are planted on the target so that the checks can tell a cleared field from one
        // that was zero all along.
        c.lockHits = 2;
        c.monolithGem = 4;
        e.blackShell = true;
        e.prizeGold[1] = 7;
        e.prizeChance[0] = 50;
        fireTrigger(5, 5);
        // The black shell goes at the moment of firing, before the delay has run; the other
        // changes are checked after the run.
        EXPECT_FALSE(e.blackShell);
        runAll();
        EXPECT_TRUE(poolHas(gameField().generalEffects, "zamena_triger"));
        EXPECT_EQ(c.monolithGrade, k.grade);
        EXPECT_EQ(c.lockHits, k.lockAfter);
        if (k.grade >= 0) {
            EXPECT_FALSE(c.occupied);
            EXPECT_FALSE(e.hasElement);
            EXPECT_EQ(c.monolithGem, 0);
            EXPECT_EQ(e.prizeGold[1], 0);
            EXPECT_EQ(e.prizeChance[0], 0);
            // The content is not fixed by the trigger, so only its range of 0 to 2 is checked.
            EXPECT_GE(e.monolithContent, 0);
            EXPECT_LE(e.monolithContent, 2);
        } else {
            EXPECT_TRUE(c.occupied);
            EXPECT_TRUE(e.hasElement);
            EXPECT_EQ(e.kind, k.product);
            EXPECT_EQ(e.skin, k.skin);
            EXPECT_TRUE(e.node);
        }
    }
}

// A monolith standing on a target goes when an element replaces it.
TEST_F(TriggersTest, AnElementReplacingAMonolithRemovesIt) {
    trigger(5, 5, TriggerReplace, 2, {{5, 8}});
    withNodes(5, 8);
    // As in the other monolith cases, the cell is not occupied: a monolith is known by its grade,
    // not by an element.
    cellAt(5, 8).occupied = false;
    cellAt(5, 8).monolithGrade = 2;
    fireTrigger(5, 5);
    runAll();
    EXPECT_EQ(cellAt(5, 8).monolithGrade, -1);
    EXPECT_TRUE(gameField().monolithCheckPending);
    EXPECT_EQ(elementAt(5, 8).kind, 2);
}

// Revive: the target is present at once, its nodes and its new border held
// still until its delay has passed, and it stays pending until its tile's
// effect has ended.
TEST_F(TriggersTest, ARevivedCellIsPresentAtOnceAndPendingUntilItsTileEffectEnds) {
    field_testing::ScopedFxTable fx(dir,
                                    "{ poyavlenie_el_trigera = { stopflags = 1, "
                                    "lifetime = 300 }, ojivanie_yacheyki = { stopflags = 1, "
                                    "lifetime = 300 } }");
    ASSERT_TRUE(fx.ok());
    trigger(5, 2, TriggerRevive, 0, {{5, 8}});
    withNodes(5, 8);
    withNodes(5, 7);
    cellAt(5, 8).present = false;
    cellAt(5, 8).shown = true;
    fireTrigger(5, 2);
    FieldCell& c = cellAt(5, 8);
    EXPECT_TRUE(c.present);
    EXPECT_TRUE(elementAt(5, 8).triggerRevealed);
    const int d = triggerDelayMs(distance(5, 2, 5, 8));
    EXPECT_EQ(level::levelContext().levelCalls.size(), 2u);  // explosion, sound
    const zest::FxPtr tileFx = c.tileNode->getFx();
    ASSERT_TRUE(tileFx);
    EXPECT_EQ(tileFx->name(), "poyavlenie_el_trigera");
    EXPECT_EQ(fxOf(elementAt(5, 8).node), "poyavlenie_el_trigera");
    // The new cell has border pieces on its open sides, held as well.
    const zest::NodePtr border = elementAt(5, 8).borderNodes[HexD];
    ASSERT_TRUE(border);
    EXPECT_EQ(fxOf(border), "poyavlenie_el_trigera");
    const zest::NodePtr glow = gameField().flightEffects.nodeAt(0);
    ASSERT_TRUE(glow);
    EXPECT_EQ(fxOf(glow), "ojivanie_yacheyki");

    // Both effects are moved to 100 ms before the delay ends. Their elapsed time must still be
    // zero, which shows that the delay holds them rather than eating into their lifetime.
    tileFx->update(d / 1000.0f - 0.1f);
    glow->getFx()->update(d / 1000.0f - 0.1f);
    EXPECT_EQ(tileFx->elapsed(), 0.0f);
    EXPECT_EQ(glow->getFx()->elapsed(), 0.0f);
    runTriggerActions();
    EXPECT_TRUE(gameField().busy.triggerActionPending);
    // Of these 500 ms the first 100 use up the rest of the delay and 400 remain, more than the 300
    // ms lifetime, so the effect finishes in this one update.
    tileFx->update(0.5f);
    EXPECT_TRUE(tileFx->isFinished());
    runTriggerActions();
    EXPECT_FALSE(elementAt(5, 8).triggerRevealed);
    EXPECT_FALSE(gameField().busy.triggerActionPending);
    EXPECT_TRUE(gameField().bottomCheckPending);
}

// With the flight pool full, the held glow has no node; the cell still
// comes to life.
TEST_F(TriggersTest, AFullPoolSkipsTheGlowButTheCellStillComesToLife) {
    // Every slot is taken before firing, so the glow finds no room.
    for (int i = 0; i < shell::EffectPool::kSlots; ++i) gameField().flightEffects.play("n", "");
    trigger(5, 2, TriggerRevive, 0, {{5, 8}});
    withNodes(5, 8);
    cellAt(5, 8).present = false;
    fireTrigger(5, 2);
    EXPECT_TRUE(cellAt(5, 8).present);
    EXPECT_TRUE(elementAt(5, 8).triggerRevealed);
}

// Targets still waiting from an earlier trigger run with the action of the
// trigger fired last.
TEST_F(TriggersTest, TwoTriggersInARowRunEveryTargetWithTheLastAction) {
    trigger(0, 0, TriggerDestroy, 0, {{15, 10}});
    withNodes(15, 10);
    trigger(8, 8, TriggerReplace, KindBomb, {{8, 9}});
    withNodes(8, 9);
    fireTrigger(0, 0);
    // One frame of 500 ms leaves the first target waiting, as no delay is below 2700 ms. The
    // second trigger then replaces the shared action while that target is still marked.
    runTriggerActions();
    fireTrigger(8, 8);
    EXPECT_EQ(gameField().runningTriggerAction, TriggerReplace);
    runAll();
    EXPECT_EQ(elementAt(8, 9).kind, KindBomb);
    EXPECT_EQ(elementAt(15, 10).kind, KindBomb);
    EXPECT_TRUE(elementAt(15, 10).hasElement);
    EXPECT_FALSE(poolHas(gameField().generalEffects, "unichtojen_triger"));
}

// While a trigger runs after the knock-off, the field step holds the refill
// and the settled report back.
TEST_F(TriggersTest, TheFieldStepWaitsForTheTrigger) {
    trigger(2, 2, TriggerDestroy, 0, {{2, 4}});
    withNodes(2, 4);
    fireTrigger(2, 2);
    GameField& f = gameField();
    f.resolutionPhase = ResolutionPhase::RefillDue;
    f.busy.fieldShown = true;
    // Cleared by hand, so that a true value could only come from the step below.
    level::LevelStats::fieldSettled() = false;
    stepField();
    EXPECT_EQ(f.resolutionPhase, ResolutionPhase::RefillDue);
    EXPECT_FALSE(level::LevelStats::fieldSettled());
    int frames = 0;
    while (f.busy.triggerActionPending && frames++ < 100) stepField();
    EXPECT_FALSE(elementAt(2, 4).hasElement);
    // The refill is let through by a step taken after the action has ended. The comparison relies
    // on the order of the phases, and accepts a step that moves on further than CleanUpDue.
    stepField();
    EXPECT_GE(f.resolutionPhase, ResolutionPhase::CleanUpDue);
}

}  // namespace
}  // namespace field
