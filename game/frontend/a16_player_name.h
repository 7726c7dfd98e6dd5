// Window 16, the player name over the player list: a small plate with an
// edit box, to add a player (offering a default name that the first key
// clears) or to rename the selected one. A name is taken as the list stores
// it, cut to the bytes its field holds; an empty name, one of spaces only or
// one another player already has is dropped without a word.
#pragma once

#include <memory>
#include <string>

#include "shell/dialog.h"
#include "z_gui_edit.h"

namespace frontend {
namespace A16_PLAYER_NAME {

enum Mode { kAdd = 0, kRename = 1 };

// Add opens nothing when all six slots are taken. True when the window
// opened.
bool open(Mode mode);

// Takes the edited name (`cancel` false) or drops it, then closes. A second
// call while closing does nothing.
void close(bool cancel);
void onOk();
void onCancel();
void onEnter();
// The name box's validator for the typed character `c`: every character
// is taken; the first one that is not Enter or Escape clears the default
// name first.
bool onKey(char16_t c);

// What tests read.
const shell::Dialog& dialog();
int mode();
int target();
bool added();
std::shared_ptr<zest::Gui::Edit> nameBox();

}  // namespace A16_PLAYER_NAME
}  // namespace frontend
