// Window 48, the failed save: when the player's files could not be written
// (a full disk, a folder made read-only), the player is told once, over
// whatever screen is up, that progress cannot be saved right now and in
// which folder. The game tries again at its next save and says nothing more
// once one succeeds. While it stands, it alone takes input; Ok or Escape
// closes it.
#pragma once

#include <string>

#include "shell/dialog.h"
#include "z_text_node.h"

namespace frontend {

namespace A48_SAVE_FAILED {

// Opens the notice naming `folder`. Always true.
bool open(const std::string& folder);
void beginClose();
void onOk();

// What tests read.
const shell::Dialog& dialog();
zest::TextNodePtr folderText();
zest::Gui::ButtonPtr okButton();

}  // namespace A48_SAVE_FAILED

// Each frame from the passes: a failed save not told yet opens the notice,
// once no scene change runs and the notice is not up already.
void tellFailedSave();

}  // namespace frontend
