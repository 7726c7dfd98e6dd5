// Window 9, the player list over the main menu: six slots, the selected one
// lit, and the buttons to take, add, rename and delete a player. Clicking a
// slot only selects it; the player is loaded when the list is left (from
// their file, unless their game is in memory), and cancel goes back to the
// player who was active when it opened. The list cannot be left without a
// player: without one it asks for a name instead.
#pragma once

#include "shell/dialog.h"
#include "z_gui_button.h"
#include "z_node.h"

namespace frontend {

// `FromPlay`: Play opened the list because no player was active, and the
// way to the game goes on when it closes.
enum class PlayerListOpening : int { Plain = 0, FromPlay = 1 };

namespace A9_PLAYER_LIST {

// The active profile is written first. Without a player the name window
// opens over it at once. Always true.
bool open(PlayerListOpening opening);

// Every slot's name on its button, the light on the selected slot (off the
// screen when none is).
void fillSlots();

// Slot `k` (0..5) becomes the selection; nothing is loaded yet.
void onSlot(int k);
void onAdd();
void onRename();
void onDelete();
// Loads the selected player and closes; without a player, asks for a name.
// A player whose game is in memory already is not read again.
void onOk();
// Back to the player of before, then closes (nothing is read when that
// player's game is still in memory); without a player, asks for a name.
// Also Escape.
void onCancel();

// What tests read.
const shell::Dialog& dialog();
zest::Gui::ButtonPtr slotButton(int k);
zest::NodePtr light();
bool fromPlay();

}  // namespace A9_PLAYER_LIST
}  // namespace frontend
