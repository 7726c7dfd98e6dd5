// Starts a level of the field's own tests by its name, without the level
// flow's choice from the campaign position: the level's file runs in a fresh
// level state and the field is reset for it, with the mode and background
// key of the game configuration.
#pragma once

#include <string>

#include "field/field_effect_pools.h"
#include "field/level_loader.h"
#include "level/level_context.h"
#include "shell/game_config.h"
#include "z_lua.h"
#include "z_readers.h"

namespace field_testing {

inline bool startLevelByName(const std::string& name) {
    level::LevelContext& c = level::levelContext;
    zest::Lua::State& config = shell::gameConfigLua();
    const std::string dir = zest::luaToString(zest::Lua::State::instance().global("dir_leveldata"));
    c.levelScript.reset(new zest::Lua::State());
    if (c.levelScript->doFile(dir + name + ".lua") != 0) return false;
    c.levelName = name;
    c.levelModeName = zest::luaToString(config.global("levels_mode")[name]["name"]);
    c.backgroundKey = zest::luaToString(config.global("levels_back")[name]["name"]);
    return field::resetFieldForLevel();
}

inline void leaveLevelByName() {
    field::clearFieldEffects();
    level::levelContext.levelScript.reset();
    level::levelContext.levelName.clear();
}

}  // namespace field_testing
