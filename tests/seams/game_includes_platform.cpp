// Built with the game's settings by the seam test: it must not compile,
// because the game speaks only to zest.
#include "platform/system.h"

int gameReachingPastZest() { return zest::platform::fileExists("zest.lua") ? 1 : 0; }
