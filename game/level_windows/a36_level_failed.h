// Window 36, shown over a lost level: back to the main menu, the level
// again, and in some levels a skip, which counts the level as completed.
// Skipping a normal level spends one of the player's skips; puzzle levels
// skip for free; medallion levels and the first and third levels of chapter
// 0 cannot be skipped. Every button asks for a scene change, whose switch
// closes the window at once; Escape does nothing here.
#pragma once

#include <string>

#include "level_windows/level_window.h"
#include "z_gui_button.h"

namespace level_windows {

// The layout of the window: which buttons it has and what skipping costs.
enum class LevelFailedVariant : int {
    Normal = 0,  // menu, restart, skip (spends a skip; dead without one)
    NoSkip = 1,  // menu, restart: med levels, chapter 0's first and third
    Puzzle = 2,  // menu, restart, skip (free)
};
LevelFailedVariant levelFailedVariant(const std::string& mode, int chapter, int levelCommon);

namespace A36_LEVEL_FAILED {
bool open();
void closeNow();
void onMenu();
void onRestart();
void onSkip();

// What tests read.
const shell::Dialog& dialog();
LevelFailedVariant variant();
// The menu button, and the skip button (null in windows without one).
zest::Gui::ButtonPtr menuButton();
zest::Gui::ButtonPtr skipButton();
}  // namespace A36_LEVEL_FAILED

}  // namespace level_windows
