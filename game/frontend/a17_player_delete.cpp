/*
 * Asks whether to delete the selected player. The createNodes function builds the window and binds
 * its two buttons; Yes changes the list before it closes, while No and Escape only close.
 */
#include "frontend/a17_player_delete.h"

#include "frontend/a9_player_list.h"
#include "shell/module_state.h"
#include "shell/player_list.h"
#include "shell/scene_nodes.h"
#include "shell/window_table.h"

namespace frontend {
namespace A17_PLAYER_DELETE {

namespace {

// What the window keeps; the game's reset makes it afresh.
shell::Dialog deleteDialog() {
    shell::Dialog d(shell::WindowId::A17_PLAYER_DELETE, shell::DialogForm::Small);
    d.covers = shell::WindowId::A9_PLAYER_LIST;
    d.steps.escape = onNo;
    return d;
}
struct WindowState {
    shell::Dialog dialog = deleteDialog();
};
shell::ModuleState<WindowState> g_state;

void createNodes() {
    shell::createDialogNodes(g_state->dialog, "a17_win");
    shell::addDialogMenu(g_state->dialog, "a17_player_delete",
                         {{"a17_yes", onYes}, {"a17_no", onNo}});
}

}  // namespace

bool open() { return shell::openDialog(g_state->dialog, createNodes); }

// The player goes before fillSlots is called, so the list window is refilled from what is left.
// The number is read at the press, not at open.
void onYes() {
    shell::deletePlayerSlot(shell::playerList().active_num);
    shell::beginClose(g_state->dialog);
    A9_PLAYER_LIST::fillSlots();
}

void onNo() { shell::beginClose(g_state->dialog); }

const shell::Dialog& dialog() { return g_state->dialog; }

}  // namespace A17_PLAYER_DELETE
}  // namespace frontend
