// What one hit does to a cell's tile, lock and knocked element, and the one
// way a new element comes into a cell.
#pragma once

namespace field {

// One tile layer of the cell breaks, when the hit of `slot` breaks tiles and
// the cell has no lock: gold and a tile task step for a tiled cell, the tile
// shows its new state and the broken layer plays in a record of the
// tile-break layer `layer`.
void hitTile(int column, int row, int slot, int layer);

// The cell's lock loses one hit; a hit of a later source (time above 0) is
// scored, a hit of the chain itself is part of the chain's score.
void hitLock(int column, int row, int slot);

// The knocked element leaves its cell: a chip flies off, a coin pays its gold.
// Only for a cell without lock that the knock emptied.
void knockElement(int column, int row, int unused, int alwaysMinusOne);

// A new element of `kind` falls into the cell from above the field onto the
// cell centre, and bounces once when it lands.
void setCellElement(int column, int row, int kind, int unused);

}  // namespace field
