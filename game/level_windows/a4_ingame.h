// Window 4, the pause menu of a running level: resume, abort the level,
// options, the treasures hall, the game help and, in puzzle levels, restart.
// The level stands still behind it. Dialogs opened from the menu cover it:
// while one is over it the menu takes no input but is still drawn.
#pragma once

#include "level_windows/level_window.h"

namespace level_windows {

namespace A4_INGAME {
// Opens the menu: the level's hover popups hide, a chain being drawn is
// cancelled and the level pauses. Always true. Dialogs opened from the menu
// (game help, options, the abort question) cover it.
bool open();
void beginClose();
void closeNow();

void onResume();
void onAbort();
void onOptions();
void onTreasures();
void onHelp();
void onRestart();

// What tests read.
const shell::Dialog& dialog();
}  // namespace A4_INGAME

}  // namespace level_windows
