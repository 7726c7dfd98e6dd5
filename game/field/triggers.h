// Triggers: a trigger knocked off in a chain acts on its list of target
// cells, each target's turn coming later the farther it lies, so the action
// rolls outward. It brings hidden cells to life (revive), destroys what
// stands on them (destroy) or puts a given element or monolith there
// (replace).
#pragma once

namespace field {

// Trigger actions (the level key "effect").
enum TriggerAction : int {
    TriggerRevive = 1,
    TriggerDestroy = 2,
    TriggerReplace = 3,
};

// A replace product of 81..83 makes a monolith of grade 0..2.
constexpr int kReplaceMonolith0 = 81;
constexpr int kReplaceMonolith2 = 83;

// The wait of a target `distance` pixels from its trigger, ms.
int triggerDelayMs(int distance);

// The trigger at the cell fires: load and explosion effects, its targets
// marked with their delays (revived cells at once, held still until then),
// and the trigger leaves the field.
void fireTrigger(int column, int row);

// One frame of the waiting targets: each whose delay has passed runs the
// action of the trigger fired last; with none left, one collection pass at
// the bottom is asked for.
void runTriggerActions();

}  // namespace field
