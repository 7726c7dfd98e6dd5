#include "city_windows/a31_view.h"

#include <boost/format.hpp>
#include <cmath>

#include "city/city_scene.h"
#include "city_windows/a3_map.h"
#include "city_windows/city_window_hooks.h"
#include "shell/dialog.h"
#include "shell/intersect_areas.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/node_fx.h"
#include "shell/scene_nodes.h"
#include "shell/typed_lookups.h"
#include "shell/window_table.h"
#include "shell/window_texts.h"
#include "z_core.h"
#include "z_cursor.h"
#include "z_fx.h"
#include "z_input.h"
#include "z_scene.h"
#include "z_vector.h"

namespace city_windows {
namespace A31_VIEW {

namespace {

const shell::WindowId kId = shell::WindowId::A31_VIEW;
const char* const kTable = "a31_view";

shell::ModuleState<ViewState> g_view;

// The panel's effect of that name, from where the panel stands now.
void slidePanel(const char* fx, const zest::PointF& to) {
    const zest::NodePtr& p = g_view->panel;
    if (!p) return;
    const zest::hgeVector from = p->getPosition();
    p->setFx(fx);
    if (const zest::FxPtr f = p->getFx()) f->startWithEnd(from.x, from.y, to.x, to.y);
}

bool mouseOverPanel() {
    return shell::isMouseInArea(kTable, "main", shell::kNoAreaPosition, shell::kNoAreaPosition);
}

// The panel stands at its shown place at once, its slide over, and Back
// answers this frame's press there.
void arriveAtOnce() {
    ViewState& v = *g_view;
    v.panelShown = true;
    v.idleTime = 0;
    const zest::NodePtr& p = v.panel;
    if (!p) return;
    p->setPosition(v.panelShowPos.x, v.panelShowPos.y);
    if (const zest::FxPtr f = p->getFx())
        f->startWithEnd(v.panelShowPos.x, v.panelShowPos.y, v.panelShowPos.x, v.panelShowPos.y);
    p->updateTransform(true);
    if (v.back) v.back->placeHitRect();
}

// A press while the panel slides (in, or out) on Back where it is drawn, or
// on the panel's shown place, is Back's: on Back as drawn the panel holds
// still under the pointer until the press is over, on the shown place it is
// there at once. A press on a control in view is never lost to its motion.
void takePressOnSlidingPanel(const zest::PointF& m) {
    ViewState& v = *g_view;
    if (!shell::keyClick.isPressed() || shell::isNodeFxFinished(v.panel)) return;
    if (v.back && v.back->getHitRect().testPoint(m.x, m.y)) {
        if (const zest::FxPtr f = v.panel->getFx()) f->stop();
        v.panelShown = true;
        v.idleTime = 0;
        v.heldByPress = true;
    } else if (mouseOverPanel()) {
        arriveAtOnce();
    }
}

// A move of more than one whole pixel on either axis; a jitter is no move.
bool mouseMoved(const zest::PointF& m, const zest::PointF& last) {
    return static_cast<int>(std::fabs(m.x - last.x)) > 1 ||
           static_cast<int>(std::fabs(m.y - last.y)) > 1;
}

void createNodes() {
    ViewState& v = *g_view;
    v.panel = shell::createSceneNode("a31_main");
    v.back = shell::getButton("a31_back");
    if (v.back) v.back->setClickCallback([](zest::Gui::Button*) { onBack(); });
    v.clouds[0] = shell::createSceneNode("a31_cloud_1");
    for (int i = 1; i <= 2; ++i)
        v.clouds[i] = shell::createSceneNode((boost::format("a31_cloud_up_%1%") % i).str());
    v.panel->addChild(v.clouds[0], false);
    if (v.back) v.panel->addChild(v.back, false);
    v.panel->addChild(v.clouds[1], false);
    v.panel->addChild(v.clouds[2], false);
}

}  // namespace

bool open(ViewEntrance from) {
    ViewState& v = *g_view;
    shell::registerWindowHandlers(kId, update, frame, render);
    shell::openWindow(kId);
    createNodes();
    v.lastMouse = zest::mousePosition();
    v.vanishing = false;
    v.showTime = shell::configValue(kTable, "show_time").toInt();
    v.panelShowPos = shell::pointOf(shell::configValue(kTable, "panel_show_pos"));
    v.panelHidePos = shell::pointOf(shell::configValue(kTable, "panel_hide_pos"));
    v.panelShown = false;
    v.heldByPress = false;
    showPanel();
    v.origin = from;
    zest::setCursor("cursor_menu");
    v.viewCovered = false;
    if (from == ViewEntrance::MainMenu) {
        shell::setCovered(shell::WindowId::A2_MAIN_MENU, true);
        hideMainMenuPanels();
    } else {
        shell::setCovered(shell::WindowId::A3_MAP, true);
        A3_MAP::hidePanels();
    }
    city::M_MAP::enableInput();
    return true;
}

bool update() {
    ViewState& v = *g_view;
    if (v.viewCovered || v.vanishing) return true;
    const zest::PointF m = zest::mousePosition();
    if (!v.panelShown && mouseMoved(m, v.lastMouse)) showPanel();
    takePressOnSlidingPanel(m);
    // Only counted, never reset while the panel stays: a mouse that comes
    // back over the panel stops the count, one that leaves again goes on.
    if (v.panelShown && !v.heldByPress && shell::isNodeFxFinished(v.panel) && !mouseOverPanel()) {
        v.idleTime += zest::getFrameDeltaMs();
        if (v.idleTime > v.showTime) hidePanel();
    }
    if (shell::keyEscape.isReleased()) {
        vanish();
        return true;
    }
    if (v.back) v.back->processInput();
    // The press that held the panel is over and did not close the view: it
    // slides on to its shown place.
    if (v.heldByPress && !v.vanishing && !shell::keyClick.isDown()) {
        v.heldByPress = false;
        slidePanel("a31_show", v.panelShowPos);
    }
    v.lastMouse = m;
    return true;
}

bool frame() {
    ViewState& v = *g_view;
    if (v.vanishing && shell::isNodeFxFinished(v.panel)) {
        v.vanishing = false;
        onClosed();
        // The view the castle led back to held the new town status the
        // level reached for the map it gives back.
        if (v.origin == ViewEntrance::CityMap) A3_MAP::releaseHeldLevelMessages();
    }
    return true;
}

bool render() {
    if (g_view->panel) zest::drawNode(g_view->panel);
    return true;
}

void showPanel() {
    ViewState& v = *g_view;
    if (v.panelShown) return;
    v.panelShown = true;
    v.idleTime = 0;
    slidePanel("a31_show", v.panelShowPos);
}

void hidePanel() {
    ViewState& v = *g_view;
    if (!v.panelShown) return;
    v.panelShown = false;
    v.heldByPress = false;
    v.idleTime = 0;
    slidePanel("a31_hide", v.panelHidePos);
}

void vanish() {
    g_view->vanishing = true;
    g_view->heldByPress = false;
    slidePanel("a31_vanish", g_view->panelHidePos);
}

void onBack() { vanish(); }

void onClosed() {
    shell::closeWindow(kId);
    if (g_view->origin == ViewEntrance::MainMenu) {
        shell::setCovered(shell::WindowId::A2_MAIN_MENU, false);
        showMainMenuPanels();
    } else {
        shell::setCovered(shell::WindowId::A3_MAP, false);
        A3_MAP::showPanels();
        city::M_MAP::enableInput();
    }
}

bool& viewCovered() { return g_view->viewCovered; }

bool holdsPointer() {
    const ViewState& v = *g_view;
    return shell::isWindowOpen(kId) && v.panelShown && !v.vanishing && !v.viewCovered &&
           mouseOverPanel();
}

namespace {
void setScreensBelowCovered(bool covered) {
    using shell::WindowId;
    if (shell::isWindowOpen(kId)) {
        g_view->viewCovered = covered;
        covered ? hidePanel() : showPanel();
        return;
    }
    if (shell::isWindowOpen(WindowId::A3_MAP)) {
        shell::setCovered(WindowId::A3_MAP, covered);
        covered ? A3_MAP::hidePanels() : A3_MAP::showPanels();
    }
    if (shell::isWindowOpen(WindowId::A2_MAIN_MENU)) {
        shell::setCovered(WindowId::A2_MAIN_MENU, covered);
        covered ? hideMainMenuPanels() : showMainMenuPanels();
    }
}
}  // namespace

void coverScreensBelow() { setScreensBelowCovered(true); }
void uncoverScreensBelow() { setScreensBelowCovered(false); }
const ViewState& state() { return *g_view; }

}  // namespace A31_VIEW
}  // namespace city_windows
