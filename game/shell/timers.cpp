/*
 * Turns the engine's frame time into a steady tick and into countdowns. `updateFrameTick` has to
 * run before the code that reads the tick in that frame, such as `chanceOnTick`. Countdown timers
 * do not use the tick: they add the frame time in their own `update`, so calling it twice in a
 * frame counts that frame twice.
 */
#include "shell/timers.h"

#include "shell/module_state.h"
#include "z_core.h"
#include "z_random.h"

namespace shell {

namespace {
struct TickState {
    FrameTick tick;
};
shell::ModuleState<TickState> g_tick;
constexpr int kTickMs = 33;
}  // namespace

FrameTick& frameTick() { return g_tick->tick; }

void resetFrameTick() {
    g_tick->tick.accumulated = 0;
    g_tick->tick.tick = false;
}

void updateFrameTick() {
    g_tick->tick.accumulated += zest::getFrameDeltaMs();
    // One tick per frame at most: a long frame leaves its rest to the
    // following frames, which then tick until it is used up.
    if (g_tick->tick.accumulated >= kTickMs) {
        // Subtracted, not set to 0, so the rest is kept: a 50 ms frame ticks and leaves 17, and a
        // 16 ms frame after it reaches 33 and ticks again.
        g_tick->tick.accumulated -= kTickMs;
        g_tick->tick.tick = true;
    } else {
        g_tick->tick.tick = false;
    }
}

bool chanceOnTick(int n, int k) {
    if (!g_tick->tick.tick) return false;
    if (n <= 1) return true;
    // A `k` outside 0 to n - 1 is never drawn.
    return zest::randomInt(0, n - 1) == k;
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

void CountdownTimer::startOnce(int ms) {
    // A timer that has run out stays `done`, so this does nothing until `clear` is called.
    if (!running && !done) start(ms);
}

void CountdownTimer::finish() {
    running = false;
    done = true;
    elapsed = duration;
}

bool CountdownTimer::update() {
    if (!running) return true;
    elapsed += zest::getFrameDeltaMs();
    // With a duration of 100 and frames of 50 ms, the second frame reaches 100 and still runs; the
    // third ends it at 150. `elapsed` is not cut back to the duration.
    if (elapsed > duration) {
        running = false;
        done = true;
        return true;
    }
    return false;
}

}  // namespace shell
