// ---------------------------------------------------------------------------
// The record every stand-in notes its calls in. A stand-in does the least
// the game needs of a part not built yet, and goes when its owner lands;
// nothing may rely on more than what its header declares. A subsystem's
// stand-ins live in its own folder, in a standins* file.
// ---------------------------------------------------------------------------
#pragma once

#include <string>
#include <vector>

namespace shell {

// Every stand-in service appends its name (as "M_MAP::open" or
// "A35_LEVEL_START::open") here when called, so tests can see which services a caller
// used and in what order.
std::vector<std::string>& standInCalls();

}  // namespace shell
