/*
 * Checks the frame tick, the random chance tied to it and the countdown timer on a fake platform
 * whose frame delta the tests choose. setFrameMs puts a whole number of milliseconds on the frame
 * clock, and the next update call takes it from there. The tick's remainder and the random seed
 * are shared by the whole process, so tests reset or seed them before relying on them.
 */
#include "shell/timers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/fake_platform.h"
#include "z_core.h"
#include "z_random.h"

namespace shell {
namespace {

using testing_support::ScopedFakePlatform;

// Sets the platform's frame delta so that the frame clock reads `ms`.
void setFrameMs(ScopedFakePlatform& platform, int ms) {
    // Dividing by 1000 and multiplying back in float can land just under the whole number, and the
    // cast would then lose a millisecond. The delta is nudged to the next float until it truncates
    // to ms.
    float d = static_cast<float>(ms) / 1000.0f;
    while (static_cast<int>(d * 1000.0f) < ms) d = std::nextafter(d, 1.0f);
    platform->frameDelta = d;
    ASSERT_EQ(zest::getFrameDeltaMs(), ms);
}

TEST(FrameTickTest, TicksOncePerFrameWhenThirtyThreeMillisecondsGathered) {
    ScopedFakePlatform platform;
    struct Frame {
        int ms;
        bool tick;
        int left;
    };
    // The remainder carries from row to row: 32 and 1 gather 33 and tick down to 0, while 100
    // leaves 67, which two frames of 0 ms bring to 34 and then 1, too little for another tick.
    const Frame frames[] = {
        {33, true, 0},                                    // exactly 33 ticks and leaves 0
        {32, false, 32}, {1, true, 0},  {100, true, 67},  // a long frame takes one tick only...
        {0, true, 34},  // ...and the following frames use the rest up
        {0, true, 1},    {0, false, 1},
    };
    resetFrameTick();
    for (const Frame& f : frames) {
        setFrameMs(platform, f.ms);
        updateFrameTick();
        EXPECT_EQ(frameTick().tick, f.tick) << f.ms;
        EXPECT_EQ(frameTick().accumulated, f.left) << f.ms;
    }
    resetFrameTick();
    EXPECT_EQ(frameTick().accumulated, 0);
    EXPECT_FALSE(frameTick().tick);
}

TEST(FrameTickTest, ChanceOnTickNeedsATick) {
    ScopedFakePlatform platform;
    resetFrameTick();
    setFrameMs(platform, 10);
    updateFrameTick();
    ASSERT_FALSE(frameTick().tick);
    for (int n : {0, 1, 2, 100}) EXPECT_FALSE(chanceOnTick(n, 0)) << n;

    setFrameMs(platform, 40);
    updateFrameTick();
    ASSERT_TRUE(frameTick().tick);
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(chanceOnTick(1, 0));
    // With n = 0 there is no range to draw from: the tick alone decides, even for k = 5.
    EXPECT_TRUE(chanceOnTick(0, 5));

    // Otherwise one draw in [0, n - 1] compared with k.
    zest::seedRandom(1);
    const int expected = zest::randomInt(0, 9) == 9;
    // The same seed repeats the draw made above, so the result can be predicted. Further down, k =
    // 10 can't match a draw that ends at 9.
    zest::seedRandom(1);
    EXPECT_EQ(chanceOnTick(10, 9), expected != 0);
    zest::seedRandom(1);
    EXPECT_FALSE(chanceOnTick(10, 10));
}

TEST(CountdownTimerTest, RunsPastItsDurationStrictly) {
    ScopedFakePlatform platform;
    CountdownTimer t;
    t.start(100);
    setFrameMs(platform, 50);
    EXPECT_FALSE(t.update());
    EXPECT_FALSE(t.update());  // elapsed 100: not yet past
    EXPECT_FALSE(t.isDone());
    EXPECT_TRUE(t.update());
    EXPECT_TRUE(t.isDone());
    EXPECT_FALSE(t.running);
    // The overshoot is kept: three frames of 50 give 150, not the duration of 100.
    EXPECT_EQ(t.elapsed, 150);
}

TEST(CountdownTimerTest, ZeroDurationWaitsForAFrameWithTime) {
    ScopedFakePlatform platform;
    CountdownTimer t;
    t.start(0);
    setFrameMs(platform, 0);
    EXPECT_FALSE(t.update());
    EXPECT_TRUE(t.running);
    setFrameMs(platform, 1);
    EXPECT_TRUE(t.update());
    EXPECT_TRUE(t.isDone());
}

TEST(CountdownTimerTest, StoppedTimerReportsTrueAndChangesNothing) {
    ScopedFakePlatform platform;
    setFrameMs(platform, 20);
    CountdownTimer fresh;
    EXPECT_TRUE(fresh.update());
    EXPECT_FALSE(fresh.isDone()) << "never finished";
    EXPECT_EQ(fresh.elapsed, 0);

    CountdownTimer t;
    t.start(10);
    EXPECT_TRUE(t.update());
    // The first update ended the timer at 20; this one finds it stopped and adds no time.
    EXPECT_TRUE(t.update());
    EXPECT_EQ(t.elapsed, 20);
    EXPECT_TRUE(t.isDone());
}

TEST(CountdownTimerTest, OperationsSetTheirFields) {
    CountdownTimer t;
    t.start(300);
    t.elapsed = 120;
    t.setDuration(500);
    EXPECT_TRUE(t.running);
    EXPECT_EQ(t.elapsed, 0);
    EXPECT_EQ(t.duration, 500);

    t.finish();
    EXPECT_FALSE(t.running);
    EXPECT_TRUE(t.done);
    EXPECT_EQ(t.elapsed, 500);

    t.restart();
    EXPECT_TRUE(t.running);
    EXPECT_FALSE(t.done);
    EXPECT_EQ(t.elapsed, 0);
    EXPECT_EQ(t.duration, 500);

    t.clear();
    EXPECT_FALSE(t.running);
    EXPECT_FALSE(t.done);
    EXPECT_EQ(t.elapsed, 0);
    EXPECT_EQ(t.duration, 0);
}

}  // namespace
}  // namespace shell
