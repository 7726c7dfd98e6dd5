// The cells a hero power takes: the aim previews that mark them while the
// player points, the arming of a marked or offered cell, and the kinds the
// fire may take.
#pragma once

namespace field {

// A kind the fire takes: a colour chip, a time or points bonus, a line
// bonus, a bomb or a coin.
bool isFireTargetKind(int kind);

// What becomes of a marked cell's lock when its mark goes.
enum class MarkedLocks {
    Kept,      // the lock keeps its selected look until the next rest
    Restored,  // the lock node is made again
};

// The aim preview goes: every element with `heraclesMark` rests at its cell
// centre with "nofx" (its feather too); then no element keeps the mark and
// no cell is a preview centre (`waveStep` -1).
void clearAimMarks(MarkedLocks locks);

// Aim previews of the hero powers. Both first clear the preview before
// (restoring its locks); then the cells the power would hit get
// `heraclesMark`, the shake "Droj_ot_Geroya" (a locked cell instead its lock
// node "zamok_select_%1%") and the mark node "hercules_sbit", and the centre
// cell `waveStep` 0.
// Heracles takes the cell and the chips of its kind nearest to it in rings
// over the grid, up to `heroTargetCount` cells in all (at least two when
// another such chip is on the field); a chip is taken when it is unlocked,
// has no black shell and no monolith. The rings leave each reached cell's
// distance from the centre in `waveStep`.
void markHeraclesTarget(int column, int row);
// The fire takes 1, 4 or 7 cells by power level 1, 2 or 3 (another level
// takes 1): the cell alone; the cell and, below the centre (`heroLowerHalf`),
// the neighbours up, lower right and lower left, else down, upper right and
// upper left; or the cell and all six. A neighbour is taken only when it
// holds a fire target with no black shell and no monolith.
void markFireTargets(int column, int row);

// The element's shot of the power on show: {0, a delay drawn from the shot
// delay range, the shot value}, and no value taken yet.
void armHeroShot(int column, int row);

// Arms entry k of the geometry neighbour row as the power's target: a
// present, occupied cell holding a chip or a kind 15..36 without a black
// shell, not armed yet. It takes the shot and ends the power's search.
void armHeroTargetCell(int k);

}  // namespace field
