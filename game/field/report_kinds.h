// The words the field reports in and the panels count by: where an award of
// score, gold or time comes from, and which kind of task a step advances.
// The numbers are the content's: task tables name their kinds by number.
#pragma once

namespace field {

// Where an award of score or gold comes from.
enum AwardSource {
    kFromBox = 0,
    kFromTask = 1,
    kFromMonolith = 2,
    kFromTile = 4,
    kFromField = 5,  // field score; for gold: a gem
    kFromCoin = 6,
    kFromBunch = 7,
    kFromPhoenix = 8,
};

// Where a time award comes from.
enum TimeSource {
    kTimeTask = 0,
    kTimeOdysseus = 1,
    kTimeElement = 2,
    kTimeBox = 3,
    kTimeMonolith = 4,
};

// What a task asks for; the number also picks its counter.
enum TaskKind : int {
    TaskMedallion = 0,  // medallion levels only
    TaskTile = 1,
    TaskGem = 2,
    TaskMonolith = 3,
    TaskReserved = 4,  // counted like a monolith, reported by nobody, never shown
    TaskChest = 5,
    TaskPhoenix = 6,
    TaskCoin = 7,
    TaskChip = 8,  // chips of one colour, `param` = the colour
    TaskStone = 9,
    TaskHero = 10,  // uses of one hero, `param` = the hero index
    TaskBomb = 11,  // bombs and lightnings fired
    TaskCombo = 12,
    TaskScore = 13,
    TaskGold = 14,
};
constexpr int kTaskKinds = 15;

}  // namespace field
