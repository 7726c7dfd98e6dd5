// What the level asks of the folders above it: the windows that open over it
// and the tips (level_windows/), the trophies (frontend/) and the city
// (city/, city_windows/). The level declares the calls; the game's start-up
// fills them (app/wiring.cpp). Left unfilled, a call does nothing and a
// question answers false (or no workers).
#pragma once

#include <string>

namespace level {

struct LevelHooks {
    void (*openStartCard)() = nullptr;
    void (*openLevelSummary)() = nullptr;
    void (*openLevelFailed)() = nullptr;
    void (*openInGameMenu)() = nullptr;
    void (*openGameHelp)() = nullptr;
    // The help pages a level's start unlocks.
    void (*unlockHelpPages)(const std::string& levelName) = nullptr;

    bool (*isTipWindowOpen)() = nullptr;
    // Whether a tip of `context` waits to be shown.
    bool (*hasPendingTip)(int context) = nullptr;
    // Offers tip `id` in `context`, at the tip's own place.
    void (*offerTip)(int id, int context) = nullptr;
    // One frame of the tip queue in `context`.
    void (*tickTips)(int context) = nullptr;
    void (*clearTipQueue)() = nullptr;

    // The trophy book looks at the game in `context` (1 while a level is won).
    void (*updateTrophies)(int context) = nullptr;
    // Trophy `id` is checked in `context`; the book queues what it awards.
    void (*checkTrophy)(int id, int context) = nullptr;
    // Whether the book holds an award of `context` to show.
    bool (*hasQueuedTrophyFor)(int context) = nullptr;
    bool (*isTrophyQueued)(int id) = nullptr;

    // The city's economy from the buildings and the profile, afresh.
    void (*recomputeCityEconomy)() = nullptr;
    // The map result's profit roll after a won level.
    void (*rollMapResult)() = nullptr;
    // The people the city's built and working buildings employ.
    int (*cityWorkers)() = nullptr;
};

// Kept over game resets: set once, at start-up.
void setLevelHooks(const LevelHooks& hooks);
// The hooks set, for a test that wraps one and puts them back after.
const LevelHooks& levelHooks();

// The calls, each through its hook.
void openStartCard();
void openLevelSummary();
void openLevelFailed();
void openInGameMenu();
void openGameHelp();
void unlockHelpPages(const std::string& levelName);
bool isTipWindowOpen();
bool hasPendingTip(int context);
void offerTip(int id, int context);
void tickTips(int context);
void clearTipQueue();
void updateTrophies(int context);
// The level's trophy checks, through the hooks above.
namespace LevelTrophies {
void check(int id, int context);
bool hasQueuedFor(int context);
bool isQueued(int id);
}  // namespace LevelTrophies
void recomputeCityEconomy();
void rollMapResult();
int cityWorkers();

}  // namespace level
