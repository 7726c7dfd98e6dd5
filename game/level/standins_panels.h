// ---------------------------------------------------------------------------
// STAND-INS for the in-level interface panels (menu, view, top, heroes,
// medallion) and the end-of-level trophies: the least the field, the level
// flow and the interface controller read of them. The real panels replace
// this header; the timer panel, the tasks panel, the level statistics and
// the level's completion are real and included here for callers.
// ---------------------------------------------------------------------------
#pragma once

#include <set>
#include <string>

#include "level/heroes_panel.h"
#include "level/level_completion.h"
#include "level/level_stats.h"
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

namespace G_MED {
extern bool active;                // the panel is shown in this level
extern bool hasMedallion;          // the level's data place a medallion piece
extern std::string pieceNodeName;  // NODES name of a medallion piece
extern bool partAdded;             // a medallion part was collected; tests set it
void load();                       // does nothing
void input();                      // does nothing
void update();                     // does nothing
void render();                     // does nothing
void leave();                      // does nothing
// The field collected the medallion piece at (x, y): sets `partAdded`.
void addMedallionPart(float x, float y);
// The medallion finale: notes "G_MED::start" and opens the level summary.
void start();
}  // namespace G_MED

// Trophy checks of the level's end: notes "TrophyBook::check <id>", queues
// nothing.
namespace LevelTrophies {
void check(int id, int context);
// What tests make the book hold as queued; `check` never adds to it.
extern std::set<int> queued;
bool hasQueuedFor(int context);  // something is queued
bool isQueued(int id);
}  // namespace LevelTrophies

}  // namespace level
