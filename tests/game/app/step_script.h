// A whole-game run's script: named steps taken one after another, one step a
// frame. A step looks at the game and injects the frame's input; it answers
// true once it is done, and the next step takes over from the next frame.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "z_gui_button.h"
#include "z_input.h"

namespace shell {
namespace game_run_testing {

class StepScript {
public:
    using Step = std::function<bool(zest::platform::Platform&)>;
    struct Named {
        std::string what;
        Step step;
    };

    StepScript() = default;
    StepScript(std::initializer_list<Named> steps) : steps_(steps) {}

    // Adds a step at the end.
    StepScript& then(std::string what, Step step) {
        steps_.push_back({std::move(what), std::move(step)});
        return *this;
    }

    // One frame of the current step; true once the last step is done.
    bool step(zest::platform::Platform& p) {
        if (done()) return true;
        ++framesInStep_;
        if (steps_[current_].step(p)) {
            ++current_;
            framesInStep_ = 0;
        }
        return done();
    }

    bool done() const { return current_ >= steps_.size(); }
    // Frames the current step has run, this one included.
    int framesInStep() const { return framesInStep_; }
    // Where the script stands, for a failure message.
    std::string where() const {
        if (done()) return "the end";
        return "step " + std::to_string(current_ + 1) + " of " + std::to_string(steps_.size()) +
               " (" + steps_[current_].what + ")";
    }

private:
    std::vector<Named> steps_;
    size_t current_ = 0;
    int framesInStep_ = 0;
};

// A player's click on a button, over three frames: the mouse goes over the
// button, then the left button goes down and, a frame later, up. While idle
// it waits for a button to be given (none: not ready yet); `step` answers
// true in the frame the button is let go.
class ButtonClick {
public:
    bool idle() const { return phase_ == 0; }

    bool step(zest::platform::Platform& p, const zest::Gui::ButtonPtr& button) {
        switch (phase_) {
            case 0: {
                if (!button) return false;
                const zest::NodeData& at = button->getWorld();
                p.injectMouse(at.x, at.y);
                ++phase_;
                return false;
            }
            case 1:
                p.injectKey(zest::kLeftButton, true);
                ++phase_;
                return false;
            default:
                p.injectKey(zest::kLeftButton, false);
                phase_ = 0;
                return true;
        }
    }

private:
    int phase_ = 0;
};

}  // namespace game_run_testing
}  // namespace shell
