// The system's requests to end the program (SIGTERM at a logout or a service
// stop, SIGINT from a terminal). They arrive at any moment, so the handler
// only raises a flag; the frame loop reads it and ends the run in order.
#pragma once

#ifndef ZEST_PLATFORM_ACCESS
#error "engine/platform is private to the zest engine: include zest's own headers (z_*.h)"
#endif

namespace zest {
namespace platform {

// From here on SIGTERM and SIGINT only raise the flag (lowered first); one
// the process was started to ignore stays ignored. A second one while the
// flag is still up ends the process at once, as the signal would have
// without the game: a run that no longer answers can still be stopped.
void catchStopSignals();
// Puts back the handling the two signals had before `catchStopSignals`;
// nothing when they were not caught.
void releaseStopSignals();
// The signal that asked the program to end, or 0.
int stopSignal();

}  // namespace platform
}  // namespace zest
