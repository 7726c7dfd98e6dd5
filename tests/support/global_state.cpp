#include "support/global_state.h"

#include <cstdlib>
#include <lua.hpp>
#include <memory>
#include <string>

#include "support/fake_platform.h"
#include "support/redirected_stderr.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "z_config.h"
#include "z_core.h"
#include "z_fnt.h"
#include "z_input.h"
#include "z_lua.h"
#include "z_node_factory.h"
#include "z_scene.h"
#include "z_texture.h"

namespace testing_support {

namespace {

// Nothing but an engine start-up lowers the quit flag: start the engine once
// on a platform that fails to start, with the user data folder and the
// single-instance lock in a temporary home, and shut it down again. The
// start-up is made to fail, so the notice it writes is no test's: it is
// dropped, and a test's own run tells only of its own start.
void lowerQuitFlag() {
    RedirectedStderr notice;
    TempDir home;
    ScopedEnv data("XDG_DATA_HOME", home.path());
    ScopedEnv runtime("XDG_RUNTIME_DIR", home.path());
    zest::setPlatformFactory([] {
        auto p = std::make_unique<FakePlatform>();
        p->failInitiate = true;
        return std::unique_ptr<zest::platform::Platform>(std::move(p));
    });
    zest::engineInit();
    zest::engineShutdown();
    zest::setPlatformFactory(nullptr);
}

// Two samples of a platform with every key up: the first lets go of what is
// held, the second clears the releases.
void releaseInput() {
    FakePlatform idle;
    zest::platform::Platform* previous = zest::platformInterface();
    zest::setPlatformInterface(&idle);
    zest::updateInput();
    zest::updateInput();
    zest::setPlatformInterface(previous);
}

// The texture registry as a fresh process has it: nothing loaded and no
// placeholder. What an earlier test loaded was made by that test's platform,
// which is gone; a name still registered would count as loaded and skip the
// file a later test means to load (or to fail loading).
void forgetTextures() {
    zest::platform::Platform* previous = zest::platformInterface();
    zest::setPlatformInterface(nullptr);
    zest::initTextures();
    zest::setPlatformInterface(previous);
}

// The process-wide Lua state's globals as the first test found them (the
// standard library), kept in a registry table of their own.
const char* const kStartGlobals = "testing_support.startGlobals";

// Gives the process-wide Lua state back the globals it started with: what a
// test loaded (descriptor tables, configuration, level tables) is dropped and
// a standard global a test replaced is restored. The state itself stays, so
// nothing that holds a reference into it dangles.
void restoreLuaGlobals() {
    lua_State* L = zest::Lua::State::instance().raw();
    if (!L) return;
    lua_getfield(L, LUA_REGISTRYINDEX, kStartGlobals);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        lua_newtable(L);
        lua_pushnil(L);
        while (lua_next(L, LUA_GLOBALSINDEX)) {
            lua_pushvalue(L, -2);
            lua_insert(L, -2);
            lua_rawset(L, -4);
        }
        lua_setfield(L, LUA_REGISTRYINDEX, kStartGlobals);
        return;
    }
    // Every key first, then the changes: a table must not change while it is
    // being walked.
    lua_newtable(L);
    int count = 0;
    lua_pushnil(L);
    while (lua_next(L, LUA_GLOBALSINDEX)) {
        lua_pop(L, 1);
        lua_pushvalue(L, -1);
        lua_rawseti(L, -3, ++count);
    }
    for (int i = 1; i <= count; ++i) {
        lua_rawgeti(L, -1, i);
        lua_pushvalue(L, -1);
        lua_rawget(L, -4);  // the start value, nil for a global added since
        lua_rawset(L, LUA_GLOBALSINDEX);
    }
    lua_pop(L, 1);
    lua_pushnil(L);
    while (lua_next(L, -2)) {
        lua_pushvalue(L, -2);
        lua_insert(L, -2);
        lua_rawset(L, LUA_GLOBALSINDEX);
    }
    lua_pop(L, 1);
}

}  // namespace

void resetGlobalState() {
    // A start-up is slow next to a test: only when a test left the flag up.
    if (zest::quitRequested()) lowerQuitFlag();
    zest::setEngineDefaults();
    releaseInput();
    // The scene outlives every test. Tests step their screens by hand and
    // never run the scene's update, so what one test killed or took out is
    // still listed, and the next test's drawing would reach nodes that point
    // into the last test's fixture.
    zest::clearScene();
    forgetTextures();
    // A font holds the texture an earlier test's platform made of its picture
    // (or the placeholder, where that test's content had no picture).
    zest::forgetFonts();
    restoreLuaGlobals();
    // A node type the game registers at start-up would change what a later
    // test's nodes are made of.
    zest::NodeFactory::instance().restoreEngineTypes();
}

}  // namespace testing_support
