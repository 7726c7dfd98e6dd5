/*
 * Runs the close of the show-again question and passes control on. The beginClose call starts the
 * fade, frame steps it, and the dialog's closed step, onClosed, stores the answer and frees the
 * screen below, which overMenu picks.
 */
#include "frontend/a18_show_again.h"

#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/transitions.h"
#include "shell/window_table.h"
#include "z_gui_checkbox.h"

namespace frontend {
namespace A18_SHOW_AGAIN {

namespace {
void frame();
// What the window keeps; the game's reset makes it afresh.
shell::Dialog showAgainDialog() {
    shell::Dialog d(shell::WindowId::A18_SHOW_AGAIN);
    d.closeFx = "windows_disappear_normal";
    d.closeSound = "";
    d.steps.frame = frame;
    d.steps.closed = onClosed;
    return d;
}
struct WindowState {
    shell::Dialog dialog = showAgainDialog();
    bool overMenu = false;
};
shell::ModuleState<WindowState> g_state;

// Nothing at all while a dialog stands over it.
void frame() {
    // A covered dialog is not stepped, so its fade waits too.
    if (!shell::isCovered(g_state->dialog.id)) shell::stepDialog(g_state->dialog);
}
}  // namespace

bool& overMenu() { return g_state->overMenu; }

void beginClose() { shell::beginClose(g_state->dialog); }

void onClosed() {
    shell::setCovered(shell::WindowId::A2_MAIN_MENU, false);
    // With no such box in the menu the help flag comes out true.
    const auto box = shell::getMenuItem<zest::Gui::CheckBox>(g_state->dialog.menu, "a18_show");
    shell::playerProfile().is_show_help = !(box && box->isChecked());
    // Only the map path goes on to a level; the in-game screen just takes input again.
    if (overMenu()) {
        shell::setCovered(shell::WindowId::A4_INGAME, false);
    } else {
        shell::setCovered(shell::WindowId::A3_MAP, false);
        shell::requestTransition(shell::TransitionKind::MapToLevel);
    }
}

shell::Dialog& dialog() { return g_state->dialog; }

}  // namespace A18_SHOW_AGAIN
}  // namespace frontend
