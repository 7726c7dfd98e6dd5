// The game's start and end: the entry function that configures and runs the
// engine, the game initialisation between engine start-up and the frame
// loop, the staged start-up loading the first screen drives, and the
// engine's exit-request callback.
#pragma once

#include <ctime>
#include <string>

namespace app {

// The game name, also the name of the single-instance lock and of the last
// folder of the user data path.
extern const char* const kGameName;
// The maker's folder the game's user data folder sits in.
extern const char* const kMakerName;

// Hands the engine the game's callbacks, the user data folder choice, the
// game name, icon and the start values (before a "config.lua" overrides them).
void configureEngine();

// The node types the game adds to the engine's own: the bomb node. The entry
// function registers them once the engine has started; registering a type
// again changes nothing.
void registerGameNodeTypes();

// Finds the content folder, then `runEntry`: the process exit code.
int runGame();

// The program from the current folder: wire the subsystems (app/wiring.h),
// configure, start the engine, the
// game's node type and shared files, game initialisation, the frame loop,
// then the player's files are saved (a save that fails is told: a box, or
// the error stream after a stop signal or once the player chose to leave
// unsaved) and the engine shuts down. A failed
// engine start-up skips the game and the saving; so does a game
// configuration that cannot be read, which leaves the player's files as they
// are. Returns 1 when the engine or the game initialisation failed or broken
// content ended the game (shell/content_errors.h; the player is shown why in an
// error box), else 0; 0 also when another copy of the game runs.
int runEntry();

// Clears the window table and the frame tick, then reads the hit areas, the
// hover texts and the hover popups (a file of theirs that does not run is
// logged and the game goes without what it left out:
// shell::runContentFile).
void loadSharedConfigs();

// Game initialisation: random seed, "z_game.lua", sound defaults, the
// game-wide flags, the game configuration, options, the players, cursor, keys,
// sound volumes, the transition reset, the gameplay log's start line, the
// trophy thresholds and tips, and the first screen. "z_game.lua" (or a file
// it runs) that does not run is logged and the game goes on with what it
// set (shell::runContentFile). False only when it lacks a table the
// configuration needs (logged at Critical; the player reads the first error
// of the file that did not run whole, when one did not).
bool gameInit();

// One step of the staged loading the loading window runs a frame
// (frontend::A13_LOADING::loadingProgress: 0, then 5 to 100 in steps of 5,
// with the sounds (50 to 70) and the city (70 to 90) spread over frames in
// smaller steps, then 110); always true.
bool startupLoadStep();

// The engine's exit-request callback. With the quit confirmation open the
// game is saved (an unfinished level rolled back first) and the program may
// end (true); when that save fails the player is asked whether to try again
// (frontend/a49_leave_unsaved.h) and it goes on (false). With that question
// open the player leaves anyway (true). Otherwise the quit confirmation is
// asked for (false).
bool onCloseRequest();

// The gameplay log's start line for the local time `t`:
// "\n\n\nSTART GAME ( 2024 March 5 Tuesday 09:04:00 )\n\n".
std::string startGameLine(const std::tm& t);

}  // namespace app
