// The field's eight effect pools and its small pool, as a whole: set up in
// their scene layers at a level start, emptied when the level is left.
#pragma once

namespace field {

// Resets the eight effect pools to their layers (all slots free, keys from 1).
void resetFieldEffectPools();
// Empties the small pool and the eight pools; when the level is left.
void clearFieldEffects();

}  // namespace field
