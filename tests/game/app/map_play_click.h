// Whole-game runs leave the city map as a player does: a click on its Play
// once the map panels are in and the map answers.
#pragma once

#include "city_windows/a3_map.h"
#include "platform/platform.h"
#include "shell/dialog.h"
#include "shell/node_fx.h"
#include "shell/transitions.h"
#include "shell/window_table.h"
#include "step_script.h"

namespace shell {
namespace game_run_testing {

class MapPlayClick {
public:
    // The map's Play when a click on it would be taken now, else none.
    static zest::Gui::ButtonPtr readyButton() {
        namespace map = city_windows::A3_MAP;
        const map::MapState& s = map::state();
        const bool ready = isWindowOpen(WindowId::A3_MAP) && !isTransitionRunning() &&
                           !isCovered(WindowId::A3_MAP) && s.panelMode == map::PanelMode::Map &&
                           !s.panelSwitchPending && !s.playBlocked && !s.postLevelTimer.running &&
                           !s.buildTimer.running && isNodeFxFinished(s.nodes.info);
        return ready ? s.nodes.playButton : zest::Gui::ButtonPtr();
    }
    // One frame's part of the clicking; true in the frame Play is let go.
    bool step(zest::platform::Platform& p) {
        return click_.step(p, click_.idle() ? readyButton() : zest::Gui::ButtonPtr());
    }
    bool idle() const { return click_.idle(); }

private:
    ButtonClick click_;
};

}  // namespace game_run_testing
}  // namespace shell
