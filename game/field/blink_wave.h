// The idle blink wave: the plain colour chips blink one after the other,
// sweeping across the field from its top-left corner.
#pragma once

namespace field {

// Every plain colour chip blinks, delayed 5 ms per pixel from cell (0, 0).
void startBlinkWave();
// Ends the blinks and raises the blink-stopped flag.
void stopBlinkWave();

}  // namespace field
