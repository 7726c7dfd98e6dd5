// The game's transition table: for every change of scene its curtain and the
// scene switch that closes and opens the subsystems' windows (the level, the
// city, the front end, the hero wall) behind it. The controller that runs the
// curtains is shell/transitions.h.
#pragma once

namespace app {

// Hands the table to the transition controller; part of the start-up wiring.
void installTransitionTable();

}  // namespace app
