#include "frontend/a16_player_name.h"

#include <algorithm>

#include "frontend/a9_player_list.h"
#include "shell/module_state.h"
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

// What the window keeps; the game's reset makes it afresh.
struct WindowState {
    WindowModule window{shell::WindowId::A16_PLAYER_NAME, DialogForm::Small};
    NameWindow name;
};
shell::ModuleState<WindowState> g_state;

std::string defaultName() { return frontText("a16_player_add", "player_default"); }

int firstFreeSlot() {
    for (int k = 0; k < kPlayerSlots; ++k)
        if (!playerList().is_live[k]) return k;
    return -1;
}

// Refused: empty, spaces only, or the name of another live player (byte for
// byte). The target slot is not compared with itself, so a player keeps its
// own name on a rename.
bool acceptable(const std::string& candidate) {
    if (candidate.find_first_not_of(' ') == std::string::npos) return false;
    for (int k = 0; k < kPlayerSlots; ++k)
        if (k != g_state->name.target && playerList().is_live[k] &&
            playerList().name[k] == candidate)
            return false;
    return true;
}

void bindButtons() {
    g_state->window.menu =
        createWindowMenu(g_state->name.mode == kAdd ? "a16_player_add" : "a16_player_rename");
    if (!g_state->window.menu) return;
    bindMenuButton(g_state->window, "a16_ok", onOk);
    bindMenuButton(g_state->window, "a16_cancel", onCancel);
    g_state->name.box = getMenuItem<zest::Gui::Edit>(g_state->window.menu, "a16_name");
    if (g_state->name.box) {
        g_state->name.box->setEnterCallback(
            [](zest::Gui::Edit*, const std::string&) { onEnter(); });
        g_state->name.box->setValidator([](zest::Gui::Edit* box, const std::string&, char) {
            return onKey(box->takingCharacter());
        });
    }
    g_state->window.window->addChild(g_state->window.menu, false);
}

void createNodes() {
    g_state->window.window =
        shell::createSceneNode(g_state->name.mode == kAdd ? "a16_add_win" : "a16_rename_win");
    g_state->window.shadow = shell::createSceneNode("windows_shadow");
    g_state->name.box.reset();
    bindButtons();
}

void onClosed() {
    restoreModal(g_state->window);
    A9_PLAYER_LIST::setBusy(false);
    // The new player is read back and the list closes with it.
    if (g_state->name.added) A9_PLAYER_LIST::onOk();
    shell::closeWindow(g_state->window.id);
}

}  // namespace

bool open(int mode) {
    shell::registerWindowHandlers(g_state->window.id, update, frame, render);
    shell::openWindow(g_state->window.id);
    g_state->name.keyTyped = false;
    g_state->name.added = false;
    g_state->name.mode = mode == kRename ? kRename : kAdd;
    g_state->name.target = g_state->name.mode == kAdd ? firstFreeSlot() : playerList().active_num;
    if (g_state->name.target < 0 || g_state->name.target >= kPlayerSlots) {
        // Every slot taken (or no player to rename): nothing to ask.
        shell::closeWindow(g_state->window.id);
        return false;
    }
    g_state->name.name =
        g_state->name.mode == kAdd ? defaultName() : playerList().name[g_state->name.target];
    g_state->name.initialText = g_state->name.name;
    createNodes();
    markOpened(g_state->window);
    A9_PLAYER_LIST::setBusy(true);
    if (g_state->name.box) g_state->name.box->setText(g_state->name.name);
    return true;
}

bool update() {
    updateDialog(g_state->window, onCancel);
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

void close(bool cancel) {
    if (g_state->window.closing) return;
    frontend::beginClose(g_state->window);
    g_state->name.name =
        g_state->name.box ? g_state->name.box->getText() : g_state->name.initialText;
    // Judged as the list will store it.
    const std::string candidate = shell::fitPlayerName(g_state->name.name);
    const bool accepted = !cancel && acceptable(candidate);
    if (accepted && g_state->name.mode == kAdd)
        g_state->name.added = shell::addPlayer(g_state->name.target, candidate);
    else if (accepted)
        playerList().name[g_state->name.target] = candidate;
    if (!accepted) g_state->name.name = g_state->name.initialText;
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
    if (!g_state->name.keyTyped && c != kEnterKey && c != kEscapeKey) {
        g_state->name.keyTyped = true;
        if (g_state->name.box && g_state->name.box->getText() == defaultName())
            g_state->name.box->setText("");
    }
    return true;
}

const WindowModule& window() { return g_state->window; }
int mode() { return g_state->name.mode; }
int target() { return g_state->name.target; }
bool added() { return g_state->name.added; }
std::shared_ptr<zest::Gui::Edit> nameBox() { return g_state->name.box; }

}  // namespace A16_PLAYER_NAME
}  // namespace frontend
