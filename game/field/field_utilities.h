// Small field operations shared by the level start, the input, the render and
// the resolution: the cell layout clear, the field's effect pools, scheduled
// hits, tile-break layers, hero targets, the idle blink wave, the follow
// effects, the hint display step and the per-cell draw passes.
#pragma once

namespace field {

// Every cell absent, no keep-empty mark; raises the fresh-field flag.
void clearCellPresence();

// Steps the hint on show: a cell whose "g_tip" has finished goes back to its
// idle place and leaves the hint; the hint ends with its last cell.
void updateShownHint();

// Resets the eight effect pools to their layers (all slots free).
void resetFieldEffectPools();

}  // namespace field
