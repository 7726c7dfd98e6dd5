// ---------------------------------------------------------------------------
// STAND-INS for the city map windows. Each does the least the game relies on
// (opening or closing its window, or nothing) and records its call in
// `standInCalls()` (shell/standins.h); the real modules replace this header.
// ---------------------------------------------------------------------------
#pragma once

#include "z_gui_button.h"

namespace city_windows {

// The building info window, window 32: notes "A32_BUILD_INFO::open <id>".
namespace A32_BUILD_INFO {
void open(int buildingId);
}

// The map result after a level: notes the call, pays nothing (the demo runs
// without `debug.is_mapresult`).
void rollMapResult();

// The city map interface, window 3: a card that says a click plays the next
// level stands for its play button; a click asks for the way into the level
// the campaign position names. Opening it (in the demo: after each won level)
// buys the city's next open building (`city::buyNextOpenBuilding`), so the
// city grows level by level.
namespace A3_MAP {
void open();      // buys a building, opens window 3
void closeNow();  // closes window 3
bool update();
bool render();
void postLevelMessages();
void showPanels();
void placeProgressMarkers();
void refreshCoverTexts();
// Notes "A3_MAP::hidePanels".
void hidePanels();
// Buying a building of the shop: notes "A3_MAP::buyBuilding <id>".
void buyBuilding(int buildingId);
// The map's build button, whose input runs under window 41; none yet.
zest::Gui::ButtonPtr buildButton();
// The build button's click: notes "A3_MAP::onBuild" and closes window 41
// when it is open.
void onBuild();
}  // namespace A3_MAP

// Level messages held back while the new town status is shown.
bool& MapMessagesPending();

// The castle, window 26: whether it lets the player build upgrades (every
// opener lets him), where it was entered from and whether its way back
// reopens the view window; the transitions route the way back by these.
enum class CastleOpening : int { NoUpgrade = 0, AllowUpgrade = 1 };
enum class CastleEntrance : int { MainMenu = 0, CityMap = 1 };
namespace A26_CASTLE {
void open(CastleOpening opening);  // opens window 26
void closeNow();                   // closes window 26
}  // namespace A26_CASTLE
CastleEntrance& CastleOrigin();
bool& castleReturnToView();

// The view window, 31, opened over the main menu or the city map.
enum class ViewEntrance : int { MainMenu = 0, CityMap = 1 };
namespace A31_VIEW {
void open(ViewEntrance from);  // opens window 31
void onClosed();               // closes window 31
}  // namespace A31_VIEW

namespace A33_MAP_RESULT {
void open();  // opens window 33
}
namespace A39_NEW_MAN {
void open();  // nothing: no new people to show
}
namespace A45_NEW_STATUS {
void open();  // opens window 45
}

}  // namespace city_windows
