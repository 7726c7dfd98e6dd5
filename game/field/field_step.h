// The field's per-frame step: everything that happens on the field after the
// player committed a chain, in a fixed order whose later steps see what the
// earlier ones raised in the same frame. The waves, the timed knock-off,
// landing, the refill and its after-pass, the clean-up, the work of the
// specials, heroes, doors and coins, the monolith count, the idle blink, the
// black-chip spawner, the no-moves message and its reshuffle, the tip
// highlights, and the report of a frame in which the field is at rest.
#pragma once

namespace field {

// Called once per frame by the level screen while the level runs.
void stepField();

// A gem, stone, medallion piece, chest or key stands on its column's last
// cell, waiting to be collected; the moves are counted once it has gone.
bool elementWaitsAtBottom();

// The idle end of the step (its last four parts): the monolith count, the
// blink, the black-chip spawner, and the no-moves message, idle effects, tips
// and the settled report. `frameMs` is the frame time.
void stepFieldIdle(int frameMs);

}  // namespace field
