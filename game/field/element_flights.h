// How things leave a cell when they are knocked: a colour chip flies off,
// scattered away from a bomb or falling free, and a destroyed monolith lets
// out the gem it held and may pay a prize from its level-file table.
#pragma once

namespace field {

// A flying copy of the cell's colour chip, in the field effects layer: with
// the scatter mark (which it takes off) away from the bomb, else one of
// eight free falls. Chips without a skin show nothing. `kind` is unused.
void flyElement(int kind, int column, int row);

// The cell's monolith was just destroyed: its gem (if it held one) takes
// the cell, and its prize is drawn by chance and weight and paid at the cell.
// A coin prize waits for the end of the knock-off step to rain.
void awardCellPrize(int column, int row);

}  // namespace field
