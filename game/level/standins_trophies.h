// ---------------------------------------------------------------------------
// STAND-INS for the end-of-level trophies: the least the field, the level
// flow and the interface controller read of them. The real trophy book
// replaces this header; the in-level panels, the level statistics and the
// level's completion are real and included here for callers.
// ---------------------------------------------------------------------------
#pragma once

#include <set>
#include <string>

#include "level/heroes_panel.h"
#include "level/level_completion.h"
#include "level/level_stats.h"
#include "level/medallion_panel.h"
#include "level/menu_panels.h"
#include "level/task_panel.h"
#include "level/timer_panel.h"
#include "shell/hover_popups.h"

namespace level {

// Trophy checks of the level's end: notes "TrophyBook::check <id>", queues
// nothing.
namespace LevelTrophies {
void check(int id, int context);
// What tests make the book hold as queued; `check` never adds to it.
std::set<int>& queued();
bool hasQueuedFor(int context);  // something is queued
bool isQueued(int id);
}  // namespace LevelTrophies

}  // namespace level
