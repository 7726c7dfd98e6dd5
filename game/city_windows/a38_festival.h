// Window 38, the festival window: when the city has people enough for the
// next castle upgrade, the map's panels slide out, the city starts its
// festival and this dialog invites the player to the castle. Its ok button or
// Escape closes it and leads on to the castle, which offers the upgrade; the
// festival goes on until the player leaves the city for a level.
#pragma once

#include "shell/dialog.h"
#include "z_gui_button.h"

namespace city_windows {
namespace A38_FESTIVAL {

bool open();
// Ok and Escape: the close begins and the castle is asked for at once.
void onOk();
shell::Dialog& dialog();
zest::Gui::ButtonPtr okButton();

}  // namespace A38_FESTIVAL
}  // namespace city_windows
