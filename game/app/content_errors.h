// Where broken content is routed in this game: the guard of
// shell/content_errors.h names the level file that was being entered or
// played and rolls an unfinished level back.
#pragma once

#include <string>

namespace app {

// " (during the level [<name>] of the file [<path>])" while a level, from its
// entry on, is under way, else "": true of a stop on its way in as in play.
std::string whereContentBroke();

// Hands the guard its hooks; part of the start-up wiring.
void installContentErrorRouting();

}  // namespace app
