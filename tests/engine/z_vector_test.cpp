/*
 * Pins the numeric behaviour of the fast inverse square root, the vector's angle and rotation, and
 * the rectangle's growing and hit test. Expected values are worked out beside the calls, some
 * compared exactly and some within a tolerance, because the angles rest on an approximate
 * normalisation.
 */
#include "z_vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace zest {
namespace {

TEST(InvSqrt, OneNewtonStepWithItsOwnFactor) {
    for (float x : {0.25f, 1.0f, 4.0f, 100.0f, 12345.0f}) {
        SCOPED_TRACE(x);
        std::uint32_t bits;
        // memcpy carries the float's bits into an integer; reading them through a cast pointer
        // would break the aliasing rules.
        std::memcpy(&bits, &x, 4);
        bits = 0x5F3759DFu - (bits >> 1);
        float y;
        std::memcpy(&y, &bits, 4);
        // Exact equality pins the factor 0.4999: the textbook 0.5 would still pass the tolerance
        // check below.
        EXPECT_EQ(invSqrt(x), y * (1.5f - 0.4999f * x * y * y));
        EXPECT_NEAR(invSqrt(x), 1.0f / std::sqrt(x), 0.002f / std::sqrt(x));
    }
}

TEST(HgeVector, Angle) {
    hgeVector v(0, 2);
    EXPECT_FLOAT_EQ(v.angle(), static_cast<float>(M_PI / 2));
    hgeVector right(5, 0);
    EXPECT_NEAR(v.angle(&right), M_PI / 2, 1e-3);
    hgeVector left(-1, 0);
    EXPECT_NEAR(right.angle(&left), M_PI, 0.09);
    // The approximate normalisation is only good to a few hundredths of a
    // radian near parallel vectors; for (0, 17) it overshoots, so the dot
    // product passes 1, where acos has no value.
    for (hgeVector p : {hgeVector(0, 17), hgeVector(0, 35), hgeVector(3, 4), hgeVector(1, 1)}) {
        SCOPED_TRACE(p.y);
        float a = p.angle(&p);
        EXPECT_FALSE(std::isnan(a));
        EXPECT_NEAR(a, 0.0f, 0.09f);
    }
    hgeVector p(0, 17);
    // A dot product above 1 has to end as exactly 0, not merely as something close to it.
    EXPECT_EQ(p.angle(&p), 0.0f);
}

TEST(HgeVector, RotateInPlace) {
    hgeVector v(1, 0);
    v.rotate(static_cast<float>(M_PI / 2));
    EXPECT_NEAR(v.x, 0, 1e-6);
    EXPECT_NEAR(v.y, 1, 1e-6);
    hgeVector w(2, 3);
    w.rotate(0.3f);
    EXPECT_FLOAT_EQ(w.x, 2 * std::cos(0.3f) - 3 * std::sin(0.3f));
    EXPECT_FLOAT_EQ(w.y, 2 * std::sin(0.3f) + 3 * std::cos(0.3f));
}

TEST(RectTest, EncapsulateStartsFromTheFirstPoint) {
    Rect r;
    EXPECT_TRUE(r.clean);
    r.encapsulate(5, 7);
    EXPECT_FALSE(r.clean);
    EXPECT_EQ(r.x1, 5);
    EXPECT_EQ(r.x2, 5);
    EXPECT_EQ(r.y1, 7);
    EXPECT_EQ(r.y2, 7);
    r.encapsulate(-1, 10);
    // x 3 already lies within -1 to 5, so this point moves y1 alone, from 7 to 2.
    r.encapsulate(3, 2);
    EXPECT_EQ(r.x1, -1);
    EXPECT_EQ(r.y1, 2);
    EXPECT_EQ(r.x2, 5);
    EXPECT_EQ(r.y2, 10);
}

TEST(RectTest, TestPointIsHalfOpen) {
    Rect r(0, 0, 10, 20);
    struct Case {
        float x, y;
        bool inside;
    };
    const Case cases[] = {{0, 0, true},   {9.99f, 19.99f, true}, {10, 5, false},
                          {5, 20, false}, {-0.01f, 5, false},    {5, -0.01f, false}};
    for (const Case& c : cases) EXPECT_EQ(r.testPoint(c.x, c.y), c.inside) << c.x << "," << c.y;
}

}  // namespace
}  // namespace zest
