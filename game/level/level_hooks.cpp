#include "level/level_hooks.h"

namespace level {

namespace {
LevelHooks g_hooks;

template <class... Args>
void call(void (*hook)(Args...), Args... args) {
    if (hook) hook(args...);
}
}  // namespace

void setLevelHooks(const LevelHooks& hooks) { g_hooks = hooks; }
const LevelHooks& levelHooks() { return g_hooks; }

void openStartCard() { call(g_hooks.openStartCard); }
void openLevelSummary() { call(g_hooks.openLevelSummary); }
void openLevelFailed() { call(g_hooks.openLevelFailed); }
void openInGameMenu() { call(g_hooks.openInGameMenu); }
void openGameHelp() { call(g_hooks.openGameHelp); }
void unlockHelpPages(const std::string& levelName) {
    if (g_hooks.unlockHelpPages) g_hooks.unlockHelpPages(levelName);
}
bool isTipWindowOpen() { return g_hooks.isTipWindowOpen && g_hooks.isTipWindowOpen(); }
bool hasPendingTip(int context) { return g_hooks.hasPendingTip && g_hooks.hasPendingTip(context); }
void offerTip(int id, int context) { call(g_hooks.offerTip, id, context); }
void tickTips(int context) { call(g_hooks.tickTips, context); }
void clearTipQueue() { call(g_hooks.clearTipQueue); }
void updateTrophies(int context) { call(g_hooks.updateTrophies, context); }
void LevelTrophies::check(int id, int context) { call(g_hooks.checkTrophy, id, context); }
bool LevelTrophies::hasQueuedFor(int context) {
    return g_hooks.hasQueuedTrophyFor && g_hooks.hasQueuedTrophyFor(context);
}
bool LevelTrophies::isQueued(int id) {
    return g_hooks.isTrophyQueued && g_hooks.isTrophyQueued(id);
}
void recomputeCityEconomy() { call(g_hooks.recomputeCityEconomy); }
void rollMapResult() { call(g_hooks.rollMapResult); }
int cityWorkers() { return g_hooks.cityWorkers ? g_hooks.cityWorkers() : 0; }

}  // namespace level
