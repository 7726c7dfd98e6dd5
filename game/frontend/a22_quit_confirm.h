// Window 22, the question asked when the system asks the game to close (the
// window's close button). It looks like the exit question and uses its
// pictures. While it is open the shell runs it alone; a second close
// request ends the program.
#pragma once

#include <string>

#include "shell/dialog.h"
#include "z_text_node.h"

namespace frontend {
namespace A22_QUIT_CONFIRM {

// Over the loading screen, the comics or the exit question the program ends
// at once, without this question (after the loading a save that fails asks
// first, window 49). Always true.
bool open();
void beginClose();

// Yes: an unfinished level's totals go back to their level-start values,
// the game is saved, then the program ends after this frame; a save that
// fails asks first.
void onYes();
void onNo();

// What tests read.
const shell::Dialog& dialog();
zest::NodePtr figure(const std::string& name);
// The line under the question, "a10_hint" (exit_hint.h).
zest::TextNodePtr hint();

}  // namespace A22_QUIT_CONFIRM
}  // namespace frontend
