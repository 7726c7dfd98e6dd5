// The tasks panel of the level screen: up to four task slots, the counters
// the field and the heroes report into, and the queries they ask (which
// tasks are still open). When every obligatory task is reached the panel
// asks the interface for the win.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "level/task_slot.h"

namespace level {

namespace G_INT_TASK {

struct Panel {
    bool loaded = false;
    std::array<bool, kTaskSlots> used{};
    std::array<TaskSlot, kTaskSlots> slots;
    TaskCounters counters;
};
// The panel of the level being played; each load makes it afresh. The tips
// read its slots.
Panel& panel();

// One entry of `levels_task`[level], read and checked.
struct TaskEntry {
    int type = 0;
    int num = 0;
    int param = 0;
    bool optional = false;
    int prizeKind = 0;
    int prizeAmount = 0;
};

// The level's task entries in order, at most four. An entry whose kind is
// none a slot can show (the reserved kind 4, or outside the table), or whose
// colour or hero index lies outside its counters, is left out with an Error
// naming the level; entries past the fourth with a Warning. A prize kind
// outside the table is kept (it pays nothing) with a Warning. No entry for
// the level means no tasks.
std::vector<TaskEntry> readTaskEntries(const std::string& levelName);
// A `levels_task`[level] that is there but not a list of tables each with a
// `prize` table: the message for the level start's content check, "" when
// the level's entry is sound or missing.
std::string brokenTaskEntries(const std::string& levelName);

// Per-level load: counters zeroed, the medallion task in a medallion level,
// otherwise the level's entries, each in the lowest free slot.
void load();
void input();
void update();
void render();
// Slide the used slots in and out.
void show();
void hide();

// The field and the heroes report: `amount` more of `kind`; `index` is the
// chip colour (kind 8) or the hero index (kind 10); an index outside the
// counters is ignored. Some kinds are also reported to the level statistics.
void addTaskProgress(int kind, int amount, int index);
// The first open (used, neither reached nor finished) slot of `kind` (for
// kinds 8 and 10 with `param` == `object`); kind 0 asks for the medallion.
bool hasOpenTaskOfKind(int kind, int object);
int openTaskRemaining(int kind, int object);
// No monolith is left on the field: every monolith task is reached.
void completeMonolithProgress();
// A failed level is skipped: the people of every slot's people prize count,
// instead of those the timer panel already credited.
void creditPeoplePrizesOnSkip();
void resetTaskPopups();
// Every used slot is reached (true without tasks).
bool areAllTasksReached();
// Some reached slot has not finished its completion sequence.
bool isTaskCompleting();
// An obligatory slot became reached: the win is requested once none is
// left open; a puzzle level then takes no further move.
void checkObligatoryTasks();
// The time has run out: the score and gold that the timer panel has still
// to count into the player count as counted. Every open score or gold task
// whose target what was counted plus what is left to count reaches is
// reached now, and so requests the win if it was the last obligatory one
// (the count itself goes on at its pace). True when some task was reached.
bool settleCountedTasks();

}  // namespace G_INT_TASK

}  // namespace level
