// STAND-INS: see standins_passes.h. Nothing here keeps state.
#include "shell/standins_passes.h"

namespace shell {

bool addPlayTime() { return true; }

}  // namespace shell
