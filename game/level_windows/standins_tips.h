// ---------------------------------------------------------------------------
// STAND-IN for the tip catalogue's offer conditions: until the catalogue is
// built, the only tip whose condition holds is the first level's chain tip,
// while the campaign stands at its very first level. The real catalogue
// replaces this file.
// ---------------------------------------------------------------------------
#pragma once

namespace level_windows {

// Whether tip `id`'s own condition holds; a condition that finds the spot it
// is about sets (x, y). Here: tip 0 at chapter 0, level 0; nothing else.
bool catalogueConditionHolds(int id, int& x, int& y);

}  // namespace level_windows
