// Monoliths and black shells: the hits the special elements schedule on
// monolith cells, and the hits a committed chain deals to its neighbours.
#pragma once

namespace field {

// One pass over the hits scheduled on monolith cells: each due hit takes a
// grade (or the mega monolith) and scores it; a monolith below grade 0 gives
// its prize. When nothing was pending the monolith count is due again.
void updateMonoliths();

// Every monolith and black chip next to a chain cell that waits for its
// first hit in `slot` (time 0) takes one hit: a grade, or the shell.
void hitNeighboursOfChain(int slot);

}  // namespace field

namespace field {

// The black shell over the cell's chip breaks: scored, and the chip shows
// its own picture again at the cell centre.
void breakBlackShell(int column, int row);

}  // namespace field
