// The game's entry function: sets the engine up, runs it, shuts it down.
#pragma once

namespace shell {

// The game name, also the name of the single-instance lock and of the last
// folder of the user data path.
extern const char* const kGameName;

// Hands the engine the game's name, icon, callbacks and start values (before
// a "config.lua" overrides them).
void configureEngine();

// The whole program: returns the process exit code.
int runGame();

}  // namespace shell
