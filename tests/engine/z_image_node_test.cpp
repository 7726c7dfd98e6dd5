/*
 * Takes image nodes and counter-driven animated nodes from the Lua tables through update to the
 * quads they draw, and checks each stage. The fixture fills the COUNTER, IMAGES and NODES globals
 * and makes a four-frame strip; its helpers build a node, draw it into an emptied quad list and
 * read the frame back from the texture coordinates. Time is under the tests' control: frameDelta
 * sets what an update adds, and some tests advance a counter directly without any update. The last
 * test uses a headless screen instead of the fake platform and compares the pixels themselves.
 */
#include "z_image_node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <lua.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/system.h"
#include "support/fake_platform.h"
#include "support/headless_screen.h"
#include "z_core.h"
#include "z_lua.h"
#include "z_node_factory.h"
#include "z_random.h"
#include "z_texture.h"

namespace zest {
namespace {

using testing_support::ScopedFakePlatform;

// The colour is packed with alpha in the top byte, so 0x3FFF7F00 gives 0x3F = 63. Corner 0 stands
// for the whole quad, which holds while all corners share one colour.
std::uint32_t alphaOf(const platform::Quad& q) { return q.v[0].col >> 24; }

class ImageNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        seedRandom(7);
        initTextures();
        // A 4-frame strip of 16x16 frames on a 64x16 texture.
        strip_ = fake_->createTexture(64, 16);
        // 'nothing' has no entry in IMAGES and 'no_such_counter' none in COUNTER, so these nodes
        // go through the lookups that fail. In the tests below 'loop' runs over frames 0 to 3 and
        // starts again, while 'once' stops at frame 2.
        run("COUNTER = {\n"
            "  loop = {0, 0, 0, 3, 0, -10000, 0, 1, false, 100},\n"
            "  once = {0, 0, 0, 2, 0, 2, 1, 1, false, 100},\n"
            "}\n"
            "IMAGES = { none = 1 }\n"
            "NODES = {\n"
            "  pic = { type = 1, image = 'nothing', node_data = { x = 3, y = 4, hscale = 1, vscale "
            "= 1,"
            " color = {255, 255, 255, 255} } },\n"
            "  anim = { type = 2, image = 'nothing', counter = 'loop', die_with_anim_stop = 1,"
            " alfa_window = 0.25, node_data = { hscale = 1, vscale = 1, color = {255, 255, 255, "
            "255} } },\n"
            "  lost = { type = 2, counter = 'no_such_counter', node_data = { color = {255, 255, "
            "255, 255} } },\n"
            "}");
    }
    void TearDown() override { freeAllTextures(); }

    // A failed ASSERT returns from this helper only, not from the test that called it, so the
    // chunk's text is printed to show which script broke.
    void run(const std::string& code) {
        ASSERT_EQ(luaL_dostring(Lua::State::instance().raw(), code.c_str()), 0) << code;
    }
    Image stripImage() const {
        Image img(strip_, 0, 0, 16, 16);
        img.setFrameCount(4);
        return img;
    }
    // An AnimNode on the strip running COUNTER[counter].
    std::shared_ptr<AnimNode> anim(const std::string& counter, float window = 0) {
        auto node = std::make_shared<AnimNode>();
        node->image() = stripImage();
        node->counter().load(counter);
        node->setAlfaWindow(window);
        return node;
    }
    // Frame index drawn by a quad of the strip (its left texture coordinate).
    static int frameOf(const platform::Quad& q) {
        // Frame n starts at n * 16 / 64 = n / 4 of the texture, so 0.75 * 4 gives frame 3.
        // Rounding is needed because a plain cast would turn 2.9999 into 2.
        return static_cast<int>(std::lround(q.v[0].tx * 4));
    }
    // The transform has to be updated before drawing, or position, angle and colour set since the
    // last update would not reach the quad. Emptying the list first makes the quad count that of
    // this one draw.
    void draw(Node& node) {
        node.updateTransform(false);
        fake_->quads.clear();
        node.renderSelf();
    }

    // As a member it exists before SetUp and is destroyed after TearDown, so textures are both
    // made and freed while the platform is still in place.
    ScopedFakePlatform fake_;
    platform::Texture strip_ = 0;
};

TEST_F(ImageNodeTest, NewNodeShowsAnUntexturedPixel) {
    ImageNode node;
    EXPECT_EQ(node.image().texture(), 0u);
    EXPECT_FLOAT_EQ(node.image().width(), 1);
    EXPECT_FLOAT_EQ(node.image().height(), 1);
    float x, y, w, h;
    node.image().textureRect(x, y, w, h);
    EXPECT_FLOAT_EQ(x, 0);
    EXPECT_FLOAT_EQ(y, 0);
}

TEST_F(ImageNodeTest, DrawsAtTheWorldPositionSnappedWhenAsked) {
    struct Case {
        bool snap;
        float x, y, drawnX, drawnY;
    };
    // Snapping follows floor(x + 0.5): 10.5 gives 11, and -2.5 gives -2 where rounding away from
    // zero would give -3. For -0.51 it is floor(-0.01) = -1.
    const Case cases[] = {
        {true, 10.5f, 3.49f, 11, 3},
        {false, 10.5f, 3.49f, 10.5f, 3.49f},
        {true, -2.5f, -0.51f, -2, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.x);
        ImageNode node;
        node.setPixelSnap(k.snap);
        node.setPosition(k.x, k.y);
        draw(node);
        ASSERT_EQ(fake_->quads.size(), 1u);
        EXPECT_FLOAT_EQ(fake_->quads[0].v[0].x, k.drawnX);
        EXPECT_FLOAT_EQ(fake_->quads[0].v[0].y, k.drawnY);
    }
}

TEST_F(ImageNodeTest, WorldColourBecomesTheImageColourOnAllCorners) {
    ImageNode node(stripImage());
    node.setColor(Color(1.0f, 0.5f, 0.0f, 0.25f));
    draw(node);
    ASSERT_EQ(fake_->quads.size(), 1u);
    // Channels are cut, not rounded, to bytes in the order alpha, red, green, blue: 0.25 * 255 =
    // 63.75 becomes 0x3F and 0.5 * 255 = 127.5 becomes 0x7F.
    for (const platform::Vertex& v : fake_->quads[0].v) EXPECT_EQ(v.col, 0x3FFF7F00u);
}

TEST_F(ImageNodeTest, WorldAngleAndScalesGoToTheImage) {
    ImageNode node(stripImage());
    // The hot spot is the middle of the 16x16 frame, so the quad turns and grows about the node's
    // position, with its corners 8 * 2 = 16 px away along each axis.
    node.image().setHotSpot(8, 8);
    NodeData d;
    d.x = 100;
    d.y = 50;
    d.hscale = 2;
    d.vscale = 0;  // uniform: the image takes 0 as the horizontal scale
    d.angle = 3.14159265f / 2;
    node.setNodeData(d);
    draw(node);
    ASSERT_EQ(fake_->quads.size(), 1u);
    // The top-left corner (-16, -16) turned a quarter clockwise.
    EXPECT_NEAR(fake_->quads[0].v[0].x, 116, 1e-3);
    EXPECT_NEAR(fake_->quads[0].v[0].y, 34, 1e-3);
    // Vertex 2 is the opposite corner, (16, 16), which the quarter turn takes to (-16, 16): 100 -
    // 16 = 84 and 50 + 16 = 66.
    EXPECT_NEAR(fake_->quads[0].v[2].x, 84, 1e-3);
    EXPECT_NEAR(fake_->quads[0].v[2].y, 66, 1e-3);
}

TEST_F(ImageNodeTest, CreatedByTheFactoryFromNodes) {
    NodePtr pic = createNode("pic");
    auto* image = dynamic_cast<ImageNode*>(pic.get());
    ASSERT_NE(image, nullptr);
    // The cast above would also accept a class derived from ImageNode, so this one is needed to
    // tell type 1 from type 2.
    EXPECT_EQ(dynamic_cast<AnimNode*>(pic.get()), nullptr);
    EXPECT_FLOAT_EQ(image->image().width(), 1);  // no such IMAGES entry

    NodePtr a = createNode("anim");
    auto* animNode = dynamic_cast<AnimNode*>(a.get());
    ASSERT_NE(animNode, nullptr);
    EXPECT_TRUE(animNode->dieWithAnimStop());  // a number not 0 counts as true
    EXPECT_FLOAT_EQ(animNode->alfaWindow(), 0.25f);
    EXPECT_TRUE(animNode->counter().isLoaded());
    // An image name without an entry counts as no error: the node keeps the 1x1 default and the
    // log stays free of "Error".
    EXPECT_FALSE(fake_->logged("Error"));
}

TEST_F(ImageNodeTest, MissingCounterIsReportedAndNeverMoves) {
    NodePtr n = createNode("lost");
    auto* node = dynamic_cast<AnimNode*>(n.get());
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(fake_->logged("counter descriptor [no_such_counter] not found"));
    // Five updates of 500 ms would carry a working 100-ms counter well past its first frame, so
    // frame 0 afterwards means it stood still. It is not finished either, or a node set to die
    // with its animation could vanish over a missing table entry.
    fake_->frameDelta = 0.5f;
    for (int i = 0; i < 5; ++i) node->update(true);
    EXPECT_EQ(node->counter().frame(), 0);
    EXPECT_FALSE(node->counter().isFinished());
    EXPECT_TRUE(node->isAlive());
}

TEST_F(ImageNodeTest, CloneOwnsItsImageAndCounter) {
    auto original = anim("loop", 0.5f);
    original->setDieWithAnimStop(true);
    // The counter is moved off its start first, so that the clone has to take over a running state
    // and not only the descriptor's first frame.
    original->counter().advance(250);
    NodePtr copy = original->clone();
    auto* twin = dynamic_cast<AnimNode*>(copy.get());
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->counter().frame(), original->counter().frame());
    EXPECT_FLOAT_EQ(twin->alfaWindow(), 0.5f);
    EXPECT_TRUE(twin->dieWithAnimStop());
    twin->image().setColor(0xFF123456);
    // 500 ms is not a whole turn of the loop; about 400 ms could bring the twin back to the
    // original's frame and hide that it had moved.
    twin->counter().advance(500);
    // If the two nodes shared an image or a counter, the twin's changes would show up here in the
    // original.
    EXPECT_NE(original->image().color(), 0xFF123456u);
    EXPECT_NE(twin->counter().frame(), original->counter().frame());

    ImageNode plain(stripImage());
    NodePtr plainCopy = plain.clone();
    ASSERT_NE(dynamic_cast<ImageNode*>(plainCopy.get()), nullptr);
    EXPECT_EQ(dynamic_cast<AnimNode*>(plainCopy.get()), nullptr);
}

TEST_F(ImageNodeTest, AnimatedFramesFollowTheCounter) {
    auto node = anim("loop");
    fake_->frameDelta = 0.05f;
    // frameDelta is in seconds but the counter takes whole milliseconds. Were 0.05 cut to 49, the
    // timetable below would no longer hold.
    ASSERT_EQ(getFrameDeltaMs(), 50);
    // 100- or 101-ms frames, 50-ms updates: a move on every second update
    // after the first three.
    const int expected[] = {0, 0, 1, 1, 2, 2, 3, 3, 0, 0, 1};
    // At 100 ms frame 0 is still shown and at 150 ms frame 1 is; the ninth update, at 450 ms, is
    // past all four frames and wraps to 0. Counter, image and quad are checked one by one to tell
    // which of them fell behind.
    for (int want : expected) {
        node->update(true);
        EXPECT_EQ(node->counter().frame(), want);
        EXPECT_EQ(node->image().frame(), want);
        draw(*node);
        ASSERT_EQ(fake_->quads.size(), 1u);
        EXPECT_EQ(frameOf(fake_->quads[0]), want);
    }
}

TEST_F(ImageNodeTest, CrossFadeOverTheWindow) {
    auto node = anim("loop", 0.5f);
    node->setColor(Color(1, 1, 1, 0.8f));
    // Into frame 1, 10 ms deep.
    node->counter().advance(static_cast<int>(node->counter().frameDuration()) + 10);
    ASSERT_EQ(node->counter().frame(), 1);
    ASSERT_EQ(node->counter().previousFrame(), 0);
    // Read after the move, because a frame may last 100 or 101 ms and the fade is measured against
    // the frame now running.
    const float d = node->counter().frameDuration();  // 100 or 101

    struct Step {
        int advance;
        int quads;
        float previousAlpha, currentAlpha;  // fractions of the world alpha
    };
    const Step steps[] = {
        {0, 2, 1.0f, 2 * 10 / (d * 0.5f)},         // the current frame fades in
        {30, 2, 2 * (1 - 40 / (d * 0.5f)), 1.0f},  // the previous one fades out
        {11, 1, 0, 1.0f},                          // past the window
    };
    // With d = 100 the window lasts 100 * 0.5 = 50 ms. In its first 25 ms the current frame rises
    // to full over a full previous one, then the previous one falls to nothing: at 10 ms the
    // current has 2 * 10 / 50 = 0.4, at 40 ms the previous has 2 * (1 - 40 / 50) = 0.4. At 51 ms
    // only one quad is left.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.advance);
        node->counter().advance(s.advance);
        // Nothing calls update in this test, so the frames drawn must come from the counter at the
        // time of the draw.
        draw(*node);
        ASSERT_EQ(fake_->quads.size(), static_cast<size_t>(s.quads));
        // The previous frame is drawn first and the current one over it, so the last quad is the
        // current frame whether there are two quads or one.
        const platform::Quad& current = fake_->quads.back();
        EXPECT_EQ(frameOf(current), 1);
        // The tolerance of about one step covers the cut to a byte: 0.8 * 0.4 * 255 = 81.6 may be
        // stored as 81.
        EXPECT_NEAR(alphaOf(current), 0.8f * s.currentAlpha * 255, 1.01);
        if (s.quads == 2) {
            EXPECT_EQ(frameOf(fake_->quads[0]), 0);
            EXPECT_NEAR(alphaOf(fake_->quads[0]), 0.8f * s.previousAlpha * 255, 1.01);
        }
    }
    // The cases of the window: 0.4 at 10 ms and 40 ms of a 100-ms frame.
    EXPECT_NEAR(2 * 10 / (100 * 0.5f), 0.4f, 1e-6);
}

TEST_F(ImageNodeTest, NoCrossFadeWithoutAWindowOrADuration) {
    run("COUNTER.zero = {0, 0, 0, 3, 0, -10000, 0, 1, false, -1}");
    struct Case {
        const char* counter;
        float window;
    };
    // The third counter differs from 'loop' only in its last entry, -1 in place of 100; with it
    // even a window of 0.5 must give a single quad.
    for (const Case& k : {Case{"loop", 0.0f}, Case{"loop", -1.0f}, Case{"zero", 0.5f}}) {
        SCOPED_TRACE(k.counter);
        auto node = anim(k.counter, k.window);
        // 5 ms into the new frame lies well inside a 50-ms window, so a single quad is not merely
        // due to drawing too late.
        node->counter().advance(static_cast<int>(node->counter().frameDuration()) + 5);
        draw(*node);
        EXPECT_EQ(fake_->quads.size(), 1u);
    }
}

TEST_F(ImageNodeTest, DiesWithItsChildrenWhenTheAnimationStops) {
    NodePtr parent = createEmptyNode();
    auto node = anim("once");
    node->setDieWithAnimStop(true);
    NodePtr child = createEmptyNode();
    node->addChild(child, false);
    parent->addChild(node, false);

    fake_->frameDelta = 0.05f;
    int updates = 0;
    // 250 ms is the first multiple of 50 past two frames of 200 to 202 ms, hence five updates. The
    // cap ends the loop if the node never dies.
    while (node->isAlive() && updates < 100) {
        parent->update(true);
        ++updates;
    }
    EXPECT_TRUE(node->counter().isFinished());
    EXPECT_FALSE(node->isAlive());
    EXPECT_FALSE(child->isAlive());
    EXPECT_EQ(node->counter().frame(), 2);
    // Frames 0 -> 1 -> 2, 100 or 101 ms each, in 50-ms updates.
    EXPECT_EQ(updates, 5);
    // The parent drops it on its next update.
    EXPECT_EQ(parent->getChildCount(), 1);
    // Until this update the dead node is still among the children, so code that walks a child list
    // can meet nodes that are no longer alive.
    parent->update(true);
    EXPECT_EQ(parent->getChildCount(), 0);

    // Without the flag the finished animation stays.
    auto keeper = anim("once");
    for (int i = 0; i < 10; ++i) keeper->update(true);
    EXPECT_TRUE(keeper->counter().isFinished());
    EXPECT_TRUE(keeper->isAlive());
}

TEST_F(ImageNodeTest, DemoAnimatedNodesLoad) {
    fake_->loadedWidth = 256;
    fake_->loadedHeight = 64;
    const std::string previous = platform::currentDir();
    ASSERT_TRUE(platform::changeDir(TAVOLIA_SOURCE_DATA_DIR));
    // Textures load on first use, from paths relative to the data folder.
    struct Back {
        std::string dir;
        // The destructor also runs when an ASSERT leaves the test early, so the working directory,
        // which the whole process shares, is put back for later tests.
        ~Back() { platform::changeDir(dir); }
    } back{previous};
    ASSERT_EQ(Lua::State::instance().doFile("zest.lua"), 0);
    for (const char* name : {"demo_strip4_loop", "demo_strip4_fade", "demo_strip4_once"}) {
        SCOPED_TRACE(name);
        NodePtr n = createNode(name);
        auto* node = dynamic_cast<AnimNode*>(n.get());
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(node->counter().isLoaded());
        EXPECT_EQ(node->image().frameCount(), 4);
    }
    // The one-shot strip dies once it has played.
    NodePtr once = createNode("demo_strip4_once");
    fake_->frameDelta = 0.1f;
    // The bound allows 100 * 0.1 = 10 s of play, so a strip that never stops fails the check below
    // and does not hang the run.
    for (int i = 0; i < 100 && once->isAlive(); ++i) once->update(true);
    EXPECT_FALSE(once->isAlive());
    EXPECT_FALSE(fake_->logged("Error"));
}

}  // namespace
}  // namespace zest

namespace zest {
namespace {

// The real headless platform: a small tree of image nodes lands where its
// transforms put it, with the frame each node shows and its colour.
TEST(ImageNodeOnScreen, TreeOfImageNodesDrawsItsFrames) {
    testing_support::HeadlessScreen screen(320, 240);
    ASSERT_TRUE(screen.ok()) << screen.error();
    screen->setFixedDelta(0.01f);
    initTextures();

    // Four 16x16 frames of one colour each.
    const std::uint32_t colours[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00};
    // Column x picks the colour: 0 to 15 red, 16 to 31 green, 32 to 47 blue, 48 to 63 yellow. A
    // wrong frame offset therefore shows as a wrong colour.
    platform::Texture tex = screen.makeTexture(64, 16, [&](int x, int) { return colours[x / 16]; });
    ASSERT_NE(tex, 0u);
    Image strip(tex, 0, 0, 16, 16);
    // With the hot spot in the middle, an unscaled frame at x covers x - 8 to x + 7. Children are
    // placed relative to the root at (100, 60), so an offset of 60 gives 152 to 167.
    strip.setHotSpot(8, 8);
    strip.setFrameCount(4);

    ASSERT_EQ(luaL_dostring(Lua::State::instance().raw(),
                            "COUNTER = { slow = {0, 0, 0, 3, 0, -10000, 0, 1, false, 10000} }"),
              0);

    NodePtr root = std::make_shared<Node>();
    root->setPosition(100, 60);
    // Frame 2 (blue) at twice its size: 84..115 x 44..75.
    auto big = std::make_shared<ImageNode>(strip);
    big->image().setFrame(2);
    NodeData d;
    d.hscale = d.vscale = 2;
    big->setNodeData(d);
    root->addChild(big, false);
    // Frame 3 (yellow) tinted to red by the node colour: 152..167 x 52..67.
    auto tinted = std::make_shared<ImageNode>(strip);
    tinted->image().setFrame(3);
    tinted->setPosition(60, 0);
    // The colours multiply: yellow 0xFFFF00 times (1, 0, 0) leaves 0xFF0000. Yellow pixels would
    // mean that the node colour was lost.
    tinted->setColor(Color(1, 0, 0, 1));
    root->addChild(tinted, false);
    // An animated node moved on to frame 1 (green): 192..207 x 52..67.
    auto anim = std::make_shared<AnimNode>();
    anim->image() = strip;
    anim->counter().load("slow");
    // No update runs before the draw, so the counter is moved by hand, one frame time and 1 ms
    // more.
    anim->counter().advance(static_cast<int>(anim->counter().frameDuration()) + 1);
    ASSERT_EQ(anim->counter().frame(), 1);
    anim->setPosition(100, 0);
    root->addChild(anim, false);

    ASSERT_TRUE(screen->beginScene());
    drawNode(root);
    screen->endScene();

    ASSERT_TRUE(screen.readFrame());
    ASSERT_EQ(screen.width(), 320);
    ASSERT_EQ(screen.height(), 240);
    // Each rectangle is probed 2 px inside two opposite corners and 2 px beyond its left and right
    // edges, where the screen must stay black. For 84 to 115 that is x = 86 and 113 inside, 82 and
    // 117 outside.
    screen.expectPixels({
        {86, 46, 0x0000FF},
        {113, 73, 0x0000FF},
        {82, 60, 0x000000},
        {117, 60, 0x000000},
        {154, 54, 0xFF0000},
        {165, 65, 0xFF0000},
        {150, 60, 0x000000},
        {169, 60, 0x000000},
        {194, 54, 0x00FF00},
        {205, 65, 0x00FF00},
        {190, 60, 0x000000},
        {209, 60, 0x000000},
    });

    // There is no fixture here to do this, and it has to happen before the screen goes out of
    // scope.
    freeAllTextures();
}

}  // namespace
}  // namespace zest
