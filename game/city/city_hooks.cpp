/*
 * Passes the city's calls up through one table of function pointers, each tested before use, so
 * the city also runs with hooks unfilled.
 */
#include "city/city_hooks.h"

#include "level_windows/tip_manager.h"

namespace city {

namespace {
CityHooks g_hooks;
}  // namespace

// Replaces the whole table: a pointer left null in `hooks` drops the one set before.
void setCityHooks(const CityHooks& hooks) { g_hooks = hooks; }

void openBuildingInfo(int buildingId) {
    if (g_hooks.openBuildingInfo) g_hooks.openBuildingInfo(buildingId);
}
void openFinalWindow() {
    if (g_hooks.openFinalWindow) g_hooks.openFinalWindow();
}
void openMessageWindow(bool onHouse, int placeNumber, const std::string& name, bool beforePlay) {
    if (g_hooks.openMessageWindow)
        g_hooks.openMessageWindow(onHouse, placeNumber, name, beforePlay);
}
// Unfilled, these three answer false, so a missing `pointerOnPanel` never holds the scene's input.
bool mapShopShown() { return g_hooks.mapShopShown && g_hooks.mapShopShown(); }
bool pointerOnPanel() { return g_hooks.pointerOnPanel && g_hooks.pointerOnPanel(); }
bool mapOpenToTips() { return g_hooks.mapOpenToTips && g_hooks.mapOpenToTips(); }
std::vector<zest::DrawnBounds> screenPanels() {
    return g_hooks.screenPanels ? g_hooks.screenPanels() : std::vector<zest::DrawnBounds>();
}
// The queue is asked first; a queued tip with `mapOpenToTips` unfilled gives false and holds no
// input.
bool mapTipDue() {
    return level_windows::TipManager::hasPendingTip(level_windows::TipContextCityMap) &&
           mapOpenToTips();
}

void coverScreensBelow() {
    if (g_hooks.coverScreensBelow) g_hooks.coverScreensBelow();
}
void uncoverScreensBelow() {
    if (g_hooks.uncoverScreensBelow) g_hooks.uncoverScreensBelow();
}

}  // namespace city
