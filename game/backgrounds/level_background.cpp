#include "backgrounds/level_background.h"

#include <boost/format.hpp>
#include <memory>

#include "backgrounds/scenes.h"
#include "shell/content_errors.h"
#include "shell/module_state.h"
#include "z_core.h"
#include "z_log.h"
#include "z_safe_file.h"
#include "z_sound.h"
#include "z_texture.h"

namespace backgrounds {

namespace {

// The background scripts run in a Lua state of their own, so their globals
// never meet the game's; the game's reset gives a fresh one.
struct BackgroundScript {
    std::unique_ptr<zest::Lua::State> lua = std::make_unique<zest::Lua::State>();
};
shell::ModuleState<BackgroundScript> theScript;

shell::ModuleState<LevelBackground::Record> theRecord;
shell::ModuleState<LevelBackground::Services> theServices;

void loadGroup(int id) {
    if (theServices->loadGroup)
        theServices->loadGroup(id);
    else
        zest::loadTextureGroup(id);
}
void freeGroup(int id) {
    if (theServices->freeGroup)
        theServices->freeGroup(id);
    else
        zest::freeTextureGroup(id);
}
void playAmbient(const std::string& name) {
    if (theServices->playSound)
        theServices->playSound(name);
    else
        zest::playSound(name, zest::kDefaultFade);
}

// The key's scene, by the table of keys in the order every dispatch compares them.
const SceneEntry* sceneOf(const std::string& key) {
    for (const SceneEntry& e : sceneTable())
        if (key == e.key) return &e;
    return nullptr;
}

void readSounds(LevelBackground::Record& r, const std::string& file) {
    r.sounds.clear();
    zest::Lua::StackValue sounds = backgroundLuaState().global("sounds");
    if (!sounds.isTable()) {
        ZLOGF(zest::kLogError,
              boost::format("background [%1%]: [sounds] is no table; no ambient sounds") % file);
        return;
    }
    r.sounds.read(sounds, {"background [" + file + "]", "sounds.", "sound_surr_num",
                           "sound_surr_name", "sound_surr_time"});
}

}  // namespace

zest::Lua::State& backgroundLuaState() { return *theScript->lua; }

namespace LevelBackground {

const Record& record() { return *theRecord; }

void setServices(const Services& services) { *theServices = services; }

std::string backgroundFile(const std::string& key) {
    return "config_gamedata/g_back/" + key + ".lua";
}

const std::string& currentFile() {
    static std::string file;
    file = backgroundFile(theRecord->key);
    return file;
}

bool load(const std::string& key, int scenario) {
    Record& r = *theRecord;
    if (r.texturesLoaded) unload();
    // The key becomes part of a path: it must name a file inside the folder.
    if (key.find('/') != std::string::npos || key.find('\\') != std::string::npos ||
        key.find("..") != std::string::npos) {
        ZLOGF(zest::kLogError,
              boost::format("background key [%1%] leaves the background folder; nothing loaded") %
                  key);
        return true;
    }
    r.key = key;
    r.scenario = scenario;
    const std::string file = backgroundFile(key);
    // A file that is missing or does not run is logged, and the load goes
    // on with whatever the state holds: the scene lacks what the file did
    // not set, and the level plays.
    zest::Lua::State& lua = backgroundLuaState();
    shell::runContentFile(lua, file,
                          (boost::format("the scene [%1%] cannot be loaded") % key).str());

    int count = lua.global("max_textures").toInt();
    if (count > kMaxTextureGroups) {
        ZLOGF(zest::kLogError,
              boost::format("background [%1%]: max_textures %2% is more than %3%; only the first "
                            "%3% groups load") %
                  file % count % kMaxTextureGroups);
        count = kMaxTextureGroups;
    }
    r.textureCount = 0;
    const zest::Lua::StackValue groups = lua.global("tex_num");
    if (count > 0 && !groups.isTable()) {
        ZLOGF(zest::kLogError,
              boost::format("background [%1%]: [tex_num] is no table; no texture groups") % file);
        count = 0;
    }
    for (int i = 1; i <= count; ++i) {
        r.textureGroups[r.textureCount] = groups[i].toInt();
        loadGroup(r.textureGroups[r.textureCount]);
        ++r.textureCount;
    }
    r.texturesLoaded = true;

    readSounds(r, file);

    if (const SceneEntry* scene = sceneOf(key)) scene->load(scenario);
    r.loaded = true;
    return true;
}

void unload() {
    Record& r = *theRecord;
    if (!r.loaded) return;
    for (int i = 0; i < r.textureCount; ++i) freeGroup(r.textureGroups[i]);
    r.texturesLoaded = false;
    r.loaded = false;
}

void update() {}

void frame() {
    Record& r = *theRecord;
    if (!r.loaded) return;
    r.sounds.step(zest::getFrameDeltaMs(), playAmbient);
}

void render() {
    const Record& r = *theRecord;
    if (!r.loaded) return;
    if (const SceneEntry* scene = sceneOf(r.key)) scene->render();
}

}  // namespace LevelBackground
}  // namespace backgrounds
