#include "frontend/a14_abort.h"

#include "level/level_flow.h"
#include "level_windows/a4_ingame.h"
#include "shell/gameplay_log.h"
#include "shell/scene_nodes.h"
#include "shell/transitions.h"
#include "shell/window_table.h"
#include "z_scene.h"

namespace frontend {
namespace A14_ABORT {

namespace {

WindowModule g_window(shell::WindowId::A14_ABORT, DialogForm::Small);

void createNodes() {
    g_window.window = shell::createSceneNode("a14_win");
    g_window.shadow = shell::createSceneNode("windows_shadow");
    g_window.menu = createWindowMenu("a14_abort");
    // Without its menu the question still closes by Escape.
    if (!g_window.menu) return;
    bindMenuButton(g_window, "a14_yes", onYes);
    bindMenuButton(g_window, "a14_no", onNo);
    g_window.window->addChild(g_window.menu, false);
}

}  // namespace

bool open() {
    shell::registerWindowHandlers(g_window.id, update, frame, render);
    shell::openWindow(g_window.id);
    createNodes();
    markOpened(g_window);
    level_windows::ingameMenuCovered = true;
    return true;
}

bool update() {
    updateDialog(g_window, beginClose);
    return true;
}

bool frame() {
    if (closeEnded(g_window)) closeNow();
    return true;
}

// Always over the in-game menu, which is a dialog too: the shadow is drawn
// all the same.
bool render() {
    if (g_window.shadow) zest::drawNode(g_window.shadow);
    if (g_window.window) zest::drawNode(g_window.window);
    return true;
}

void beginClose() { frontend::beginClose(g_window); }

void closeNow() {
    restoreModal(g_window);
    level_windows::ingameMenuCovered = false;
    shell::closeWindow(g_window.id);
}

// The question stays on screen; the scene change closes it.
void onYes() {
    shell::requestTransition(shell::TransitionKind::AbortedLevelToMainMenu);
    shell::writeGameplayLog("\n##### ABORT GAME #####\n");
    level::rollBackLevelTotals();
}

void onNo() { beginClose(); }

const WindowModule& window() { return g_window; }

}  // namespace A14_ABORT
}  // namespace frontend
