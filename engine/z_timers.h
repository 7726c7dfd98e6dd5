// A frame tick of about 30 per second whatever the frame rate, countdown
// timers in whole milliseconds of frame time, and random ranges on top of the
// engine's generator.
#pragma once

#include "z_types.h"

namespace zest {

struct FrameTick {
    int accumulated = 0;  // ms collected since the last tick
    bool tick = false;    // a tick happened in the current frame
};

// The one global tick record.
FrameTick& frameTick();
void resetFrameTick();
// Once per frame: collects the frame time and takes at most one 33 ms tick.
void updateFrameTick();

// False unless this frame ticked; then true when n <= 1 or a random integer
// in [0, n - 1] equals k (one chance in n per tick for k = 0).
bool chanceOnTick(int n, int k);

// A random integer in [a, b - 1]; a itself when a >= b - 1.
int randomInRange(int a, int b);
// A point at whole-pixel offsets from (x1, y1): x1 + [0, |trunc(x2 - x1)| - 1]
// and likewise for y, so the offsets always grow from the first corner, even
// when the second corner lies before it.
PointF randomPointBetween(float x1, float y1, float x2, float y2);

// A countdown in milliseconds of frame time; a plain record owned by value.
struct CountdownTimer {
    bool running = false;
    int elapsed = 0;
    int duration = 0;
    bool done = false;

    CountdownTimer() = default;

    void clear();
    // New duration and elapsed 0; running and done unchanged.
    void setDuration(int ms);
    void restart();
    void start(int ms);
    void finish();
    // Advances by the frame time; true when the timer is not running or has
    // just run past its duration (strictly).
    bool update();
    bool isDone() const { return done; }
};

}  // namespace zest
