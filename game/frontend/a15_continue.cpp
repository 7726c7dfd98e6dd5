#include "frontend/a15_continue.h"

#include "frontend/a11_confirm.h"
#include "frontend/a2_main_menu.h"
#include "shell/gameplay_log.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"
#include "shell/transitions.h"
#include "shell/window_table.h"

namespace frontend {
namespace A15_CONTINUE {

namespace {

WindowModule g_window(shell::WindowId::A15_CONTINUE, DialogForm::Normal);
bool g_newLap = false;

bool menuOpen() { return shell::isWindowOpen(shell::WindowId::A2_MAIN_MENU); }

void bindButtons() {
    g_window.menu = createWindowMenu(g_newLap ? "a15_newlap" : "a15_continue");
    // Without its menu the question still closes by Escape.
    if (!g_window.menu) return;
    bindMenuButton(g_window, g_newLap ? "a15_yes" : "a15_new", onNew);
    bindMenuButton(g_window, g_newLap ? "a15_no" : "a15_con", onContinue);
    g_window.window->addChild(g_window.menu, false);
}

void createNodes() {
    g_window.window = shell::createSceneNode(g_newLap ? "a15_win_newlap" : "a15_win");
    g_window.shadow = shell::createSceneNode("windows_shadow");
    bindButtons();
}

void onEscape() {
    if (menuOpen()) A2_MAIN_MENU::showPanels();
    beginClose();
}

void onClosed() {
    restoreModal(g_window);
    mainMenuCovered = false;
    shell::closeWindow(g_window.id);
}

}  // namespace

bool open(int newLap) {
    shell::registerWindowHandlers(g_window.id, update, frame, render);
    shell::openWindow(g_window.id);
    g_newLap = newLap != 0;
    createNodes();
    markOpened(g_window);
    mainMenuCovered = true;
    if (menuOpen()) A2_MAIN_MENU::hidePanels();
    return true;
}

bool update() {
    updateDialog(g_window, onEscape);
    return true;
}

bool frame() {
    if (closeEnded(g_window)) onClosed();
    return true;
}

bool render() {
    draw(g_window);
    return true;
}

void beginClose() { frontend::beginClose(g_window); }

void closeNow() { onClosed(); }

void onNew() { A11_CONFIRM::open(ConfirmKind::NewGame, 0); }

void onContinue() {
    if (g_newLap) {
        if (menuOpen()) A2_MAIN_MENU::showPanels();
        beginClose();
        return;
    }
    const shell::PlayerProfile& p = shell::playerProfile;
    shell::requestTransition(p.chapter != 0 || p.level_common != 0
                                 ? shell::TransitionKind::ContinueToMap
                                 : shell::TransitionKind::ContinueToFirstLevel);
    shell::writeGameplayLog("\n##### CONTINUE GAME #####\n");
}

void setBusy(bool busy) { g_window.busy = busy; }

const WindowModule& window() { return g_window; }
bool newLap() { return g_newLap; }

}  // namespace A15_CONTINUE
}  // namespace frontend
