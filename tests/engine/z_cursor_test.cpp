/*
 * Exercises the cursor through a fake platform and a few Lua tables: where its holder node sits,
 * whether the node or the system cursor is shown, and how that choice is saved. The fixture
 * installs the platform, fills the tables, empties the scene and initialises the cursor. Tests
 * then pick a cursor by name and read the result from the holder, the scene and the recorded
 * platform state. The Lua state, scene and engine config are shared beyond one test, so tests that
 * depend on customCursor set it first.
 */
#include "z_cursor.h"

#include <gtest/gtest.h>

#include <lua.hpp>
#include <memory>
#include <string>

#include "support/fake_platform.h"
#include "support/temp_dir.h"
#include "z_config.h"
#include "z_core.h"
#include "z_image_node.h"
#include "z_input.h"
#include "z_lua.h"
#include "z_node_factory.h"
#include "z_scene.h"
#include "z_texture.h"
#include "z_userdir.h"

namespace zest {
namespace {

using testing_support::FakePlatform;
using testing_support::TempDir;

// Remembers the platform's hide-cursor state.
class CursorPlatform : public FakePlatform {
public:
    // Holds the last value the engine passed, false until the first call.
    bool hidden = false;
    int hideCalls = 0;
    void setHideCursor(bool hide) override {
        hidden = hide;
        ++hideCalls;
    }
};

class CursorTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = platformInterface();
        setPlatformInterface(&platform_);
        // The two cursors differ in what matters below: arrow has an offset of (2, 3) and leaves
        // the choice to the player, while hand has no offset and forces its node.
        run("IMAGES = {}\n"
            "NODES = {\n"
            "  arrow = { type = 1, node_data = { x = 2, y = 3, hscale = 1, vscale = 1,"
            " color = {255, 255, 255, 255} } },\n"
            "  hand = { type = 0, node_data = { color = {255, 255, 255, 255} } },\n"
            "}\n"
            "CURSOR = {\n"
            "  arrow = { node = 'arrow', force_custom = false },\n"
            "  hand = { node = 'hand', force_custom = true },\n"
            "}");
        clearScene();
        initCursor();
    }
    void TearDown() override {
        clearCursors();
        clearScene();
        // Comes last, so the clearing above still runs on the fake platform, and must not be left
        // out: platform_ is destroyed with the fixture.
        setPlatformInterface(previous_);
    }
    // A Lua error fails the test and prints the code, but ASSERT_EQ returns only from run(), so
    // the caller goes on.
    void run(const std::string& code) {
        ASSERT_EQ(luaL_dostring(Lua::State::instance().raw(), code.c_str()), 0) << code;
    }

    CursorPlatform platform_;
    platform::Platform* previous_ = nullptr;
};

TEST_F(CursorTest, HolderFollowsTheMouse) {
    setCursor("arrow");
    const PointF spots[] = {{120, 45}, {0, 0}, {799.5f, 599}};
    for (const PointF& m : spots) {
        platform_.injectMouse(m.x, m.y);
        // The injected position reaches the holder through these two calls, input first and cursor
        // second.
        updateInput();
        updateCursor();
        EXPECT_FLOAT_EQ(cursorHolder()->getPosition().x, m.x);
        EXPECT_FLOAT_EQ(cursorHolder()->getPosition().y, m.y);
        // The cursor node sits at its own offset from the mouse.
        updateScene();
        NodePtr arrow = cursorHolder()->getChild(0);
        ASSERT_TRUE(arrow);
        // World positions are read after updateScene. With the mouse at (120, 45), arrow's offset
        // of (2, 3) gives (122, 48).
        EXPECT_FLOAT_EQ(arrow->getWorld().x, m.x + 2);
        EXPECT_FLOAT_EQ(arrow->getWorld().y, m.y + 3);
    }
}

TEST_F(CursorTest, CustomOrSystemCursor) {
    struct Case {
        bool playerCustom;
        const char* cursor;
        bool nodeShown;
    };
    // The node shows if the player wants custom cursors or the cursor forces it, so only false
    // with arrow leaves the system cursor.
    const Case cases[] = {
        {true, "arrow", true},
        {false, "arrow", false},
        // A forced cursor is drawn as its node whatever the player chose.
        {false, "hand", true},
        {true, "hand", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.cursor) + (k.playerCustom ? " custom" : " system"));
        engineConfig().customCursor = k.playerCustom;
        setCursor(k.cursor);
        EXPECT_EQ(cursorHolder()->isVisible(), k.nodeShown);
        EXPECT_EQ(platform_.hidden, k.nodeShown);
        EXPECT_EQ(engineConfig().customCursor, k.playerCustom);  // not remembered
        clearCursors();
    }
}

TEST_F(CursorTest, SwitchingBetweenSystemAndNodeCursor) {
    engineConfig().customCursor = true;
    setCursor("arrow");
    // False as the second argument switches the display only; customCursor stays true, as checked
    // below.
    useSystemCursor(true, false);
    EXPECT_FALSE(cursorHolder()->isVisible());
    EXPECT_FALSE(platform_.hidden);
    EXPECT_TRUE(engineConfig().customCursor);
    useSystemCursor(false, false);
    EXPECT_TRUE(cursorHolder()->isVisible());
    EXPECT_TRUE(platform_.hidden);
}

TEST_F(CursorTest, RememberedChoiceIsSavedInTheConfigFile) {
    TempDir dir;
    // Makes saveConfig write config.lua into the temporary folder, where it can be read back.
    setUserFolder(dir.path());
    engineConfig().customCursor = true;
    // The stored flag has the opposite sense to the first argument: system cursor true saves
    // custom_cursor as 0.
    useSystemCursor(true, true);
    EXPECT_FALSE(engineConfig().customCursor);
    saveConfig();
    EXPECT_NE(dir.read("config.lua").find("custom_cursor = 0;"), std::string::npos);
    useSystemCursor(false, true);
    saveConfig();
    EXPECT_NE(dir.read("config.lua").find("custom_cursor = 1;"), std::string::npos);
    setUserFolder(std::string());
}

TEST_F(CursorTest, HolderIsOnTheTopLayerInTheSceneWithOneChild) {
    setCursor("arrow");
    // Held weakly so the test itself does not keep the replaced node alive; expired() then tells
    // when its last owner lets go.
    std::weak_ptr<Node> first = cursorHolder()->getChild(0);
    setCursor("hand");
    NodePtr holder = cursorHolder();
    ASSERT_EQ(holder->getChildCount(), 1);
    NodePtr second = holder->getChild(0);
    EXPECT_NE(second, first.lock());
    EXPECT_EQ(second->getParent(), holder.get());
    EXPECT_EQ(holder->getLayer(), kCursorLayer);
    EXPECT_EQ(second->getLayer(), kCursorLayer);
    EXPECT_TRUE(holder->isInScene());
    // Both cursors set so far are counted, though only the second is the holder's child.
    EXPECT_EQ(cursorCount(), 2);

    // The replaced node leaves the holder and the scene but the list keeps
    // it alive until the cursors are cleared.
    updateScene();
    int listed = 0;
    for (const NodePtr& n : Scene::instance().nodes())
        if (n == holder) ++listed;
    EXPECT_EQ(listed, 1);
    EXPECT_FALSE(first.expired());
    clearCursors();
    updateScene();
    EXPECT_EQ(holder->getChildCount(), 0);
    EXPECT_EQ(cursorCount(), 0);
    EXPECT_TRUE(first.expired());
}

TEST_F(CursorTest, MissingCursorIsLoggedAndTheCurrentOneStays) {
    setCursor("arrow");
    NodePtr current = cursorHolder()->getChild(0);
    setCursor("no_such_cursor");
    EXPECT_TRUE(platform_.logged("cursor descriptor [no_such_cursor] not found"));
    EXPECT_EQ(cursorHolder()->getChild(0), current);
    EXPECT_EQ(cursorCount(), 1);

    // Without the CURSOR table even a known name finds nothing, and the current child must stay.
    run("CURSOR = nil");
    setCursor("arrow");
    EXPECT_EQ(cursorHolder()->getChild(0), current);
    run("CURSOR = {}");
}

TEST_F(CursorTest, DemoMenuCursorLoads) {
    platform_.loadedWidth = platform_.loadedHeight = 32;
    initTextures();
    // The working directory belongs to the whole process, so it is kept here and restored once the
    // files named relative to it are loaded.
    const std::string previous = platform::currentDir();
    ASSERT_TRUE(platform::changeDir(TAVOLIA_SOURCE_DATA_DIR));
    ASSERT_EQ(Lua::State::instance().doFile("zest.lua"), 0);
    engineConfig().customCursor = true;
    setCursor("cursor_menu");
    platform::changeDir(previous);
    EXPECT_FALSE(platform_.logged("Error"));
    auto* arrow = dynamic_cast<ImageNode*>(cursorHolder()->getChild(0).get());
    ASSERT_NE(arrow, nullptr);
    EXPECT_FLOAT_EQ(arrow->image().width(), 32);
    float hx = 0, hy = 0;
    arrow->image().hotSpot(hx, hy);
    EXPECT_FLOAT_EQ(hx, 1);
    EXPECT_FLOAT_EQ(hy, 1);
    // Ends the use of arrow, a raw pointer that owns nothing, and drops the cursor nodes before
    // the textures are freed.
    clearCursors();
    freeAllTextures();
}

}  // namespace
}  // namespace zest
