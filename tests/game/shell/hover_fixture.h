// The hover tests' common ground. The hit areas the hover texts, popups and
// highlights test the mouse against are read from the folder the Lua global
// `shared_config_dir` names; `useHoverAreas` points it at a folder and reads
// them. `HoverTest` adds a fake platform with 100 ms frames on an 800 x 600
// screen, a temporary folder holding the test's areas, the test's descriptor
// tables in the process-wide Lua state, the mouse and a count of the sounds
// played; its tear-down clears the folder and the areas read from it.
#pragma once

#include <gtest/gtest.h>

#include <lua.hpp>
#include <string>

#include "shell/intersect_areas.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"
#include "z_config.h"
#include "z_lua.h"

namespace hover_testing {

// The appear and vanish effects of the tests' hover tables, 200 ms each.
inline const char* const kHoverEffects = R"(
FX = {
    appear = { stopflags = 1, lifetime = 200 },
    vanish = { stopflags = 1, lifetime = 200 },
}
)";

// Sets `shared_config_dir` to `folder` (a string, "" included).
inline void setSharedConfigDir(const std::string& folder) {
    lua_State* L = zest::Lua::State::instance().raw();
    lua_pushstring(L, folder.c_str());
    lua_setglobal(L, "shared_config_dir");
}
// Unsets `shared_config_dir`.
inline void clearSharedConfigDir() {
    lua_State* L = zest::Lua::State::instance().raw();
    lua_pushnil(L);
    lua_setglobal(L, "shared_config_dir");
}
// Points `shared_config_dir` at `folder` and reads its hit areas.
inline void useHoverAreas(const std::string& folder) {
    setSharedConfigDir(folder);
    shell::loadIntersectAreas();
}

class HoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        zest::EngineConfig& cfg = zest::engineConfig();
        cfg.screenWidth = 800;
        cfg.screenHeight = 600;
        platform->frameDelta = 0.1f;
    }
    void TearDown() override {
        useHoverAreas("");
        if (reload_) reload_();
    }

    // Runs the descriptor `tables` after `kHoverEffects` and reads the hit
    // `areas` from the test's folder.
    void useContent(const char* tables, const char* areas) {
        ASSERT_EQ(zest::Lua::State::instance().doFile(
                      dir.write("tables.lua", std::string(kHoverEffects) + tables)),
                  0);
        dir.write("intersects.lua", areas);
        useHoverAreas(dir.path() + "/");
    }
    // Writes the hover table `file` of the test's folder and reads it with
    // `reload`, which the tear-down calls again once the folder is cleared.
    void useHoverFile(const char* file, const std::string& text, void (*reload)()) {
        dir.write(file, text);
        reload_ = reload;
        reload();
    }
    // The shipped hover demo (data/hover_demo.lua over empty descriptor
    // tables, the shipped areas) on a 1024-pixel-wide screen, read with `reload`.
    void useDemo(void (*reload)()) {
        zest::engineConfig().screenWidth = 1024;
        ASSERT_EQ(zest::Lua::State::instance().doFile(dir.write(
                      "prelude.lua", "NODES = {} FX = {} SOUNDS = {} IMAGES = {} FONTS = {}")),
                  0);
        ASSERT_EQ(zest::Lua::State::instance().doFile(TAVOLIA_SOURCE_DATA_DIR "/hover_demo.lua"),
                  0);
        useHoverAreas(TAVOLIA_SOURCE_DATA_DIR "/shared/");
        reload_ = reload;
        reload();
    }
    void pointAt(float x, float y) {
        platform->mouseX = x;
        platform->mouseY = y;
    }
    // Sounds are not loaded here, so each play leaves its miss in the log.
    int played(const std::string& sound) {
        int n = 0;
        for (const std::string& line : platform->logLines)
            if (line.find("sound not found [" + sound + "]") != std::string::npos) ++n;
        return n;
    }

    testing_support::ScopedFakePlatform platform;
    testing_support::TempDir dir;

private:
    void (*reload_)() = nullptr;
};

}  // namespace hover_testing
