// STAND-INS: see standins_city_windows.h.
#include "city_windows/standins_city_windows.h"

#include <boost/format.hpp>

#include "city/city_economy.h"
#include "city_windows/a3_map.h"
#include "shell/module_state.h"
#include "shell/standins.h"
#include "shell/window_table.h"

namespace city_windows {

namespace {
struct CityStandIns {
    CastleEntrance CastleOrigin = CastleEntrance::MainMenu;
    bool castleReturnToView = false;
    bool viewCovered = false;
};
shell::ModuleState<CityStandIns> g_city;
void note(const std::string& name) { shell::standInCalls().push_back(name); }
}  // namespace

CastleEntrance& CastleOrigin() { return g_city->CastleOrigin; }
bool& castleReturnToView() { return g_city->castleReturnToView; }

void A32_BUILD_INFO::open(int buildingId) {
    note((boost::format("A32_BUILD_INFO::open %1%") % buildingId).str());
}
void rollMapResult() { note("rollMapResult"); }

void A3_MAP::postLevelMessages() { note("A3_MAP::postLevelMessages"); }
void A3_MAP::placeProgressMarkers() { note("A3_MAP::placeProgressMarkers"); }
void A3_MAP::refreshCoverTexts() { note("A3_MAP::refreshCoverTexts"); }
void A3_MAP::buyBuilding(int buildingId) {
    note((boost::format("A3_MAP::buyBuilding %1%") % buildingId).str());
    state().buildTimer.restart();
}
void A3_MAP::refreshShop() { note("A3_MAP::refreshShop"); }
void A3_MAP::refreshGoldText() { note("A3_MAP::refreshGoldText"); }
void A3_MAP::onShopSlot(zest::Gui::Button*) { note("A3_MAP::onShopSlot"); }
void A3_MAP::refreshUpPanel() {
    note("A3_MAP::refreshUpPanel");
    state().shownPeople = city::cityEconomy().population;
}
void A3_MAP::fillInfoPanel() {
    note("A3_MAP::fillInfoPanel");
    const city::CityEconomy& e = city::cityEconomy();
    state().shownBalances = {e.foodBalance, e.defenceBalance, e.cultureBalance};
    state().shownLevels = {e.foodLevel, e.defenceLevel, e.cultureLevel};
    refreshFoodWarning();
    refreshDefenceWarning();
    refreshCultureWarning();
}
void A3_MAP::stepInfoTexts() {
    if (!state().infoTextTiming.running) return;
    note("A3_MAP::stepInfoTexts");
    state().infoTextTiming.running = false;
}

void A3_BBWIN::create() { note("A3_BBWIN::create"); }
void A3_BBWIN::update() { note("A3_BBWIN::update"); }
void A3_BBWIN::hide() { note("A3_BBWIN::hide"); }

void A26_CASTLE::open(CastleOpening) {
    note("A26_CASTLE::open");
    shell::openWindow(shell::WindowId::A26_CASTLE);
}
void A26_CASTLE::closeNow() {
    note("A26_CASTLE::closeNow");
    shell::closeWindow(shell::WindowId::A26_CASTLE);
}

void A31_VIEW::open(ViewEntrance) { note("A31_VIEW::open"); }
void A31_VIEW::onClosed() {
    note("A31_VIEW::onClosed");
    shell::closeWindow(shell::WindowId::A31_VIEW);
}
void A31_VIEW::showPanel() { note("A31_VIEW::showPanel"); }
void A31_VIEW::hidePanel() { note("A31_VIEW::hidePanel"); }
bool& A31_VIEW::viewCovered() { return g_city->viewCovered; }

void A33_MAP_RESULT::open() {
    note("A33_MAP_RESULT::open");
    A3_MAP::open();
    A39_NEW_MAN::open();
}
void A39_NEW_MAN::open() { note("A39_NEW_MAN::open"); }
void A45_NEW_STATUS::open() { note("A45_NEW_STATUS::open"); }
void A38_FESTIVAL::open() { note("A38_FESTIVAL::open"); }
void A43_MAP_HELP::open() { note("A43_MAP_HELP::open"); }

}  // namespace city_windows
