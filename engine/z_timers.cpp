/*
 * Turns frame time into a steady tick, countdowns and random choices. updateFrameTick must run
 * once per frame before chanceOnTick is asked, since both use the one global tick record.
 * Countdown timers add the frame time themselves and do not depend on the tick.
 */
#include "z_timers.h"

#include <cstdlib>

#include "z_core.h"
#include "z_random.h"

namespace zest {

namespace {
FrameTick g_frameTick;
constexpr int kTickMs = 33;
}  // namespace

FrameTick& frameTick() { return g_frameTick; }

void resetFrameTick() {
    g_frameTick.accumulated = 0;
    g_frameTick.tick = false;
}

// With 16 ms frames the sum goes 16, 32, 48: the third frame ticks and keeps 15 for the next tick.
void updateFrameTick() {
    g_frameTick.accumulated += getFrameDeltaMs();
    // One tick per frame at most: a long frame leaves its rest to the
    // following frames, which then tick until it is used up.
    if (g_frameTick.accumulated >= kTickMs) {
        g_frameTick.accumulated -= kTickMs;
        g_frameTick.tick = true;
    } else {
        g_frameTick.tick = false;
    }
}

// With n = 30 and k = 0 this comes true about once a second. For n above 1, a k outside 0..n - 1
// never matches.
bool chanceOnTick(int n, int k) {
    if (!g_frameTick.tick) return false;
    if (n <= 1) return true;
    return randomInt(0, n - 1) == k;
}

int randomInRange(int a, int b) {
    // Compared in a wider type so b - 1 cannot overflow.
    if (static_cast<long long>(a) < static_cast<long long>(b) - 1) return randomInt(a, b - 1);
    return a;
}

PointF randomPointBetween(float x1, float y1, float x2, float y2) {
    const int w = std::abs(static_cast<int>(x2 - x1));
    const int h = std::abs(static_cast<int>(y2 - y1));
    const int dx = randomInRange(0, w);
    const int dy = randomInRange(0, h);
    return PointF(x1 + static_cast<float>(dx), y1 + static_cast<float>(dy));
}

void CountdownTimer::clear() {
    running = false;
    elapsed = 0;
    duration = 0;
    done = false;
}

void CountdownTimer::setDuration(int ms) {
    duration = ms;
    elapsed = 0;
}

void CountdownTimer::restart() {
    running = true;
    done = false;
    elapsed = 0;
}

void CountdownTimer::start(int ms) {
    running = true;
    done = false;
    elapsed = 0;
    duration = ms;
}

void CountdownTimer::finish() {
    running = false;
    done = true;
    elapsed = duration;
}

// With a duration of 100 and 20 ms frames, the fifth call reaches 100 and is still false; the
// sixth returns true. A timer that was never started also returns true, so isDone is what tells a
// finished one apart.
bool CountdownTimer::update() {
    if (!running) return true;
    elapsed += getFrameDeltaMs();
    if (elapsed > duration) {
        running = false;
        done = true;
        return true;
    }
    return false;
}

}  // namespace zest
