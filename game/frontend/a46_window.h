// Window 46, a dialog over the level that nothing opens: it has its
// handlers only. Escape in it ends the program.
#pragma once

#include "frontend/window_module.h"

namespace frontend {
namespace A46_WINDOW {

bool update();
bool frame();
bool render();

// What tests set and read.
WindowModule& window();

}  // namespace A46_WINDOW
}  // namespace frontend
