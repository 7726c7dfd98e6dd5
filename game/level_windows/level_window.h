// What a dialog over a running level adds to the shared dialog steps
// (shell/dialog.h): the level stands still while it is open and runs again
// however it closes, slowly or at once.
#pragma once

#include "shell/dialog.h"

namespace level_windows {

// A dialog of the normal form whose every close lets the level run again.
shell::Dialog levelDialog(shell::WindowId id);

// The level behind stands still while the window is open.
void pauseLevel();
void resumeLevel();

}  // namespace level_windows
