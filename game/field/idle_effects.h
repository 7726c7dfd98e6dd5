// While the player thinks the field keeps moving: a random chip blinks now
// and then, a blink wave sweeps the chips, and the tile cells flash to show
// what is left to clear. The field step owns the clocks and calls these.
#pragma once

namespace field {

// One random free colour chip blinks ("mig_el_<skin>" in the blink pool).
void pickBlinkingChips();

// Lets each chip waiting in the blink wave blink once its delay has passed;
// a chip under the mouse, not a free colour chip any more or gone leaves
// the wave without blinking. When none is left the wave is armed again.
void updateBlinkTimers();

// The tile cells flash, as a wave from a random tile or all at once, and
// the pause until the next flash is set by how many tiles are left.
void flashTipTiles();

}  // namespace field
