// Window 15, over the main menu when the player has a campaign: continue it
// or start a new game. Once the campaign is won it asks instead whether to
// start a new lap (declining only closes the question).
#pragma once

#include "shell/dialog.h"

namespace frontend {

// The question's two forms.
enum class ContinueForm : int { Continue = 0, NewLap = 1 };

namespace A15_CONTINUE {

// The menu's panels slide out. Always true.
bool open(ContinueForm form);
void beginClose();
// Closes at once (a scene change, or a new game started): the menu's cover
// byte goes back.
void closeNow();

// New game (both forms): the new-game confirmation over this question.
void onNew();
// Continue form: on to the city map, or straight into the first level when
// no level was won yet; the question stays until the scene change closes
// it. New-lap form: the menu's panels come back and the question closes.
void onContinue();

// What tests read.
const shell::Dialog& dialog();
bool newLap();

}  // namespace A15_CONTINUE
}  // namespace frontend
