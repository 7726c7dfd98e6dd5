/*
 * Passes the wall's trophy and wallpaper calls on to function pointers set from outside, testing
 * each pointer first so that the wall also runs with none set.
 */
#include "wall/wall_hooks.h"

namespace wall {

namespace {
WallHooks g_hooks;
}  // namespace

// Replaces the whole set, so a pointer left null in `hooks` switches off the one set before.
void setWallHooks(const WallHooks& hooks) { g_hooks = hooks; }
const WallHooks& wallHooks() { return g_hooks; }

void updateTrophies(shell::TrophyContext context) {
    if (g_hooks.updateTrophies) g_hooks.updateTrophies(context);
}

bool hasQueuedTrophyFor(shell::TrophyContext context) {
    return g_hooks.hasQueuedTrophyFor && g_hooks.hasQueuedTrophyFor(context);
}

void hurryTrophy(shell::TrophyContext context) {
    if (g_hooks.hurryTrophy) g_hooks.hurryTrophy(context);
}

void checkTrophy(shell::TrophyId id, shell::TrophyContext context) {
    if (g_hooks.checkTrophy) g_hooks.checkTrophy(id, context);
}

void reportWallpaperUnavailable(bool pictureKept) {
    if (g_hooks.reportWallpaperUnavailable) g_hooks.reportWallpaperUnavailable(pictureKept);
}

}  // namespace wall
