/*
 * Flies a small message dialog in from a house or building on the city map and, once it closes,
 * hands control back to the screens below or on to the next level. open() stores its arguments in
 * a fresh window record, createNodes() turns them into a start point, a content key and a button,
 * and closed() reads the same record to pick what follows. The button and Escape both go through
 * beginClose(), while giving back screens and input waits for the dialog's closed step.
 */
#include "city_windows/a40_message.h"

#include <boost/format.hpp>

#include "city/building_catalogue.h"
#include "city/building_slots.h"
#include "city/celebrations.h"
#include "city/city_scene.h"
#include "city/houses.h"
#include "city_windows/a31_view.h"
#include "city_windows/a3_map.h"
#include "city_windows/city_window_hooks.h"
#include "level_windows/tip_manager.h"
#include "shell/gameplay_log.h"
#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"
#include "shell/transitions.h"
#include "shell/typed_lookups.h"
#include "shell/window_table.h"
#include "z_fx.h"
#include "z_texture.h"

namespace city_windows {
namespace A40_MESSAGE {

namespace {

using W = shell::WindowId;
const int kGroup = 40;

void input();
void closed();
shell::Dialog messageDialog() {
    shell::Dialog d(W::A40_MESSAGE);
    d.openSound = "win_small_app";
    d.closeFx = "a40_win_dis";
    d.closeSound = "win_small_dis";
    d.steps.input = input;
    d.steps.escape = beginClose;
    d.steps.closed = closed;
    return d;
}
struct WindowState {
    shell::Dialog dialog = messageDialog();
    MessageWindow window;
};
shell::ModuleState<WindowState> g_state;

void createNodes() {
    shell::Dialog& d = g_state->dialog;
    MessageWindow& w = g_state->window;
    d.window = shell::createSceneNode("a40_win");
    d.shadow = shell::createSceneNode("a40_shadow_center");
    // The flight starts at the centre of the house or building. A building index outside
    // 0..kBuildingCount - 1 matches neither case, so the place stays at the record's (0, 0).
    if (w.onHouse) {
        const zest::PointF c = city::M_HOUSES::centerPos(w.placeNumber);
        w.placeX = c.x;
        w.placeY = c.y;
    } else if (w.placeNumber >= 0 && w.placeNumber < shell::kBuildingCount) {
        const city::BuildingSlot& b = city::buildingSlot(w.placeNumber);
        w.placeX = b.centerX;
        w.placeY = b.centerY;
    }
    d.window->setFx("a40_win_app");
    // The start and end are given to the effect set just above, so setFx has to come first.
    if (zest::FxPtr fx = d.window->getFx())
        fx->startWithEnd(w.placeX, w.placeY, kCenterX, kCenterY);
    d.shadow->setPosition(w.placeX, w.placeY);
    w.medalTip = false;
    // A build message has its own content for the building: "med" on stadium_1 gives the key
    // med_stadium_1 and, unless opened before play, also arms the tip that closed() offers. On a
    // house the name is used as it stands.
    if (!w.onHouse && w.name == "med") {
        const std::string building = city::buildingNameFromIndex(w.placeNumber);
        w.contentKey = "med_" + building;
        w.medalTip = building == "stadium_1" && !w.beforePlay;
    } else {
        w.contentKey = w.name;
    }
    w.content = shell::createSceneNode("a40_data_" + w.contentKey);
    d.window->addChild(w.content, false);
    w.button = shell::getButton(w.beforePlay ? "a40_play" : "a40_ok");
    if (w.button) {
        w.button->setClickCallback([](zest::Gui::Button*) { onButton(); });
        d.window->addChild(w.button, false);
    }
}

void input() {
    if (g_state->window.button) g_state->window.button->processInput();
}

void closed() {
    const MessageWindow& w = g_state->window;
    zest::freeTextureGroup(kGroup);
    if (shell::isWindowOpen(W::A31_VIEW)) {
        A31_VIEW::viewCovered() = false;
        A31_VIEW::showPanel();
    } else {
        if (shell::isWindowOpen(W::A3_MAP)) {
            shell::setCovered(W::A3_MAP, false);
            // On the way to the level the map's panels are not brought back, since the transition
            // leaves the map.
            if (w.beforePlay) {
                city::M_MAP::stopFestival();
                shell::requestTransition(shell::TransitionKind::MapToLevel);
            } else {
                A3_MAP::showPanels();
            }
        }
        if (shell::isWindowOpen(W::A2_MAIN_MENU)) {
            shell::setCovered(W::A2_MAIN_MENU, false);
            showMainMenuPanels();
        }
    }
    city::M_MAP::enableInput();
    if (w.medalTip)
        level_windows::TipManager::offerTip(kTipMedComplete, level_windows::TipContextCityMap);
}

}  // namespace

bool open(bool onHouse, int placeNumber, const std::string& name, bool beforePlay) {
    WindowState& s = *g_state;
    shell::Dialog& d = s.dialog;
    shell::openDialog(d);
    // A fresh record, filled before createNodes() reads it, so nothing of an earlier message, such
    // as its place, carries over.
    s.window = MessageWindow();
    s.window.onHouse = onHouse;
    s.window.placeNumber = placeNumber;
    s.window.name = name;
    s.window.beforePlay = beforePlay;
    createNodes();
    shell::markOpened(d);
    shell::writeGameplayLog(
        (boost::format("+++ MSG OPEN: is_before_play = %1% +++") % (beforePlay ? 1 : 0)).str());
    A31_VIEW::coverScreensBelow();
    city::M_MAP::disableInput();
    return true;
}

void onButton() { beginClose(); }

void beginClose() {
    shell::Dialog& d = g_state->dialog;
    // A further click or Escape during the close ends here, so the close is started once.
    if (d.closing) return;
    shell::beginClose(d);
    if (d.shadow) d.shadow->setPosition(g_state->window.placeX, g_state->window.placeY);
}

shell::Dialog& dialog() { return g_state->dialog; }
const MessageWindow& window() { return g_state->window; }

}  // namespace A40_MESSAGE
}  // namespace city_windows
