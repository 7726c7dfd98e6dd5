// The border around the playable cells: a piece on every side of a present
// cell that faces no present neighbour, tinted by the level background's
// `border_color`; pieces that come to face a new neighbour fade out in a wave
// spreading from the cell that caused the change.
#pragma once

namespace field {

// Updates the border of every present cell; the source cell is where the
// fade wave starts.
void rebuildFieldBorder(int sourceColumn, int sourceRow);

}  // namespace field
