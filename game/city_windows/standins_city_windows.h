// ---------------------------------------------------------------------------
// STAND-INS for the city map windows. Each does the least the game relies on
// (opening or closing its window, or nothing) and records its call in
// `standInCalls()` (shell/standins.h); the real modules replace this header.
// ---------------------------------------------------------------------------
#pragma once

namespace city_windows {

// The map result after a level: notes the call, pays nothing (the demo runs
// without `debug.is_mapresult`).
void rollMapResult();

// The part of the city map window (a3_map.h) not built yet: the map
// messages after a level.
namespace A3_MAP {
void postLevelMessages();
}  // namespace A3_MAP

// The map result window: opens the city map and the new people, as its
// close will.
namespace A33_MAP_RESULT {
void open();
}
namespace A39_NEW_MAN {
void open();  // nothing: no new people to show
}
// The new town status: notes the call, opens nothing.
namespace A45_NEW_STATUS {
void open();
}
// The festival over the map: notes the call, opens nothing.
namespace A38_FESTIVAL {
void open();
}

}  // namespace city_windows
