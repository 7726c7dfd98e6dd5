#include "frontend/a9_player_list.h"

#include <boost/format.hpp>

#include "city/city_scene.h"
#include "frontend/a16_player_name.h"
#include "frontend/a17_player_delete.h"
#include "frontend/a2_main_menu.h"
#include "shell/gameplay_log.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/player_list.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"
#include "shell/typed_lookups.h"
#include "shell/window_table.h"
#include "z_cursor.h"
#include "z_sound.h"

namespace frontend {
namespace A9_PLAYER_LIST {

namespace {

using shell::kPlayerSlots;
using shell::playerList;

// Where the light waits while no slot is selected.
constexpr float kOffScreen = -5000;

struct List {
    zest::Gui::ButtonPtr slots[kPlayerSlots];
    zest::NodePtr light;
    bool fromPlay = false;
    // The profile file and the uin of the player active when the list
    // opened; -1 for none.
    int previousFile = -1;
    int previousUin = -1;
    // The city behind takes no clicks under the list; it gets back what it
    // had.
    bool cityInputWas = false;
};

// What the window keeps; the game's reset makes it afresh.
void slotInput();
void onClosed();
shell::Dialog listDialog() {
    shell::Dialog d(shell::WindowId::A9_PLAYER_LIST);
    d.covers = shell::WindowId::A2_MAIN_MENU;
    d.steps.escape = onCancel;
    d.steps.input = slotInput;
    d.steps.closed = onClosed;
    return d;
}
struct WindowState {
    shell::Dialog dialog = listDialog();
    List list;
};
shell::ModuleState<WindowState> g_state;

bool hasSelection() {
    return playerList().active_num >= 0 && playerList().active_num < kPlayerSlots;
}

bool anySlotFree() {
    for (bool live : playerList().is_live)
        if (!live) return true;
    return false;
}

// A player must exist before the list can be left.
void askForFirstPlayer() {
    g_state->list.previousUin = -1;
    A16_PLAYER_NAME::open(A16_PLAYER_NAME::kAdd);
}

void bindButtons() {
    g_state->dialog.menu = shell::createDialogMenu("a9_player");
    if (g_state->dialog.menu) {
        shell::bindMenuButton(g_state->dialog, "a9_ok", onOk);
        shell::bindMenuButton(g_state->dialog, "a9_cancel", onCancel);
        shell::bindMenuButton(g_state->dialog, "a9_add", onAdd);
        shell::bindMenuButton(g_state->dialog, "a9_rename", onRename);
        shell::bindMenuButton(g_state->dialog, "a9_delete", onDelete);
        g_state->dialog.window->addChild(g_state->dialog.menu, false);
    }
    for (int k = 0; k < kPlayerSlots; ++k) {
        // A missing slot button has been logged by the lookup; that slot
        // takes no clicks.
        g_state->list.slots[k] = shell::getButton((boost::format("a9_slot_%1%") % (k + 1)).str());
        if (!g_state->list.slots[k]) continue;
        g_state->list.slots[k]->setClickCallback([k](zest::Gui::Button*) { onSlot(k); });
        g_state->dialog.window->addChild(g_state->list.slots[k], false);
    }
}

void createNodes() {
    g_state->dialog.window = shell::createSceneNode("a9_win");
    g_state->dialog.shadow = shell::createSceneNode("windows_shadow");
    bindButtons();
    g_state->list.light = shell::createSceneNode("a9_light");
    fillSlots();
    // Last, so that it draws over the slot buttons.
    g_state->dialog.window->addChild(g_state->list.light, false);
}

// The selected player's game, once the list is left. The file is read only
// when another player's game is in memory: a player's own game is never
// replaced by their file, which is older whenever a save has failed. The
// leaving player's game was saved when the list opened; if that failed, it
// waits to be written at the next save that gets through, and is what
// choosing that player again brings back (`readPlayerFile`).
void loadSelectedPlayer() {
    if (!shell::activeProfileLoaded()) shell::readProfile();
}

// The options the loaded profile brought with it.
void applyPlayerOptions() {
    zest::useSystemCursor(shell::gameOptions().isCursorSystem, true);
    zest::setCursor("cursor_menu");
    zest::setSoundGroupVolume(0, shell::gameOptions().soundVolume);
    zest::setSoundGroupVolume(1, shell::gameOptions().musicVolume);
}

void onClosed() {
    if (g_state->list.cityInputWas) city::M_MAP::enableInput();
    A2_MAIN_MENU::updatePlayerText();
    if (g_state->list.fromPlay) A2_MAIN_MENU::startPlay(PlayStep::Route);
    shell::writePlayerList();
    if (g_state->list.previousUin != shell::playerProfile().uin) {
        const std::string name = hasSelection() ? playerList().name[playerList().active_num] : "";
        // Two line breaks before the line and two after it; the log adds the last.
        shell::writeGameplayLog(
            (boost::format("\n\n********** CHANGE PLAYER - %1% **********\n") % name).str());
        applyPlayerOptions();
        city::M_MAP::resetForProfile();
    }
    const bool menuOpen = shell::isWindowOpen(shell::WindowId::A2_MAIN_MENU);
    if (menuOpen && !g_state->list.fromPlay) A2_MAIN_MENU::showPanels();
    if (menuOpen) {
        const zest::NodePtr holder = A2_MAIN_MENU::highlightHolder();
        if (holder && holder->getChildCount() > 0)
            holder->getChild(0)->setVisible(!shell::playerProfile().is_play);
    }
}

// Empty slots and the selected one take no clicks; a button that opened a
// window over the list leaves the slots for later.
void slotInput() {
    for (int k = 0; k < kPlayerSlots; ++k) {
        if (!shell::takesInput(g_state->dialog)) break;
        if (g_state->list.slots[k] && playerList().is_live[k] && k != playerList().active_num)
            g_state->list.slots[k]->processInput();
    }
}

}  // namespace

bool open(PlayerListOpening opening) {
    shell::openDialog(g_state->dialog);
    createNodes();
    // Nothing the list may change is lost from the player of before: their
    // game is saved, or waits to be (a failed save is told as everywhere).
    shell::writeProfile();
    shell::markOpened(g_state->dialog);
    g_state->list.fromPlay = opening == PlayerListOpening::FromPlay;
    g_state->list.previousFile = -1;
    g_state->list.previousUin = shell::playerProfile().uin;
    if (!hasSelection())
        askForFirstPlayer();
    else
        g_state->list.previousFile = playerList().slot[playerList().active_num];
    g_state->list.cityInputWas = city::M_MAP::state().inputEnabled;
    city::M_MAP::disableInput();
    return true;
}

void fillSlots() {
    if (g_state->list.light) {
        if (hasSelection() && g_state->list.slots[playerList().active_num]) {
            const zest::NodeData& at = g_state->list.slots[playerList().active_num]->getLocal();
            g_state->list.light->setPosition(at.x, at.y, false);
        } else {
            g_state->list.light->setPosition(kOffScreen, kOffScreen, false);
        }
    }
    for (int k = 0; k < kPlayerSlots; ++k)
        if (g_state->list.slots[k])
            g_state->list.slots[k]->setText(playerList().is_live[k] ? playerList().name[k] : "");
}

void onSlot(int k) {
    if (k < 0 || k >= kPlayerSlots) return;
    playerList().active_num = k;
    fillSlots();
}

void onAdd() {
    if (anySlotFree()) A16_PLAYER_NAME::open(A16_PLAYER_NAME::kAdd);
}

void onRename() {
    if (hasSelection()) A16_PLAYER_NAME::open(A16_PLAYER_NAME::kRename);
}

void onDelete() {
    if (hasSelection()) A17_PLAYER_DELETE::open();
}

void onOk() {
    if (!hasSelection()) {
        askForFirstPlayer();
        return;
    }
    loadSelectedPlayer();
    shell::beginClose(g_state->dialog);
}

void onCancel() {
    if (!hasSelection()) {
        askForFirstPlayer();
        return;
    }
    if (g_state->list.previousFile >= 0) {
        for (int k = 0; k < kPlayerSlots; ++k)
            if (playerList().is_live[k] && playerList().slot[k] == g_state->list.previousFile)
                playerList().active_num = k;
    }
    loadSelectedPlayer();
    shell::beginClose(g_state->dialog);
}

const shell::Dialog& dialog() { return g_state->dialog; }
zest::Gui::ButtonPtr slotButton(int k) {
    return k >= 0 && k < kPlayerSlots ? g_state->list.slots[k] : zest::Gui::ButtonPtr();
}
zest::NodePtr light() { return g_state->list.light; }
bool fromPlay() { return g_state->list.fromPlay; }

}  // namespace A9_PLAYER_LIST
}  // namespace frontend
