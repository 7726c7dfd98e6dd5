// The level background manager: turns a background key (and a scenario
// number) into the running scene behind the field. It runs the key's file
// "config_gamedata\g_back\<key>.lua" in the one background Lua state, loads
// the texture groups the file lists, keeps up to 20 ambient sounds that play
// at random intervals, and hands the key's scene the scenario to build.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "backgrounds/ambient_sounds.h"
#include "z_lua.h"

namespace backgrounds {

// The state every background file runs in. It is never cleared between
// files: a file inherits the globals of the earlier ones it leaves unset.
zest::Lua::State& backgroundLuaState();

namespace LevelBackground {

constexpr int kMaxTextureGroups = 20;

struct Record {
    bool loaded = false;
    std::string key;
    int scenario = 0;
    bool texturesLoaded = false;
    int textureCount = 0;
    std::array<int, kMaxTextureGroups> textureGroups{};
    AmbientSounds sounds;  // `sounds.sound_surr_*` of the file
};
const Record& record();

// The engine services the manager calls; tests may watch them. An empty
// member (or a default-constructed record) restores the engine's own.
struct Services {
    std::function<void(int)> loadGroup, freeGroup;
    std::function<void(const std::string&)> playSound;
};
void setServices(const Services& services);

// The background file of a key, relative to the content folder.
std::string backgroundFile(const std::string& key);
// The file of the key last loaded, for the scenes' messages.
const std::string& currentFile();

// Unloads the previous background, runs the key's file, loads its groups and
// sounds and builds its scene. A key that would leave the background folder
// is refused with an error and nothing loads. A file that is missing or does
// not run is logged with its first error (shell::runContentFile) and the
// load goes on with the globals the state holds (none but what that file set
// on the first load): the level plays with what the scene could build.
// Always true.
bool load(const std::string& key, int scenario);
// Frees the groups of the loaded background; nothing when none is loaded.
void unload();
// Nothing to do: the scenes move inside their render.
void update();
// Plays the ambient sounds that are due; only called while the level's frame
// step runs, so the sounds wait while the level is paused.
void frame();
// Draws the loaded scene, advancing it.
void render();

}  // namespace LevelBackground
}  // namespace backgrounds
