// Whether the program has the focus. While it does not, the update pass gives
// no window any input (and ignores the screenshot and full-screen keys); frame
// steps and drawing go on.
#pragma once

namespace app {

bool appPaused();
void setAppPaused(bool paused);

// The engine's focus callbacks: lost sets the flag, gained clears it; both
// return true. The engine pauses and resumes the sound itself.
bool onFocusLost();
bool onFocusGained();

}  // namespace app
