// ---------------------------------------------------------------------------
// STAND-INS for the heroes panel, the level statistics, the end-of-level prizes and
// trophies, and the field's opening and closing waves: the least the field,
// the level flow and the interface controller read of them. The real panels
// replace this header; the timer panel, the tasks panel and the level's
// completion, the medallion panel and the menu, view and top panels are
// real and included here for callers.
// ---------------------------------------------------------------------------
#pragma once

#include <set>
#include <string>

#include "level/level_completion.h"
#include "level/medallion_panel.h"
#include "level/menu_panels.h"
#include "level/task_panel.h"
#include "level/timer_panel.h"
#include "shell/hover_popups.h"

namespace level {

// The empty passes every panel stand-in offers.
#define LEVEL_STANDIN_PANEL_PASSES \
    void load();                   \
    void input();                  \
    void update();                 \
    void render();                 \
    void show();                   \
    void hide();

namespace G_INT_HERO {
LEVEL_STANDIN_PANEL_PASSES
extern shell::CoverNodeManager covers;  // empty
void freeTextures();                    // does nothing
bool isHeroBusy();                      // false
bool isHeroChipFlying();                // false
}  // namespace G_INT_HERO

// The level's statistics.
namespace LevelStats {
void init();
void update();
// The field reports itself settled in this frame; tests clear it.
extern bool fieldSettled;
void markFieldSettled();
bool isFieldSettled();
void countPuzzleWin();
void countHeroRankWin();
void countNoZeusWin();
void addGold(int amount);    // does nothing
int zeusCount();             // 0
int bonusChestsCollected();  // 0
// What the tasks panel reports, noted in `reports`; `closeLevel` notes
// "LevelStats::closeLevel".
struct Reports {
    int monoliths = 0, chests = 0, coins = 0, chips = 0, heroUses = 0, zeusUses = 0;
};
extern Reports reports;
void addMonoliths(int amount);
void addChests(int amount);
void addCoins(int amount);
void addChips(int amount);
void countHeroUse();
void countZeusUse();
void closeLevel();
}  // namespace LevelStats

// Trophy checks of the level's end: notes "TrophyBook::check <id>", queues
// nothing.
namespace LevelTrophies {
void check(int id, int context);
// What tests make the book hold as queued; `check` never adds to it.
extern std::set<int> queued;
bool hasQueuedFor(int context);  // something is queued
bool isQueued(int id);
}  // namespace LevelTrophies

// The field's appearance shows it at once; the closing wave does nothing.
void startFieldAppearance();
void startLevelFailedWave();

}  // namespace level
