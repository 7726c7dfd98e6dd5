// The windows that nothing opens but whose handlers the passes know: the
// show-again window (18), the map dialog (41) and the level dialog (46),
// and number 19, which no window has and whose step does nothing.
#pragma once

namespace frontend {

// The step of number 19 in all three passes: nothing; true.
bool noWindowStep();

// Gives windows 18, 41 and 46 and number 19 their handlers (game start).
void registerHandlerOnlyWindows();

}  // namespace frontend
