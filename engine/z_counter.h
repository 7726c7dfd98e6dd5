// Animation counters: turn elapsed frame time into a frame number. A counter
// is described by name in the `COUNTER` table: a frame range, a direction,
// wrap or turn-around at the ends, fixed or random durations (per frame if
// wanted), an optional stop frame and "subcycles" that repeat a sub-range a
// random number of times when the animation runs into it.
#pragma once

#include <string>

namespace zest {

struct CounterSubcycle {
    int frame1 = 0, frame2 = 0;
    int repeatMin = 0, repeatMax = 0;
};

class Counter {
public:
    // Duration tables are indexed by frame number 0..99; frames outside have
    // no slot of their own and use slot 0.
    static constexpr int kFrameSlots = 100;
    static constexpr int kMaxSubcycles = 100;
    static constexpr int kNoStopFrame = -10000;

    Counter() { reset(); }

    // Not loaded, no subcycles, none active.
    void reset();
    // Reads `COUNTER[name]` and restarts from its start frame; a name without
    // a table is logged and leaves the counter as it was.
    void load(const std::string& name);
    // Advances by the engine's last frame delta in whole milliseconds.
    void update();
    // Advances by `ms` milliseconds; what `update` does with the frame delta.
    void advance(int ms);

    bool isFinished() const { return finished_; }
    bool isLoaded() const { return loaded_; }
    // 0 when not loaded.
    int frame() const { return loaded_ ? current_ : 0; }
    int previousFrame() const { return loaded_ ? previous_ : 0; }
    // The drawn duration of the current frame (0 when not loaded).
    float frameDuration() const;
    // Time accumulated into the current frame (0 when not loaded).
    float frameTime() const { return loaded_ ? static_cast<float>(time_) : 0.0f; }

private:
    static int slot(int frame) { return frame >= 0 && frame < kFrameSlots ? frame : 0; }
    bool backward() const { return direction_ == 1; }
    void drawDurations();
    void chooseSubcycle();
    // One move of the current frame by one in the direction of travel, with
    // subcycles, range ends and the stop frame; false when it finished.
    bool stepOnce();

    bool loaded_ = false, finished_ = false;
    int loopMode_ = 0, direction_ = 0;
    int first_ = 0, last_ = 0, start_ = 0, current_ = 0, previous_ = 0;
    int stopFrame_ = kNoStopFrame, stopPasses_ = 0, timesReached_ = 0;
    int framesPerStep_ = 0;
    int backwardSpeed_ = 100;
    int time_ = 0;
    int minimum_[kFrameSlots] = {}, maximum_[kFrameSlots] = {}, duration_[kFrameSlots] = {};
    CounterSubcycle subcycles_[kMaxSubcycles];
    int subcycleCount_ = 0;
    int active_ = -1;  // index of the running subcycle, -1 for none
    int repeatsLeft_ = 0;
};

}  // namespace zest
