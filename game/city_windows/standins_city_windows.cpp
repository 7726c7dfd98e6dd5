// STAND-INS: see standins_city_windows.h.
#include "city_windows/standins_city_windows.h"

#include <boost/format.hpp>

#include "city/building_slots.h"
#include "city_windows/city_window_hooks.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/scene_nodes.h"
#include "shell/standins.h"
#include "shell/transitions.h"
#include "shell/window_table.h"
#include "z_node.h"

namespace city_windows {

namespace {
struct CityStandIns {
    bool MapMessagesPending = false;
    CastleEntrance CastleOrigin = CastleEntrance::MainMenu;
    bool castleReturnToView = false;
    zest::NodePtr mapCard;
};
shell::ModuleState<CityStandIns> g_city;
void note(const std::string& name) { shell::standInCalls().push_back(name); }
}  // namespace

bool& MapMessagesPending() { return g_city->MapMessagesPending; }
CastleEntrance& CastleOrigin() { return g_city->CastleOrigin; }
bool& castleReturnToView() { return g_city->castleReturnToView; }

void A32_BUILD_INFO::open(int buildingId) {
    note((boost::format("A32_BUILD_INFO::open %1%") % buildingId).str());
}
void rollMapResult() { note("rollMapResult"); }

void A3_MAP::open() {
    note("A3_MAP::open");
    city::buyNextOpenBuilding();
    shell::registerWindowHandlers(shell::WindowId::A3_MAP, update, nullptr, render);
    shell::openWindow(shell::WindowId::A3_MAP);
}
void A3_MAP::closeNow() {
    note("A3_MAP::closeNow");
    shell::closeWindow(shell::WindowId::A3_MAP);
    g_city->mapCard.reset();
}
bool A3_MAP::update() {
    if (!shell::isTransitionRunning() && shell::keyClick.isReleased())
        shell::requestTransition(shell::TransitionKind::MapToLevel);
    return true;
}
// The castle's way back opens the window without `open`: the card is made
// when first drawn.
bool A3_MAP::render() {
    if (!g_city->mapCard) g_city->mapCard = shell::createSceneNode("a3_map_card");
    if (g_city->mapCard) zest::drawNode(g_city->mapCard);
    return true;
}
void A3_MAP::postLevelMessages() { note("A3_MAP::postLevelMessages"); }
void A3_MAP::showPanels() { note("A3_MAP::showPanels"); }
void A3_MAP::placeProgressMarkers() { note("A3_MAP::placeProgressMarkers"); }
void A3_MAP::refreshCoverTexts() { note("A3_MAP::refreshCoverTexts"); }
void A3_MAP::hidePanels() { note("A3_MAP::hidePanels"); }
void A3_MAP::buyBuilding(int buildingId) {
    note((boost::format("A3_MAP::buyBuilding %1%") % buildingId).str());
}
zest::Gui::ButtonPtr A3_MAP::buildButton() { return zest::Gui::ButtonPtr(); }
void A3_MAP::onBuild() {
    note("A3_MAP::onBuild");
    if (shell::isWindowOpen(shell::WindowId::A41_WINDOW)) closeDialogOverBuildButton();
}

void A26_CASTLE::open(CastleOpening) {
    note("A26_CASTLE::open");
    shell::openWindow(shell::WindowId::A26_CASTLE);
}
void A26_CASTLE::closeNow() {
    note("A26_CASTLE::closeNow");
    shell::closeWindow(shell::WindowId::A26_CASTLE);
}

void A31_VIEW::open(ViewEntrance) {
    note("A31_VIEW::open");
    shell::openWindow(shell::WindowId::A31_VIEW);
}
void A31_VIEW::onClosed() {
    note("A31_VIEW::onClosed");
    shell::closeWindow(shell::WindowId::A31_VIEW);
}

void A33_MAP_RESULT::open() {
    note("A33_MAP_RESULT::open");
    shell::openWindow(shell::WindowId::A33_MAP_RESULT);
}
void A39_NEW_MAN::open() { note("A39_NEW_MAN::open"); }
void A45_NEW_STATUS::open() {
    note("A45_NEW_STATUS::open");
    shell::openWindow(shell::WindowId::A45_NEW_STATUS);
}

}  // namespace city_windows
