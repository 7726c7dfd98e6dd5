#include "frontend/a11_confirm.h"

#include <boost/format.hpp>

#include "city/city_scene.h"
#include "frontend/a15_continue.h"
#include "frontend/a20_difficulty.h"
#include "shell/scene_nodes.h"
#include "shell/standins_city_windows.h"
#include "shell/typed_lookups.h"
#include "shell/window_table.h"
#include "z_scene.h"

namespace frontend {
namespace A11_CONFIRM {

namespace {

WindowModule g_window(shell::WindowId::A11_CONFIRM, DialogForm::Normal);
ConfirmKind g_kind = ConfirmKind::RestartNeeded;
int g_argument = 0;
bool g_confirmed = false;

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
    switch (g_kind) {
        case ConfirmKind::RestartNeeded:
            shell::A5_OPTIONS::busy = held;
            break;
        case ConfirmKind::NewGame:
            A15_CONTINUE::setBusy(held);
            break;
        case ConfirmKind::CastleAtMax:
            shell::A26_CASTLE::busy = held;
            break;
        default:
            if (overWall(g_kind)) shell::wallMessageOpen = held;
            break;
    }
}

void bindButtons(const KindLayout& layout) {
    g_window.menu = createWindowMenu(layout.menu);
    // Without its menu the dialog still closes by Escape.
    if (!g_window.menu) return;
    if (layout.ok) bindMenuButton(g_window, layout.ok, onButton);
    if (layout.yes) bindMenuButton(g_window, layout.yes, onYes);
    if (layout.no) bindMenuButton(g_window, layout.no, onNo);
    g_window.window->addChild(g_window.menu, false);
}

void createNodes() {
    const KindLayout layout = layoutOf(g_kind);
    g_window.window = shell::createSceneNode(layout.window);
    if (g_kind == ConfirmKind::WallpaperUnavailable)
        g_window.window->addChild(
            shell::getTextNode(
                (boost::format("nt_a11_wallpaper_unavailable_%1%") % g_argument).str()),
            false);
    holdOpener(true);
    g_window.shadow = shell::createSceneNode("windows_shadow");
    bindButtons(layout);
}

}  // namespace

bool open(ConfirmKind kind, int argument) {
    g_kind = kind;
    g_argument = argument;
    g_confirmed = false;
    if (kind == ConfirmKind::BuyBuilding) {
        shell::A3_MAP::hidePanels();
        city::M_MAP::disableInput();
        shell::A3_MAP::buyBuilding(argument);
        return true;
    }
    shell::registerWindowHandlers(g_window.id, update, frame, render);
    shell::openWindow(g_window.id);
    g_window.form = smallForm(kind) ? DialogForm::Small : DialogForm::Normal;
    createNodes();
    markOpened(g_window);
    return true;
}

bool update() {
    updateDialog(g_window, beginClose);
    return true;
}

bool frame() {
    if (closeEnded(g_window)) onClosed();
    return true;
}

bool render() {
    // The small kinds darken what is below even over another dialog.
    if ((smallForm(g_kind) || !g_window.savedModal) && g_window.shadow)
        zest::drawNode(g_window.shadow);
    if (g_window.window) zest::drawNode(g_window.window);
    return true;
}

void beginClose() { frontend::beginClose(g_window); }

void onClosed() {
    restoreModal(g_window);
    shell::closeWindow(g_window.id);
    holdOpener(false);
    if (g_kind == ConfirmKind::WallpaperConfirm && g_confirmed) shell::setWallpaper();
    if (g_kind == ConfirmKind::NewGame && g_confirmed) city::M_MAP::resetForProfile();
}

void onButton() { beginClose(); }

void onYes() {
    g_confirmed = true;
    if (g_kind == ConfirmKind::NewGame)
        A20_DIFFICULTY::open();
    else
        beginClose();
}

void onNo() {
    g_confirmed = false;
    beginClose();
}

void setBusy(bool busy) { g_window.busy = busy; }

const WindowModule& window() { return g_window; }
ConfirmKind kind() { return g_kind; }
bool confirmed() { return g_confirmed; }

}  // namespace A11_CONFIRM
}  // namespace frontend
