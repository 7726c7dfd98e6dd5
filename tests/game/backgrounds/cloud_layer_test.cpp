/*
 * Tests a layer of clouds that drift and replace themselves. The layer is loaded from a Lua table
 * made as text; each table cloud gets a slot, and advance or render moves it on. When a cloud
 * crosses the border or its effect ends, a successor takes a free slot and keeps the layer number,
 * which decides the drawing order. Expected slots and widths follow from the time passed, so tests
 * that count frames set the frame time first.
 */
#include "backgrounds/cloud_layer.h"

#include <gtest/gtest.h>

#include <string>

#include "decor_fixture.h"
#include "z_fx.h"

namespace backgrounds {
namespace {

using CloudLayerTest = backgrounds_testing::DecorTest;

// One cloud entry of a layer table: the 200 x 50 cloud starting at (x, y),
// heading for a point of the end area, successors starting in the start area.
std::string cloud(const std::string& fx, int x, int y, const std::string& start,
                  const std::string& end, int moveType = 1) {
    return "{ node = 't_cloud', fx = '" + fx + "', rect_start_area = " + start +
           ", rect_end_area = " + end + ", rect_full_area = { 0, 0, 0, 0 }, pos_start = { " +
           std::to_string(x) + ", " + std::to_string(y) +
           " }, move_type = " + std::to_string(moveType) + " }";
}

std::string layer(int dir, int min, int max, const std::string& clouds, int count) {
    return "{ dir_border = " + std::to_string(dir) + ", limit_border_min = " + std::to_string(min) +
           ", limit_border_max = " + std::to_string(max) +
           ", num_clouds = " + std::to_string(count) + ", clouds = { " + clouds + " } }";
}

// The border cuts a cloud by narrowing its picture's texture rectangle, so this width tells how
// much is still drawn.
float drawnWidth(const CloudLayer::Slot& s) {
    float x, y, w, h;
    s.node->image().textureRect(x, y, w, h);
    return w;
}

TEST_F(CloudLayerTest, EachTableCloudIsALayerAndItsSuccessorsKeepIt) {
    setFrameMs(60);
    std::string clouds;
    for (int i = 0; i < 3; ++i) {
        const std::string x = std::to_string(100 * i);
        // Start areas without extent put each successor exactly at its predecessor's x, which lets
        // the drawing check below tell the clouds apart.
        clouds +=
            cloud("t_blink_1", 100 * i, 0, "{ " + x + ", 0, " + x + ", 0 }", "{ 0, 0, 0, 0 }") +
            ",";
    }
    CloudLayer l;
    l.load(table(layer(0, 0, 0, clouds, 3)));
    ASSERT_EQ(l.cloudCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(l.slot(i).layer, i);

    // The blinks end after 100 ms: at the third frame each cloud hands over.
    for (int frame = 0; frame < 3; ++frame) l.render();
    EXPECT_EQ(l.usedSlots(), 3);
    // Cloud 1's successor took slot 3; the later ones took the slots freed
    // just before them.
    struct Case {
        int slot;
        int layer;
    };
    for (const Case& c : {Case{3, 0}, Case{0, 1}, Case{1, 2}}) {
        SCOPED_TRACE(c.slot);
        EXPECT_TRUE(l.slot(c.slot).used);
        EXPECT_EQ(l.slot(c.slot).layer, c.layer);
    }
    // The third cloud freed slot 2 last, after its own successor had gone to slot 1.
    EXPECT_FALSE(l.slot(2).used);

    // Drawn by layer: the first table cloud first, whatever its slot.
    platform->quads.clear();
    l.render();
    ASSERT_EQ(platform->quads.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(platform->quads[i].v[0].x, 100 * i) << i;
}

TEST_F(CloudLayerTest, ACloudCrossingTheBorderIsCutHandsOverAndGoesWhenItsEffectEnds) {
    setFrameMs(100);
    CloudLayer l;
    // From 700 (box 700 to 900) towards x 1000 at 100 px/s: three seconds.
    l.load(table(layer(CloudLayer::kRight, 0, 800,
                       cloud("t_drift", 700, 0, "{ 0, 0, 1, 1 }", "{ 1000, 0, 1001, 1 }"), 1)));
    l.advance();
    // The cloud still stands at 700 after the first step, so 100 of its 200 pixels lie before the
    // border at 800.
    EXPECT_FLOAT_EQ(drawnWidth(l.slot(0)), 100);
    // Having passed, the cloud does not hand over again, neither in later frames nor when its
    // effect ends.
    EXPECT_TRUE(l.slot(0).passed);
    ASSERT_TRUE(l.slot(1).used);
    EXPECT_FALSE(l.slot(1).passed);
    EXPECT_FLOAT_EQ(l.slot(1).node->getFx()->startX(), 0);
    EXPECT_FLOAT_EQ(drawnWidth(l.slot(1)), 200);

    // No second successor while the cloud plays out.
    for (int frame = 0; frame < 29; ++frame) l.render();
    EXPECT_TRUE(l.slot(0).used);
    // The successor has come about 300 pixels by now. Its right edge, near 500, is well short of
    // the border, so it has no successor of its own yet.
    EXPECT_EQ(l.usedSlots(), 2);
    for (int frame = 0; frame < 3; ++frame) l.render();
    EXPECT_FALSE(l.slot(0).used);
    EXPECT_EQ(l.usedSlots(), 1);
}

TEST_F(CloudLayerTest, ACloudCutToOnePixelOrLessKeepsAOnePixelPicture) {
    struct Case {
        int dir;
        int x, y;
    };
    // Box 900 to 1100 against a border at 800; then vertically, 50 high from 850.
    for (const Case& c : {Case{CloudLayer::kRight, 900, 0}, Case{CloudLayer::kLeft, 900, 0},
                          Case{CloudLayer::kDown, 0, 850}, Case{CloudLayer::kRight, 799, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.dir << " " << c.x);
        CloudLayer l;
        l.load(
            table(layer(c.dir, -5000, 800,
                        cloud("t_drift", c.x, c.y, "{ 0, 0, 1, 1 }", "{ 2000, 0, 2001, 1 }"), 1)));
        l.advance();
        float x, y, w, h;
        l.slot(0).node->image().textureRect(x, y, w, h);
        // A cut in one direction shrinks both sides: the 799 case has one pixel of width left, yet
        // the height becomes 1 too. The point (10, 20) is where t_cloud lies in its image, so the
        // pixel kept is the picture's top-left one. The lower limit of -5000 is out of reach of
        // these boxes.
        EXPECT_FLOAT_EQ(x, 10);
        EXPECT_FLOAT_EQ(y, 20);
        EXPECT_FLOAT_EQ(w, 1);
        EXPECT_FLOAT_EQ(h, 1);
    }
}

TEST_F(CloudLayerTest, WithoutABorderSuccessorsComeOnlyWhenEffectsEnd) {
    setFrameMs(100);
    CloudLayer l;
    l.load(table(
        layer(0, 0, 800, cloud("t_drift", 700, 0, "{ 0, 0, 1, 1 }", "{ 1000, 0, 1001, 1 }"), 1)));
    for (int frame = 0; frame < 29; ++frame) l.render();
    EXPECT_EQ(l.usedSlots(), 1);
    // The box from 700 to 900 spans the limit at 800, but with direction 0 the limit cuts nothing.
    EXPECT_FLOAT_EQ(drawnWidth(l.slot(0)), 200);
    for (int frame = 0; frame < 3; ++frame) l.render();
    EXPECT_FALSE(l.slot(0).used);
    // The successor is placed while the ended cloud still holds slot 0, which is why it is found
    // in slot 1.
    ASSERT_TRUE(l.slot(1).used);
    EXPECT_EQ(l.usedSlots(), 1);
}

// The end area is one unit wide and gives its lower edge, so the drawn ends are known. Type 1
// draws x and keeps the start's y, type 2 does the reverse, and type 0 draws both.
TEST_F(CloudLayerTest, TheMoveTypeChoosesWhichCoordinateOfTheEndIsDrawn) {
    struct Case {
        int moveType;
        float endX, endY;
    };
    // Start (50, 60); end area x 300..301, y 400..401.
    const Case cases[] = {{0, 300, 400}, {1, 300, 60}, {2, 50, 400}, {7, 300, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moveType);
        CloudLayer l;
        l.load(table(layer(
            0, 0, 0,
            cloud("t_drift", 50, 60, "{ 0, 0, 1, 1 }", "{ 300, 400, 301, 401 }", c.moveType), 1)));
        const zest::FxPtr fx = l.slot(0).node->getFx();
        ASSERT_TRUE(fx);
        EXPECT_FLOAT_EQ(fx->startX(), 50);
        EXPECT_FLOAT_EQ(fx->startY(), 60);
        EXPECT_FLOAT_EQ(fx->endX(), c.endX);
        EXPECT_FLOAT_EQ(fx->endY(), c.endY);
        // A move type without a rule is taken as free drifting.
        EXPECT_EQ(l.slot(0).moveType, c.moveType == 7 ? 0 : c.moveType);
    }
}

TEST_F(CloudLayerTest, ARandomFirstPlacementLiesInTheFullArea) {
    CloudLayer l;
    l.load(
        table("{ num_clouds = 1, clouds = { { node = 't_cloud', fx = 't_drift', "
              "rect_start_area = { 0, 0, 1, 1 }, rect_end_area = { 0, 0, 1, 1 }, "
              "rect_full_area = { 500, 600, 510, 610 }, is_random_appear = true, "
              "pos_start = { 1, 1 } } } }"));
    // Neither pos_start nor the start area comes near the full area, so a cloud placed by either
    // would fail these bounds.
    const zest::FxPtr fx = l.slot(0).node->getFx();
    EXPECT_GE(fx->startX(), 500);
    EXPECT_LT(fx->startX(), 510);
    EXPECT_GE(fx->startY(), 600);
    EXPECT_LT(fx->startY(), 610);
}

TEST_F(CloudLayerTest, AThirtyFirstCloudIsDropped) {
    CloudLayer l;
    l.load(table("{ num_clouds = 0 }"));
    CloudLayer::CloudDesc d;
    d.node = "t_cloud";
    d.fx = "t_drift";
    for (int i = 0; i < 31; ++i) l.addCloud(d);
    EXPECT_EQ(l.cloudCount(), 30);
    EXPECT_EQ(l.usedSlots(), 30);
}

TEST_F(CloudLayerTest, ACloudWhoseEffectCannotRunHandsOverAtOnce) {
    CloudLayer l;
    l.load(table(
        layer(0, 0, 0, cloud("t_no_such_fx", 10, 0, "{ 40, 0, 41, 1 }", "{ 0, 0, 1, 1 }"), 1)));
    ASSERT_EQ(l.cloudCount(), 1);
    // Holding the first node keeps it alive, so a later node cannot be given the same address and
    // pass for it below.
    const std::shared_ptr<zest::ImageNode> first = l.slot(0).node;
    // Its successor (slot 1) is advanced in the same pass and hands over in
    // turn, back to slot 0: one live cloud, never a pile.
    l.advance();
    EXPECT_EQ(l.usedSlots(), 1);
    ASSERT_TRUE(l.slot(0).used);
    EXPECT_NE(l.slot(0).node, first);
    EXPECT_EQ(l.slot(0).layer, 0);
}

TEST_F(CloudLayerTest, LoadingAgainForgetsTheEarlierClouds) {
    CloudLayer l;
    std::string two = cloud("t_drift", 0, 0, "{ 0, 0, 1, 1 }", "{ 0, 0, 1, 1 }") + "," +
                      cloud("t_drift", 0, 0, "{ 0, 0, 1, 1 }", "{ 0, 0, 1, 1 }");
    l.load(table(layer(0, 0, 0, two, 2)));
    // The table still lists two clouds, but the count of 1 decides how many are read. Clouds kept
    // from the first load would make three.
    l.load(table(layer(0, 0, 0, two, 1)));
    EXPECT_EQ(l.cloudCount(), 1);
    EXPECT_EQ(l.usedSlots(), 1);
}

}  // namespace
}  // namespace backgrounds
