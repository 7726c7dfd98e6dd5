// ---------------------------------------------------------------------------
// STAND-IN for the part of the city not built yet: the people's opinions.
// It does the least the city relies on and records its call in
// `standInCalls()` (shell/standins.h); the real module replaces this header.
// ---------------------------------------------------------------------------
#pragma once

namespace city {

// The people's opinions: notes "M_MAN::updateOpinion <index>".
namespace M_MAN {
void updateOpinion(int index);
}

}  // namespace city
