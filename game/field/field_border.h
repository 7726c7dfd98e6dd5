// The border around the playable cells: a piece on every side of a present
// cell that faces no present neighbour, tinted by the level background's
// `border_color`; pieces that come to face a new neighbour fade out in a wave
// spreading from the cell that caused the change.
#pragma once

#include <string>

#include "z_types.h"

namespace field {

// Updates the border of every present cell, rows outer, columns inner; the
// source cell is where the fade wave starts. Reads the background file once.
void rebuildFieldBorder(int sourceColumn, int sourceRow);

// Updates the six sides of one cell with the given tint.
void buildFieldBorder(int column, int row, int sourceColumn, int sourceRow,
                      const zest::Color& colour);

// `border_color` of the current level's background file; opaque white (with
// a warning) when the file or the key is missing.
zest::Color readBorderColour();
// "config_gamedata\g_back\" + key + ".lua".
std::string backgroundFilePath(const std::string& key);

// A fading piece waits 2.5 s, then 1.95 ms per pixel of distance from the
// source cell.
int borderFadeDelayMs(int distance);

}  // namespace field
