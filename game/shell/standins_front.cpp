// STAND-INS: see standins_front.h.
#include "shell/standins_front.h"

#include <algorithm>

#include "level/level_flow.h"
#include "shell/entry.h"
#include "shell/game_config.h"
#include "shell/key_bindings.h"
#include "shell/player_list.h"
#include "shell/standins.h"
#include "shell/transitions.h"
#include "shell/window_table.h"
#include "z_core.h"

namespace shell {

bool loadingLogoPhase = false;
bool loadingBarPhase = false;
int HallEntry = 0;
bool HallWallLink = false;

namespace {
void note(const char* name) { standInCalls().push_back(name); }

}  // namespace

void A13_LOADING::open() {
    note("A13_LOADING::open");
    // No player windows yet: a player list without players gets one, as the
    // name window would add, so the campaign and statistics are kept.
    if (std::none_of(playerList.is_live.begin(), playerList.is_live.end(),
                     [](bool live) { return live; }) &&
        addPlayer(0, "Player"))
        writePlayerList();
    registerWindowHandlers(WindowId::A13_LOADING, update, frame, render);
    openWindow(WindowId::A13_LOADING);
    loadingLogoPhase = false;
    loadingBarPhase = true;
    requestTransition(TransitionKind::FadeInLoading);
}

void A13_LOADING::closeNow() {
    note("A13_LOADING::closeNow");
    closeWindow(WindowId::A13_LOADING);
}

bool A13_LOADING::update() {
    if (isTransitionRunning() || loadingBarPhase) return true;
    if (loadingProgress == 100 && keyContinue.isReleased()) {
        // No main menu yet: the click leads straight into the player's level.
        requestTransition(TransitionKind::MapToLevel);
        closeNow();
    }
    return true;
}

bool A13_LOADING::frame() {
    if (!loadingBarPhase) return true;
    startupLoadStep();
    if (loadingProgress == 110) {
        loadingProgress = 100;  // a full bar
        loadingBarPhase = false;
    }
    return true;
}

bool A13_LOADING::render() { return true; }

void A2_MAIN_MENU::open(WindowId) {
    note("A2_MAIN_MENU::open");
    openWindow(WindowId::A2_MAIN_MENU);
}
void A2_MAIN_MENU::close() {
    note("A2_MAIN_MENU::close");
    closeWindow(WindowId::A2_MAIN_MENU);
}

void A23_COMICS::open(const std::string&) {
    note("A23_COMICS::open");
    openWindow(WindowId::A23_COMICS);
}
void A23_COMICS::closeNow() {
    note("A23_COMICS::closeNow");
    closeWindow(WindowId::A23_COMICS);
}

void A25_TREASURES::open() {
    note("A25_TREASURES::open");
    registerWindowHandlers(WindowId::A25_TREASURES, update, nullptr, nullptr);
    openWindow(WindowId::A25_TREASURES);
}
bool A25_TREASURES::update() {
    if (HallEntry == 5 && !isTransitionRunning() &&
        (keyClick.isReleased() || keyEscape.isReleased()))
        requestTransition(TransitionKind::TreasuresToInGameMenu);
    return true;
}
void A25_TREASURES::close() {
    note("A25_TREASURES::close");
    closeWindow(WindowId::A25_TREASURES);
}

void TrophyBook::update(int) {}

void A14_ABORT::open() {
    note("A14_ABORT::open");
    level::rollBackLevelTotals();
    requestTransition(TransitionKind::AbortedLevelToMainMenu);
}
void A14_ABORT::closeNow() {
    note("A14_ABORT::closeNow");
    closeWindow(WindowId::A14_ABORT);
}
void A5_OPTIONS::open() { note("A5_OPTIONS::open"); }
void A15_CONTINUE::closeNow() {
    note("A15_CONTINUE::closeNow");
    closeWindow(WindowId::A15_CONTINUE);
}

void A22_QUIT_CONFIRM::open() {
    note("A22_QUIT_CONFIRM::open");
    if (isWindowOpen(WindowId::A13_LOADING) || isWindowOpen(WindowId::A23_COMICS) ||
        isWindowOpen(WindowId::A10_EXIT)) {
        zest::requestQuit();
        return;
    }
    openWindow(WindowId::A22_QUIT_CONFIRM);
    modalFlag = true;
}

void A47_FINAL::open() { note("A47_FINAL::open"); }

void TrophyBook::loadThresholds() { note("TrophyBook::loadThresholds"); }

}  // namespace shell
