// STAND-INS: see standins_city.h.
#include "city/standins_city.h"

#include <boost/format.hpp>

#include "city/city_scene.h"
#include "city/depth_draw_list.h"
#include "shell/dialog.h"
#include "shell/intersect_areas.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/scene_nodes.h"
#include "shell/standins.h"
#include "shell/transitions.h"
#include "shell/window_table.h"

namespace city {

namespace {
shell::ModuleState<bool> g_messageWaiting;
shell::ModuleState<zest::NodePtr> g_castlePlate;

// The screen the plate's click leaves, when it stands uncovered over the city.
bool screenTakesClick(shell::WindowId id) {
    return shell::isWindowOpen(id) && !shell::isCovered(id);
}
}  // namespace

void M_HOUSES::hideHouse(int index) {
    shell::standInCalls().push_back((boost::format("M_HOUSES::hideHouse %1%") % index).str());
}
bool M_MAN_INFO::isAppearing() { return false; }

bool M_MSG::openOldestBeforePlay() {
    shell::standInCalls().push_back("M_MSG::openOldestBeforePlay");
    return *g_messageWaiting;
}
bool& M_MSG::messageWaiting() { return *g_messageWaiting; }

void postChapterBuildMessage(bool withPause) {
    shell::standInCalls().push_back(withPause ? "postChapterBuildMessage with pause"
                                              : "postChapterBuildMessage without pause");
}

void M_MAP::startFestival() { shell::standInCalls().push_back("M_MAP::startFestival"); }
void M_MAP::stopFestival() { shell::standInCalls().push_back("M_MAP::stopFestival"); }

void M_CASTLE::setLevel(bool celebrate) {
    shell::standInCalls().push_back((boost::format("M_CASTLE::setLevel %1%") % celebrate).str());
}

void M_CASTLE::installPlate(ObjectHooks& hooks) {
    hooks.load = [] { *g_castlePlate = shell::createSceneNode("m_castle_plate"); };
    hooks.input = [] {
        if (M_MAP::mouseTaken() ||
            !shell::isMouseInArea("map", "castle", shell::kNoAreaPosition, shell::kNoAreaPosition))
            return;
        M_MAP::takeMouse();
        if (!shell::keyClick.isReleased() || shell::isTransitionRunning()) return;
        if (screenTakesClick(shell::WindowId::A2_MAIN_MENU))
            shell::requestTransition(shell::TransitionKind::MainMenuToCastle);
        else if (screenTakesClick(shell::WindowId::A3_MAP))
            shell::requestTransition(shell::TransitionKind::MapToCastle);
    };
    hooks.render = [] {
        if (*g_castlePlate) depthDrawList().addAtNodeY(*g_castlePlate);
    };
}

}  // namespace city
