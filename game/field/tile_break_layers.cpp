/*
 * Finds the first tile-break layer whose slots are idle in every cell, or idles all slots at once.
 */
#include "field/tile_break_layers.h"

#include "field/field_model.h"

namespace field {

void pickTileBreakLayer() {
    GameField& f = gameField();
    f.currentTileBreakLayer = 0;
    for (int layer = 0; layer < kTileBreakLayers; ++layer) {
        bool busy = false;
        // Slots are grouped by cell: with ten layers, layer 2 of cell 3 is slot 32.
        for (int c = 0; c < kCellCount && !busy; ++c)
            busy = f.tileBreakSlots[c * kTileBreakLayers + layer].active;
        if (!busy) {
            f.currentTileBreakLayer = layer;
            return;
        }
    }
}

void flushTileBreakLayers() {
    GameField& f = gameField();
    for (TileBreakSlot& s : f.tileBreakSlots) s.active = false;
    f.tileBreakPending = false;
}

}  // namespace field
