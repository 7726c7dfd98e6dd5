// The reshuffle of a field without moves: every free colour chip is knocked
// out and a chip of a random colour falls into its place. Nothing makes sure
// the new colours leave a move; the no-moves sequence then runs again.
#pragma once

namespace field {

// Ends the no-moves state, recolours the free chips and counts the moves
// again (unless an element waits at the bottom).
void reshuffleChips();

}  // namespace field
