/*
 * Free functions forward the city windows' calls through one shared table of function pointers,
 * testing each pointer for null first, so callers need no check of their own and the table may be
 * filled only in part.
 */
#include "city_windows/city_window_hooks.h"

namespace city_windows {

namespace {
CityWindowHooks g_hooks;
}  // namespace

// Replaces the whole table, so a hook left null in `hooks` is switched off even when an earlier
// call had set it.
void setCityWindowHooks(const CityWindowHooks& hooks) { g_hooks = hooks; }

void closeDialogOverBuildButton() {
    if (g_hooks.closeDialogOverBuildButton) g_hooks.closeDialogOverBuildButton();
}

void checkTrophy(shell::TrophyId id, shell::TrophyContext context) {
    if (g_hooks.checkTrophy) g_hooks.checkTrophy(id, context);
}

void updateTrophies(shell::TrophyContext context) {
    if (g_hooks.updateTrophies) g_hooks.updateTrophies(context);
}

bool hasQueuedTrophyFor(shell::TrophyContext context) {
    // The null test short-circuits to false, so callers read a missing hook as an empty queue.
    return g_hooks.hasQueuedTrophyFor && g_hooks.hasQueuedTrophyFor(context);
}

void hurryTrophy(shell::TrophyContext context) {
    if (g_hooks.hurryTrophy) g_hooks.hurryTrophy(context);
}

void openBuyConfirm(int buildingId) {
    if (g_hooks.openBuyConfirm) g_hooks.openBuyConfirm(buildingId);
}

void openCastleComplete() {
    if (g_hooks.openCastleComplete) g_hooks.openCastleComplete();
}

void showMainMenuPanels() {
    if (g_hooks.showMainMenuPanels) g_hooks.showMainMenuPanels();
}

void hideMainMenuPanels() {
    if (g_hooks.hideMainMenuPanels) g_hooks.hideMainMenuPanels();
}

}  // namespace city_windows
