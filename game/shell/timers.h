// A frame tick of about 30 per second whatever the frame rate, and countdown
// timers in whole milliseconds of frame time (the engine's frame clock).
#pragma once

namespace shell {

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
    // Starts with `ms` unless the timer runs or has run out already: a wait
    // that begins the first time it is asked for and then goes on.
    void startOnce(int ms);
    void finish();
    // Advances by the frame time; true when the timer is not running or has
    // just run past its duration (strictly).
    bool update();
    bool isDone() const { return done; }
};

}  // namespace shell
