// Starts a level of the field's own tests by its name, without the level
// flow's choice from the campaign position: the level's file runs in a fresh
// level state and the field is reset for it, with the mode and background
// key of the game configuration.
#pragma once

#include <string>

#include "field/field_effect_pools.h"
#include "field/level_loader.h"
#include "level/level_context.h"
#include "platform/system.h"
#include "shell/game_config.h"
#include "z_lua.h"
#include "z_readers.h"
#include "z_texture.h"

namespace field_testing {

inline bool startLevelByName(const std::string& name) {
    level::LevelContext& c = level::levelContext();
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
    level::levelContext().levelScript.reset();
    level::levelContext().levelName.clear();
}

// The engine's textures in use while the object lives.
struct TexturesInUse {
    TexturesInUse() { zest::initTextures(); }
    ~TexturesInUse() { zest::freeAllTextures(); }
};

// The demo content in use while the object lives: the content folder is the
// current folder, the engine's descriptors ("zest.lua") are in the
// process-wide state and the game configuration ("z_game.lua") in `config`.
// Afterwards the level is left and the folder and configuration put back.
class DemoContent {
public:
    explicit DemoContent(zest::Lua::State& config) : previous_(zest::platform::currentDir()) {
        ok_ = zest::platform::changeDir(TAVOLIA_SOURCE_DATA_DIR) &&
              zest::Lua::State::instance().doFile("zest.lua") == 0 &&
              config.doFile("z_game.lua") == 0;
        shell::setGameConfigLua(&config);
    }
    ~DemoContent() {
        leaveLevelByName();
        shell::setGameConfigLua(nullptr);
        zest::platform::changeDir(previous_);
    }
    DemoContent(const DemoContent&) = delete;
    DemoContent& operator=(const DemoContent&) = delete;
    bool ok() const { return ok_; }

private:
    std::string previous_;
    bool ok_ = false;
};

}  // namespace field_testing
