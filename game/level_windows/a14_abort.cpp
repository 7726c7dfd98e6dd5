#include "level_windows/a14_abort.h"

#include "level/level_flow.h"
#include "shell/gameplay_log.h"
#include "shell/module_state.h"
#include "shell/scene_nodes.h"
#include "shell/transitions.h"
#include "shell/window_table.h"

namespace level_windows {
namespace A14_ABORT {

namespace {

// What the window keeps; the game's reset makes it afresh.
shell::Dialog abortDialog() {
    shell::Dialog d(shell::WindowId::A14_ABORT, shell::DialogForm::Small);
    d.covers = shell::WindowId::A4_INGAME;
    return d;
}
struct WindowState {
    shell::Dialog dialog = abortDialog();
};
shell::ModuleState<WindowState> g_state;

void createNodes() {
    shell::createDialogNodes(g_state->dialog, "a14_win");
    shell::addDialogMenu(g_state->dialog, "a14_abort", {{"a14_yes", onYes}, {"a14_no", onNo}});
}

}  // namespace

// Always over the in-game menu, which is a dialog too: being small, it
// darkens the menu all the same.
bool open() { return shell::openDialog(g_state->dialog, createNodes); }

void beginClose() { shell::beginClose(g_state->dialog); }

void closeNow() { shell::closeNow(g_state->dialog); }

// The question stays on screen; the scene change closes it.
void onYes() {
    shell::requestTransition(shell::TransitionKind::AbortedLevelToMainMenu);
    shell::writeGameplayLog("\n##### ABORT GAME #####\n");
    level::rollBackLevelTotals();
}

void onNo() { beginClose(); }

const shell::Dialog& dialog() { return g_state->dialog; }

}  // namespace A14_ABORT
}  // namespace level_windows
