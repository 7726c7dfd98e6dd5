/*
 * Asks for a new game's difficulty and starts play with it. The open function holds the input of
 * the windows below and marks the choice as missing; onDifficulty writes the choice to the profile
 * and starts the close; onClosed then frees one window and starts play.
 */
#include "frontend/a20_difficulty.h"

#include <boost/format.hpp>
#include <vector>

#include "frontend/a11_confirm.h"
#include "frontend/a2_main_menu.h"
#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"
#include "shell/window_table.h"

namespace frontend {
namespace A20_DIFFICULTY {

namespace {

// What the window keeps; the game's reset makes it afresh.
void onClosed();
// No Escape: only a choice closes the window.
shell::Dialog difficultyDialog() {
    shell::Dialog d(shell::WindowId::A20_DIFFICULTY);
    d.steps.escape = shell::ignoreEscape;
    d.steps.closed = onClosed;
    return d;
}
struct WindowState {
    shell::Dialog dialog = difficultyDialog();
    bool choiceMissing = true;
};
shell::ModuleState<WindowState> g_state;

void createNodes() {
    std::vector<shell::MenuButton> buttons;
    // Index d gives button d + 1, so a20_dif_1 sets difficulty 0 and a20_dif_3 sets 2.
    for (int d = 0; d < 3; ++d)
        buttons.push_back(
            {(boost::format("a20_dif_%1%") % (d + 1)).str(), [d] { onDifficulty(d); }});
    shell::createDialogNodes(g_state->dialog, "a20_win");
    shell::addDialogMenu(g_state->dialog, "a20_dif", buttons);
}

void onClosed() {
    using W = shell::WindowId;
    // An open continue window decides who gets input back: the confirmation, or else the main
    // menu.
    shell::setCovered(shell::isWindowOpen(W::A15_CONTINUE) ? W::A11_CONFIRM : W::A2_MAIN_MENU,
                      false);
    if (!g_state->choiceMissing) A2_MAIN_MENU::startPlay(PlayStep::Start);
}

}  // namespace

bool open() {
    shell::openDialog(g_state->dialog, createNodes);
    // The state outlives a close, so the last choice must be forgotten here.
    g_state->choiceMissing = true;
    shell::setCovered(shell::WindowId::A2_MAIN_MENU, true);
    // Set whether or not the confirmation is open: its next open clears it.
    shell::setCovered(shell::WindowId::A11_CONFIRM, true);
    if (shell::isWindowOpen(shell::WindowId::A2_MAIN_MENU)) A2_MAIN_MENU::hidePanels();
    return true;
}

void onDifficulty(int difficulty) {
    // A second press during the fade would reset the profile again.
    if (g_state->dialog.closing) return;
    g_state->choiceMissing = false;
    shell::resetProfileForNewGame(0);
    // Set after the reset, which could otherwise overwrite it.
    shell::playerProfile().dif = difficulty;
    shell::beginClose(g_state->dialog);
}

const shell::Dialog& dialog() { return g_state->dialog; }
bool choiceMissing() { return g_state->choiceMissing; }

}  // namespace A20_DIFFICULTY
}  // namespace frontend
