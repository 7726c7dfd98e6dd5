// STAND-IN for the hero powers in flight until they exist: any power ends
// as soon as it has been fired.
#pragma once

namespace field {

// A fired power ends at once: the aim marks and the armed shots go, the
// power is over and a refill is due. An aim not yet fired stays open.
void updateHeroPowers();

}  // namespace field
