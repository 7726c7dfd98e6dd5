// ---------------------------------------------------------------------------
// STAND-INS for the trophy book: the least the level (through its hooks,
// level/level_hooks.h) and the start-up read of it. Checks record their call
// in `standInCalls()` (shell/standins.h) and award nothing; the real trophy
// book replaces this header.
// ---------------------------------------------------------------------------
#pragma once

#include <set>

namespace frontend {

namespace TrophyBook {
void loadThresholds();     // notes "TrophyBook::loadThresholds"
void update(int context);  // does nothing
// A check of trophy `id` in `context`: notes "TrophyBook::check <id>",
// queues nothing.
void check(int id, int context);
// What tests make the book hold as queued; `check` never adds to it.
std::set<int>& queued();
bool hasQueuedFor(int context);  // something is queued
bool isQueued(int id);
}  // namespace TrophyBook

}  // namespace frontend
