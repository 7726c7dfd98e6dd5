/*
 * Checks the helpers that the rest of the game uses to change or query the shared field: scheduled
 * hits, tile-break layers, aiming, hero targets, the blink wave and the hint. Each test writes its
 * state straight into the field through the fixture's accessors, calls a helper and reads the
 * outcome back from the same cells and elements. Calls within a test build on what the previous
 * ones left behind, so their order is part of the check.
 */
#include "field/field_utilities.h"

#include <gtest/gtest.h>

#include "field_fixture.h"

namespace field {
namespace {

using field_testing::cellAt;
using field_testing::elementAt;
using field_testing::putElement;
using FieldUtilitiesTest = field_testing::FieldTest;

TEST_F(FieldUtilitiesTest, ScheduledHitsFillTheFirstFreeEntry) {
    putElement(1, 1, KindBomb);
    putElement(2, 2, 3);
    putElement(3, 3, 0);
    // An entry of -1 counts as free, so the lists are emptied first; otherwise leftover times
    // would decide which entry gets filled.
    for (int* t : {elementAt(1, 1).hitTimes, elementAt(2, 2).hitTimes, elementAt(3, 3).hitTimes})
        std::fill(t, t + kHitSlots, -1);
    elementAt(1, 1).hitTimes[0] = 100;
    elementAt(2, 2).hitTimes[0] = 40;
    // The hit time is the source's own first hit time plus the delay: 100 + 50 = 150.
    scheduleCellHit(false, 50, 1, 1, 3, 3);
    EXPECT_EQ(elementAt(3, 3).hitTimes[0], 150);
    EXPECT_TRUE(cellAt(3, 3).hitSources[0]);  // from a bomb
    scheduleCellHit(false, 10, 2, 2, 3, 3);
    EXPECT_EQ(elementAt(3, 3).hitTimes[1], 50);
    EXPECT_FALSE(cellAt(3, 3).hitSources[1]);  // from a chip
    // With true the delay counts from the last scheduled time, not from the source's 40: 50 + 5 =
    // 55.
    scheduleCellHit(true, 5, 2, 2, 3, 3);
    EXPECT_EQ(elementAt(3, 3).hitTimes[2], 55);
    // A full list takes nothing and keeps the last scheduled time.
    std::fill(elementAt(3, 3).hitTimes, elementAt(3, 3).hitTimes + kHitSlots, 7);
    scheduleCellHit(false, 1000, 1, 1, 3, 3);
    EXPECT_EQ(gameField().lastScheduledHit, 55);
}

TEST_F(FieldUtilitiesTest, TileBreakLayerIsTheFirstIdleOne) {
    GameField& f = gameField();
    for (TileBreakSlot& s : f.tileBreakSlots) s.active = false;
    // Slots are grouped by cell with kTileBreakLayers in each group, so the remainder is the
    // layer. One active slot anywhere makes its layer busy: layers 0 and 1 are taken here, which
    // leaves 2.
    f.tileBreakSlots[5 * kTileBreakLayers + 0].active = true;
    f.tileBreakSlots[9 * kTileBreakLayers + 1].active = true;
    pickTileBreakLayer();
    EXPECT_EQ(f.currentTileBreakLayer, 2);
    for (int layer = 0; layer < kTileBreakLayers; ++layer)
        f.tileBreakSlots[layer].active = true;
    // With no idle layer left the choice falls back to 0.
    pickTileBreakLayer();
    EXPECT_EQ(f.currentTileBreakLayer, 0);
    f.tileBreakPending = true;
    flushTileBreakLayers();
    pickTileBreakLayer();
    EXPECT_EQ(f.currentTileBreakLayer, 0);
    EXPECT_FALSE(f.tileBreakPending);
    EXPECT_FALSE(f.tileBreakSlots[3].active);
}

TEST_F(FieldUtilitiesTest, PointAtAngle) {
    // The point lies 1000 units away, so 90 degrees leaves x alone and takes y from 100 to 1100.
    const zest::PointF p = pointAtAngle(100, 100, 90);
    EXPECT_NEAR(p.x, 100.0f, 0.1f);
    EXPECT_NEAR(p.y, 1100.0f, 0.01f);
}

TEST_F(FieldUtilitiesTest, HeroTargetSkipsStonesAndArmedCells) {
    GameField& f = gameField();
    putElement(4, 4, KindStone);
    putElement(4, 5, 2);
    // The upper bound is exclusive, so this range can yield nothing but 200 and the random delay
    // becomes predictable.
    f.heroShotDelayLow = 200;
    f.heroShotDelayHigh = 201;
    f.heroShotValue = 3;
    f.neighbours.rows[5][0] = CellPos{4, 4};
    f.neighbours.rows[5][1] = CellPos{4, 5};
    f.heroTargetWanted = true;
    // A refused cell leaves the request standing, so a caller can go on to the next neighbour.
    armHeroTargetCell(0);
    EXPECT_FALSE(elementAt(4, 4).heroTarget);
    EXPECT_TRUE(f.heroTargetWanted);
    armHeroTargetCell(1);
    EXPECT_TRUE(elementAt(4, 5).heroTarget);
    EXPECT_EQ(elementAt(4, 5).heroShot[1], 200);
    EXPECT_EQ(elementAt(4, 5).heroShot[2], 3);
    EXPECT_FALSE(f.heroTargetWanted);
    // 9 lies outside the delay range, so a second arming of the cell would show.
    elementAt(4, 5).heroShot[1] = 9;
    armHeroTargetCell(1);
    EXPECT_EQ(elementAt(4, 5).heroShot[1], 9);
}

TEST_F(FieldUtilitiesTest, QueriesForTheHeroesPanel) {
    cellAt(3, 3).present = true;
    cellAt(3, 3).monolithGrade = 0;
    // A mega monolith does not count for the query, even though its grade alone would suggest a
    // monolith.
    cellAt(3, 3).megaMonolith = true;
    EXPECT_FALSE(anyMonolithOrLock());
    cellAt(4, 4).present = true;
    cellAt(4, 4).lockHits = 1;
    EXPECT_TRUE(anyMonolithOrLock());
    EXPECT_FALSE(anyStone());
    putElement(6, 6, KindStone);
    EXPECT_TRUE(anyStone());
}

TEST_F(FieldUtilitiesTest, BlinkDelayIsFiveMillisecondsPerPixel) {
    putElement(3, 3, 1);
    putElement(4, 4, KindBomb);
    // 60 right and 80 down of cell (0, 0): 100 px.
    cellAt(3, 3).x = cellAt(0, 0).x + 60;
    cellAt(3, 3).y = cellAt(0, 0).y + 80;
    // The distance is sqrt(60 * 60 + 80 * 80) = 100 px, which at 5 ms each gives 500. The bomb is
    // left out of the wave.
    startBlinkWave();
    EXPECT_TRUE(elementAt(3, 3).blinkFlag);
    EXPECT_EQ(elementAt(3, 3).blinkDelay, 500);
    EXPECT_FALSE(elementAt(4, 4).blinkFlag);
    stopBlinkWave();
    EXPECT_FALSE(elementAt(3, 3).blinkFlag);
    EXPECT_TRUE(gameField().blinkStopped);
}

TEST_F(FieldUtilitiesTest, FinishedHintIsClearedInOneStep) {
    GameField& f = gameField();
    for (HintChain& g : f.hintChains)
        for (HintEntry& e : g.cells) e = HintEntry();
    for (int r = 0; r < 3; ++r) {
        putElement(2, r, 0);
        cellAt(2, r).hintShown = true;
        HintEntry& e = f.hintChains[4].cells[r];
        e.used = true;
        e.column = 2;
        e.row = r;
    }
    // The index must name the chain filled above, since the update finds the cells to clear
    // through it.
    f.shownHint = 4;
    f.hintShown = true;
    updateShownHint();  // no effect runs on these nodes: all finished
    EXPECT_FALSE(f.hintShown);
    for (int r = 0; r < 3; ++r) EXPECT_FALSE(cellAt(2, r).hintShown);
    EXPECT_FALSE(f.hintChains[4].cells[0].used);
}

}  // namespace
}  // namespace field
