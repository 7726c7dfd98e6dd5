// A user data folder of its own and the demo "z_game.lua" freshly loaded, for
// each test of the player's files.
#pragma once

#include <gtest/gtest.h>
#include <lauxlib.h>

#include <filesystem>
#include <functional>
#include <string>

#include "shell/game_config.h"
#include "shell/player_list.h"
#include "shell/player_profile.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"
#include "z_lua.h"
#include "z_safe_file.h"
#include "z_userdir.h"

namespace shell_test {

class SaveFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        zest::setUserFolder(dir.path());
        ASSERT_EQ(zest::Lua::State::instance().doFile(TAVOLIA_SOURCE_DATA_DIR "/z_game.lua"), 0);
    }
    void TearDown() override {
        zest::setAtomicWriteFault(false);
        zest::setUserFolder("");
    }

    // Runs a line of Lua in the process-wide state (to change the game
    // configuration for one test; SetUp loads it afresh).
    static void configure(const std::string& chunk) {
        lua_State* L = zest::Lua::State::instance().raw();
        ASSERT_EQ(luaL_dostring(L, chunk.c_str()), 0);
    }

    bool exists(const std::string& name) const { return std::filesystem::exists(dir.file(name)); }

    // Writes `name` as a file that starts with `line` and then never ends,
    // then as one that asks for ever more memory; `readAndCheck` reads it and
    // checks that the defaults stayed, and each file must be kept aside whole.
    void expectBoundlessFilesKeptAside(const std::string& name, const std::string& line,
                                       const std::function<void()>& readAndCheck) {
        const std::string files[] = {line + "\nwhile true do end\n",
                                     line + "\nlocal s = 'x' for i = 1, 40 do s = s .. s end\n"};
        for (const std::string& text : files) {
            SCOPED_TRACE(text);
            std::filesystem::remove(dir.file(name + ".damaged-1"));
            dir.write(name, text);
            readAndCheck();
            EXPECT_EQ(dir.read(name + ".damaged-1"), text);
            EXPECT_FALSE(exists(name));
        }
    }

    testing_support::ScopedFakePlatform platform;
    testing_support::TempDir dir;
};

}  // namespace shell_test
