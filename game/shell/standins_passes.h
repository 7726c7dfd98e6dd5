// ---------------------------------------------------------------------------
// STAND-INS. Placeholders for services the window passes call whose real
// owners have not been written yet: the level flow's play time, the scene
// transitions and the scene render list. Each does the least its caller
// relies on (nothing, or "no transition running"). Callers use only these
// declarations; when a real owner lands, its header replaces this one and
// the matching stand-in is deleted.
// ---------------------------------------------------------------------------
#pragma once

namespace shell {

// Level flow: adds the frame time to the active profile's play time. No
// profile exists yet: does nothing. The result is not used.
bool addPlayTime();

// Scene transitions: whether the closing curtain runs (never, here), one step
// of the running transition and the curtain's drawing (nothing, here).
bool isTransitionBusy();
void stepTransition();
void renderTransition();

}  // namespace shell

namespace zest {

// Scene render list: one frame step of the listed nodes and the drawing of
// one layer. No scene graph exists yet: both do nothing.
void updateScene();
void renderSceneLayer(int layer);

}  // namespace zest
