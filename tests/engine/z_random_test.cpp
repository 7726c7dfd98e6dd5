/*
 * Pins down the random generator and the rounding helpers, through exact values for known seeds
 * and through range checks. The generator is one shared state that seedRandom sets and each draw
 * advances, so a test that expects exact numbers must seed first and keep its draws in order.
 */
#include "z_random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "platform/system.h"

namespace zest {
namespace {

TEST(Random, SequenceFromSeedOne) {
    seedRandom(1);
    // seed 2745024: (2745024 ^ (2745024 >> 15)) = 2744979, mod 10 = 9.
    EXPECT_EQ(randomInt(0, 9), 9);
    // seed 3357800067: high 16 bits 51235.
    EXPECT_FLOAT_EQ(randomFloat(0.0f, 1.0f), 51235.0f * 0.000015259022f);
    EXPECT_NEAR(51235.0f * 0.000015259022f, 0.7818f, 1e-4f);
}

TEST(Random, RandomBelowAndRandomIntShareTheStep) {
    seedRandom(1);
    EXPECT_EQ(randomBelow(1000), 2744979 % 1000);
    // Seeding again replays the same step. Both ranges hold 1000 values and the remainder is 979,
    // so this one gives -5 + 979 = 974.
    seedRandom(1);
    EXPECT_EQ(randomInt(-5, 994), -5 + 2744979 % 1000);
}

TEST(Random, DegenerateRangesGiveTheirOnlyValue) {
    seedRandom(12345);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(randomInt(5, 5), 5);
        EXPECT_EQ(randomFloat(2.0f, 2.0f), 2.0f);
        EXPECT_EQ(randomBelow(1), 0);
    }
}

TEST(Random, FloatRangeReachesItsUpperEnd) {
    // This seed steps to 0xFFFF0000: the high 16 bits are 65535.
    seedRandom(1880880705u);
    EXPECT_EQ(randomFloat(0.0f, 1.0f), 1.0f);
}

TEST(Random, OutOfContractArgumentsNeitherDivideByZeroNorWrap) {
    seedRandom(7);
    for (int i = 0; i < 50; ++i) {
        // An empty range gives 0 and a reversed one its first argument; the remainder by a count
        // of 0 would be undefined.
        EXPECT_EQ(randomBelow(0), 0);
        EXPECT_EQ(randomBelow(-3), 0);
        EXPECT_EQ(randomInt(10, 3), 10);
        // The number of values is 2^32, which does not fit in 32 bits, so this range needs a path
        // without the remainder.
        int any = randomInt(INT_MIN, INT_MAX);  // the whole range: span wraps to 0
        (void)any;
    }
}

TEST(Random, ValuesStayInsideTheirRanges) {
    seedRandom(99);
    for (int i = 0; i < 2000; ++i) {
        int n = randomInt(-3, 3);
        EXPECT_GE(n, -3);
        EXPECT_LE(n, 3);
        float f = randomFloat(-1.0f, 4.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 4.0f);
        int b = randomBelow(7);
        EXPECT_GE(b, 0);
        EXPECT_LT(b, 7);
    }
}

TEST(Random, SeedZeroTakesTheMillisecondClock) {
    const std::uint32_t before = platform::clockMs();
    seedRandom(0);
    const int drawn = randomInt(0, 1000000000);
    const std::uint32_t after = platform::clockMs();
    bool matched = false;
    // The clock may tick between the two readings, so each millisecond in between is tried as a
    // seed until one repeats the draw.
    for (std::uint32_t ms = before; ms <= after && !matched; ++ms) {
        seedRandom(ms);
        matched = randomInt(0, 1000000000) == drawn;
    }
    EXPECT_TRUE(matched);
}

TEST(Rounding, HalvesRoundUpOnBothSidesOfZero) {
    struct Case {
        float x;
        float expected;
    };
    const Case cases[] = {
        {2.5f, 3.0f}, {2.49f, 2.0f}, {-2.5f, -2.0f}, {-2.51f, -3.0f},
        {0.0f, 0.0f}, {-0.5f, 0.0f}, {7.0f, 7.0f},
    };
    // The results agree with floor(x + 0.5): -2.5 gives -2, while -2.51 gives floor(-2.01) = -3.
    for (const Case& c : cases) {
        EXPECT_EQ(roundHalfUp(c.x), c.expected) << c.x;
        EXPECT_EQ(roundHalfUpInt(c.x), static_cast<int>(c.expected)) << c.x;
    }
}

TEST(Rounding, DegreesToRadians) {
    EXPECT_FLOAT_EQ(degToRad(180.0f), 180.0f * 0.017453292f);
    EXPECT_NEAR(degToRad(90.0f), 1.5707963f, 1e-6f);
}

TEST(RandomRanges, RangeEndsBeforeItsUpperBound) {
    seedRandom(5);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // The upper bound is left out, unlike in randomInt, so 5 to 6 holds just 5. Empty and
        // reversed ranges give the first argument.
        EXPECT_EQ(randomInRange(5, 6), 5);
        EXPECT_EQ(randomInRange(5, 5), 5);
        EXPECT_EQ(randomInRange(9, 2), 9);
        seen.insert(randomInRange(0, 2));
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
}

TEST(RandomRanges, PointBetweenGrowsFromTheFirstCorner) {
    seedRandom(3);
    std::set<float> xs;
    for (int i = 0; i < 400; ++i) {
        // x2 < x1: offsets still grow from x1, up to |x2 - x1| - 1.
        PointF p = randomPointBetween(100.0f, 50.0f, 96.0f, 51.5f);
        xs.insert(p.x);
        // A difference below 2 leaves the first corner's coordinate.
        EXPECT_EQ(p.y, 50.0f);
    }
    // The distance of 4 allows offsets 0 to 3, so x runs up from 100 to 103 and away from 96.
    EXPECT_EQ(xs, (std::set<float>{100.0f, 101.0f, 102.0f, 103.0f}));
}

}  // namespace
}  // namespace zest
