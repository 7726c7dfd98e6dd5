/*
 * Checks the geometry helpers mostly on borders, where a strict or an inclusive comparison changes
 * the answer. Most tests walk a table of cases and print the inputs of a failing row, so one bad
 * row does not hide the rest. The random point tests share the one generator behind seedRandom, so
 * they seed it first and give the same points on each run.
 */
#include "z_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "z_random.h"

namespace zest {
namespace {

// All four edges are inclusive: with x 0 and w 10, px 10 is inside and 11 is not, so a rectangle
// covers w + 1 whole positions across.
TEST(Geometry, RectangleEdgesAreInside) {
    struct Case {
        int px, py, x, y, w, h;
        bool inside;
    };
    const Case cases[] = {
        {10, 10, 10, 10, 0, 0, true},  // size 0 holds its corner
        {0, 0, 0, 0, 10, 5, true},    {10, 5, 0, 0, 10, 5, true},
        {11, 5, 0, 0, 10, 5, false},  {5, -1, 0, 0, 10, 5, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pointInRect(c.px, c.py, c.x, c.y, c.w, c.h), c.inside) << c.px << "," << c.py;
}

TEST(Geometry, ClassifyPointAgainstASegment) {
    const PointF a(0, 0), b(10, 0);
    struct Case {
        PointF p;
        PointClass expected;
    };
    // In the formula below, a is the segment as a vector and b the point seen from its start: for
    // (5, 3) that is 10 * 3 - 0 * 5 = 30, so Left. The first five rows all give s = 0 and are told
    // apart by their place along the line.
    const Case cases[] = {
        {PointF(20, 0), PointClass::Beyond},
        {PointF(-5, 0), PointClass::Behind},
        {PointF(5, 0), PointClass::Between},
        {PointF(0, 0), PointClass::Origin},
        {PointF(10, 0), PointClass::Destination},
        {PointF(5, 3), PointClass::Left},  // s = a.x * b.y - a.y * b.x > 0
        {PointF(5, -3), PointClass::Right},
    };
    for (const Case& c : cases)
        EXPECT_EQ(classifyPoint(a, b, c.p), c.expected) << c.p.x << "," << c.p.y;
}

// An edge counts for y above its lower end up to and including its upper end. Where two edges meet
// end to end at one height, the ray then counts one of them, not both or neither.
TEST(Geometry, EdgeCrossingIsHalfOpen) {
    // The edge x = 10 from y 0 to y 10, in both directions, and points on
    // the ray's side of it.
    EXPECT_EQ(edgeCrossing(5, 5, 10, 0, 10, 10), EdgeKind::Crossing);
    // Direction does not matter, so a polygon may be wound either way.
    EXPECT_EQ(edgeCrossing(5, 5, 10, 10, 10, 0), EdgeKind::Crossing);
    EXPECT_EQ(edgeCrossing(5, 0, 10, 0, 10, 10), EdgeKind::Inessential);  // lower end open
    EXPECT_EQ(edgeCrossing(5, 10, 10, 0, 10, 10), EdgeKind::Crossing);    // upper end closed
    EXPECT_EQ(edgeCrossing(10, 5, 10, 0, 10, 10), EdgeKind::Touching);
    EXPECT_EQ(edgeCrossing(10, 20, 10, 0, 10, 10), EdgeKind::Inessential);  // beyond
}

// The border belongs to the square only in part: (0, 5) and (5, 10) are in, (10, 5) and (5, 0) are
// out. This fits an odd count of Crossing edges toward larger x: from (0, 5) only the edge x = 10
// crosses, while from (10, 5) it is merely touched.
TEST(Geometry, PointInSquarePolygon) {
    const PointF square[] = {PointF(0, 0), PointF(10, 0), PointF(10, 10), PointF(0, 10)};
    struct Case {
        float x, y;
        bool inside;
    };
    const Case cases[] = {
        {5, 5, true},  {15, 5, false}, {0, 5, true},    {5, 10, true},  {10, 5, false},
        {5, 0, false}, {0, 0, false},  {10, 10, false}, {-1, 5, false}, {5, 11, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pointInPolygon(c.x, c.y, square, 4), c.inside) << c.x << "," << c.y;
    EXPECT_FALSE(pointInPolygon(5, 5, square, 0));
    // With a count of 0 the array must not be read, so a null pointer is allowed.
    EXPECT_FALSE(pointInPolygon(5, 5, nullptr, 0));
}

// At y 8 the ray from x 5 crosses the edges x = 6 and x = 10, an even count, so outside. From x 2
// it also crosses x = 4, making three, so inside.
TEST(Geometry, PointInConcavePolygon) {
    // A "U": the notch between x 4 and 6 above y 4 is outside.
    const PointF u[] = {PointF(0, 0), PointF(10, 0), PointF(10, 10), PointF(6, 10),
                        PointF(6, 4), PointF(4, 4),  PointF(4, 10),  PointF(0, 10)};
    EXPECT_TRUE(pointInPolygon(2, 8, u, 8));
    EXPECT_TRUE(pointInPolygon(8, 8, u, 8));
    EXPECT_TRUE(pointInPolygon(5, 2, u, 8));
    EXPECT_FALSE(pointInPolygon(5, 8, u, 8));
}

// The distance must be less than the radius, so radius 0 holds not even its centre. Radius 1999
// still works; 2000 is refused for every point tried, the centre included.
TEST(Geometry, PointInCircleIsStrictAndLimited) {
    struct Case {
        int px, py, cx, cy, r;
        bool inside;
    };
    const Case cases[] = {
        {3, 4, 0, 0, 5, false},  // on the circle
        {3, 3, 0, 0, 5, true},       {0, 0, 0, 0, 0, false},
        {0, 0, 0, 0, 2000, false},  // radius out of range
        {1, 1, 0, 0, 2000, false},   {1999, 0, 0, 0, 1999, false},
        {1998, 0, 0, 0, 1999, true}, {-2000, 0, 0, 0, 1999, false},
        {0, 0, 0, 0, -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pointInCircle(c.px, c.py, c.cx, c.cy, c.r), c.inside)
            << c.px << "," << c.py << " r " << c.r;
}

// The root is cut down, not rounded: 1400, 1400 gives 1979.9 and so 1979. A distance of 1999 or
// more gives 0, the same result as for equal points, so callers cannot tell the two apart.
TEST(Geometry, IntegerDistances) {
    struct Case {
        int x1, y1, x2, y2, d;
    };
    const Case cases[] = {
        {0, 0, 3, 4, 5},          {0, 0, 1, 1, 1},       {0, 0, 0, 0, 0},
        {10, 10, 0, 0, 14},       {-3, 0, 3, 0, 6},      {0, 0, 1998, 0, 1998},
        {0, 0, 1999, 0, 0},       {0, 0, 1500, 1500, 0},  // 2121 and more: not counted
        {0, 0, 1400, 1400, 1979},
    };
    for (const Case& c : cases)
        EXPECT_EQ(intDistance(c.x1, c.y1, c.x2, c.y2), c.d)
            << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    // Coordinates are cut toward zero before measuring. Flooring -3.9 to -4 would make the second
    // distance 8 instead of 7.
    EXPECT_EQ(intDistanceF(0.9f, 0, 0, 0), 0);
    EXPECT_EQ(intDistanceF(-3.9f, 0, 3.9f, 4.5f), 7);  // (-3, 0) to (3, 4)
}

TEST(Geometry, IntegerDistanceMatchesTheFloorOfTheRoot) {
    for (int dx = 0; dx < 1999; dx += 37)
        for (int dy = 0; dy < 1999; dy += 41) {
            const long long d = static_cast<long long>(dx) * dx + static_cast<long long>(dy) * dy;
            // The floating root is only a first guess; the two loops settle it so that root * root
            // <= d < (root + 1) * (root + 1).
            long long root = static_cast<long long>(std::sqrt(static_cast<double>(d)));
            while (root * root > d) --root;
            while ((root + 1) * (root + 1) <= d) ++root;
            EXPECT_EQ(intDistance(0, 0, dx, dy), root < 1999 ? root : 0) << dx << "," << dy;
        }
}

TEST(Geometry, VectorLength) {
    EXPECT_FLOAT_EQ(vectorLength(PointF(3, 4)), 5.0f);
    EXPECT_FLOAT_EQ(vectorLength(PointF(0, 0)), 0.0f);
}

TEST(Geometry, RandomPointInRectStaysInWholePixels) {
    seedRandom(11);
    std::set<std::pair<float, float>> seen;
    for (int i = 0; i < 300; ++i) {
        // The far edges are exclusive, so this rectangle holds the single pixel (5, 5).
        PointF p = randomPointInRect(5, 5, 6, 6);
        EXPECT_TRUE(pointsEqual(p, PointF(5, 5)));
        PointF q = randomPointInRect(10.7f, 20.2f, 13.9f, 22.0f);
        seen.insert({q.x, q.y});
    }
    // x from trunc 10 to 12, y from 20 to 21.
    std::set<std::pair<float, float>> expected;
    for (float x : {10.0f, 11.0f, 12.0f})
        for (float y : {20.0f, 21.0f}) expected.insert({x, y});
    // Comparing whole sets catches both a point outside the six pixels and a pixel never drawn.
    EXPECT_EQ(seen, expected);
}

// The distance is drawn from 0 to radius - 1, so radius 1 still gives the centre.
TEST(Geometry, RandomPointInCircle) {
    seedRandom(21);
    for (int i = 0; i < 100; ++i) {
        EXPECT_TRUE(pointsEqual(randomPointInCircle(40, 50, 0), PointF(40, 50)));
        EXPECT_TRUE(pointsEqual(randomPointInCircle(40, 50, 1), PointF(40, 50)));
        PointF p = randomPointInCircle(100, 100, 20);
        EXPECT_LT(intDistanceF(p.x, p.y, 100, 100), 20);
    }
    // Distance first, then the angle, from the one generator.
    seedRandom(1);
    const int d = randomInt(0, 9);
    const int g = randomInt(0, 359);
    // The same seed replays the same two draws inside the function; drawing the angle first would
    // give other points.
    seedRandom(1);
    const PointF p = randomPointInCircle(0, 0, 10);
    const double t = g * 3.14159265358979323846 / 180.0;
    // Offsets are cut toward zero to whole pixels, so -4.5 becomes -4, and exact comparison is
    // possible.
    EXPECT_EQ(p.x, static_cast<float>(static_cast<int>(d * std::cos(t))));
    EXPECT_EQ(p.y, static_cast<float>(static_cast<int>(d * std::sin(t))));
}

}  // namespace
}  // namespace zest
