// Whole-game runs leave the city map as a player does: a click on its Play
// once the map panels are in and the map answers; before an extra level,
// whose Play waits for a purchase, Build and a click on the first affordable
// sign buy a building first.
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

// The map panels are in and the map answers their buttons.
inline bool mapPanelsAnswer() {
    namespace map = city_windows::A3_MAP;
    const map::MapState& s = map::state();
    return isWindowOpen(WindowId::A3_MAP) && !isTransitionRunning() &&
           !isCovered(WindowId::A3_MAP) && s.panelMode == map::PanelMode::Map &&
           !s.panelSwitchPending && !s.postLevelTimer.running && !s.buildTimer.running &&
           isNodeFxFinished(s.nodes.info);
}

class MapPlayClick {
public:
    // The map's Play when a click on it would be taken now, else none.
    static zest::Gui::ButtonPtr readyButton() {
        const city_windows::A3_MAP::MapState& s = city_windows::A3_MAP::state();
        return mapPanelsAnswer() && !s.playBlocked ? s.nodes.playButton : zest::Gui::ButtonPtr();
    }
    // One frame's part of the clicking; true in the frame Play is let go.
    bool step(zest::platform::Platform& p) {
        return click_.step(p, click_.idle() ? readyButton() : zest::Gui::ButtonPtr());
    }
    bool idle() const { return click_.idle(); }

private:
    ButtonClick click_;
};

class MapBuyClick {
public:
    // Build while the map panels are in and answer, else none.
    static zest::Gui::ButtonPtr buildButton() {
        return mapPanelsAnswer() ? city_windows::A3_MAP::state().nodes.buildButton
                                 : zest::Gui::ButtonPtr();
    }
    // The first affordable sign once the shop is in, else none.
    static zest::Gui::ButtonPtr signButton() {
        namespace map = city_windows::A3_MAP;
        const map::MapState& s = map::state();
        if (!isWindowOpen(WindowId::A3_MAP) || isCovered(WindowId::A3_MAP) ||
            s.panelMode != map::PanelMode::Shop || s.panelSwitchPending ||
            !isNodeFxFinished(s.nodes.shop.node))
            return zest::Gui::ButtonPtr();
        for (const map::ShopSlot& slot : s.shopSlots)
            if (slot.shown && slot.affordable) return slot.button;
        return zest::Gui::ButtonPtr();
    }
    // One frame's part of Build or of the sign's click; true in the frame
    // the sign is let go.
    bool step(zest::platform::Platform& p) {
        if (click_.idle()) {
            target_ = signButton();
            bySign_ = static_cast<bool>(target_);
            if (!target_) target_ = buildButton();
        }
        return click_.step(p, target_) && bySign_;
    }
    bool idle() const { return click_.idle(); }

private:
    ButtonClick click_;
    zest::Gui::ButtonPtr target_;
    bool bySign_ = false;
};

}  // namespace game_run_testing
}  // namespace shell
