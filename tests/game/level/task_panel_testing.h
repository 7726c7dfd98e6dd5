// Puts the tasks panel into a state a test needs without a level: one open
// task that nothing reports into, open tasks of a chosen kind, or no task at
// all.
#pragma once

#include "level/task_panel.h"

namespace level {
namespace task_testing {

// No task: every task counts as reached.
inline void noTasks() {
    G_INT_TASK::panel().used.fill(false);
    G_INT_TASK::panel().counters = TaskCounters();
}

// Slot 0 holds a score task of 1,000,000 that is not reached (`open`), or
// one that has run its whole completion (not `open`); clearing `finished`
// then makes it a completion that runs for good.
inline void oneTask(bool open) {
    noTasks();
    TaskSlot& s = G_INT_TASK::panel().slots[0];
    G_INT_TASK::panel().used[0] = true;
    s.kind = TaskScore;
    s.target = 1000000;
    s.progress = 0;
    s.reached = !open;
    s.finished = !open;
    s.step = StepFinish;
    s.phaseTimer.start(1000000000);
}

// Slot `slot` holds an open task of `kind` with `target`, obligatory unless
// `optional`, whose prize is one phoenix (no score, gold or time).
inline void openTask(int slot, int kind, int target, bool optional = false) {
    TaskSlot& s = G_INT_TASK::panel().slots[slot];
    s = TaskSlot();
    G_INT_TASK::panel().used[slot] = true;
    s.kind = kind;
    s.num = s.target = target;
    s.optional = optional;
    s.prizeKind = PrizePhoenix;
    s.prizeAmount = 1;
}

}  // namespace task_testing
}  // namespace level
