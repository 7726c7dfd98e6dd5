/*
 * Lets the level code reach windows, tips, trophies and the city through one set of function
 * pointers, installed by setLevelHooks. The functions here forward to their hooks; without one, an
 * action does nothing, a question answers false and cityWorkers gives 0.
 */
#include "level/level_hooks.h"

namespace level {

namespace {
LevelHooks g_hooks;

// Args is deduced from both the hook's signature and the arguments, so the two must agree exactly;
// nothing is converted.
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
// Not sent through call: a reference parameter in the hook would clash with the plain type deduced
// from the argument.
void unlockHelpPages(const std::string& levelName) {
    if (g_hooks.unlockHelpPages) g_hooks.unlockHelpPages(levelName);
}
bool isTipWindowOpen() { return g_hooks.isTipWindowOpen && g_hooks.isTipWindowOpen(); }
bool hasPendingLevelTip() { return g_hooks.hasPendingLevelTip && g_hooks.hasPendingLevelTip(); }
void offerLevelTip(int id) { call(g_hooks.offerLevelTip, id); }
void tickLevelTips() { call(g_hooks.tickLevelTips); }
void clearTipQueue() { call(g_hooks.clearTipQueue); }
void updateTrophies(shell::TrophyContext context) { call(g_hooks.updateTrophies, context); }
void LevelTrophies::check(shell::TrophyId id, shell::TrophyContext context) {
    call(g_hooks.checkTrophy, id, context);
}
bool LevelTrophies::hasQueuedFor(shell::TrophyContext context) {
    return g_hooks.hasQueuedTrophyFor && g_hooks.hasQueuedTrophyFor(context);
}
bool LevelTrophies::isQueued(shell::TrophyId id) {
    return g_hooks.isTrophyQueued && g_hooks.isTrophyQueued(id);
}
void recomputeCityEconomy() { call(g_hooks.recomputeCityEconomy); }
void rollMapResult() { call(g_hooks.rollMapResult); }
int cityWorkers() { return g_hooks.cityWorkers ? g_hooks.cityWorkers() : 0; }

}  // namespace level
