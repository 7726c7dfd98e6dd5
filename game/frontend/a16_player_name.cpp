#include "frontend/a16_player_name.h"

#include <algorithm>

#include "frontend/a9_player_list.h"
#include "shell/player_list.h"
#include "shell/scene_nodes.h"
#include "shell/window_table.h"
#include "z_input.h"
#include "z_sound.h"

namespace frontend {
namespace A16_PLAYER_NAME {

namespace {

using shell::kPlayerSlots;
using shell::playerList;

constexpr char16_t kEnterKey = 13;
constexpr char16_t kEscapeKey = 27;

struct NameWindow {
    int mode = kAdd;
    int target = -1;
    std::string name;
    std::string initialText;
    bool keyTyped = false;
    bool added = false;
    std::shared_ptr<zest::Gui::Edit> box;
};

WindowModule g_window(shell::WindowId::A16_PLAYER_NAME, DialogForm::Small);
NameWindow g_name;

std::string defaultName() { return frontText("a16_player_add", "player_default"); }

int firstFreeSlot() {
    for (int k = 0; k < kPlayerSlots; ++k)
        if (!playerList.is_live[k]) return k;
    return -1;
}

// Refused: empty, spaces only, or the name of another live player (byte for
// byte). The target slot is not compared with itself, so a player keeps its
// own name on a rename.
bool acceptable(const std::string& candidate) {
    if (candidate.find_first_not_of(' ') == std::string::npos) return false;
    for (int k = 0; k < kPlayerSlots; ++k)
        if (k != g_name.target && playerList.is_live[k] && playerList.name[k] == candidate)
            return false;
    return true;
}

void bindButtons() {
    g_window.menu = createWindowMenu(g_name.mode == kAdd ? "a16_player_add" : "a16_player_rename");
    if (!g_window.menu) return;
    bindMenuButton(g_window, "a16_ok", onOk);
    bindMenuButton(g_window, "a16_cancel", onCancel);
    g_name.box = getMenuItem<zest::Gui::Edit>(g_window.menu, "a16_name");
    if (g_name.box) {
        g_name.box->setEnterCallback([](zest::Gui::Edit*, const std::string&) { onEnter(); });
        g_name.box->setValidator([](zest::Gui::Edit* box, const std::string&, char) {
            return onKey(box->takingCharacter());
        });
    }
    g_window.window->addChild(g_window.menu, false);
}

void createNodes() {
    g_window.window =
        shell::createSceneNode(g_name.mode == kAdd ? "a16_add_win" : "a16_rename_win");
    g_window.shadow = shell::createSceneNode("windows_shadow");
    g_name.box.reset();
    bindButtons();
}

void onClosed() {
    restoreModal(g_window);
    A9_PLAYER_LIST::setBusy(false);
    // The new player is read back and the list closes with it.
    if (g_name.added) A9_PLAYER_LIST::onOk();
    shell::closeWindow(g_window.id);
}

}  // namespace

bool open(int mode) {
    shell::registerWindowHandlers(g_window.id, update, frame, render);
    shell::openWindow(g_window.id);
    g_name.keyTyped = false;
    g_name.added = false;
    g_name.mode = mode == kRename ? kRename : kAdd;
    g_name.target = g_name.mode == kAdd ? firstFreeSlot() : playerList.active_num;
    if (g_name.target < 0 || g_name.target >= kPlayerSlots) {
        // Every slot taken (or no player to rename): nothing to ask.
        shell::closeWindow(g_window.id);
        return false;
    }
    g_name.name = g_name.mode == kAdd ? defaultName() : playerList.name[g_name.target];
    g_name.initialText = g_name.name;
    createNodes();
    markOpened(g_window);
    A9_PLAYER_LIST::setBusy(true);
    if (g_name.box) g_name.box->setText(g_name.name);
    return true;
}

bool update() {
    updateDialog(g_window, onCancel);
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

void close(bool cancel) {
    if (g_window.closing) return;
    frontend::beginClose(g_window);
    g_name.name = g_name.box ? g_name.box->getText() : g_name.initialText;
    // Judged as the list will store it.
    const std::string candidate = shell::fitPlayerName(g_name.name);
    const bool accepted = !cancel && acceptable(candidate);
    if (accepted && g_name.mode == kAdd)
        g_name.added = shell::addPlayer(g_name.target, candidate);
    else if (accepted)
        playerList.name[g_name.target] = candidate;
    if (!accepted) g_name.name = g_name.initialText;
    A9_PLAYER_LIST::fillSlots();
}

void onOk() { close(false); }
void onCancel() { close(true); }

void onEnter() {
    zest::playSound("menu_up", kDefaultFade);
    close(false);
}

bool onKey(char16_t c) {
    // The whole code of the key, not the byte the box passes on: a letter
    // whose low byte happens to be 13 is no Enter. Escape closes the window
    // and types nothing.
    if (!g_name.keyTyped && c != kEnterKey && c != kEscapeKey) {
        g_name.keyTyped = true;
        if (g_name.box && g_name.box->getText() == defaultName()) g_name.box->setText("");
    }
    return true;
}

const WindowModule& window() { return g_window; }
int mode() { return g_name.mode; }
int target() { return g_name.target; }
bool added() { return g_name.added; }
std::shared_ptr<zest::Gui::Edit> nameBox() { return g_name.box; }

}  // namespace A16_PLAYER_NAME
}  // namespace frontend
