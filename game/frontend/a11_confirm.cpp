#include "frontend/a11_confirm.h"

#include <boost/format.hpp>

#include "city/city_scene.h"
#include "city_windows/standins_city_windows.h"
#include "frontend/a15_continue.h"
#include "frontend/a20_difficulty.h"
#include "frontend/standins_front.h"
#include "shell/module_state.h"
#include "shell/scene_nodes.h"
#include "shell/typed_lookups.h"
#include "shell/window_table.h"
#include "wall/standins_wall.h"
#include "z_scene.h"

namespace frontend {
namespace A11_CONFIRM {

namespace {

// What the question keeps while it is open; the game's reset makes it afresh.
struct WindowState {
    WindowModule window{shell::WindowId::A11_CONFIRM, DialogForm::Normal};
    ConfirmKind kind = ConfirmKind::RestartNeeded;
    int argument = 0;
    bool confirmed = false;
};
shell::ModuleState<WindowState> g_state;

// The window node, the menu and its buttons of each kind that has a
// dialog; a missing button name means the kind has no such answer.
struct KindLayout {
    const char* window;
    const char* menu;
    const char* ok;
    const char* yes;
    const char* no;
};

KindLayout layoutOf(ConfirmKind kind) {
    switch (kind) {
        case ConfirmKind::RestartNeeded:
            return {"a11_win_restart", "a11_restart", "a11_restart_ok", nullptr, nullptr};
        case ConfirmKind::WallpaperUnavailable:
            return {"a11_win_wallpaper_unavailable", "a11_wallpaper_unavailable", "a11_ok", nullptr,
                    nullptr};
        case ConfirmKind::WallpaperConfirm:
            return {"a11_win_wallpaper_confirm", "a11_wallpaper_confirm", nullptr, "a11_yes",
                    "a11_no"};
        case ConfirmKind::WallpaperSet:
            return {"a11_win_wallpaper_set", "a11_wallpaper_set", "a11_ok", nullptr, nullptr};
        case ConfirmKind::NewGame:
            return {"a11_win_continue_newgame", "a11_continue_newgame", nullptr, "a11_newgame_yes",
                    "a11_newgame_no"};
        case ConfirmKind::CastleAtMax:
            return {"a11_win_castle_max", "a11_castle_max", "a11_castlemax_ok", nullptr, nullptr};
        case ConfirmKind::BuyBuilding:
            break;
    }
    return {"", "", nullptr, nullptr, nullptr};
}

bool smallForm(ConfirmKind kind) {
    return kind == ConfirmKind::RestartNeeded || kind == ConfirmKind::NewGame;
}

bool overWall(ConfirmKind kind) {
    return kind == ConfirmKind::WallpaperUnavailable || kind == ConfirmKind::WallpaperConfirm ||
           kind == ConfirmKind::WallpaperSet;
}

// The opener's input stops while the dialog stands over it.
void holdOpener(bool held) {
    switch (g_state->kind) {
        case ConfirmKind::RestartNeeded:
            frontend::A5_OPTIONS::busy() = held;
            break;
        case ConfirmKind::NewGame:
            A15_CONTINUE::setBusy(held);
            break;
        case ConfirmKind::CastleAtMax:
            city_windows::A26_CASTLE::busy() = held;
            break;
        default:
            if (overWall(g_state->kind)) wall::wallMessageOpen() = held;
            break;
    }
}

void bindButtons(const KindLayout& layout) {
    g_state->window.menu = createWindowMenu(layout.menu);
    // Without its menu the dialog still closes by Escape.
    if (!g_state->window.menu) return;
    if (layout.ok) bindMenuButton(g_state->window, layout.ok, onButton);
    if (layout.yes) bindMenuButton(g_state->window, layout.yes, onYes);
    if (layout.no) bindMenuButton(g_state->window, layout.no, onNo);
    g_state->window.window->addChild(g_state->window.menu, false);
}

void createNodes() {
    const KindLayout layout = layoutOf(g_state->kind);
    g_state->window.window = shell::createSceneNode(layout.window);
    if (g_state->kind == ConfirmKind::WallpaperUnavailable)
        g_state->window.window->addChild(
            shell::getTextNode(
                (boost::format("nt_a11_wallpaper_unavailable_%1%") % g_state->argument).str()),
            false);
    holdOpener(true);
    g_state->window.shadow = shell::createSceneNode("windows_shadow");
    bindButtons(layout);
}

}  // namespace

bool open(ConfirmKind kind, int argument) {
    g_state->kind = kind;
    g_state->argument = argument;
    g_state->confirmed = false;
    if (kind == ConfirmKind::BuyBuilding) {
        city_windows::A3_MAP::hidePanels();
        city::M_MAP::disableInput();
        city_windows::A3_MAP::buyBuilding(argument);
        return true;
    }
    shell::registerWindowHandlers(g_state->window.id, update, frame, render);
    shell::openWindow(g_state->window.id);
    g_state->window.form = smallForm(kind) ? DialogForm::Small : DialogForm::Normal;
    createNodes();
    markOpened(g_state->window);
    return true;
}

bool update() {
    updateDialog(g_state->window, beginClose);
    return true;
}

bool frame() {
    if (closeEnded(g_state->window)) onClosed();
    return true;
}

bool render() {
    // The small kinds darken what is below even over another dialog.
    if ((smallForm(g_state->kind) || !g_state->window.savedModal) && g_state->window.shadow)
        zest::drawNode(g_state->window.shadow);
    if (g_state->window.window) zest::drawNode(g_state->window.window);
    return true;
}

void beginClose() { frontend::beginClose(g_state->window); }

void onClosed() {
    restoreModal(g_state->window);
    shell::closeWindow(g_state->window.id);
    holdOpener(false);
    if (g_state->kind == ConfirmKind::WallpaperConfirm && g_state->confirmed) wall::setWallpaper();
    if (g_state->kind == ConfirmKind::NewGame && g_state->confirmed) city::M_MAP::resetForProfile();
}

void onButton() { beginClose(); }

void onYes() {
    g_state->confirmed = true;
    if (g_state->kind == ConfirmKind::NewGame)
        A20_DIFFICULTY::open();
    else
        beginClose();
}

void onNo() {
    g_state->confirmed = false;
    beginClose();
}

void setBusy(bool busy) { g_state->window.busy = busy; }

const WindowModule& window() { return g_state->window; }
ConfirmKind kind() { return g_state->kind; }
bool confirmed() { return g_state->confirmed; }

}  // namespace A11_CONFIRM
}  // namespace frontend
