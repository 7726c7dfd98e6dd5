// Window 20, the difficulty of a new game. It has no close key: it closes
// only through a choice, which resets the profile for a new game with that
// difficulty, and its close end starts play.
#pragma once

#include "shell/dialog.h"

namespace frontend {
namespace A20_DIFFICULTY {

// Over the main menu (its panels slide out) or over the new-game
// confirmation, whose input it holds. Always true.
bool open();
// The three buttons: difficulty 0, 1 or 2.
void onDifficulty(int difficulty);

// What tests read.
const shell::Dialog& dialog();
// Set at open, cleared by a choice.
bool choiceMissing();

}  // namespace A20_DIFFICULTY
}  // namespace frontend
