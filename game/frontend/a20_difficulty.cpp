#include "frontend/a20_difficulty.h"

#include <boost/format.hpp>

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
struct WindowState {
    WindowModule window{shell::WindowId::A20_DIFFICULTY, DialogForm::Normal};
    bool choiceMissing = true;
};
shell::ModuleState<WindowState> g_state;

void bindButtons() {
    g_state->window.menu = createWindowMenu("a20_dif");
    if (!g_state->window.menu) return;
    for (int d = 0; d < 3; ++d)
        bindMenuButton(g_state->window, (boost::format("a20_dif_%1%") % (d + 1)).str(),
                       [d] { onDifficulty(d); });
    g_state->window.window->addChild(g_state->window.menu, false);
}

void createNodes() {
    g_state->window.window = shell::createSceneNode("a20_win");
    g_state->window.shadow = shell::createSceneNode("windows_shadow");
    bindButtons();
}

void onClosed() {
    restoreModal(g_state->window);
    if (shell::isWindowOpen(shell::WindowId::A15_CONTINUE))
        A11_CONFIRM::setBusy(false);
    else
        mainMenuCovered() = false;
    if (!g_state->choiceMissing) A2_MAIN_MENU::startPlay(1);
    shell::closeWindow(g_state->window.id);
}

}  // namespace

bool open() {
    shell::registerWindowHandlers(g_state->window.id, update, frame, render);
    shell::openWindow(g_state->window.id);
    createNodes();
    markOpened(g_state->window);
    g_state->choiceMissing = true;
    mainMenuCovered() = true;
    // Set whether or not the confirmation is open: its next open clears it.
    A11_CONFIRM::setBusy(true);
    if (shell::isWindowOpen(shell::WindowId::A2_MAIN_MENU)) A2_MAIN_MENU::hidePanels();
    return true;
}

// No Escape: only a choice closes the window.
bool update() {
    if (takesInput(g_state->window) && g_state->window.menu) g_state->window.menu->processInput();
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

void onDifficulty(int difficulty) {
    if (g_state->window.closing) return;
    g_state->choiceMissing = false;
    shell::resetProfileForNewGame(0);
    shell::playerProfile().dif = difficulty;
    beginClose(g_state->window);
}

const WindowModule& window() { return g_state->window; }
bool choiceMissing() { return g_state->choiceMissing; }

}  // namespace A20_DIFFICULTY
}  // namespace frontend
