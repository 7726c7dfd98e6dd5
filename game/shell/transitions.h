// Scene transitions: every change of scene goes through one controller. A
// curtain closes over the screen; when its effect has ended the scene switch
// of the requested kind runs (windows close and open, a level or the city
// starts or ends) and a second curtain opens again. While the curtain
// closes, no window gets input; frame steps and drawing go on.
#pragma once

#include "z_node.h"

namespace shell {

// The number naming a scene change (0 to 60; see requestTransition).
using TransitionKind = int;

struct SceneTransition {
    bool busy = false;    // the closing curtain runs
    bool fading = false;  // the opening curtain (or a fade) runs
    TransitionKind kind = 0;
    zest::NodePtr overlay;  // the curtain shown now
};

// The one controller (read by tests and the curtain's drawing).
const SceneTransition& sceneTransition();

// Starts a transition of `kind`; ignored while one runs. Kinds 0 and 1 only
// fade in, 7 fades out and quits, the others close and open cloud curtains.
void requestTransition(TransitionKind kind);
// One frame of the running transition; called by the frame pass.
void stepTransition();
// Draws (and so advances) the curtain while a transition runs; called by the
// render pass over all windows.
void renderTransition();
// Back to idle without a switch; true.
bool resetTransition();
bool isTransitionRunning();
bool isTransitionBusy();

}  // namespace shell
