/*
 * Runs one dialog window that serves three yes/no questions and one ok report, told apart by the
 * kind stored in a single shared state record. A caller's open() stores the kind and clears the
 * answer, then the node builder picks the window picture and buttons from it. Answers to the
 * abandon questions act at once in onYes(), while a wallpaper answer only leaves a flag that
 * frame() reads after the close. The wallpaper half converts the selected hero's picture, hands it
 * to the desktop and may open this same window again with the result.
 */
#include "wall/a42_wall_message.h"

#include <boost/format.hpp>

#include "shell/gameplay_log.h"
#include "shell/module_state.h"
#include "shell/typed_lookups.h"
#include "shell/window_table.h"
#include "wall/game_ispy.h"
#include "wall/game_puzzle.h"
#include "wall/tube_hero.h"
#include "wall/tube_ispy.h"
#include "wall/tube_puzzle.h"
#include "wall/wall_hooks.h"
#include "z_log.h"
#include "z_lua.h"
#include "z_userdir.h"
#include "z_wallpaper.h"

namespace wall {
namespace A42_WALL_MESSAGE {

namespace {

void input();
void escape();
void frame();
// A small dialog's close with the normal dialog's sounds; it holds the wall.
shell::Dialog messageDialog() {
    shell::Dialog d(shell::WindowId::A42_WALL_MESSAGE);
    d.closeFx = "win_dis_angle";
    d.covers = shell::WindowId::A21_WALL;
    d.steps.input = input;
    d.steps.escape = escape;
    d.steps.frame = frame;
    return d;
}
struct WindowState {
    shell::Dialog dialog = messageDialog();
    int kind = WallMessageAbortPuzzle;
    bool yes = false;
    zest::Gui::ButtonPtr yesButton, noButton, okButton;
};
// One record serves each kind in turn, so an answer stays readable after the close until the next
// open() clears it.
shell::ModuleState<WindowState> g_state;

const char* windowNodeOf(int kind) {
    switch (kind) {
        case WallMessageAbortPuzzle:
            return "a42_win_puzzle";
        case WallMessageAbortHiddenObjects:
            return "a42_win_ispy";
        case WallMessageSetWallpaper:
            return "a42_win_set_start";
        // The default covers the report, WallMessageWallpaperSet, and also catches a kind outside
        // the enum.
        default:
            return "a42_win_set_finish";
    }
}

zest::Gui::ButtonPtr addButton(const char* name, void (*click)()) {
    return shell::addDialogButton(g_state->dialog, name, click);
}

void createNodes() {
    WindowState& s = *g_state;
    shell::createDialogNodes(s.dialog, windowNodeOf(s.kind));
    // Buttons of an earlier kind are dropped first, because input() goes by which of the three
    // pointers are set.
    s.yesButton = s.noButton = s.okButton = nullptr;
    if (s.kind == WallMessageWallpaperSet) {
        // The ok button shares the No handler: the report has nothing to carry out, and a cleared
        // answer keeps frame() from acting on it.
        s.okButton = addButton("a42_ok", onNo);
    } else {
        s.yesButton = addButton("a42_yes", onYes);
        s.noButton = addButton("a42_no", onNo);
    }
}

void input() {
    // The closing flag is tested anew for each button, so once one button's handling has set it,
    // the remaining buttons get no input in that frame.
    for (const zest::Gui::ButtonPtr& b : {g_state->yesButton, g_state->noButton, g_state->okButton})
        if (b && !g_state->dialog.closing) b->processInput();
}

void escape() { onNo(); }

// The follow-up runs after window 42 has left the table, so that the report
// can open it again.
void frame() {
    if (!shell::stepDialog(g_state->dialog)) return;
    // Both tests matter: the abandon kinds also leave yes set, but their work was done in onYes().
    // A successful report calls open(), which clears yes and changes the kind.
    if (g_state->yes && g_state->kind == WallMessageSetWallpaper) setWallpaperAndReport();
}

}  // namespace

bool open(int kind) {
    WindowState& s = *g_state;
    // The kind must be stored before openDialog, since createNodes takes the window picture and
    // the buttons from it.
    s.kind = kind;
    s.yes = false;
    return shell::openDialog(s.dialog, createNodes);
}

void onYes() {
    WindowState& s = *g_state;
    s.yes = true;
    // The wallpaper kind matches neither branch: it only records the yes and starts the close, and
    // frame() does the rest.
    if (s.kind == WallMessageAbortPuzzle) {
        W_TUBE_PUZZLE::hide();
        W_TUBE_HERO::show();
        W_GAME_PUZZLE::abort();
    } else if (s.kind == WallMessageAbortHiddenObjects) {
        W_TUBE_ISPY::hide();
        W_TUBE_HERO::show();
        W_GAME_ISPY::abort();
    }
    beginClose();
}

void onNo() {
    g_state->yes = false;
    beginClose();
}

void beginClose() { shell::beginClose(g_state->dialog); }

const shell::Dialog& dialog() { return g_state->dialog; }
int kind() { return g_state->kind; }
bool answeredYes() { return g_state->yes; }

}  // namespace A42_WALL_MESSAGE

std::string wallpaperBitmapPath() {
    const std::string folder = zest::userFolder();
    return folder.empty() ? std::string() : (boost::format("%1%/%2%.bmp") % folder % "tavo").str();
}

zest::WallpaperOutcome setWallpaper() {
    const std::string hero = slotHeroName(W_TUBE_HERO::state().selected);
    const int mode = WallpaperMode();
    // A picture missing from the content is a failure to report, not an
    // error of the binding.
    const zest::Lua::StackValue entry =
        zest::Lua::descriptorEntry("TEXTURES", "wallpaper_preview_" + hero);
    const std::string source = entry.isTable() ? entry["file"].toString() : std::string();
    const std::string target = wallpaperBitmapPath();
    // Failed stands unless the last branch is reached, so an empty source, an empty target, a
    // failed conversion and a mode out of range all end the same way.
    zest::WallpaperOutcome outcome = zest::WallpaperOutcome::Failed;
    if (source.empty())
        ZLOGF(zest::kLogError,
              boost::format("TEXTURES[wallpaper_preview_%1%] names no picture file") % hero);
    else if (!target.empty() && zest::convertImageToBmp(source, target) &&
             mode >= WallpaperStretched && mode <= WallpaperTiled)
        outcome = zest::setDesktopWallpaper(target, mode);
    // PictureKept counts as not set in the log line, though the caller still tells it apart from
    // Failed through the returned outcome.
    const bool set = outcome == zest::WallpaperOutcome::Set;
    shell::writeGameplayLog(
        (boost::format("========== wallpaper %1% - %2% (mode = %3%) ==========") %
         (set ? "set" : "NOT set") % hero % mode)
            .str());
    return outcome;
}

void setWallpaperAndReport() {
    const zest::WallpaperOutcome outcome = setWallpaper();
    if (outcome == zest::WallpaperOutcome::Set)
        A42_WALL_MESSAGE::open(WallMessageWallpaperSet);
    else
        reportWallpaperUnavailable(outcome == zest::WallpaperOutcome::PictureKept);
}

}  // namespace wall
