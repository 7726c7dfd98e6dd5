// ---------------------------------------------------------------------------
// STAND-INS for the game help window and its pages. Each does the least the
// level flow relies on; calls that are not made every frame are recorded in
// `standInCalls()` (shell/standins.h). The real module replaces this header.
// ---------------------------------------------------------------------------
#pragma once

#include <string>

namespace level_windows {

void unlockHelpPages(const std::string& levelName);  // does nothing

// The page id of a help page key ("mode_normal" 0, "mode_med" 1,
// "mode_bonus" 2, "mode_puzzle" 3, "el_coin" 4); 0 for any other key.
int helpPageIdFromKey(const std::string& key);

// The game help: opening opens the window, a click closes it.
namespace A44_GAME_HELP {
void open();
void closeNow();
bool update();
}  // namespace A44_GAME_HELP

}  // namespace level_windows
