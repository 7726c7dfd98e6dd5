// Follow effects: a transient effect of the general pool that stays on an
// element while the element is still moving.
#pragma once

namespace field {

// Moves each follow effect to its element's effect position; a follow
// effect whose pool effect has ended is freed.
void updateFollowEffects();

}  // namespace field
