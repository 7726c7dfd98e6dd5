#include "level_windows/a4_ingame.h"

#include <string>

#include "field/chain_input.h"
#include "frontend/a14_abort.h"
#include "frontend/standins_front.h"
#include "frontend/window_module.h"
#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level/level_flow.h"
#include "level/standins_trophies.h"
#include "level_windows/standins_game_help.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/scene_nodes.h"
#include "shell/transitions.h"
#include "z_gui_button.h"

namespace level_windows {

namespace {

// What the in-game menu keeps; the game's reset makes it afresh.
struct WindowState {
    LevelWindow window{shell::WindowId::A4_INGAME};
    frontend::MenuPtr menu;
    bool ingameMenuCovered = false;
};
shell::ModuleState<WindowState> g_state;

bool puzzle() { return level::levelContext().levelModeName == "puzzle"; }

void bindItem(const std::string& name, void (*callback)()) {
    zest::Gui::ButtonPtr b = frontend::getMenuItem<zest::Gui::Button>(g_state->menu, name);
    // A missing item has been logged when the menu was made; the others work.
    if (b) b->setClickCallback([callback](zest::Gui::Button*) { callback(); });
}

void bindButtons() {
    const bool p = puzzle();
    g_state->menu = frontend::createWindowMenu(p ? "a4_ingame_puzzle" : "a4_ingame");
    if (!g_state->menu) return;
    const std::string suffix = p ? "_p" : "";
    bindItem("a4_resume" + suffix, A4_INGAME::onResume);
    bindItem("a4_abort" + suffix, A4_INGAME::onAbort);
    bindItem("a4_options" + suffix, A4_INGAME::onOptions);
    bindItem("a4_treasures" + suffix, A4_INGAME::onTreasures);
    bindItem("a4_help" + suffix, A4_INGAME::onHelp);
    if (p) bindItem("a4_restart_p", A4_INGAME::onRestart);
    g_state->window.window->addChild(g_state->menu, false);
}

void createNodes() {
    g_state->window.window = shell::createSceneNode("a4_win");
    g_state->window.shadow = shell::createSceneNode("windows_shadow");
    bindButtons();
}

}  // namespace

bool& ingameMenuCovered() { return g_state->ingameMenuCovered; }

bool A4_INGAME::open() {
    shell::assignFresh(*g_state);  // nothing of an earlier opening stays
    shell::openWindow(g_state->window.id);
    shell::registerWindowHandlers(g_state->window.id, update, frame, render);
    createNodes();
    markOpened(g_state->window);
    playOpenSound();
    level::G_INTERFACE::covers().hideAll();
    level::G_INT_HERO::panel().covers.hideAll();
    level::G_INT_TASK::resetTaskPopups();
    field::clearChainSelection();
    pauseLevel();
    return true;
}

bool A4_INGAME::update() {
    if (ingameMenuCovered() || !isLive(g_state->window)) return true;
    if (shell::keyEscape.isReleased()) {
        beginClose();
        return true;
    }
    if (g_state->menu) g_state->menu->processInput();
    return true;
}

bool A4_INGAME::frame() {
    if (closeEffectEnded(g_state->window)) {
        closeNow();
        return true;
    }
    stepAppear(g_state->window, false);
    return true;
}

bool A4_INGAME::render() {
    draw(g_state->window);
    return true;
}

void A4_INGAME::beginClose() {
    if (g_state->window.closing) return;
    startClose(g_state->window, "win_dis_scale");
}

void A4_INGAME::closeNow() { level_windows::closeNow(g_state->window); }

void A4_INGAME::onResume() { beginClose(); }
void A4_INGAME::onAbort() { frontend::A14_ABORT::open(); }
void A4_INGAME::onOptions() { frontend::A5_OPTIONS::open(); }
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

const LevelWindow& A4_INGAME::window() { return g_state->window; }

}  // namespace level_windows
