// The windows that nothing opens but whose handlers the passes know: 18,
// 41 and 46, and the empty place 19, whose step does nothing.
#pragma once

namespace frontend {

// The step of window 19 in all three passes: nothing; true.
bool noWindowStep();

// Gives windows 18, 19, 41 and 46 their handlers (game start).
void registerHandlerOnlyWindows();

}  // namespace frontend
