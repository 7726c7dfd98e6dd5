#include "frontend/a11_confirm.h"

#include <boost/format.hpp>
#include <cstdlib>

#include "city/city_scene.h"
#include "city_windows/a3_map.h"
#include "frontend/a15_continue.h"
#include "frontend/a20_difficulty.h"
#include "shell/module_state.h"
#include "shell/scene_nodes.h"
#include "shell/typed_lookups.h"
#include "shell/window_table.h"
#include "wall/a42_wall_message.h"
#include "z_scene.h"

namespace frontend {
namespace A11_CONFIRM {

namespace {

// What the question keeps while it is open; the game's reset makes it afresh.
void frame();
bool underTheDifficulty();
shell::Dialog confirmDialog() {
    shell::Dialog d(shell::WindowId::A11_CONFIRM);
    d.steps.frame = frame;
    d.steps.hidden = underTheDifficulty;
    return d;
}
struct WindowState {
    shell::Dialog dialog = confirmDialog();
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

// The opener, whose input stops while the dialog stands over it.
shell::WindowId openerOf(ConfirmKind kind) {
    using W = shell::WindowId;
    switch (kind) {
        case ConfirmKind::RestartNeeded:
            return W::A5_OPTIONS;
        case ConfirmKind::NewGame:
            return W::A15_CONTINUE;
        case ConfirmKind::CastleAtMax:
            return W::A26_CASTLE;
        default:
            return overWall(kind) ? W::A21_WALL : W::NONE;
    }
}

// The kind's follow-up once the dialog has gone.
void afterClose() {
    if (g_state->kind == ConfirmKind::WallpaperConfirm && g_state->confirmed)
        wall::setWallpaperAndReport();
    if (g_state->kind == ConfirmKind::NewGame && g_state->confirmed) city::M_MAP::resetForProfile();
}

// The new game's question stays open under the difficulty, which is
// lower and wider: its edges would show above and below it.
bool underTheDifficulty() {
    return g_state->kind == ConfirmKind::NewGame &&
           shell::isWindowOpen(shell::WindowId::A20_DIFFICULTY);
}

// The follow-up comes once window 11 has left the table, so that it may
// open the dialog again (the wallpaper's report).
void frame() {
    if (shell::stepDialog(g_state->dialog)) afterClose();
}

void bindButtons(const KindLayout& layout) {
    g_state->dialog.menu = shell::createDialogMenu(layout.menu);
    // Without its menu the dialog still closes by Escape.
    if (!g_state->dialog.menu) return;
    if (layout.ok) shell::bindMenuButton(g_state->dialog, layout.ok, onButton);
    if (layout.yes) shell::bindMenuButton(g_state->dialog, layout.yes, onYes);
    if (layout.no) shell::bindMenuButton(g_state->dialog, layout.no, onNo);
    g_state->dialog.window->addChild(g_state->dialog.menu, false);
}

// A folder's path has no spaces to wrap at: a long one is drawn smaller so
// that it stays on the dialog's plate.
constexpr float kKeptPictureWidth = 500.f;

void fitWidth(zest::TextNode& text, float width) {
    if (text.getWidth() <= width) return;
    zest::NodeData d = text.getLocal();
    d.hscale = d.vscale = width / text.getWidth();
    text.setNodeData(d);
}

// Where the wallpaper's picture was kept, as the player finds it: the home
// folder as "~".
std::string keptPictureText() {
    std::string path = wall::wallpaperBitmapPath();
    const char* home = std::getenv("HOME");
    const std::string prefix = home && *home ? std::string(home) + "/" : std::string();
    if (!prefix.empty() && path.compare(0, prefix.size(), prefix) == 0)
        path = "~/" + path.substr(prefix.size());
    return path;
}

void createNodes() {
    const KindLayout layout = layoutOf(g_state->kind);
    g_state->dialog.window = shell::createSceneNode(layout.window);
    if (g_state->kind == ConfirmKind::WallpaperUnavailable) {
        g_state->dialog.window->addChild(
            shell::getTextNode(
                (boost::format("nt_a11_wallpaper_unavailable_%1%") % g_state->argument).str()),
            false);
        if (g_state->argument == kWallpaperPictureKept) {
            if (zest::TextNodePtr where = shell::getTextNode("nt_a11_wallpaper_kept_as")) {
                where->setText(keptPictureText());
                fitWidth(*where, kKeptPictureWidth);
                g_state->dialog.window->addChild(where, false);
            }
        }
    }
    g_state->dialog.shadow = shell::createSceneNode("windows_shadow");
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
    shell::openDialog(g_state->dialog);
    g_state->dialog.form = smallForm(kind) ? shell::DialogForm::Small : shell::DialogForm::Normal;
    g_state->dialog.covers = openerOf(kind);
    createNodes();
    shell::markOpened(g_state->dialog);
    return true;
}

void beginClose() { shell::beginClose(g_state->dialog); }

void onClosed() {
    shell::closeNow(g_state->dialog);
    afterClose();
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

const shell::Dialog& dialog() { return g_state->dialog; }
ConfirmKind kind() { return g_state->kind; }
bool confirmed() { return g_state->confirmed; }

}  // namespace A11_CONFIRM
}  // namespace frontend
