/*
 * Forwards calls through one shared table of function pointers, testing each pointer before use,
 * so calls made before the table is set are harmless.
 */
#include "level_windows/level_window_hooks.h"

namespace level_windows {

namespace {
LevelWindowHooks g_hooks;
}  // namespace

// Replaces the whole table: a field left null in `hooks` also drops the function set there before.
void setLevelWindowHooks(const LevelWindowHooks& hooks) { g_hooks = hooks; }

void setCityInput(bool enabled) {
    if (g_hooks.setCityInput) g_hooks.setCityInput(enabled);
}
void openOptions() {
    if (g_hooks.openOptions) g_hooks.openOptions();
}
// With no hook set, these three questions answer false.
bool mapBubbleShown() { return g_hooks.mapBubbleShown && g_hooks.mapBubbleShown(); }
bool mapShopShown() { return g_hooks.mapShopShown && g_hooks.mapShopShown(); }
bool mapTownsmanInView() { return g_hooks.mapTownsmanInView && g_hooks.mapTownsmanInView(); }

}  // namespace level_windows
