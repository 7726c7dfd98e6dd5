// The reset every test starts from (tests/support/global_state.h).
#include <gtest/gtest.h>
#include <lauxlib.h>

#include <memory>

#include "support/fake_platform.h"
#include "support/global_state.h"
#include "z_config.h"
#include "z_core.h"
#include "z_input.h"
#include "z_lua.h"
#include "z_node_factory.h"
#include "z_scene.h"

namespace {

using testing_support::ScopedFakePlatform;

TEST(GlobalStateReset, LowersTheQuitFlagRestoresTheSettingsLetsGoOfTheInputAndEmptiesTheScene) {
    {
        ScopedFakePlatform platform;
        platform->keys[1] = true;  // left mouse button
        platform->keys[65] = true;
        zest::platform::InputEvent typed;
        typed.type = zest::platform::kEventKeyDown;
        typed.chr = 'a';
        platform->events.push_back(typed);
        zest::updateInput();
        ASSERT_TRUE(zest::isKeyDown(1));
        ASSERT_EQ(zest::typedChar(), 'a');
    }
    // A node one test killed stays listed until the scene's next update,
    // which a test stepping its screen by hand never runs.
    auto killed = std::make_shared<zest::Node>();
    zest::addToScene(killed);
    zest::addToScene(std::make_shared<zest::Node>());
    killed->kill(true);
    zest::requestQuit();
    zest::EngineConfig& c = zest::engineConfig();
    c.screenWidth = 1024;
    c.fullscreen = true;
    c.customCursor = true;
    c.musicVolume = 70;

    // The quit flag is lowered through an engine start-up made to fail: the
    // notice of that failure is no test's and is not written out.
    ::testing::internal::CaptureStderr();
    testing_support::resetGlobalState();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    EXPECT_FALSE(zest::quitRequested());
    const zest::EngineConfig start;
    EXPECT_EQ(c.screenWidth, start.screenWidth);
    EXPECT_EQ(c.screenHeight, start.screenHeight);
    EXPECT_EQ(c.screenBpp, start.screenBpp);
    EXPECT_EQ(c.fullscreen, start.fullscreen);
    EXPECT_EQ(c.customCursor, start.customCursor);
    EXPECT_EQ(c.soundVolume, start.soundVolume);
    EXPECT_EQ(c.musicVolume, start.musicVolume);
    for (int code : {1, 65}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(zest::isKeyDown(code));
        EXPECT_FALSE(zest::wasKeyPressed(code));
        EXPECT_FALSE(zest::wasKeyReleased(code));
    }
    EXPECT_EQ(zest::typedChar(), 0);
    EXPECT_EQ(zest::platformInterface(), nullptr);  // the one it found
    EXPECT_TRUE(zest::Scene::instance().nodes().empty());
}

// What one test loads into the process-wide Lua state or registers with the
// node factory is gone for the next: tables of content, a replaced standard
// function, a node type the game adds at start-up.
TEST(GlobalStateReset, GivesTheLuaStateItsStartGlobalsAndTheFactoryItsEngineTypes) {
    zest::Lua::State& lua = zest::Lua::State::instance();
    ASSERT_TRUE(lua.global("NODES").isNil());
    ASSERT_FALSE(lua.global("tostring").isNil());
    ASSERT_EQ(luaL_dostring(lua.raw(), "NODES = { a = {} } tostring = nil string = 1"), 0);
    const zest::NodeType kGameType = 100;
    ASSERT_TRUE(zest::registerNodeType(kGameType, [] { return std::make_shared<zest::Node>(); }));

    testing_support::resetGlobalState();

    EXPECT_TRUE(lua.global("NODES").isNil());
    EXPECT_FALSE(lua.global("tostring").isNil());
    EXPECT_TRUE(lua.global("string").isTable());
    EXPECT_FALSE(zest::NodeFactory::instance().isRegistered(kGameType));
    EXPECT_TRUE(zest::NodeFactory::instance().isRegistered(zest::kNodeTypeAnim));
}

}  // namespace
