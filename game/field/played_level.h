// What the field reads of the level being played: its name (the key of the
// `levels_*` tables), its mode, its background, the state its data file ran
// in, and the delayed calls the level screen steps. The level's own context
// holds these among its other state; the field reaches them through
// `playedLevel()` without knowing that context.
#pragma once

#include <memory>
#include <string>

#include "z_delayed.h"
#include "z_lua.h"

namespace field {

struct PlayedLevel {
    std::string levelName;                 // the key of every `levels_*` table
    std::string levelModeName = "normal";  // "normal", "med", "bonus" or "puzzle"
    std::string backgroundKey;             // names "config_gamedata\g_back\" + key + ".lua"
    // The state the level's data file ran in; the field's loader reads its
    // tables. Empty before the level start runs it.
    std::unique_ptr<zest::Lua::State> levelScript;
    zest::DelayedCalls levelCalls;  // stepped by the level screen's frame
};

// The level being played, or the one played last until the next starts.
PlayedLevel& playedLevel();

}  // namespace field
