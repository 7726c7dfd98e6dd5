// Window 41, the map dialog: a dialog over the city map that nothing opens,
// so it has its handlers only. Under it the map's build button keeps
// working, and that button's click closes it.
#pragma once

#include "shell/dialog.h"

namespace frontend {
namespace A41_MAP_DIALOG {

void beginClose();
// Closes it when it is open (the map's build button); the argument is
// not used.
void onClose(int answer);

// What tests set and read.
shell::Dialog& dialog();

}  // namespace A41_MAP_DIALOG
}  // namespace frontend
