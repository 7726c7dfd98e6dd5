// STAND-INS: see standins_city.h.
#include "city/standins_city.h"

#include <boost/format.hpp>

#include "shell/module_state.h"
#include "shell/standins.h"

namespace city {

namespace {
shell::ModuleState<bool> g_messageWaiting;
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

}  // namespace city
