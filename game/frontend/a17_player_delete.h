// Window 17, the question over the player list whether to delete the
// selected player. Yes takes the player out of the list (the later ones move
// up, the selection goes to the first player left); the profile file stays
// on disk and its number is free for the next new player.
#pragma once

#include "shell/dialog.h"

namespace frontend {
namespace A17_PLAYER_DELETE {

// Always true.
bool open();

void onYes();
// Also Escape.
void onNo();

// What tests read.
const shell::Dialog& dialog();

}  // namespace A17_PLAYER_DELETE
}  // namespace frontend
