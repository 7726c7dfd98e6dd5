// Window 4, the pause menu of a running level: resume, abort the level,
// options, the treasures hall, the game help and, in puzzle levels, restart.
// The level stands still behind it. Dialogs opened from the menu cover it:
// while one is over it the menu takes no input but is still drawn.
#pragma once

#include "level_windows/level_window.h"

namespace level_windows {

// Set by a dialog that opens over the in-game menu (game help, options,
// abort question) and cleared by it when it closes; the menu clears it only
// when it opens.
bool& ingameMenuCovered();

namespace A4_INGAME {
// Opens the menu: the level's hover popups hide, a chain being drawn is
// cancelled and the level pauses. Always true.
bool open();
bool update();
bool frame();
bool render();
void beginClose();
void closeNow();

void onResume();
void onAbort();
void onOptions();
void onTreasures();
void onHelp();
void onRestart();

// What tests read.
const LevelWindow& window();
}  // namespace A4_INGAME

}  // namespace level_windows
