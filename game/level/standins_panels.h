// ---------------------------------------------------------------------------
// STAND-INS for the in-level interface panels (menu, view, top, heroes,
// medallion, tasks), the level statistics, the end-of-level prizes and
// trophies, and the field's opening and closing waves: the least the field,
// the level flow and the interface controller read of them. The real panels
// replace this header.
// ---------------------------------------------------------------------------
#pragma once

#include <set>
#include <string>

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

// The menu panel's input opens the in-game menu on Escape.
namespace G_INT_MENU {
LEVEL_STANDIN_PANEL_PASSES
}
namespace G_INT_VIEW {
LEVEL_STANDIN_PANEL_PASSES
extern bool interfaceHidden;  // false
}  // namespace G_INT_VIEW
namespace G_INT_UP {
LEVEL_STANDIN_PANEL_PASSES
}

namespace G_INT_HERO {
LEVEL_STANDIN_PANEL_PASSES
extern shell::CoverNodeManager covers;  // empty
void freeTextures();                    // does nothing
bool isHeroBusy();                      // false
bool isHeroChipFlying();                // false
}  // namespace G_INT_HERO

namespace G_MED {
extern bool active;                // the panel is shown in this level
extern bool hasMedallion;          // the level's data place a medallion piece
extern std::string pieceNodeName;  // NODES name of a medallion piece
void load();                       // does nothing
void input();                      // does nothing
void update();                     // does nothing
void render();                     // does nothing
void leave();                      // does nothing
// The medallion finale: notes "G_MED::start" and opens the level summary.
void start();
}  // namespace G_MED

namespace G_INT_TASK {
extern bool allReached;  // tests set it
bool areAllTasksReached();
extern bool completing;  // a task completion runs; tests set it
bool isTaskCompleting();
void resetTaskPopups();  // does nothing
LEVEL_STANDIN_PANEL_PASSES
// What the field and the heroes report and ask: nothing is counted, no task
// is open.
void addTaskProgress(int kind, int amount, int index);
bool hasOpenTaskOfKind(int kind, int object);  // false
int openTaskRemaining(int kind, int object);   // 0
void completeMonolithProgress();
void creditPeoplePrizesOnSkip();
}  // namespace G_INT_TASK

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
void addGold(int amount);  // does nothing
int zeusCount();             // 0
int bonusChestsCollected();  // 0
}  // namespace LevelStats

// The level's results are written into the campaign: the stand-in only
// notes the call and marks the level's progress as kept, so leaving it rolls
// nothing back.
void completeLevel();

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
