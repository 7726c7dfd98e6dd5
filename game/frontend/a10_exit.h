// Window 10, the exit question over the main menu: a plate with a figure
// that smiles over Yes and frowns over No, and a line under the question
// that says what leaving keeps (exit_hint.h). Yes saves the game and quits
// through the fading quit transition with the question still drawn (a save
// that fails asks first, window 49); No or Escape closes it and
// the menu's panels come back.
#pragma once

#include <string>

#include "shell/dialog.h"
#include "z_text_node.h"

namespace frontend {
namespace A10_EXIT {

// The main menu hides its panels first. Always true.
bool open();
void beginClose();
// Closes at once, as a scene change does: the menu's cover byte goes back;
// no effect, no sound, the menu's panels stay as they are.
void closeNow();

void onYes();
void onNo();
void onHoverYes();
void onLeaveYes();
void onHoverNo();
void onLeaveNo();

// What tests read.
const shell::Dialog& dialog();
// The figure "a10_zeus_normal", "a10_zeus_yes" or "a10_zeus_no".
zest::NodePtr figure(const std::string& name);
// The line under the question, "a10_hint" (exit_hint.h).
zest::TextNodePtr hint();

}  // namespace A10_EXIT
}  // namespace frontend
