/*
 * Checks hover bubbles by moving a fake mouse through frames of known length, then looking at the
 * item's state, its node tree and the log. A `CoverNode` is loaded by group and key; its `update`
 * tests the pointer and counts the rest time, and its `render` runs the effects, so a frame calls
 * them in that order. A `CoverNodeManager` holds items in list order and settles which one gets
 * the pointer. The fixture's tables must be read before an item can load from them.
 */
#include "shell/hover_popups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/hover_fixture.h"
#include "shell/intersect_areas.h"
#include "z_config.h"
#include "z_lua.h"

namespace shell {
namespace {

using hover_testing::setSharedConfigDir;

// The four variants have their own names as ids, so a test can tell from `getId` which one is up.
const char* const kPopupNodes = R"(
NODES = {
    noimage = { node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },
    v_lu = { id = "left_up", node_data = { hscale = 1, vscale = 1 } },
    v_ru = { id = "right_up", node_data = { hscale = 1, vscale = 1 } },
    v_rd = { id = "right_down", node_data = { hscale = 1, vscale = 1 } },
    v_ld = { id = "left_down", node_data = { hscale = 1, vscale = 1 } },
    content = { id = "content", node_data = { hscale = 1, vscale = 1 } },
}
)";

// A rect is x, y, width, height: `a` spans 100 to 200 and `b` 150 to 250 on both axes, so they
// overlap from 150 to 200. `slot` lies around the origin until an offset moves it.
const char* const kPopupAreas = R"(
g = {
    a = { nr = 1, rect = { {100, 100, 100, 100} } },
    b = { nr = 1, rect = { {150, 150, 100, 100} } },
    all = { nr = 1, rect = { {0, 0, 800, 600} } },
    slot = { nr = 1, sx = 0, sy = 0, rect = { {-10, -10, 20, 20} } },
}
)";

// Items take the group's `default_` values unless they set their own, as `zero` does with its
// `ttime`. `nostyle`, `halfstyle` and the last managers are broken on purpose, for the tests of
// missing content.
const char* const kPopups = R"(
covernodes = {
    hints = {
        default_ttime = 500, default_win = "bubble", default_intersect_group = "g",
        default_fx_app = "appear", default_fx_dis = "vanish",
        sound_app_name = "snd_app", sound_dis_name = "snd_dis",
        a = { intersect = "a", node = "content" },
        b = { intersect = "b", node = "content" },
        zero = { intersect = "a", node = "content", ttime = 0 },
        whole = { intersect = "all", node = "content", ttime = 0 },
        slot = { intersect = "slot", node = "content", ttime = 0 },
        nostyle = { intersect = "a", win = "absent" },
        halfstyle = { intersect = "a", win = "nohotspots" },
    },
    numbered = 7,
}
windows = {
    bubble = {
        node = { left_up = "v_lu", right_up = "v_ru", right_down = "v_rd", left_down = "v_ld" },
        hotspot = { left_up = {10, 20}, right_up = {-110, 20}, right_down = {-110, -70},
                    left_down = {10, -70} },
    },
    nohotspots = { node = { left_up = "v_lu" } },
}
managers = {
    pair = { {"hints", "a"}, {"hints", "b"} },
    reversed = { {"hints", "b"}, {"hints", "a"} },
    gappy = { {"hints", "a"}, {"missing", "x"}, {"hints", "nokey"}, {"hints", "b"} },
    stops = { {"hints", "a"}, 5, {"hints", "b"} },
    slots = { {"hints", "slot"} },
    broken = "nothing",
}
)";

class HoverPopups : public hover_testing::HoverTest {
protected:
    void SetUp() override {
        HoverTest::SetUp();
        // Has to come before `load`: it points `shared_config_dir` at the test's folder, where
        // `loadCoverNodes` looks for covernode.lua.
        useContent(kPopupNodes, kPopupAreas);
        load(kPopups);
    }
    // May be called again within a test to replace the tables read before.
    void load(const std::string& text) { useHoverFile("covernode.lua", text, loadCoverNodes); }
    // One frame of an owner: update, then render (which runs the effects).
    void frame(CoverNode& item) {
        item.update();
        item.render();
    }
    void frame(CoverNodeManager& manager) {
        manager.update();
        manager.render();
    }
};

// The frame times add up in milliseconds and must go beyond the wait, not just reach it. With
// frames of 250 ms, two make exactly 500 and the bubble stays closed; the third makes 750 and
// opens it.
TEST_F(HoverPopups, OpensInTheFirstFrameWhoseRestTimeExceedsTheWait) {
    struct Case {
        const char* key;
        std::vector<float> deltas;  // seconds, one per frame
        int opensAt;                // 1-based frame, 0 = never
    };
    const Case cases[] = {
        {"a", {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, 6},  // 500 is not enough, 600 is
        {"a", {0.25f, 0.25f, 0.25f}, 3},
        {"a", {0.25f, 0.25f}, 0},
        {"zero", {0.0f, 0.0f, 0.1f}, 3},  // a wait of 0 needs a frame with time
        {"zero", {0.001f}, 1},
    };
    for (const Case& c : cases) {
        CoverNode item;
        ASSERT_TRUE(item.load("hints", c.key));
        pointAt(150, 150);
        int opened = 0;
        for (size_t f = 0; f < c.deltas.size(); ++f) {
            platform->frameDelta = c.deltas[f];
            // True as long as the pointer is in the area, whether the bubble is still waiting or
            // already open.
            EXPECT_TRUE(item.update());
            if (!opened && item.isShown()) opened = static_cast<int>(f) + 1;
            if (!item.isShown()) {
                EXPECT_TRUE(item.isWaiting());
            }
        }
        EXPECT_EQ(opened, c.opensAt) << c.key << " " << c.deltas.size();
    }
}

TEST_F(HoverPopups, LeavingWhileWaitingIsSilentAndLeavingAnOpenBubbleFadesItOut) {
    CoverNode item;
    ASSERT_TRUE(item.load("hints", "a"));
    EXPECT_EQ(item.ttime(), 500);  // the group's default
    pointAt(150, 150);
    // 300 ms of rest, short of the 500 needed, so there is no bubble to close and no sound to play
    // on leaving.
    for (int i = 0; i < 3; ++i) frame(item);
    EXPECT_TRUE(item.isWaiting());
    pointAt(10, 10);
    EXPECT_FALSE(item.update());
    EXPECT_FALSE(item.isWaiting());
    EXPECT_EQ(played("snd_dis"), 0);

    pointAt(150, 150);
    // Six frames make 600 ms, enough for a full wait.
    for (int i = 0; i < 6; ++i) frame(item);
    ASSERT_TRUE(item.isShown());
    EXPECT_TRUE(item.isVisible());
    EXPECT_EQ(played("snd_app"), 1);
    EXPECT_EQ(item.fxNode()->getFx()->name(), "appear");

    pointAt(10, 10);
    frame(item);
    // `isShown` drops as soon as the pointer leaves, while `isVisible` holds until the vanish
    // effect has run out. With 100 ms frames, the renders of this frame and the next use up its
    // 200 ms, and the third frame's update takes the bubble away.
    EXPECT_FALSE(item.isShown());
    EXPECT_TRUE(item.isVisible());  // still fading
    EXPECT_EQ(item.fxNode()->getFx()->name(), "vanish");
    EXPECT_EQ(played("snd_dis"), 1);
    frame(item);
    EXPECT_TRUE(item.isVisible());
    frame(item);  // the 200 ms effect ended in the last render
    EXPECT_FALSE(item.isVisible());
    EXPECT_EQ(played("snd_dis"), 1);
    EXPECT_EQ(played("snd_app"), 1);
}

// A pointer at y 300 counts as in the lower half. At x 400 the side depends on the half: (400,
// 299) gives right_up, but (400, 300) gives left_down.
TEST_F(HoverPopups, TheVariantFollowsThePointersQuarter) {
    struct Case {
        float x, y;
        const char* variant;
        float hx, hy;
    };
    // The screen is 800x600: halves at 400 and 300.
    const Case cases[] = {
        {100, 100, "left_up", 10, 20},       {500, 100, "right_up", -110, 20},
        {500, 400, "right_down", -110, -70}, {100, 400, "left_down", 10, -70},
        {400, 300, "left_down", 10, -70},  // right_down, then replaced by left_down
        {400, 299, "right_up", -110, 20},    {399, 300, "left_down", 10, -70},
        {401, 300, "right_down", -110, -70},
    };
    for (const Case& c : cases) {
        CoverNode item;
        // `whole` covers the screen and has a wait of 0, so one frame of 100 ms opens it anywhere.
        ASSERT_TRUE(item.load("hints", "whole"));
        EXPECT_EQ(item.bubbleNode()->getId(), "left_up");
        pointAt(c.x, c.y);
        frame(item);
        ASSERT_TRUE(item.isShown());
        zest::NodePtr bubble = item.bubbleNode();
        EXPECT_EQ(bubble->getId(), c.variant) << c.x << "," << c.y;
        // The style's hotspot becomes the variant's position relative to the pointer. At (500,
        // 400), right_down is shifted by (-110, -70), back towards the middle of the screen.
        EXPECT_EQ(bubble->getPosition().x, c.hx) << c.x << "," << c.y;
        EXPECT_EQ(bubble->getPosition().y, c.hy) << c.x << "," << c.y;
        // The content moved into the new variant, which hangs under the effect node.
        ASSERT_EQ(item.fxNode()->getChildCount(), 1);
        EXPECT_EQ(item.fxNode()->getChild(0), bubble);
        EXPECT_EQ(bubble->getChild(0), item.contentNode());
        EXPECT_EQ(bubble->getChild(1), item.extraNode());
        // Drawn at the pointer while up.
        EXPECT_EQ(item.rootNode()->getPosition().x, c.x);
        EXPECT_EQ(item.rootNode()->getPosition().y, c.y);
    }
}

TEST_F(HoverPopups, OverlappingItemsGoToTheLowerIndex) {
    struct Case {
        const char* manager;
        const char* winner;
    };
    // The order in the manager's list decides, not the key: with the same pointer, `b` wins once
    // it is listed first.
    for (const Case& c : {Case{"pair", "a"}, Case{"reversed", "b"}}) {
        CoverNodeManager manager;
        manager.load(c.manager);
        pointAt(175, 175);  // inside both areas
        // 800 ms is longer than either wait, so the second item would have opened too had its time
        // been counted.
        for (int i = 0; i < 8; ++i) frame(manager);
        EXPECT_TRUE(manager.item(0).isShown()) << c.manager;
        EXPECT_EQ(manager.item(0).key(), c.winner);
        EXPECT_FALSE(manager.item(1).isShown()) << c.manager;
        EXPECT_FALSE(manager.item(1).isWaiting()) << c.manager;
    }
}

TEST_F(HoverPopups, HideAllDropsBubblesAndTheyReturnAfterAFullWait) {
    CoverNodeManager manager;
    manager.load("pair");
    pointAt(120, 120);  // only in a
    for (int i = 0; i < 6; ++i) frame(manager);
    ASSERT_TRUE(manager.item(0).isShown());
    // Also sets the rest time back to zero. The pointer has not moved, yet five more frames reach
    // just 500 ms and the bubble returns in the sixth.
    manager.hideAll();
    EXPECT_FALSE(manager.item(0).isShown());
    EXPECT_FALSE(manager.item(0).isVisible());
    for (int i = 0; i < 5; ++i) {
        frame(manager);
        EXPECT_FALSE(manager.item(0).isShown()) << i;
    }
    frame(manager);
    EXPECT_TRUE(manager.item(0).isShown());
    // One sound for the first opening and one for the return.
    EXPECT_EQ(played("snd_app"), 2);
    EXPECT_EQ(played("snd_dis"), 0);  // hiding is silent

    manager.setEnabled(false);
    EXPECT_FALSE(manager.item(0).isVisible());
    // Long enough to open an enabled item; a disabled one does not even begin to wait.
    for (int i = 0; i < 8; ++i) frame(manager);
    EXPECT_FALSE(manager.item(0).isWaiting());
    EXPECT_FALSE(manager.item(0).isShown());
}

TEST_F(HoverPopups, AnItemOffsetMovesItsAreaOnlyForAHeldPair) {
    CoverNodeManager manager;
    manager.load("slots");
    manager.setItemOffset("hints", "a", 300, 300);  // not held: nothing changes
    EXPECT_FALSE(manager.item(0).hasOffset());
    // Without an offset the area spans -10 to 10, far from this point.
    pointAt(300, 300);
    frame(manager);
    EXPECT_FALSE(manager.item(0).isWaiting());

    // Moves the area to 290 to 310 on both axes, around the resting pointer. With a wait of 0 the
    // bubble opens in the same frame.
    manager.setItemOffset("hints", "slot", 300, 300);
    EXPECT_TRUE(manager.item(0).hasOffset());
    frame(manager);
    EXPECT_TRUE(manager.item(0).isShown());
    EXPECT_EQ(manager.indexOf("hints", "slot"), 0);
    EXPECT_EQ(manager.indexOf("hints", "a"), -1);
}

TEST_F(HoverPopups, AGivenNodeIsShownAsACopyBesideTheContent) {
    CoverNode item;
    ASSERT_TRUE(item.load("hints", "whole"));
    zest::NodePtr given = std::make_shared<zest::Node>();
    item.setNode(given);
    // The caller's node is left out of the bubble's tree; the item hangs its own copy there as
    // child 1, after the content.
    EXPECT_NE(item.extraNode(), given);
    EXPECT_EQ(item.bubbleNode()->getChildCount(), 2);
    EXPECT_EQ(item.bubbleNode()->getChild(1), item.extraNode());
    // In the lower right quarter, so the variant changes from left_up to right_down and the copy
    // has to move along with the content.
    pointAt(500, 400);
    frame(item);
    EXPECT_EQ(item.bubbleNode()->getChild(1), item.extraNode());
}

// The file is edited by modders: whatever is missing costs only that item.
TEST_F(HoverPopups, MissingGroupsItemsAndStylesAreLoggedAndSkipped) {
    struct Case {
        const char* group;
        const char* key;
        const char* logged;
    };
    const Case cases[] = {
        {"missing", "a", "cover node group [missing] not found"},
        {"numbered", "a", "cover node group [numbered] not found"},
        {"hints", "nokey", "cover node [nokey] not found in group [hints]"},
        {"hints", "nostyle", "cover window [absent] of cover node [nostyle] in group [hints]"},
        {"hints", "halfstyle", "cover window [nohotspots] of cover node [halfstyle]"},
    };
    pointAt(150, 150);
    for (const Case& c : cases) {
        CoverNode item;
        EXPECT_FALSE(item.load(c.group, c.key));
        EXPECT_TRUE(platform->logged(c.logged)) << c.logged;
        // A failed load leaves the item disabled, and an owner may go on calling `update` and
        // `render` on it without a check.
        EXPECT_FALSE(item.isEnabled());
        EXPECT_FALSE(item.update());
        item.render();
    }

    CoverNodeManager manager;
    // Two of the four entries cannot be loaded. The others close up, so `b` gets index 1 although
    // it is fourth in the list.
    manager.load("gappy");
    EXPECT_TRUE(manager.isUsed(0));
    EXPECT_TRUE(manager.isUsed(1));
    EXPECT_FALSE(manager.isUsed(2));
    EXPECT_EQ(manager.item(1).key(), "b");

    manager.load("stops");  // read up to the first element that is not a table
    EXPECT_TRUE(manager.isUsed(0));
    EXPECT_FALSE(manager.isUsed(1));

    // The manager still holds an item from `stops`; a load that finds no list has to drop it, so
    // slot 0 ends up unused.
    for (const char* name : {"absent", "broken"}) {
        manager.load(name);
        EXPECT_TRUE(platform->logged(std::string("cover node manager [") + name + "] not found"));
        EXPECT_FALSE(manager.isUsed(0));
        frame(manager);
    }
}

// The texts stand for an empty file, tables of the wrong type and a syntax error. Each load
// replaces the good tables read by `SetUp`, so even `hints` and `pair` are no longer found.
TEST_F(HoverPopups, AMissingOrBrokenFileLeavesEveryItemUnloaded) {
    for (const char* text :
         {"", "covernodes = 5\nwindows = 'x'\nmanagers = 1", "this is not lua"}) {
        load(text);
        CoverNode item;
        EXPECT_FALSE(item.load("hints", "a"));
        CoverNodeManager manager;
        manager.load("pair");
        EXPECT_FALSE(manager.isUsed(0));
    }
    dir.write("covernode.lua", "");
    // A folder that does not exist, so the file cannot be opened at all; this is logged and items
    // still fail to load.
    setSharedConfigDir(dir.path() + "/nowhere/");
    loadCoverNodes();
    CoverNode item;
    EXPECT_FALSE(item.load("hints", "a"));
    EXPECT_TRUE(platform->logged("can't do lua file"));
}

// The shipped demo: the castle's bubble on the demo city map.
TEST_F(HoverPopups, TheDemoCastleOpensItsBubble) {
    // With the demo's width of 1024 the centre is at (512, 384), so the pointer at (500, 590)
    // falls in the left_down quarter.
    zest::engineConfig().screenHeight = 768;
    useDemo(loadCoverNodes);

    CoverNodeManager manager;
    manager.load("map");
    ASSERT_EQ(manager.indexOf("map_hints", "castle"), 0);
    ASSERT_EQ(manager.indexOf("map_hints", "well"), 1);
    EXPECT_EQ(manager.item(1).ttime(), 300);
    pointAt(500, 590);  // the castle's plate, in the lower half, left of the centre
    for (int i = 0; i < 6; ++i) frame(manager);
    ASSERT_TRUE(manager.item(0).isShown());
    EXPECT_EQ(manager.item(0).bubbleNode()->getId(), "left_down");
    EXPECT_EQ(manager.item(0).bubbleNode()->getPosition().x, 16.0f);
    // None of these messages may appear: they would mean that the demo's tables name a node,
    // effect, group or style that is not there.
    EXPECT_FALSE(platform->logged("node ["));
    EXPECT_FALSE(platform->logged("fx descriptor ["));
    EXPECT_FALSE(platform->logged("cover "));
}

}  // namespace
}  // namespace shell
