// Window 14, over the in-game menu: leave the level? A small dialog that
// always darkens the menu below it. Yes leaves for the main menu with the
// level's totals rolled back; No or Escape gives the menu its input back.
#pragma once

#include "shell/dialog.h"

namespace level_windows {
namespace A14_ABORT {

// Covers the in-game menu. Always true.
bool open();
void beginClose();
// Closes at once (the scene change that leaves the level).
void closeNow();

void onYes();
void onNo();

// What tests read.
const shell::Dialog& dialog();

}  // namespace A14_ABORT
}  // namespace level_windows
