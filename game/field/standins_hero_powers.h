// STAND-INS for the hero power start until it exists: a fired hero changes
// nothing on the field yet. Prometheus and heracles open the chain input's
// aiming, so the player still picks a target.
#pragma once

#include <string>

namespace field {

// Prometheus and heracles: the aim opens at `powerLevel` (power active, the
// hero's code, no preview yet, not fired). Every other hero: nothing.
void heroFire(const std::string& heroName, int powerLevel);

}  // namespace field
