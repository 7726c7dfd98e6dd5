// What the city map's windows ask of the folders above them (frontend/): the
// dialog over the map whose build button keeps working (window 41) closes on
// that button's click, the trophy book is checked and stepped for the city
// map and hurried by a click on it, a sign's click buys through the
// confirmation window (window 11), the castle puts up its castle-complete
// notice (window 11 too), and the main menu's panels make way for the view,
// the building info and the message window. The city windows declare the
// calls; the game's start-up fills them (app/wiring.cpp). Left unfilled, a
// call does nothing and the book has nothing queued.
#pragma once

#include "shell/trophy_ids.h"

namespace city_windows {

struct CityWindowHooks {
    void (*closeDialogOverBuildButton)() = nullptr;
    void (*checkTrophy)(shell::TrophyId id, shell::TrophyContext context) = nullptr;
    void (*updateTrophies)(shell::TrophyContext context) = nullptr;
    bool (*hasQueuedTrophyFor)(shell::TrophyContext context) = nullptr;
    // A click on the screen of `context` ends the delay of the award that
    // waits for it.
    void (*hurryTrophy)(shell::TrophyContext context) = nullptr;
    // The confirmation's immediate-buy form for a building of the shop.
    void (*openBuyConfirm)(int buildingId) = nullptr;
    // The castle-complete notice over the castle (a confirmation).
    void (*openCastleComplete)() = nullptr;
    // The main menu's panels slide in or out around a window opened over it
    // (the view, the building info, the message).
    void (*showMainMenuPanels)() = nullptr;
    void (*hideMainMenuPanels)() = nullptr;
};

// Kept over game resets: set once, at start-up.
void setCityWindowHooks(const CityWindowHooks& hooks);

// The calls, each through its hook.
void closeDialogOverBuildButton();
void checkTrophy(shell::TrophyId id, shell::TrophyContext context);
void updateTrophies(shell::TrophyContext context);
bool hasQueuedTrophyFor(shell::TrophyContext context);
void hurryTrophy(shell::TrophyContext context);
void openBuyConfirm(int buildingId);
void openCastleComplete();
void showMainMenuPanels();
void hideMainMenuPanels();

}  // namespace city_windows
