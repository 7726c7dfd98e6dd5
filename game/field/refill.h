// The refill: after a resolution the elements fall down their columns into
// the gaps, and every cell nothing can fall into gets a new element drawn
// from the level's spawn schedules (none in a puzzle, whose field only
// loses elements); then feathers are tried and the moves left recounted.
#pragma once

namespace field {

// The fall pass, the spawn, the feather tries and the hint recount.
void refillField();

// Called every frame while a refill waits for pending flights: once none of
// them is left in the flight pool, the wait ends and the field refills.
void refillWhenEffectsDone();

}  // namespace field
