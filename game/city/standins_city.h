// ---------------------------------------------------------------------------
// STAND-INS for the parts of the city not built yet: its houses and the
// person info window. Each does the least the city relies on and records its
// call in `standInCalls()` (shell/standins.h); the real modules replace this
// header.
// ---------------------------------------------------------------------------
#pragma once

namespace city {

// The houses of the city: hiding one notes "M_HOUSES::hideHouse <index>".
namespace M_HOUSES {
void hideHouse(int index);
}

// The person info window, window 30: never appearing here.
namespace M_MAN_INFO {
bool isAppearing();
}

}  // namespace city
