/*
 * Checks that picking takes the lowest layer with no active slot, falls back to layer 0 when all
 * are busy, and works again after a flush.
 */
#include "field/tile_break_layers.h"

#include <gtest/gtest.h>

#include "field_fixture.h"

namespace field {
namespace {

using TileBreakLayersTest = field_testing::FieldTest;

TEST_F(TileBreakLayersTest, TileBreakLayerIsTheFirstIdleOne) {
    GameField& f = gameField();
    for (TileBreakSlot& s : f.tileBreakSlots) s.active = false;
    // Slots lie in groups of kTileBreakLayers, so these two block layers 0 and 1 from different
    // groups.
    f.tileBreakSlots[5 * kTileBreakLayers + 0].active = true;
    f.tileBreakSlots[9 * kTileBreakLayers + 1].active = true;
    pickTileBreakLayer();
    EXPECT_EQ(f.currentTileBreakLayer, 2);
    for (int layer = 0; layer < kTileBreakLayers; ++layer) f.tileBreakSlots[layer].active = true;
    pickTileBreakLayer();
    EXPECT_EQ(f.currentTileBreakLayer, 0);
    f.tileBreakPending = true;
    flushTileBreakLayers();
    pickTileBreakLayer();
    EXPECT_EQ(f.currentTileBreakLayer, 0);
    EXPECT_FALSE(f.tileBreakPending);
    EXPECT_FALSE(f.tileBreakSlots[3].active);
}

}  // namespace
}  // namespace field
