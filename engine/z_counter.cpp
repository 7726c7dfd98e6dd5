/*
 * Turns elapsed milliseconds into frame numbers from a Lua descriptor. `load` fills the range,
 * timing and subcycle data and draws a duration for each frame slot. `advance` adds time and,
 * while it exceeds the current frame's duration, spends that duration and calls `stepOnce`. A step
 * settles subcycles first, range ends next and the stop frame last. Nothing moves before a
 * successful load or after the stop frame has ended the run.
 */
#include "z_counter.h"

#include <utility>

#include "z_core.h"
#include "z_log.h"
#include "z_lua.h"
#include "z_random.h"

namespace zest {

namespace {

// Passes in a row that consume no time before an update gives up: frames of
// duration 0 (or a step of no frames) would otherwise spin for ever.
const int kMaxFreePasses = 1000;
// A frame number from here on closes the list of per-frame durations.
const int kEndOfFrameList = 1000;

int fieldInt(const Lua::StackValue& table, const char* key) {
    return table.isTable() ? table[key].toInt() : 0;
}

}  // namespace

void Counter::reset() {
    loaded_ = false;
    finished_ = false;
    subcycleCount_ = 0;
    active_ = -1;
    repeatsLeft_ = 0;
}

void Counter::load(const std::string& name) {
    Lua::StackValue all = Lua::State::instance().global("COUNTER");
    Lua::StackValue d = all.isTable() ? all[name] : all;
    if (!d.isTable()) {
        ZLOGF(kLogError, boost::format("counter descriptor [%1%] not found") % name);
        return;
    }

    loopMode_ = d[1].toInt();
    direction_ = d[2].toInt();
    first_ = d[3].toInt();
    last_ = d[4].toInt();
    start_ = d[5].toInt();
    stopFrame_ = d[6].toInt();
    stopPasses_ = d[7].toInt();
    framesPerStep_ = d[8].toInt();
    current_ = previous_ = start_;

    const bool random = d[9].toBool();
    const int low = d[10].toInt();
    int index = 11;
    // A random descriptor has one more value here, so the per-frame list starts at 12 instead of
    // 11, and its entries take three values instead of two.
    const int high = random ? d[index++].toInt() : low;
    for (int k = 0; k < kFrameSlots; ++k) {
        minimum_[k] = low;
        maximum_[k] = high;
    }

    // Per-frame durations. An entry whose frame has no slot is read past so
    // the list stays in step, but stored nowhere.
    for (int entries = 0; entries < kFrameSlots; ++entries) {
        // With fixed durations, values from 10 on of 40, 3, 80, 1000, 50 mean 40 ms by default, 80
        // ms for frame 3, end of list, backward speed 50. The closing number is stepped over; a
        // non-number is not, so the speed then falls back to 100.
        Lua::StackValue f = d[index];
        if (!f.isNumber()) break;
        ++index;
        const int frame = f.toInt();
        if (frame >= kEndOfFrameList) break;
        const int a = d[index++].toInt();
        const int b = random ? d[index++].toInt() : a;
        if (frame < 0 || frame >= kFrameSlots) continue;
        minimum_[frame] = a;
        maximum_[frame] = b;
    }
    Lua::StackValue speed = d[index];
    backwardSpeed_ = speed.isNumber() ? speed.toInt() : 100;

    loaded_ = true;
    time_ = 0;
    timesReached_ = 0;
    active_ = -1;
    repeatsLeft_ = 0;
    finished_ = false;

    subcycleCount_ = 0;
    Lua::StackValue list = d["subcycles"];
    if (list.isTable()) {
        const int n = list.length();
        for (int i = 1; i <= n && subcycleCount_ < kMaxSubcycles; ++i) {
            Lua::StackValue e = list[i];
            CounterSubcycle s;
            s.frame1 = fieldInt(e, "frame1");
            s.frame2 = fieldInt(e, "frame2");
            s.repeatMin = fieldInt(e, "repeat_min");
            s.repeatMax = fieldInt(e, "repeat_max");
            // Sorted before clamping, so that each bound is cut at its own end: in a range 0..9,
            // an entry 12..7 becomes 7..12 and then 7..9.
            if (s.frame1 > s.frame2) std::swap(s.frame1, s.frame2);
            if (s.repeatMin > s.repeatMax) std::swap(s.repeatMin, s.repeatMax);
            if (s.frame1 < first_) s.frame1 = first_;
            if (s.frame2 > last_) s.frame2 = last_;
            subcycles_[subcycleCount_++] = s;
        }
    }

    // Comes last because the draw reads the bounds, the direction and the backward speed set
    // above.
    drawDurations();
}

void Counter::drawDurations() {
    for (int k = 0; k < kFrameSlots; ++k) {
        // maximum + 1: a fixed duration d plays as d or d + 1 milliseconds.
        duration_[k] = randomInt(minimum_[k], maximum_[k] + 1);
        // The speed is a percentage of the duration: 40 ms at 50 plays backward as 20 ms, so a
        // smaller number is faster.
        if (backward() && backwardSpeed_ != 100) duration_[k] = duration_[k] * backwardSpeed_ / 100;
    }
}

void Counter::chooseSubcycle() {
    if (active_ >= 0) return;
    for (int i = 0; i < subcycleCount_; ++i) {
        const CounterSubcycle& s = subcycles_[i];
        // A subcycle starts at the edge where travel would leave it: `frame2` going forward,
        // `frame1` going backward.
        if ((backward() ? s.frame1 : s.frame2) != current_) continue;
        repeatsLeft_ = randomInt(s.repeatMin, s.repeatMax);
        if (repeatsLeft_ >= 1) active_ = i;
        return;
    }
}

float Counter::frameDuration() const {
    return loaded_ ? static_cast<float>(duration_[slot(current_)]) : 0.0f;
}

void Counter::update() { advance(getFrameDeltaMs()); }

bool Counter::stepOnce() {
    current_ += backward() ? -1 : 1;

    if (active_ >= 0) {
        const CounterSubcycle& s = subcycles_[active_];
        if (backward() ? current_ < s.frame1 : current_ > s.frame2) {
            // The range has already played once when the repeats are drawn, so 2 repeats of 2..4
            // send frame 5 back to 2 twice, and the third time it goes on from 5.
            if (--repeatsLeft_ >= 0)
                current_ = backward() ? s.frame2 : s.frame1;
            else
                active_ = -1;
        }
    }
    chooseSubcycle();

    // In loop modes other than 0 and 1 the frame runs on past the end.
    const bool pastEnd = backward() ? current_ < first_ : current_ > last_;
    if (pastEnd && (loopMode_ == 0 || loopMode_ == 1)) {
        if (loopMode_ == 0) {
            current_ = backward() ? last_ : first_;
        } else {
            // Turning skips the end frame just shown: in 0..3, frame 4 becomes 2. The frame is set
            // before the direction flips, since both lines read `backward()`.
            current_ = backward() ? first_ + 1 : last_ - 1;
            direction_ = backward() ? 0 : 1;
        }
        drawDurations();
    }
    // Asked again because a wrap or turn may have landed on a subcycle's edge.
    chooseSubcycle();

    if (stopFrame_ != kNoStopFrame && current_ == stopFrame_ && ++timesReached_ >= stopPasses_) {
        finished_ = true;
        return false;
    }
    return true;
}

void Counter::advance(int ms) {
    if (!loaded_ || finished_) return;
    time_ += ms;
    // A frame is left only when the time exceeds its duration. With 40 ms frames, 100 ms makes two
    // steps and carries 20 ms over.
    if (duration_[slot(current_)] >= time_) return;

    int freePasses = 0;
    do {
        previous_ = current_;
        const int d = duration_[slot(current_)];
        time_ -= d;
        if (d > 0)
            freePasses = 0;
        else if (++freePasses >= kMaxFreePasses)
            return;
        for (int i = 0; i < framesPerStep_; ++i)
            if (!stepOnce()) return;
    } while (time_ > duration_[slot(current_)]);
}

}  // namespace zest
