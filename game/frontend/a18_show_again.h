// Window 18, the show-again question over the in-game menu or the city map:
// a check box "show this again" and its close. Nothing opens it: it has its
// handlers only, and no nodes of its own are made.
#pragma once

#include "shell/dialog.h"

namespace frontend {
namespace A18_SHOW_AGAIN {

// Nothing at all while a dialog stands over it.
// Fades the window and its shadow away, silently.
void beginClose();
// The close end: the profile's help flag from the check box, then the
// screen below takes input again (over the map the level is entered).
void onClosed();

// What tests set and read.
shell::Dialog& dialog();
// Whether it stands over the in-game menu (else over the city map).
bool& overMenu();

}  // namespace A18_SHOW_AGAIN
}  // namespace frontend
