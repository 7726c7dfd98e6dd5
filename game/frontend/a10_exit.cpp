/*
 * Runs the exit question as a dialog covering the main menu. Opening goes through `createNodes`,
 * which loads the textures and then builds the window, hint, figures and button bindings;
 * `onClosed` is the dialog's closing step, which frees those textures and brings the menu's panels
 * back. Hovering a button only switches the figure. Yes hands over to `leaveGame` without closing
 * the dialog here, while No begins the close.
 */
#include "frontend/a10_exit.h"

#include "frontend/a2_main_menu.h"
#include "frontend/a49_leave_unsaved.h"
#include "frontend/exit_figures.h"
#include "frontend/exit_hint.h"
#include "shell/module_state.h"
#include "shell/scene_nodes.h"
#include "shell/window_table.h"
#include "z_texture.h"

namespace frontend {
namespace A10_EXIT {

namespace {

const int kGroup = 10;
// What the window keeps; the game's reset makes it afresh.
void onClosed();
shell::Dialog exitDialog() {
    shell::Dialog d(shell::WindowId::A10_EXIT);
    d.covers = shell::WindowId::A2_MAIN_MENU;
    d.steps.closed = onClosed;
    return d;
}
struct WindowState {
    shell::Dialog dialog = exitDialog();
    ExitFigures figures;
    zest::TextNodePtr hint;
};
shell::ModuleState<WindowState> g_state;

void createNodes() {
    // Loaded before any node is made from the group; `onClosed` frees the same group, so the two
    // calls must stay paired.
    zest::loadTextureGroup(kGroup);
    shell::createDialogNodes(g_state->dialog, "a10_win");
    g_state->hint = addExitHint(g_state->dialog);
    // Takes the dialog's window, so it has to follow `createDialogNodes`.
    g_state->figures.create(g_state->dialog.window);
    g_state->figures.bindMenu(g_state->dialog, onYes, onNo);
}

void onClosed() {
    zest::freeTextureGroup(kGroup);
    A2_MAIN_MENU::showPanels();
}

}  // namespace

bool open() { return shell::openDialog(g_state->dialog, createNodes); }

void beginClose() { shell::beginClose(g_state->dialog); }

void closeNow() { shell::closeNow(g_state->dialog); }

// The game is saved first; the question stays on screen under the quit's
// fade.
void onYes() { leaveGame(Leaving::Fade); }
void onNo() { beginClose(); }
void onHoverYes() { g_state->figures.show(ExitFigures::kYes); }
void onLeaveYes() { g_state->figures.leave(ExitFigures::kYes); }
void onHoverNo() { g_state->figures.show(ExitFigures::kNo); }
void onLeaveNo() { g_state->figures.leave(ExitFigures::kNo); }

const shell::Dialog& dialog() { return g_state->dialog; }

zest::NodePtr figure(const std::string& name) { return g_state->figures.figure(name); }
zest::TextNodePtr hint() { return g_state->hint; }

}  // namespace A10_EXIT
}  // namespace frontend
