#include "frontend/a17_player_delete.h"

#include "frontend/a9_player_list.h"
#include "shell/module_state.h"
#include "shell/player_list.h"
#include "shell/scene_nodes.h"
#include "shell/window_table.h"

namespace frontend {
namespace A17_PLAYER_DELETE {

namespace {

// What the window keeps; the game's reset makes it afresh.
struct WindowState {
    WindowModule window{shell::WindowId::A17_PLAYER_DELETE, DialogForm::Small};
};
shell::ModuleState<WindowState> g_state;

void createNodes() {
    g_state->window.window = shell::createSceneNode("a17_win");
    g_state->window.shadow = shell::createSceneNode("windows_shadow");
    g_state->window.menu = createWindowMenu("a17_player_delete");
    // Without its menu the question still closes by Escape.
    if (!g_state->window.menu) return;
    bindMenuButton(g_state->window, "a17_yes", onYes);
    bindMenuButton(g_state->window, "a17_no", onNo);
    g_state->window.window->addChild(g_state->window.menu, false);
}

void onClosed() {
    restoreModal(g_state->window);
    A9_PLAYER_LIST::setBusy(false);
    shell::closeWindow(g_state->window.id);
}

}  // namespace

bool open() {
    shell::registerWindowHandlers(g_state->window.id, update, frame, render);
    shell::openWindow(g_state->window.id);
    createNodes();
    markOpened(g_state->window);
    A9_PLAYER_LIST::setBusy(true);
    return true;
}

bool update() {
    updateDialog(g_state->window, onNo);
    return true;
}

bool frame() {
    if (closeEnded(g_state->window)) onClosed();
    return true;
}

bool render() {
    drawShadowed(g_state->window);
    return true;
}

void onYes() {
    shell::deletePlayerSlot(shell::playerList().active_num);
    beginClose(g_state->window);
    A9_PLAYER_LIST::fillSlots();
}

void onNo() { beginClose(g_state->window); }

const WindowModule& window() { return g_state->window; }

}  // namespace A17_PLAYER_DELETE
}  // namespace frontend
