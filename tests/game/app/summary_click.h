// Whole-game runs leave a won level's summary as a player does: clicks on
// its ok button (the first may only show the rows still hidden) until the
// scene change begins.
#pragma once

#include "level_windows/a7_level_summary.h"
#include "platform/platform.h"
#include "shell/transitions.h"
#include "shell/window_table.h"

namespace shell {
namespace game_run_testing {

class SummaryOkClick {
public:
    // One frame's part of the clicking; true once the summary has asked for
    // its scene change.
    bool step(zest::platform::Platform& p) {
        namespace summary = level_windows::A7_LEVEL_SUMMARY;
        // Some ways out fade over the next scene at once: the summary may be
        // gone in the frame after the click.
        if (phase_ == 0 && clicks > 0 && isTransitionRunning()) return true;
        switch (phase_) {
            case 0: {
                const zest::Gui::ButtonPtr ok = summary::okButton();
                if (!isWindowOpen(WindowId::A7_LEVEL_SUMMARY) || !ok || !ok->isVisible() ||
                    summary::dialog().appearing || isTransitionRunning())
                    return false;
                const zest::NodeData& at = ok->getWorld();
                p.injectMouse(at.x, at.y);
                ++phase_;
                return false;
            }
            case 1:
                p.injectKey(kLeftButton, true);
                ++phase_;
                return false;
            default:
                p.injectKey(kLeftButton, false);
                ++clicks;
                phase_ = 0;
                return false;
        }
    }

    int clicks = 0;

private:
    static constexpr int kLeftButton = 1;
    int phase_ = 0;
};

}  // namespace game_run_testing
}  // namespace shell
