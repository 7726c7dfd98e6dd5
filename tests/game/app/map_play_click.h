// Whole-game runs leave the city map as a player does: a click on its Play
// once the map panels are in and the map answers; before an extra level,
// whose Play waits for a purchase, Build and a click on the first affordable
// sign buy a building first.
#pragma once

#include "city_windows/a26_castle.h"
#include "city_windows/a27_castle_upgrade.h"
#include "city_windows/a31_view.h"
#include "city_windows/a33_map_result.h"
#include "city_windows/a34_people.h"
#include "city_windows/a38_festival.h"
#include "city_windows/a39_new_man.h"
#include "city_windows/a3_map.h"
#include "city_windows/a40_message.h"
#include "city_windows/a45_new_status.h"
#include "level_windows/a8_tips.h"
#include "level_windows/tip_manager.h"
#include "platform/platform.h"
#include "shell/dialog.h"
#include "shell/node_fx.h"
#include "shell/transitions.h"
#include "shell/window_table.h"
#include "step_script.h"

namespace shell {
namespace game_run_testing {

// The map panels are in and the map answers their buttons: no tip of the
// map waits or shows.
inline bool mapPanelsAnswer() {
    namespace map = city_windows::A3_MAP;
    const map::MapState& s = map::state();
    return isWindowOpen(WindowId::A3_MAP) && !isTransitionRunning() &&
           !level_windows::TipManager::hasPendingTip(level_windows::TipContextCityMap) &&
           !level_windows::isTipWindowOpen() && !isCovered(WindowId::A3_MAP) &&
           s.panelMode == map::PanelMode::Map && !s.panelSwitchPending &&
           !s.postLevelTimer.running && !s.buildTimer.running && isNodeFxFinished(s.nodes.info);
}

// The windows the city puts up on the way from a level to the map's Play,
// answered as a player does once they take input: the map result and the
// new people by clicks anywhere, the message, the new town status and the
// festival by their buttons, the castle's choice and people window by their
// ok, and the castle and the view it leads back to by Escape.
class AfterLevelClick {
public:
    // One frame's part; true while it answers a window.
    bool step(zest::platform::Platform& p) {
        if (phase_ == 1) {
            p.injectKey(key_, true);
            phase_ = 2;
            return true;
        }
        if (phase_ == 2) {
            p.injectKey(key_, false);
            phase_ = 0;
            return true;
        }
        if (isTransitionRunning()) return false;
        namespace cw = city_windows;
        zest::Gui::ButtonPtr button;
        bool anywhere = false;
        if (isWindowOpen(WindowId::A33_MAP_RESULT)) {
            const cw::A33_MAP_RESULT::ResultWindow& w = cw::A33_MAP_RESULT::window();
            anywhere = !w.vanishing && !w.skipUpdate;
        } else if (isWindowOpen(WindowId::A39_NEW_MAN)) {
            anywhere = takesInput(cw::A39_NEW_MAN::dialog());
        } else if (isWindowOpen(WindowId::A40_MESSAGE)) {
            if (takesInput(cw::A40_MESSAGE::dialog())) button = cw::A40_MESSAGE::window().button;
        } else if (isWindowOpen(WindowId::A45_NEW_STATUS)) {
            if (takesInput(cw::A45_NEW_STATUS::dialog())) button = cw::A45_NEW_STATUS::window().ok;
        } else if (isWindowOpen(WindowId::A38_FESTIVAL)) {
            if (takesInput(cw::A38_FESTIVAL::dialog())) button = cw::A38_FESTIVAL::okButton();
        } else if (isWindowOpen(WindowId::A27_CASTLE_UPGRADE)) {
            if (takesInput(cw::A27_CASTLE_UPGRADE::dialog()))
                button = cw::A27_CASTLE_UPGRADE::choice().ok;
        } else if (isWindowOpen(WindowId::A34_PEOPLE)) {
            if (takesInput(cw::A34_PEOPLE::dialog())) button = cw::A34_PEOPLE::window().ok;
        } else if (isWindowOpen(WindowId::A31_VIEW)) {
            // The castle's way back after a choice leads to the view: Escape
            // gives the map back.
            const cw::A31_VIEW::ViewState& v = cw::A31_VIEW::state();
            if (v.vanishing || v.viewCovered) return true;
            key_ = kEscapeKey;
            p.injectKey(key_, true);
            phase_ = 2;
            return true;
        } else if (isWindowOpen(WindowId::A26_CASTLE)) {
            if (cw::A26_CASTLE::busy() || isCovered(WindowId::A26_CASTLE)) return true;
            key_ = kEscapeKey;
            p.injectKey(key_, true);
            phase_ = 2;
            return true;
        } else {
            return false;
        }
        if (!button && !anywhere) return true;  // waits for the window
        const zest::NodeData* at = button ? &button->getWorld() : nullptr;
        p.injectMouse(at ? at->x : 512.0f, at ? at->y : 20.0f);
        key_ = zest::kLeftButton;
        phase_ = 1;
        return true;
    }

private:
    static constexpr int kEscapeKey = 27;
    int phase_ = 0;
    int key_ = 0;
};

// The map has answered for a few frames in a row: a tip the map offers as
// the one before it closes is in its queue by then, and a player's click
// does not fall into the gap between the two.
class MapSteady {
public:
    bool operator()() {
        frames_ = mapPanelsAnswer() ? frames_ + 1 : 0;
        return frames_ >= kFrames;
    }

private:
    static constexpr int kFrames = 5;
    int frames_ = 0;
};

class MapPlayClick {
public:
    // The map's Play when a click on it would be taken now, else none.
    zest::Gui::ButtonPtr readyButton() {
        const city_windows::A3_MAP::MapState& s = city_windows::A3_MAP::state();
        return steady_() && !s.playBlocked ? s.nodes.playButton : zest::Gui::ButtonPtr();
    }
    // One frame's part of the clicking; true once Play has been taken: the
    // map leaves for the level or covers itself with a message. A click the
    // map did not take (a tip came up under it) is made again, as a player
    // would.
    bool step(zest::platform::Platform& p) {
        if (checking_ > 0) {
            if (isTransitionRunning() || !mapPanelsAnswer()) {
                checking_ = 0;
                return true;
            }
            if (++checking_ > kCheckFrames) checking_ = 0;
            return false;
        }
        if (click_.idle() && after_.step(p)) return false;
        if (click_.step(p, click_.idle() ? readyButton() : zest::Gui::ButtonPtr())) checking_ = 1;
        return false;
    }
    bool idle() const { return click_.idle() && checking_ == 0; }

private:
    static constexpr int kCheckFrames = 3;
    ButtonClick click_;
    AfterLevelClick after_;
    MapSteady steady_;
    int checking_ = 0;
};

class MapBuyClick {
public:
    // Build while the map panels are in and answer, else none.
    zest::Gui::ButtonPtr buildButton() {
        return steady_() ? city_windows::A3_MAP::state().nodes.buildButton : zest::Gui::ButtonPtr();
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
        if (click_.idle() && after_.step(p)) return false;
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
    AfterLevelClick after_;
    MapSteady steady_;
    zest::Gui::ButtonPtr target_;
    bool bySign_ = false;
};

}  // namespace game_run_testing
}  // namespace shell
