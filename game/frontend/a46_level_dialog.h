// Window 46, the level dialog: a dialog over the level that nothing opens,
// so it has its handlers only. Escape in it ends the program.
#pragma once

#include "shell/dialog.h"

namespace frontend {
namespace A46_LEVEL_DIALOG {

// What tests set and read.
shell::Dialog& dialog();

}  // namespace A46_LEVEL_DIALOG
}  // namespace frontend
