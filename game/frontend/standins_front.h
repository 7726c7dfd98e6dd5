// ---------------------------------------------------------------------------
// STAND-INS for the front-end screens and dialogs. Each does the
// least the game relies on (opening or closing its window, or nothing) and
// records its call in `standInCalls()` (shell/standins.h); the real modules
// replace this header. None of the windows that stand in here keeps the player: each gives its
// way back or on at once.
// ---------------------------------------------------------------------------
#pragma once

#include "shell/window_table.h"

namespace frontend {

// The statistics, window 24: records the call and opens nothing (the
// hall stays as it is).
namespace A24_STATISTICS {
void open();
}  // namespace A24_STATISTICS

// The options: opening only gives the opener its input back (the main
// menu's panels, or the in-game menu's cover).
namespace A5_OPTIONS {
void open();
}  // namespace A5_OPTIONS

// The final window, 47, over the city scene: notes the call.
namespace A47_FINAL {
void open();
}

}  // namespace frontend
