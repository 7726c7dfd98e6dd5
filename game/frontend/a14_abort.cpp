#include "frontend/a14_abort.h"

#include "level/level_flow.h"
#include "level_windows/a4_ingame.h"
#include "shell/gameplay_log.h"
#include "shell/module_state.h"
#include "shell/scene_nodes.h"
#include "shell/transitions.h"
#include "shell/window_table.h"
#include "z_scene.h"

namespace frontend {
namespace A14_ABORT {

namespace {

// What the window keeps; the game's reset makes it afresh.
struct WindowState {
    WindowModule window{shell::WindowId::A14_ABORT, DialogForm::Small};
};
shell::ModuleState<WindowState> g_state;

void createNodes() {
    g_state->window.window = shell::createSceneNode("a14_win");
    g_state->window.shadow = shell::createSceneNode("windows_shadow");
    g_state->window.menu = createWindowMenu("a14_abort");
    // Without its menu the question still closes by Escape.
    if (!g_state->window.menu) return;
    bindMenuButton(g_state->window, "a14_yes", onYes);
    bindMenuButton(g_state->window, "a14_no", onNo);
    g_state->window.window->addChild(g_state->window.menu, false);
}

}  // namespace

bool open() {
    shell::registerWindowHandlers(g_state->window.id, update, frame, render);
    shell::openWindow(g_state->window.id);
    createNodes();
    markOpened(g_state->window);
    level_windows::ingameMenuCovered() = true;
    return true;
}

bool update() {
    updateDialog(g_state->window, beginClose);
    return true;
}

bool frame() {
    if (closeEnded(g_state->window)) closeNow();
    return true;
}

// Always over the in-game menu, which is a dialog too: the shadow is drawn
// all the same.
bool render() {
    if (g_state->window.shadow) zest::drawNode(g_state->window.shadow);
    if (g_state->window.window) zest::drawNode(g_state->window.window);
    return true;
}

void beginClose() { frontend::beginClose(g_state->window); }

void closeNow() {
    restoreModal(g_state->window);
    level_windows::ingameMenuCovered() = false;
    shell::closeWindow(g_state->window.id);
}

// The question stays on screen; the scene change closes it.
void onYes() {
    shell::requestTransition(shell::TransitionKind::AbortedLevelToMainMenu);
    shell::writeGameplayLog("\n##### ABORT GAME #####\n");
    level::rollBackLevelTotals();
}

void onNo() { beginClose(); }

const WindowModule& window() { return g_state->window; }

}  // namespace A14_ABORT
}  // namespace frontend
