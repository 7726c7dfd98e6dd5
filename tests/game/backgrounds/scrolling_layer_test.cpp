/*
 * Checks the scrolling strip: how frame time becomes whole steps, how an offset wraps at the
 * picture's edge, and which pieces get drawn. Some tests call advance directly with a number of
 * milliseconds; others set the platform's frame time and call render, which advances the strip
 * before drawing. Drawn quads pile up in the fake platform, so they are cleared before a render
 * whose output is examined. The usual strip, t_strip, is 100 pixels wide and 40 high.
 */
#include "backgrounds/scrolling_layer.h"

#include <gtest/gtest.h>

#include <vector>

#include "decor_fixture.h"

namespace backgrounds {
namespace {

using ScrollingLayerTest = backgrounds_testing::DecorTest;

TEST_F(ScrollingLayerTest, FrameTimeIsTakenInTenMillisecondStepsAndTheRestCarried) {
    struct Case {
        int frameMs;
        float offset;
        int carried;
    };
    // Direction 2, velocity 3 on the 100-pixel strip.
    const Case cases[] = {{25, 6, 5}, {9, 9, 4}, {0, 9, 4}, {6, 12, 0}};
    // One strip serves all the cases, so each row starts from the offset and the rest of the row
    // before it; their order matters.
    ScrollingLayer strip;
    strip.init("t_strip", 0, 0, 3, ScrollingLayer::kRight);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameMs);
        strip.advance(c.frameMs);
        EXPECT_FLOAT_EQ(strip.offset(), c.offset);
        EXPECT_EQ(strip.accumulatorMs(), c.carried);
    }
}

TEST_F(ScrollingLayerTest, EachStepWrapsTheOffsetIntoTheStrip) {
    struct Case {
        int dir;
        float velocity;
        int steps;
        float offset;
    };
    const Case cases[] = {
        {ScrollingLayer::kRight, 3, 33, 99},   // 0, 3, ..., 99
        {ScrollingLayer::kRight, 3, 34, 2},    // then 102 - 100
        {ScrollingLayer::kLeft, 3, 1, 97},     // -3 + 100
        {ScrollingLayer::kUp, 4, 10, 40},      // 40 px high: the tenth step reaches 0 -> 40
        {ScrollingLayer::kDown, 4, 10, 0},     // 40 - 40
        {ScrollingLayer::kLeft, 100, 1, 100},  // a whole width: the full picture again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "dir " << c.dir << " vel " << c.velocity << " steps " << c.steps);
        ScrollingLayer strip;
        strip.init("t_strip", 0, 0, c.velocity, c.dir);
        // A single call carries all the steps, 340 ms for the 34-step case, and must end where 34
        // separate wraps would.
        strip.advance(10 * c.steps);
        EXPECT_FLOAT_EQ(strip.offset(), c.offset);
    }
}

TEST_F(ScrollingLayerTest, VelocitiesBeyondTheStripOrBelowZeroStayInRange) {
    struct Case {
        int dir;
        float velocity;
    };
    const Case cases[] = {{ScrollingLayer::kRight, 250}, {ScrollingLayer::kLeft, 250},
                          {ScrollingLayer::kRight, -7},  {ScrollingLayer::kLeft, -7},
                          {ScrollingLayer::kDown, 95},   {ScrollingLayer::kUp, -130}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "dir " << c.dir << " vel " << c.velocity);
        ScrollingLayer strip;
        strip.init("t_strip", 0, 0, c.velocity, c.dir);
        // Relies on the left and right constants being numbered below up and down.
        const bool horizontal = c.dir <= ScrollingLayer::kRight;
        const float size = horizontal ? 100 : 40;
        // Judged by direction alone: a negative velocity moves the offset the other way but keeps
        // the range that belongs to the direction.
        const bool decreasing = c.dir == ScrollingLayer::kLeft || c.dir == ScrollingLayer::kUp;
        for (int i = 0; i < 50; ++i) {
            strip.advance(10);
            // The two ranges are open at opposite ends. Left and up replace 0 with the full size,
            // while right and down replace the full size with 0; both stand for the unshifted
            // picture.
            if (decreasing) {
                EXPECT_GT(strip.offset(), 0);
                EXPECT_LE(strip.offset(), size);
            } else {
                EXPECT_GE(strip.offset(), 0);
                EXPECT_LT(strip.offset(), size);
            }
        }
    }
    // 250 on 100 pixels moving right: 250 - 100 is still outside, so 50.
    ScrollingLayer strip;
    strip.init("t_strip", 0, 0, 250, ScrollingLayer::kRight);
    strip.advance(10);
    EXPECT_FLOAT_EQ(strip.offset(), 50);
}

TEST_F(ScrollingLayerTest, AStripOfSizeZeroStaysStillAndDrawsNothing) {
    // Enough time for ten steps, so an offset that stays at 0 is not due to a short frame.
    setFrameMs(100);
    // The four direction constants are consecutive, so the loop reaches them all.
    for (int dir = ScrollingLayer::kLeft; dir <= ScrollingLayer::kDown; ++dir) {
        SCOPED_TRACE(dir);
        ScrollingLayer strip;
        strip.init("t_empty", 5, 5, 3, dir);
        ASSERT_FLOAT_EQ(strip.width(), 0);
        platform->quads.clear();
        strip.render();
        EXPECT_FLOAT_EQ(strip.offset(), 0);
        EXPECT_TRUE(platform->quads.empty());
    }
}

// The pieces drawn in one render: their left, top, width and height.
struct Piece {
    float x, y, w, h;
};

// Takes corner 0 as the upper left and corner 2 as the one opposite. It also empties the
// platform's list, so a later check for no quads sees just what was drawn after this call.
std::vector<Piece> drawnPieces(testing_support::FakePlatform& p) {
    std::vector<Piece> pieces;
    for (const auto& q : p.quads)
        pieces.push_back({q.v[0].x, q.v[0].y, q.v[2].x - q.v[0].x, q.v[2].y - q.v[0].y});
    p.quads.clear();
    return pieces;
}

TEST_F(ScrollingLayerTest, TheTwoPiecesAlwaysCoverTheWholePictureAtItsPlace) {
    // Ten milliseconds make exactly one step per render, so the velocity equals the distance
    // moved.
    setFrameMs(10);
    struct Case {
        int dir;
        float velocity;
        std::vector<Piece> pieces;
    };
    const Case cases[] = {
        // One step right by 30: the picture pushed right, its right 30 pixels wrapped.
        {ScrollingLayer::kRight, 30, {{130, 200, 70, 40}, {100, 200, 30, 40}}},
        // One step left by 100: offset = size, only the wrapped piece, the whole picture.
        {ScrollingLayer::kLeft, 100, {{100, 200, 100, 40}}},
        // Down by 10: the upper 30 rows pushed down, the bottom 10 on top.
        {ScrollingLayer::kDown, 10, {{100, 210, 100, 30}, {100, 200, 100, 10}}},
        // A direction outside 1 to 4: nothing.
        {0, 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        ScrollingLayer strip;
        strip.init("t_strip", 100, 200, c.velocity, c.dir);
        platform->quads.clear();
        strip.render();
        const std::vector<Piece> got = drawnPieces(*platform);
        // Stops here on a wrong count, since the loop below indexes both lists by the size of got.
        ASSERT_EQ(got.size(), c.pieces.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_FLOAT_EQ(got[i].x, c.pieces[i].x) << i;
            EXPECT_FLOAT_EQ(got[i].y, c.pieces[i].y) << i;
            EXPECT_FLOAT_EQ(got[i].w, c.pieces[i].w) << i;
            EXPECT_FLOAT_EQ(got[i].h, c.pieces[i].h) << i;
        }
    }
}

TEST_F(ScrollingLayerTest, RightAfterLoadingOnePieceCoversThePicture) {
    // Too short for a step, so the offset is still 0 and the picture is drawn whole instead of in
    // two parts.
    setFrameMs(5);
    ScrollingLayer strip;
    strip.load(table("{ node = 't_strip', start_pos = { 12, 34 }, vel = 2, dir = 4 }"));
    EXPECT_TRUE(strip.active());
    platform->quads.clear();
    strip.render();
    const std::vector<Piece> got = drawnPieces(*platform);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_FLOAT_EQ(got[0].x, 12);
    EXPECT_FLOAT_EQ(got[0].y, 34);
    EXPECT_FLOAT_EQ(got[0].w, 100);
    EXPECT_FLOAT_EQ(got[0].h, 40);

    // Missing "dir": still and undrawn.
    ScrollingLayer still;
    still.load(table("{ node = 't_strip', start_pos = { 0, 0 }, vel = 2 }"));
    still.render();
    // Holds because drawnPieces above removed the first strip's quad.
    EXPECT_TRUE(platform->quads.empty());
    // Before loading nothing is drawn at all.
    ScrollingLayer unloaded;
    unloaded.render();
    EXPECT_TRUE(platform->quads.empty());
}

TEST_F(ScrollingLayerTest, ReadRectTakesTheCornersAndReadsMissingOnesAsZero) {
    struct Case {
        const char* array;
        zest::Rect rect;
    };
    // An entry that is not a number reads as 0 without shifting its neighbours: in the last row
    // the 4 still lands in y2.
    const Case cases[] = {{"{ 10, 20 }", {10, 20, 0, 0}},
                          {"{ 1, 2, 3, 4 }", {1, 2, 3, 4}},
                          {"{ 1.5, -2, 'x', 4 }", {1.5f, -2, 0, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.array);
        zest::Rect r;
        ASSERT_TRUE(readRect(r, table(c.array)));
        EXPECT_FLOAT_EQ(r.x1, c.rect.x1);
        EXPECT_FLOAT_EQ(r.y1, c.rect.y1);
        EXPECT_FLOAT_EQ(r.x2, c.rect.x2);
        EXPECT_FLOAT_EQ(r.y2, c.rect.y2);
        EXPECT_TRUE(r.clean);
    }
    // Starts from 7s to show that a value that is not a table makes readRect return false and
    // leave the old x1 in place.
    zest::Rect r(7, 7, 7, 7);
    EXPECT_FALSE(readRect(r, table("5")));
    EXPECT_FLOAT_EQ(r.x1, 7);
}

}  // namespace
}  // namespace backgrounds
