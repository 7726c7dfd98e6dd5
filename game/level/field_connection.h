// The level's side of the field's hooks: what the field reports reaches the
// panels, the statistics and the heroes, and its questions are answered by
// them.
#pragma once

namespace level {

// Fills field::fieldHooks() with the level's functions. The composition root
// calls it once at start-up, before any field runs; again changes nothing.
void connectField();

}  // namespace level
