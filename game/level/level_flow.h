// The level's life cycle: entering a level (window 1, the level screen),
// starting it from the player's campaign position, the level screen's three
// handlers, leaving it, and rolling back what an unfinished level added to
// the player's totals.
#pragma once

#include <string>

#include "level/level_choice.h"

namespace level {

// The scene switches that enter or restart a level call this: opens window
// 1, clears the pause, the scene and the cursors, then starts the level.
// A level that cannot be started (its entries missing, its content broken)
// stops the game on broken content (shell/content_errors.h: a Critical line,
// and the player reads what the level lacks), what its start set up is
// taken down again, and false comes back: the player's profile is as after
// the last level played.
bool enterLevel();

// Starts the level the campaign position names: runs its data file in the
// level's own script state, copies the totals for a roll-back, loads the
// interface, the field, the background and the music, and opens the level
// start window, which pauses the level. A data file that does not run is
// logged and the level goes on with the tables it set; when the field then
// misses one, the binding's error names the file's first error
// (shell::runContentFile). A level whose per-level tables lack an entry, or
// whose name would leave its folder, is not started: the game stops on
// broken content, naming the level and every table that lacks its entry
// (or the first error of a game configuration that did not run whole), and
// false comes back.
bool startLevel();

// The level start window has closed: the interface's start sequence begins.
void beginLevelPlay();

// Window 1's handlers; none ever stops a pass.
bool updateLevelScreen();
bool frameLevelScreen();
bool renderLevelScreen();
// Registers the three handlers with the window table.
void registerLevelScreen();

// The scene switches that leave a level call this: closes window 1 and frees
// what the level loaded.
void leaveLevel();

// While the level's progress is saved: score, gold, phoenixes and people go
// back to their level-start values and the flag is cleared. Nothing
// otherwise, so a second call changes nothing.
void rollBackLevelTotals();

// The music volume the level start slides to while its start window is
// open: half the options' volume, 3 when that gives 0; 0 (no slide) when
// the music is off.
int startWindowMusicVolume(int musicVolume);

// What the level choice reads from the game configuration: the chapters'
// sizes, the extra bonus levels there are and each level's mode.
LevelChoiceConfig levelChoiceConfig();

// The gameplay-log line written at a level start.
std::string levelStartLogLine(const std::string& name, int chapter, int levelType, int levelCommon,
                              const std::string& modeName);

}  // namespace level
