// Stones, locks, monolith grades, mega monoliths and black shells burst into
// debris at their cell, in the field effects layer, each with its sound.
#pragma once

namespace field {

void destroyStone(int column, int row);
void destroyLock(int column, int row);
// One grade of the monolith breaks off; called before the grade is taken,
// so the grade read is the one lost (0: the monolith is gone). Grades lost
// without a timed hit and outside a hero power sound only three times in a
// level.
void destroyMonolith(int column, int row);
void destroyMegaMonolith(int column, int row);
void destroyBlackChip(int column, int row);

// Quiet monolith losses that may still sound in one level.
constexpr int kQuietMonolithSounds = 3;

}  // namespace field
