// Whole-game runs leave a won level's summary as a player does: clicks on
// its ok button (the first may only show the rows still hidden), or on a
// puzzle's twist until its ok shows, until the scene change begins.
#pragma once

#include "level_windows/a7_level_summary.h"
#include "platform/platform.h"
#include "shell/transitions.h"
#include "shell/window_table.h"
#include "step_script.h"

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
        if (click_.idle() && clicks > 0 && isTransitionRunning()) return true;
        zest::Gui::ButtonPtr ok;
        if (click_.idle() && isWindowOpen(WindowId::A7_LEVEL_SUMMARY) &&
            !summary::dialog().appearing && !isTransitionRunning()) {
            ok = summary::okButton();
            if (ok && !ok->isVisible()) ok = nullptr;
            // A puzzle's summary shows its ok once its slot machine has
            // been twisted and has stopped.
            const zest::Gui::ButtonPtr twist = summary::twistButton();
            if (!ok && twist && twist->isVisible()) ok = twist;
        }
        if (click_.step(p, ok)) ++clicks;
        return false;
    }

    int clicks = 0;

private:
    ButtonClick click_;
};

}  // namespace game_run_testing
}  // namespace shell
