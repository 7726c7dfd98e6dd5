#include "frontend/a22_quit_confirm.h"

#include "frontend/a49_leave_unsaved.h"
#include "frontend/exit_figures.h"
#include "frontend/exit_hint.h"
#include "shell/module_state.h"
#include "shell/scene_nodes.h"
#include "shell/window_config.h"
#include "shell/window_table.h"
#include "z_texture.h"

namespace frontend {
namespace A22_QUIT_CONFIRM {

namespace {

// The exit question's pictures.
const int kGroup = 10;
// What the window keeps; the game's reset makes it afresh.
void onClosed();
// As the other dialogs open, but the cursor stays what it was: the question
// may come over any screen.
shell::Dialog quitDialog() {
    shell::Dialog d(shell::WindowId::A22_QUIT_CONFIRM);
    d.setsCursor = false;
    d.steps.closed = onClosed;
    return d;
}
struct WindowState {
    shell::Dialog dialog = quitDialog();
    ExitFigures figures;
    zest::TextNodePtr hint;
};
shell::ModuleState<WindowState> g_state;

// Nothing here would be answered: these screens take no question. The game
// is saved as it leaves, a save that fails asking first (window 49).
bool answeredAtOnce() {
    using W = shell::WindowId;
    return shell::isWindowOpen(W::A23_COMICS) || shell::isWindowOpen(W::A10_EXIT);
}

void createNodes() {
    zest::loadTextureGroup(kGroup);
    shell::createDialogNodes(g_state->dialog, "a10_win");
    g_state->hint = addExitHint(g_state->dialog);
    g_state->figures.create(g_state->dialog.window);
    g_state->figures.bindMenu(g_state->dialog, onYes, onNo);
}

void onClosed() { zest::freeTextureGroup(kGroup); }

}  // namespace

bool open() {
    // Over the loading nothing was played yet: nothing to ask about.
    if (shell::isWindowOpen(shell::WindowId::A13_LOADING)) {
        quitGame(Leaving::AtOnce);
        return true;
    }
    if (answeredAtOnce()) {
        leaveGame(Leaving::AtOnce);
        return true;
    }
    return shell::openDialog(g_state->dialog, createNodes);
}

void beginClose() { shell::beginClose(g_state->dialog); }

// Leaving here leaves an unfinished level as every other way out of it
// does (saveTheGame rolls it back); a save that fails asks first.
void onYes() { leaveGame(Leaving::AtOnce); }

void onNo() { beginClose(); }

const shell::Dialog& dialog() { return g_state->dialog; }
zest::NodePtr figure(const std::string& name) { return g_state->figures.figure(name); }
zest::TextNodePtr hint() { return g_state->hint; }

}  // namespace A22_QUIT_CONFIRM
}  // namespace frontend
