/*
 * Shows the volumes, cursor, screen and tips settings as sliders and lists, and writes a change
 * straight into the running game's data. Opening builds the nodes and the menu, then sets the
 * controls from the values in force; from then on the callbacks carry changes the other way, into
 * the game options, the engine's settings or the player's profile. Nothing is held back until the
 * close, so leaving has nothing to commit and no way to undo. The in-level menu is marked covered
 * while the window is up, and the release step lifts that mark.
 */
#include "frontend/a5_options.h"

#include <boost/format.hpp>

#include "frontend/a11_confirm.h"
#include "frontend/a12_credits.h"
#include "frontend/a2_main_menu.h"
#include "shell/gameplay_log.h"
#include "shell/module_state.h"
#include "shell/player_list.h"
#include "shell/player_profile.h"
#include "shell/window_table.h"
#include "z_config.h"
#include "z_core.h"
#include "z_cursor.h"
#include "z_sound.h"

namespace frontend {
namespace A5_OPTIONS {

namespace {

// The player list sets the same two groups by plain number when it applies a player's options, so
// a change here must be made there too.
const int kSoundGroup = 0;
const int kMusicGroup = 1;

void release();
void closed();
// It holds the main menu's input through the record and the in-level
// menu's by hand: it may stand over either.
shell::Dialog optionsDialog() {
    shell::Dialog d(shell::WindowId::A5_OPTIONS);
    d.covers = shell::WindowId::A2_MAIN_MENU;
    d.steps.escape = apply;
    d.steps.release = release;
    d.steps.closed = closed;
    return d;
}
struct WindowState {
    shell::Dialog dialog = optionsDialog();
};
shell::ModuleState<WindowState> g_state;

// Undoes the mark that open() sets; without it the in-level menu would stay covered after the
// options are gone.
void release() { shell::setCovered(shell::WindowId::A4_INGAME, false); }

// The main menu's panels come back only when the options stood over it.
void closed() {
    if (shell::isWindowOpen(shell::WindowId::A2_MAIN_MENU)) A2_MAIN_MENU::showPanels();
}

// Setting each control to the value in force runs its callback once, which
// changes nothing but the cursor, applied again.
void bindControls() {
    const shell::MenuPtr& menu = g_state->dialog.menu;
    const shell::GameOptions& o = shell::gameOptions();
    if (auto s = slider("a5_music")) {
        s->setChangeCallback([](zest::Gui::Slider*, int v) { onMusicVolume(v); });
        s->setValue(o.musicVolume);
    }
    if (auto s = slider("a5_sound")) {
        s->setChangeCallback([](zest::Gui::Slider*, int v) { onSoundVolume(v); });
        s->setValue(o.soundVolume);
    }
    // One row per two-item list: `first` says whether item 0 is the one in force.
    struct Switch {
        const char* name;
        void (*callback)(int);
        bool first;
    };
    const Switch switches[] = {
        {"a5_cursor", onSystemCursor, o.isCursorSystem},
        {"a5_fullscreen", onFullscreen, zest::engineConfig().fullscreen},
        {"a5_quality", onQuality, zest::engineConfig().screenBpp == 16},
        {"a5_tip", onTips, shell::playerProfile().is_show_tips},
    };
    for (const Switch& w : switches) {
        std::shared_ptr<zest::Gui::List> l = shell::getMenuItem<zest::Gui::List>(menu, w.name);
        if (!l) continue;
        // The lambda takes a copy of the pointer, because the table it comes from is gone once
        // this function returns while the list keeps the callback.
        void (*callback)(int) = w.callback;
        l->setSelectCallback([callback](zest::Gui::List*, int i) { callback(i); });
        // At a depth of 32, for example, `first` is false and item 1 is selected; onQuality(1)
        // then finds nothing to change and opens no restart message.
        l->select(w.first ? 0 : 1);
    }
}

void createNodes() {
    shell::Dialog& d = g_state->dialog;
    shell::createDialogNodes(d, "a5_win");
    d.menu = shell::createDialogMenu("a5_options");
    if (!d.menu) return;
    shell::bindMenuButton(d, "a5_ok", apply);
    // The controls are looked up through the dialog's menu, so this has to follow the assignment
    // of d.menu above.
    bindControls();
    shell::bindMenuButton(d, "a5_credits", onCredits);
    d.window->addChild(d.menu, false);
}

}  // namespace

bool open() {
    shell::openDialog(g_state->dialog, createNodes);
    shell::setCovered(shell::WindowId::A4_INGAME, true);
    return true;
}

// Serves both Ok and Escape. The values are already in force, so this only starts the close and
// logs them; the quality logged is the stored depth, which may not be the one on screen until a
// restart.
void apply() {
    beginClose();
    const shell::GameOptions& o = shell::gameOptions();
    shell::writeGameplayLog(
        (boost::format("++++++++++ OPTIONS: sound vol = %1%, music vol = %2%, fullscreen = %3%, "
                       "quality = %4%, cursor sys = %5%, tips = %6% ++++++++++") %
         o.soundVolume % o.musicVolume % (zest::engineConfig().fullscreen ? 1 : 0) %
         zest::engineConfig().screenBpp % (o.isCursorSystem ? 1 : 0) %
         (shell::playerProfile().is_show_tips ? 1 : 0))
            .str());
}

void beginClose() { shell::beginClose(g_state->dialog); }

// An unchanged volume returns early, so filling in the slider at opening does not touch the sound
// group.
void onMusicVolume(int volume) {
    if (volume == shell::gameOptions().musicVolume) return;
    shell::gameOptions().musicVolume = volume;
    zest::setSoundGroupVolume(kMusicGroup, volume);
}

void onSoundVolume(int volume) {
    if (volume == shell::gameOptions().soundVolume) return;
    shell::gameOptions().soundVolume = volume;
    zest::setSoundGroupVolume(kSoundGroup, volume);
}

void onSystemCursor(int item) {
    shell::gameOptions().isCursorSystem = item == 0;
    zest::useSystemCursor(item == 0, true);
}

void onFullscreen(int item) {
    const bool fullscreen = zest::engineConfig().fullscreen;
    if (item == 0 && !fullscreen)
        zest::setFullscreen(true);
    else if (item == 1 && fullscreen)
        zest::setFullscreen(false);
    else
        return;
    // A switch the window system did not carry out (no window manager): the
    // list goes back to what the window is.
    const bool now = zest::engineConfig().fullscreen;
    // Selecting an item runs this callback again, but by then the item agrees with the window's
    // state, so the second call returns without another switch.
    if (now != (item == 0))
        if (std::shared_ptr<zest::Gui::List> l = list("a5_fullscreen")) l->select(now ? 0 : 1);
}

// Any depth other than 16 counts as item 1, so choosing that item rewrites only a depth of 16. The
// restart message comes up only when the stored value has changed.
void onQuality(int item) {
    int& bpp = zest::engineConfig().screenBpp;
    if (item == 0 && bpp != 16)
        bpp = 16;
    else if (item == 1 && bpp == 16)
        bpp = 32;
    else
        return;
    A11_CONFIRM::open(ConfirmKind::RestartNeeded, 0);
}

// Kept in the player's profile rather than in the game options, so it changes with the player.
void onTips(int item) { shell::playerProfile().is_show_tips = item == 0; }

void onCredits() { A12_CREDITS::open(); }

const shell::Dialog& dialog() { return g_state->dialog; }
std::shared_ptr<zest::Gui::Slider> slider(const char* name) {
    return shell::getMenuItem<zest::Gui::Slider>(g_state->dialog.menu, name);
}
std::shared_ptr<zest::Gui::List> list(const char* name) {
    return shell::getMenuItem<zest::Gui::List>(g_state->dialog.menu, name);
}

}  // namespace A5_OPTIONS
}  // namespace frontend
