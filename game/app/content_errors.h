// Where broken content is routed in this game: the guard of
// shell/content_errors.h names the level file that was being played and rolls
// an unfinished level back.
#pragma once

#include <string>

namespace app {

// " (while the level [<name>] of the file [<path>] was played)" while a level
// is under way, else "".
std::string whereContentBroke();

// Hands the guard its hooks; part of the start-up wiring.
void installContentErrorRouting();

}  // namespace app
