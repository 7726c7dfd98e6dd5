// STAND-INS: the least the field needs of the level flow and the in-level
// interface until they exist: the current level's context, starting a level by
// name into its own Lua state and leaving it, the medallion panel's piece name
// and the task and puzzle-turn queries.
// Each goes when its owner lands; nothing may rely on more than this.
#pragma once

#include <memory>
#include <string>

#include "z_lua.h"

namespace field {

// The current level's globals.
struct LevelContext {
    std::string levelName;        // key of every `levels_*` table
    std::string mode = "normal";  // "normal", "med", "bonus" or "puzzle"
    // The level's own Lua state, in which its data file has run; empty
    // outside a level.
    std::unique_ptr<zest::Lua::State> levelScript;
    std::string backgroundKey;  // names "config_gamedata\g_back\" + key + ".lua"
    bool progressSaved = false;
};
LevelContext& levelContext();

// Starts the level `name`: runs `dir_leveldata` + name + ".lua" (the string
// global of the process-wide state, no separator added) in a fresh state of
// the level's own, takes the mode from `levels_mode`[name].name and the
// background key from `levels_back`[name].name when the game configuration
// has those tables, and resets the field for the level. False when the level
// file could not be run, or when the name or the background key would leave
// its folder (logged; the field is left as it was, nothing is run).
bool startLevel(const std::string& name);
// Leaves the level: clears the field's effects and closes the level's state.
void leaveLevel();

// The medallion panel (`_G_MED`): the NODES name of a medallion piece and the
// flag the loader raises when a level places one.
struct MedallionPanel {
    std::string pieceNodeName;
    bool active = false;
};
MedallionPanel& medallionPanel();

// The tasks panel and the puzzle turns. Tests set them.
struct LevelProgress {
    bool allTasksReached = false;
    int puzzleTurnsLeft = 0;
};
LevelProgress& levelProgress();
bool areAllTasksReached();

}  // namespace field
