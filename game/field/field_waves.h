// The field's four waves: it builds up cell by cell at the start of a level,
// breaks up the same way at its end (won or lost), and hides and shows at
// once for the view button. The rolling waves spread breadth first from the
// level's seed cells (`levels_fieldappear`), one step every
// `time_do_poyavlenie_tile` ms; on each cell every visible node plays the
// wave's effect.
#pragma once

#include <functional>

#include "z_node.h"

namespace field {

// Starts the appearance wave (the interface's start sequence).
void startFieldAppearance();
// Builds the appearance wave's steps from the seeds and raises its flag.
void buildAppearanceWave();
// One frame of the appearance: each cell whose delay has passed appears; with
// none left the field is shown and may blink again.
void updateAppearance();

// Asks for the closing wave and plays its first frame (the end sequences).
void startLevelFailedWave();
// Builds the closing wave when it was asked for, then plays one frame; its
// steps come at half the appearance's delay.
void playLevelFailedWave();

// The view button: every appeared cell shows again, or hides; hiding drops
// the selection, the shown hint and the blinks.
void showField();
void hideField();

// The cell's visible nodes in the order a wave plays them: feather, lock,
// tile, selection (while resolving), monolith or element, border pieces.
void forEachWaveNode(int column, int row, const std::function<void(const zest::NodePtr&)>& visit);
// Every wave node of the cell takes the effect `fx`.
void playWaveEffect(int column, int row, const char* fx);

// The breadth-first steps of a wave from the level's seeds: every cell's
// `waveStep` and `appearDelay`. A cell no seed reaches comes one step after
// the last; seeds off the grid are skipped. Both with a warning.
void buildWaveSteps();

}  // namespace field
