/*
 * Draws the museum with its lights and turns a click on it into a transition to the treasures. The
 * input pass feeds the mouse state to the hover cover, the frame pass advances it and the render
 * pass puts the picture, the lights and the cover in depth order. All of them work on one shared
 * record and do nothing until `init` has made it active.
 */
#include "city/museum.h"

#include "city/city_scene.h"
#include "city/depth_draw_list.h"
#include "shell/gameplay_log.h"
#include "shell/intersect_areas.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/scene_nodes.h"
#include "shell/transitions.h"
#include "shell/window_table.h"

namespace city {

namespace M_MUSEUM {

namespace {
// The first two lights stand in the row of the museum's front steps.
const int kLightRow = 413;
shell::ModuleState<Museum> g_museum;
}  // namespace

const Museum& museum() { return *g_museum; }

void init() {
    Museum& m = *g_museum;
    m.mainNode = shell::createSceneNode("m_museum_main");
    m.light1 = shell::createSceneNode("m_museum_light1");
    m.light2 = shell::createSceneNode("m_museum_light2");
    m.light3 = shell::createSceneNode("m_museum_light3");
    m.hover.load("m_museum_mousecover");
    m.active = true;
    M_MAP::state().hoverTexts.add("museum");
}

void reset() { M_MAP::state().hoverTexts.add("museum"); }

void handleInput() {
    Museum& m = *g_museum;
    if (!m.active) return;
    const bool inside =
        shell::isMouseInArea("map", "museum", shell::kNoAreaPosition, shell::kNoAreaPosition);
    // The hover call stands first because it must run in every frame, also without a click; behind
    // the key test it would miss the mouse entering and leaving.
    if (!m.hover.hover(inside) || !shell::keyClick.isReleased()) return;
    // The open window decides which transition is asked for. With neither window open a click only
    // leaves the log line.
    if (shell::isWindowOpen(shell::WindowId::A3_MAP))
        shell::requestTransition(shell::TransitionKind::MapToTreasures);
    if (shell::isWindowOpen(shell::WindowId::A2_MAIN_MENU))
        shell::requestTransition(shell::TransitionKind::MainMenuToTreasures);
    shell::writeGameplayLog("+++ CLICK MUSEUM +++");
}

void frame() {
    if (g_museum->active) g_museum->hover.frame();
}

void render() {
    const Museum& m = *g_museum;
    if (!m.active) return;
    DepthDrawList& list = depthDrawList();
    list.addAtNodeY(m.mainNode);
    // A fixed row keeps these two lights at one depth whatever their own node positions are, while
    // the picture sorts by its node's y.
    list.addAtRow(m.light1, kLightRow);
    list.addAtRow(m.light2, kLightRow);
    list.addFront(m.light3);
    m.hover.renderCover();
    m.hover.renderSparkle();
}

void installHooks(ObjectHooks& hooks) {
    hooks.load = init;
    hooks.resetForProfile = reset;
    hooks.input = handleInput;
    hooks.frame = frame;
    hooks.render = render;
    hooks.clearHover = [] { g_museum->hover.clear(); };
}

}  // namespace M_MUSEUM

}  // namespace city
