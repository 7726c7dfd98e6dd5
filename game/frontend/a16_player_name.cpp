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
void onClosed();
shell::Dialog nameDialog() {
    shell::Dialog d(shell::WindowId::A16_PLAYER_NAME, shell::DialogForm::Small);
    d.covers = shell::WindowId::A9_PLAYER_LIST;
    d.steps.escape = onCancel;
    d.steps.closed = onClosed;
    return d;
}
struct WindowState {
    shell::Dialog dialog = nameDialog();
    NameWindow name;
};
shell::ModuleState<WindowState> g_state;

int firstFreeSlot() {
    for (int k = 0; k < kPlayerSlots; ++k)
        if (!playerList().is_live[k]) return k;
    return -1;
}

// Refused: empty (spaces only were trimmed to nothing), or the name of
// another live player (byte for byte). The target slot is not compared with
// itself, so a player keeps its own name on a rename.
bool acceptable(const std::string& candidate) {
    if (candidate.empty()) return false;
    for (int k = 0; k < kPlayerSlots; ++k)
        if (k != g_state->name.target && playerList().is_live[k] &&
            playerList().name[k] == candidate)
            return false;
    return true;
}

void bindButtons() {
    g_state->dialog.menu = shell::createDialogMenu(
        g_state->name.mode == kAdd ? "a16_player_add" : "a16_player_rename");
    if (!g_state->dialog.menu) return;
    shell::bindMenuButton(g_state->dialog, "a16_ok", onOk);
    shell::bindMenuButton(g_state->dialog, "a16_cancel", onCancel);
    g_state->name.box = shell::getMenuItem<zest::Gui::Edit>(g_state->dialog.menu, "a16_name");
    if (g_state->name.box) {
        g_state->name.box->setEnterCallback(
            [](zest::Gui::Edit*, const std::string&) { onEnter(); });
        g_state->name.box->setValidator([](zest::Gui::Edit* box, const std::string&, char) {
            return onKey(box->takingCharacter());
        });
    }
    g_state->dialog.window->addChild(g_state->dialog.menu, false);
}

void createNodes() {
    g_state->dialog.window =
        shell::createSceneNode(g_state->name.mode == kAdd ? "a16_add_win" : "a16_rename_win");
    g_state->dialog.shadow = shell::createSceneNode("windows_shadow");
    g_state->name.box.reset();
    bindButtons();
}

// The new player is read back and the list closes with it.
void onClosed() {
    if (g_state->name.added) A9_PLAYER_LIST::onOk();
}

}  // namespace

bool open(Mode mode) {
    shell::openDialog(g_state->dialog);
    g_state->name.keyTyped = false;
    g_state->name.added = false;
    g_state->name.mode = mode == kRename ? kRename : kAdd;
    g_state->name.target = g_state->name.mode == kAdd ? firstFreeSlot() : playerList().active_num;
    if (g_state->name.target < 0 || g_state->name.target >= kPlayerSlots) {
        // Every slot taken (or no player to rename): nothing to ask.
        shell::closeWindow(g_state->dialog.id);
        return false;
    }
    g_state->name.name = g_state->name.mode == kAdd ? shell::defaultPlayerName()
                                                    : playerList().name[g_state->name.target];
    g_state->name.initialText = g_state->name.name;
    createNodes();
    shell::markOpened(g_state->dialog);
    if (g_state->name.box) g_state->name.box->setText(g_state->name.name);
    return true;
}

void close(bool cancel) {
    if (g_state->dialog.closing) return;
    shell::beginClose(g_state->dialog);
    g_state->name.name =
        g_state->name.box ? g_state->name.box->getText() : g_state->name.initialText;
    // Judged as the list will store it: a Space meant for the loading
    // screen's prompt that landed here is no part of the name.
    const std::string candidate = shell::cleanPlayerName(g_state->name.name);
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
    zest::playSound("menu_up", zest::kDefaultFade);
    close(false);
}

bool onKey(char16_t c) {
    // The whole code of the key, not the byte the box passes on: a letter
    // whose low byte happens to be 13 is no Enter. Escape closes the window
    // and types nothing.
    if (!g_state->name.keyTyped && c != kEnterKey && c != kEscapeKey) {
        g_state->name.keyTyped = true;
        if (g_state->name.box && g_state->name.box->getText() == shell::defaultPlayerName())
            g_state->name.box->setText("");
    }
    return true;
}

const shell::Dialog& dialog() { return g_state->dialog; }
int mode() { return g_state->name.mode; }
int target() { return g_state->name.target; }
bool added() { return g_state->name.added; }
std::shared_ptr<zest::Gui::Edit> nameBox() { return g_state->name.box; }

}  // namespace A16_PLAYER_NAME
}  // namespace frontend
