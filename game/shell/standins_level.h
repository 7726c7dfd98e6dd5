// ---------------------------------------------------------------------------
// STAND-INS for the level windows. Each does the least
// the shell and the level flow rely on; calls that are not made every frame
// are recorded in `standInCalls()` (standins.h). The real modules replace
// this header.
// ---------------------------------------------------------------------------
#pragma once

#include <string>

namespace shell {

void unlockHelpPages(const std::string& levelName);  // does nothing

// The game help: opening opens the window, a click closes it.
namespace A44_GAME_HELP {
void open();
void closeNow();
bool update();
}  // namespace A44_GAME_HELP

}  // namespace shell
