// Callbacks that run once after a delay, advanced by whoever owns the list.
#pragma once

#include <boost/function.hpp>
#include <cstddef>
#include <vector>

namespace zest {

struct DelayedCall {
    float remaining = 0.0f;  // seconds
    boost::function<void()> callback;
    bool ran = false;
};

class DelayedCalls {
public:
    // Appends a call that runs once `delayMs` milliseconds from now; a delay
    // of 0 runs at the next update.
    void add(const boost::function<void()>& callback, int delayMs);
    // Advances every call by `elapsed` seconds (a negative value takes the
    // platform's last frame delta) and runs those that are due, in the order
    // they were added; calls added by a callback are reached in the same pass.
    void update(float elapsed = -1.0f);
    // Drops every call without running it; safe from inside a callback.
    void clear();

    std::size_t size() const { return calls_.size(); }
    bool empty() const { return calls_.empty(); }

private:
    std::vector<DelayedCall> calls_;
    bool updating_ = false;
    bool clearedWhileUpdating_ = false;
};

}  // namespace zest
