// STAND-INS: see standins_passes.h. Nothing here keeps state.
#include "shell/standins_passes.h"

namespace shell {

bool addPlayTime() { return true; }

bool isTransitionBusy() { return false; }
void stepTransition() {}
void renderTransition() {}

}  // namespace shell

namespace zest {

void updateScene() {}
void renderSceneLayer(int) {}

}  // namespace zest
