// What the level asks of the folders above it: the windows that open over it
// and the tips (level_windows/), the trophies (frontend/) and the city
// (city/, city_windows/). The level declares the calls; the game's start-up
// fills them (app/wiring.cpp). Left unfilled, a call does nothing and a
// question answers false (or no workers).
#pragma once

#include <string>

#include "shell/trophy_ids.h"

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
    // The level speaks only of the level screen's own tips. Whether one of
    // them waits to be shown:
    bool (*hasPendingLevelTip)() = nullptr;
    // Offers tip `id` on the level screen, at the tip's own place.
    void (*offerLevelTip)(int id) = nullptr;
    // One frame of the tip queue for the level screen.
    void (*tickLevelTips)() = nullptr;
    void (*clearTipQueue)() = nullptr;

    // The trophy book looks at the game in `context`.
    void (*updateTrophies)(shell::TrophyContext context) = nullptr;
    // Trophy `id` is checked in `context`; the book queues what it awards.
    void (*checkTrophy)(shell::TrophyId id, shell::TrophyContext context) = nullptr;
    // Whether the book holds an award of `context` to show.
    bool (*hasQueuedTrophyFor)(shell::TrophyContext context) = nullptr;
    bool (*isTrophyQueued)(shell::TrophyId id) = nullptr;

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
bool hasPendingLevelTip();
void offerLevelTip(int id);
void tickLevelTips();
void clearTipQueue();
void updateTrophies(shell::TrophyContext context);
// The level's trophy checks, through the hooks above.
namespace LevelTrophies {
void check(shell::TrophyId id, shell::TrophyContext context);
bool hasQueuedFor(shell::TrophyContext context);
bool isQueued(shell::TrophyId id);
}  // namespace LevelTrophies
void recomputeCityEconomy();
void rollMapResult();
int cityWorkers();

}  // namespace level
