#include "frontend/a15_continue.h"

#include "frontend/a11_confirm.h"
#include "frontend/a2_main_menu.h"
#include "shell/gameplay_log.h"
#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"
#include "shell/transitions.h"
#include "shell/window_table.h"

namespace frontend {
namespace A15_CONTINUE {

namespace {

// What the window keeps; the game's reset makes it afresh.
struct WindowState {
    WindowModule window{shell::WindowId::A15_CONTINUE, DialogForm::Normal};
    bool newLap = false;
};
shell::ModuleState<WindowState> g_state;

bool menuOpen() { return shell::isWindowOpen(shell::WindowId::A2_MAIN_MENU); }

void bindButtons() {
    g_state->window.menu = createWindowMenu(g_state->newLap ? "a15_newlap" : "a15_continue");
    // Without its menu the question still closes by Escape.
    if (!g_state->window.menu) return;
    bindMenuButton(g_state->window, g_state->newLap ? "a15_yes" : "a15_new", onNew);
    bindMenuButton(g_state->window, g_state->newLap ? "a15_no" : "a15_con", onContinue);
    g_state->window.window->addChild(g_state->window.menu, false);
}

void createNodes() {
    g_state->window.window = shell::createSceneNode(g_state->newLap ? "a15_win_newlap" : "a15_win");
    g_state->window.shadow = shell::createSceneNode("windows_shadow");
    bindButtons();
}

void onEscape() {
    if (menuOpen()) A2_MAIN_MENU::showPanels();
    beginClose();
}

void onClosed() {
    restoreModal(g_state->window);
    mainMenuCovered() = false;
    shell::closeWindow(g_state->window.id);
}

}  // namespace

bool open(int newLap) {
    shell::registerWindowHandlers(g_state->window.id, update, frame, render);
    shell::openWindow(g_state->window.id);
    g_state->newLap = newLap != 0;
    createNodes();
    markOpened(g_state->window);
    mainMenuCovered() = true;
    if (menuOpen()) A2_MAIN_MENU::hidePanels();
    return true;
}

bool update() {
    updateDialog(g_state->window, onEscape);
    return true;
}

bool frame() {
    if (closeEnded(g_state->window)) onClosed();
    return true;
}

bool render() {
    draw(g_state->window);
    return true;
}

void beginClose() { frontend::beginClose(g_state->window); }

void closeNow() { onClosed(); }

void onNew() { A11_CONFIRM::open(ConfirmKind::NewGame, 0); }

void onContinue() {
    if (g_state->newLap) {
        if (menuOpen()) A2_MAIN_MENU::showPanels();
        beginClose();
        return;
    }
    const shell::PlayerProfile& p = shell::playerProfile();
    shell::requestTransition(p.chapter != 0 || p.level_common != 0
                                 ? shell::TransitionKind::ContinueToMap
                                 : shell::TransitionKind::ContinueToFirstLevel);
    shell::writeGameplayLog("\n##### CONTINUE GAME #####\n");
}

void setBusy(bool busy) { g_state->window.busy = busy; }

const WindowModule& window() { return g_state->window; }
bool newLap() { return g_state->newLap; }

}  // namespace A15_CONTINUE
}  // namespace frontend
