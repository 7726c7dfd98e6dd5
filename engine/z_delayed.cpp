#include "z_delayed.h"

#include <algorithm>

#include "z_core.h"

namespace zest {

void DelayedCalls::add(const boost::function<void()>& callback, int delayMs) {
    DelayedCall call;
    call.remaining = static_cast<float>(delayMs) * 0.001f;
    call.callback = callback;
    calls_.push_back(call);
}

void DelayedCalls::update(float elapsed) {
    if (elapsed < 0.0f) elapsed = getFrameDelta();

    updating_ = true;
    clearedWhileUpdating_ = false;
    // Walk by position and read the length again after every callback, so
    // calls appended by a callback are reached in this same pass.
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        DelayedCall& call = calls_[i];
        if (call.ran) continue;
        call.remaining -= elapsed;
        if (call.remaining > 0.0f) continue;
        call.ran = true;
        // The callback may add to the list (moving its storage) or clear it,
        // so it runs from a copy of its own.
        boost::function<void()> callback = call.callback;
        if (callback) callback();
        if (clearedWhileUpdating_) {
            // Everything that was in the list is gone; what the callback
            // added after clearing is walked from the start.
            clearedWhileUpdating_ = false;
            i = static_cast<std::size_t>(-1);
        }
    }
    updating_ = false;

    calls_.erase(
        std::remove_if(calls_.begin(), calls_.end(), [](const DelayedCall& c) { return c.ran; }),
        calls_.end());
}

void DelayedCalls::clear() {
    calls_.clear();
    if (updating_) clearedWhileUpdating_ = true;
}

}  // namespace zest
