#include "frontend/a20_difficulty.h"

#include <boost/format.hpp>

#include "frontend/a11_confirm.h"
#include "frontend/a2_main_menu.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"
#include "shell/window_table.h"

namespace frontend {
namespace A20_DIFFICULTY {

namespace {

WindowModule g_window(shell::WindowId::A20_DIFFICULTY, DialogForm::Normal);
bool g_choiceMissing = true;

void bindButtons() {
    g_window.menu = createWindowMenu("a20_dif");
    if (!g_window.menu) return;
    for (int d = 0; d < 3; ++d)
        bindMenuButton(g_window, (boost::format("a20_dif_%1%") % (d + 1)).str(),
                       [d] { onDifficulty(d); });
    g_window.window->addChild(g_window.menu, false);
}

void createNodes() {
    g_window.window = shell::createSceneNode("a20_win");
    g_window.shadow = shell::createSceneNode("windows_shadow");
    bindButtons();
}

void onClosed() {
    restoreModal(g_window);
    if (shell::isWindowOpen(shell::WindowId::A15_CONTINUE))
        A11_CONFIRM::setBusy(false);
    else
        mainMenuCovered = false;
    if (!g_choiceMissing) A2_MAIN_MENU::startPlay(1);
    shell::closeWindow(g_window.id);
}

}  // namespace

bool open() {
    shell::registerWindowHandlers(g_window.id, update, frame, render);
    shell::openWindow(g_window.id);
    createNodes();
    markOpened(g_window);
    g_choiceMissing = true;
    mainMenuCovered = true;
    // Set whether or not the confirmation is open: its next open clears it.
    A11_CONFIRM::setBusy(true);
    if (shell::isWindowOpen(shell::WindowId::A2_MAIN_MENU)) A2_MAIN_MENU::hidePanels();
    return true;
}

// No Escape: only a choice closes the window.
bool update() {
    if (takesInput(g_window) && g_window.menu) g_window.menu->processInput();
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

void onDifficulty(int difficulty) {
    if (g_window.closing) return;
    g_choiceMissing = false;
    shell::resetProfileForNewGame(0);
    shell::playerProfile.dif = difficulty;
    beginClose(g_window);
}

const WindowModule& window() { return g_window; }
bool choiceMissing() { return g_choiceMissing; }

}  // namespace A20_DIFFICULTY
}  // namespace frontend
