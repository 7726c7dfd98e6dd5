// Window 34, the people window: over the castle, it tells the player that the
// city has too few people for the next castle upgrade, with the population
// and the number the upgrade needs as they were when it opened. A normal
// dialog with one ok button; Escape closes it too. The castle takes no input
// while it stands.
#pragma once

#include "shell/dialog.h"
#include "z_gui_button.h"
#include "z_text_node.h"

namespace city_windows {
namespace A34_PEOPLE {

struct PeopleWindow {
    zest::NodePtr picture;
    zest::TextNodePtr present, needed;
    zest::Gui::ButtonPtr ok;
};

// Called by the castle when the city's castle state is "waiting".
bool open();
void onOk();
void beginClose();
shell::Dialog& dialog();
const PeopleWindow& window();

}  // namespace A34_PEOPLE
}  // namespace city_windows
