/*
 * Builds the pause menu and links its buttons to the rest of the game. open() starts from a fresh
 * state, hands createNodes() to the dialog for the building and then quiets the level: its popups,
 * the chain being drawn and the play itself. Resume closes the menu; abort, options and help open
 * something further; treasures and restart ask for a scene change. The functions share the one
 * dialog in g_state.
 */
#include "level_windows/a4_ingame.h"

#include <string>
#include <vector>

#include "field/chain_input.h"
#include "level/heroes_panel.h"
#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level/level_flow.h"
#include "level/task_panel.h"
#include "level_windows/a14_abort.h"
#include "level_windows/a44_game_help.h"
#include "level_windows/level_window_hooks.h"
#include "shell/module_state.h"
#include "shell/scene_nodes.h"
#include "shell/transitions.h"

namespace level_windows {

namespace {

// What the in-game menu keeps; the game's reset makes it afresh.
struct WindowState {
    shell::Dialog dialog = levelDialog(shell::WindowId::A4_INGAME);
};
shell::ModuleState<WindowState> g_state;

// The mode name is compared exactly and read as the menu is built, so the buttons fit the level
// being played.
bool puzzle() { return level::levelContext().levelModeName == "puzzle"; }

// In a puzzle level "a4_resume" becomes "a4_resume_p" and the menu becomes "a4_ingame_puzzle".
// Suffix and menu hang on the same flag, so a button added to the shared list needs an item in
// both menus.
void createNodes() {
    const bool p = puzzle();
    const std::string suffix = p ? "_p" : "";
    std::vector<shell::MenuButton> buttons = {{"a4_resume" + suffix, A4_INGAME::onResume},
                                              {"a4_abort" + suffix, A4_INGAME::onAbort},
                                              {"a4_options" + suffix, A4_INGAME::onOptions},
                                              {"a4_treasures" + suffix, A4_INGAME::onTreasures},
                                              {"a4_help" + suffix, A4_INGAME::onHelp}};
    // Written with its ending in full, since restart has no form outside puzzle levels.
    if (p) buttons.push_back({"a4_restart_p", A4_INGAME::onRestart});
    shell::createDialogNodes(g_state->dialog, "a4_win");
    shell::addDialogMenu(g_state->dialog, p ? "a4_ingame_puzzle" : "a4_ingame", buttons);
}

}  // namespace

bool A4_INGAME::open() {
    shell::assignFresh(*g_state);  // nothing of an earlier opening stays
    shell::openDialog(g_state->dialog, createNodes);
    level::G_INTERFACE::covers().hideAll();
    level::G_INT_HERO::panel().covers.hideAll();
    level::G_INT_TASK::resetTaskPopups();
    field::clearChainSelection();
    pauseLevel();
    return true;
}

void A4_INGAME::beginClose() { shell::beginClose(g_state->dialog); }

void A4_INGAME::closeNow() { shell::closeNow(g_state->dialog); }

void A4_INGAME::onResume() { beginClose(); }
void A4_INGAME::onAbort() { A14_ABORT::open(); }
void A4_INGAME::onOptions() { openOptions(); }
void A4_INGAME::onTreasures() {
    shell::requestTransition(shell::TransitionKind::InGameMenuToTreasures);
}
void A4_INGAME::onHelp() { level_windows::A44_GAME_HELP::open(); }
void A4_INGAME::onRestart() {
    // While a scene change runs the restart would be refused after the
    // totals were already rolled back, and the level played on without them.
    if (shell::isTransitionRunning()) return;
    level::rollBackLevelTotals();
    shell::requestTransition(shell::TransitionKind::RestartLevel);
}

const shell::Dialog& A4_INGAME::dialog() { return g_state->dialog; }

}  // namespace level_windows
