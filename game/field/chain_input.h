// The field's per-frame mouse input: the chain the player drags over the
// cells (press, drag, step back, gap bridging, release and commit), the idle
// timer that shows a hint, and the blink of the colour chip under the mouse.
// A commit hands the chain to the knock-off of the chain resolution.
#pragma once

namespace field {

// Called once per frame by the level screen's update step.
void handleFieldInput();

// The one way the chain changes: starts it, extends it, steps back to the
// cell, or bridges a one-cell gap to it.
void addCellToChain(int column, int row);

// Puts on the element of (column, row) an arrow pointing towards
// (nextColumn, nextRow) in the chain's colour.
void placeChainArrow(int nextColumn, int nextRow, int column, int row);

// Cancels the chain; not while a hero power runs or delayed cell events are
// pending.
void clearChainSelection();

// Every element with the group mark of the bonus collapse goes back to rest
// and loses the mark.
void resetFlaggedSprites();

// The hero aim is abandoned: its preview goes and the power ends.
void cancelHeroTargeting();

}  // namespace field
