// The level windows over the shipped content: the content folder entered,
// "zest.lua" and "z_game.lua" run, the first level named, a new player, and
// the error lines the run logged (sounds aside: the tests load none).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "level/level_context.h"
#include "platform/system.h"
#include "shell/game_config.h"
#include "shell/player_profile.h"
#include "shell/window_table.h"
#include "support/fake_platform.h"
#include "z_lua.h"
#include "z_texture.h"

namespace level_windows {
namespace testing_windows {

class ShippedContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = zest::platform::currentDir();
        ASSERT_TRUE(zest::platform::changeDir(TAVOLIA_SOURCE_DATA_DIR));
        zest::initTextures();
        ASSERT_EQ(zest::Lua::State::instance().doFile("zest.lua"), 0);
        ASSERT_EQ(zest::Lua::State::instance().doFile("z_game.lua"), 0);
        ASSERT_TRUE(shell::readGameConfig());
        level::levelContext().levelName = "level_0_basic_01";
    }
    void TearDown() override {
        zest::freeAllTextures();
        zest::platform::changeDir(previous_);
    }
    static bool hasNode(const std::string& name) {
        return zest::Lua::descriptorEntry("NODES", name).isTable();
    }
    // The picture file of an image node (as a path with slashes), or empty
    // for a node without one.
    static std::string pictureFile(const std::string& node) {
        const std::string image = zest::Lua::descriptorEntry("NODES", node)["image"].toString();
        if (image.empty()) return {};
        const std::string tex = zest::Lua::descriptorEntry("IMAGES", image)["tex"].toString();
        std::string file = zest::Lua::descriptorEntry("TEXTURES", tex)["file"].toString();
        std::replace(file.begin(), file.end(), '\\', '/');
        return file;
    }
    // Lines at Error or worse, but for sounds: the tests load none.
    std::string errors() {
        std::string out;
        for (const std::string& line : platform->logLines)
            if ((line.find("Error") != std::string::npos ||
                 line.find("Critical") != std::string::npos) &&
                line.find("sound not found") == std::string::npos &&
                line.find("BASS") == std::string::npos)
                out += line + "\n";
        return out;
    }

    testing_support::ScopedFakePlatform platform;

private:
    std::string previous_;
};

}  // namespace testing_windows
}  // namespace level_windows
