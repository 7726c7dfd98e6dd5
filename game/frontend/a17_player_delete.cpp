#include "frontend/a17_player_delete.h"

#include "frontend/a9_player_list.h"
#include "shell/player_list.h"
#include "shell/scene_nodes.h"
#include "shell/window_table.h"

namespace frontend {
namespace A17_PLAYER_DELETE {

namespace {

WindowModule g_window(shell::WindowId::A17_PLAYER_DELETE, DialogForm::Small);

void createNodes() {
    g_window.window = shell::createSceneNode("a17_win");
    g_window.shadow = shell::createSceneNode("windows_shadow");
    g_window.menu = createWindowMenu("a17_player_delete");
    // Without its menu the question still closes by Escape.
    if (!g_window.menu) return;
    bindMenuButton(g_window, "a17_yes", onYes);
    bindMenuButton(g_window, "a17_no", onNo);
    g_window.window->addChild(g_window.menu, false);
}

void onClosed() {
    restoreModal(g_window);
    A9_PLAYER_LIST::setBusy(false);
    shell::closeWindow(g_window.id);
}

}  // namespace

bool open() {
    shell::registerWindowHandlers(g_window.id, update, frame, render);
    shell::openWindow(g_window.id);
    createNodes();
    markOpened(g_window);
    A9_PLAYER_LIST::setBusy(true);
    return true;
}

bool update() {
    updateDialog(g_window, onNo);
    return true;
}

bool frame() {
    if (closeEnded(g_window)) onClosed();
    return true;
}

bool render() {
    drawShadowed(g_window);
    return true;
}

void onYes() {
    shell::deletePlayerSlot(shell::playerList.active_num);
    beginClose(g_window);
    A9_PLAYER_LIST::fillSlots();
}

void onNo() { beginClose(g_window); }

const WindowModule& window() { return g_window; }

}  // namespace A17_PLAYER_DELETE
}  // namespace frontend
