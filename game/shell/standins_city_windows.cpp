// STAND-INS: see standins_city_windows.h.
#include "shell/standins_city_windows.h"

#include <boost/format.hpp>

#include "frontend/a41_window.h"
#include "shell/module_state.h"
#include "shell/standins.h"
#include "shell/window_table.h"

namespace shell {

namespace {
// All flags start false. They are handed out by reference below, so dialogs set and clear them by
// plain assignment.
struct CityWindowStandIns {
    bool mapCovered = false;
    bool wallMessageOpen = false;
    bool optionsBusy = false;
    bool castleBusy = false;
};
ModuleState<CityWindowStandIns> g_windows;
void note(const std::string& name) { standInCalls().push_back(name); }
}  // namespace

bool& mapCovered() { return g_windows->mapCovered; }
bool& wallMessageOpen() { return g_windows->wallMessageOpen; }
bool& A5_OPTIONS::busy() { return g_windows->optionsBusy; }
bool& A26_CASTLE::busy() { return g_windows->castleBusy; }

void A3_MAP::hidePanels() { note("A3_MAP::hidePanels"); }
// The id becomes part of the record: building 7 is noted as "A3_MAP::buyBuilding 7".
void A3_MAP::buyBuilding(int buildingId) {
    note((boost::format("A3_MAP::buyBuilding %1%") % buildingId).str());
}
// An empty pointer, which callers must test before they use the button.
zest::Gui::ButtonPtr A3_MAP::buildButton() { return zest::Gui::ButtonPtr(); }
void A3_MAP::onBuild() {
    // Noted before the window is closed, so whatever `onClose` records comes after this entry.
    note("A3_MAP::onBuild");
    if (isWindowOpen(WindowId::A41_WINDOW)) frontend::A41_WINDOW::onClose(0);
}

void setWallpaper() { note("setWallpaper"); }

}  // namespace shell
