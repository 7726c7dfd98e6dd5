/*
 * Asks the player to go on or start afresh, in one of two forms. The form given at opening selects
 * the window, the menu and the button names, and later what the second button does. Both forms
 * share the same two handlers. The main menu's panels slide away while the question stands, and
 * each path that only dismisses it brings them back.
 */
#include "frontend/a15_continue.h"

#include "frontend/a11_confirm.h"
#include "frontend/a2_main_menu.h"
#include "shell/gameplay_log.h"
#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"
#include "shell/transitions.h"
#include "shell/window_table.h"

namespace frontend {
namespace A15_CONTINUE {

namespace {

// What the window keeps; the game's reset makes it afresh.
void onEscape();
// A new game's difficulty opens over the question and this one, which stay
// open until the choice starts play; neither shows around it.
bool underTheDifficulty() { return shell::isWindowOpen(shell::WindowId::A20_DIFFICULTY); }
shell::Dialog continueDialog() {
    shell::Dialog d(shell::WindowId::A15_CONTINUE);
    d.covers = shell::WindowId::A2_MAIN_MENU;
    d.steps.escape = onEscape;
    d.steps.hidden = underTheDifficulty;
    return d;
}
struct WindowState {
    shell::Dialog dialog = continueDialog();
    bool newLap = false;
};
shell::ModuleState<WindowState> g_state;

// Guards the calls to the panels, so the question also works when the main menu is not open.
bool menuOpen() { return shell::isWindowOpen(shell::WindowId::A2_MAIN_MENU); }

void createNodes() {
    const bool lap = g_state->newLap;
    shell::createDialogNodes(g_state->dialog, lap ? "a15_win_newlap" : "a15_win");
    shell::addDialogMenu(
        g_state->dialog, lap ? "a15_newlap" : "a15_continue",
        {{lap ? "a15_yes" : "a15_new", onNew}, {lap ? "a15_no" : "a15_con", onContinue}});
}

void onEscape() {
    // Closing alone does not bring the panels back, so Escape does it first.
    if (menuOpen()) A2_MAIN_MENU::showPanels();
    beginClose();
}

}  // namespace

bool open(ContinueForm form) {
    // Set before the dialog opens, because createNodes() reads it to choose the names.
    g_state->newLap = form == ContinueForm::NewLap;
    shell::openDialog(g_state->dialog, createNodes);
    if (menuOpen()) A2_MAIN_MENU::hidePanels();
    return true;
}

void beginClose() { shell::beginClose(g_state->dialog); }

void closeNow() { shell::closeNow(g_state->dialog); }

// This question is not closed here, so answering no to the confirmation leads back to it. The 0
// has no meaning for this kind.
void onNew() { A11_CONFIRM::open(ConfirmKind::NewGame, 0); }

void onContinue() {
    if (g_state->newLap) {
        if (menuOpen()) A2_MAIN_MENU::showPanels();
        beginClose();
        return;
    }
    const shell::PlayerProfile& p = shell::playerProfile();
    // Either value above zero leads to the map: chapter 0 with level_common 1 does, and only 0 and
    // 0 starts the first level.
    shell::requestTransition(p.chapter != 0 || p.level_common != 0
                                 ? shell::TransitionKind::ContinueToMap
                                 : shell::TransitionKind::ContinueToFirstLevel);
    shell::writeGameplayLog("\n##### CONTINUE GAME #####\n");
}

const shell::Dialog& dialog() { return g_state->dialog; }
bool newLap() { return g_state->newLap; }

}  // namespace A15_CONTINUE
}  // namespace frontend
