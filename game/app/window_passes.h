// The three per-frame passes over the window table (shell/window_table.h):
// each visits the open windows in its fixed order and calls their handlers.
// They run the focus, the play time, the frame tick and the transition
// between the windows' steps.
#pragma once

namespace app {

// The update pass: nothing without the focus; `keyScreenshot` (F2) saves a
// screenshot, `keyFullscreen` (F9) switches full screen; no input while a
// transition closes its curtain; while the quit confirmation is open it alone
// gets input.
bool updateWindows();
// The engine's frame callback: the update pass, play time, the frame tick,
// the transition, then the frame steps (the quit confirmation alone while it
// is open) and the scene.
bool frameWindows();
// The engine's render callback: every open window from the city scene up to
// the quit confirmation, then the transition curtain and the top scene layer.
bool renderWindows();
// Both callbacks end the game in order on broken content (see
// shell/content_errors.h) and do nothing after it.

}  // namespace app
