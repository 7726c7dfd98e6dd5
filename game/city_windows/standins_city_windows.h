// ---------------------------------------------------------------------------
// STAND-INS for the city map windows. Each does the least the game relies on
// (opening or closing its window, or nothing) and records its call in
// `standInCalls()` (shell/standins.h); the real modules replace this header.
// ---------------------------------------------------------------------------
#pragma once

namespace city_windows {

// The building info window, window 32: notes "A32_BUILD_INFO::open <id>".
namespace A32_BUILD_INFO {
void open(int buildingId);
}

// The map result after a level: notes the call, pays nothing (the demo runs
// without `debug.is_mapresult`).
void rollMapResult();

// The part of the city map window (a3_map.h) not built yet: the map
// messages after a level.
namespace A3_MAP {
void postLevelMessages();
}  // namespace A3_MAP

// The view window, 31, opened over the main menu or the city map: notes
// "A31_VIEW::open" and opens nothing (a window 31 left open unseen would
// make the windows over the map take the map for covered by the view).
// Its panel slides, and its cover byte, set by the windows over it.
enum class ViewEntrance : int { MainMenu = 0, CityMap = 1 };
namespace A31_VIEW {
void open(ViewEntrance from);
void onClosed();  // closes window 31
void showPanel();
void hidePanel();
bool& viewCovered();
}  // namespace A31_VIEW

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
// The map help: notes the call, opens nothing.
namespace A43_MAP_HELP {
void open();
}

}  // namespace city_windows
