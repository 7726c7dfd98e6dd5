// The field's eight effect pools and its small pool, as a whole: each pool
// draws in its own scene layer from the level start on (the field's record
// makes them so); they are emptied when the level is left.
#pragma once

namespace field {

// Empties the small pool and the eight pools; when the level is left.
void clearFieldEffects();

}  // namespace field
