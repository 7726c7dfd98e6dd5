// ---------------------------------------------------------------------------
// STAND-INS for what the question and confirmation windows use of the city
// map window, the options window, the castle window and the hero wall. Each
// does the least the dialogs rely on and records its call in
// `standInCalls()` (standins.h); the real modules replace this header.
// ---------------------------------------------------------------------------
#pragma once

#include "z_gui_button.h"

namespace shell {

// The city map window's cover byte: set by a dialog over the map.
bool& mapCovered();
// The hero wall's byte, set while one of its messages is open.
bool& wallMessageOpen();

namespace A3_MAP {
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

namespace A5_OPTIONS {
// Set by a dialog opened over the options window.
bool& busy();
}  // namespace A5_OPTIONS

namespace A26_CASTLE {
// Set by a dialog opened over the castle window.
bool& busy();
}  // namespace A26_CASTLE

// Sets the hero picture as the desktop wallpaper: notes "setWallpaper".
void setWallpaper();

}  // namespace shell
