// STAND-INS: see standins_city_windows.h.
#include "city_windows/standins_city_windows.h"

#include <boost/format.hpp>

#include "city_windows/a3_map.h"
#include "shell/module_state.h"
#include "shell/standins.h"
#include "shell/window_table.h"

namespace city_windows {

namespace {
struct CityStandIns {
    bool viewCovered = false;
};
shell::ModuleState<CityStandIns> g_city;
void note(const std::string& name) { shell::standInCalls().push_back(name); }
}  // namespace

void A32_BUILD_INFO::open(int buildingId) {
    note((boost::format("A32_BUILD_INFO::open %1%") % buildingId).str());
}
void rollMapResult() { note("rollMapResult"); }

void A3_MAP::postLevelMessages() { note("A3_MAP::postLevelMessages"); }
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
