// STAND-INS for the hero powers on the field until they exist: a fired
// hero changes nothing on the field yet. Prometheus and heracles open the
// chain input's aiming, so the player still picks a target; any power ends
// as soon as it has been fired.
#pragma once

#include <string>

namespace field {

// Prometheus and heracles: the aim opens at `powerLevel` (power active, the
// hero's code, no preview yet, not fired). Every other hero: nothing.
void heroFire(const std::string& heroName, int powerLevel);

// A fired power ends at once: the aim marks and the armed shots go, the
// power is over and a refill is due. An aim not yet fired stays open.
void updateHeroPowers();

}  // namespace field
