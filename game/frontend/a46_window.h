// Window 46, a dialog over the level that nothing opens: it has its
// handlers only. Escape in it ends the program.
#pragma once

#include "shell/dialog.h"

namespace frontend {
namespace A46_WINDOW {

// What tests set and read.
shell::Dialog& dialog();

}  // namespace A46_WINDOW
}  // namespace frontend
