// STAND-INS: see standins_city.h.
#include "shell/standins_city.h"

#include "shell/standins.h"
#include "shell/window_table.h"

namespace shell {

bool MapMessagesPending = false;
int CastleOrigin = 0;
bool castleReturnToView = false;

namespace {
int g_people = 0;
void note(const char* name) { standInCalls().push_back(name); }
}  // namespace

void _M_MAP::init() { note("_M_MAP::init"); }
void _M_MAP::open() {
    note("_M_MAP::open");
    openWindow(29);
}
void _M_MAP::close() {
    note("_M_MAP::close");
    closeWindow(29);
}
void _M_MAP::enableInput() { note("_M_MAP::enableInput"); }
int _M_MAP::peopleCount() { return g_people; }
void _M_MAP::setPeopleCount(int count) { g_people = count; }

void _A3_MAP::open() {
    note("_A3_MAP::open");
    openWindow(3);
}
void _A3_MAP::closeNow() {
    note("_A3_MAP::closeNow");
    closeWindow(3);
}
void _A3_MAP::postLevelMessages() { note("_A3_MAP::postLevelMessages"); }
void _A3_MAP::showPanels() { note("_A3_MAP::showPanels"); }
void _A3_MAP::placeProgressMarkers() { note("_A3_MAP::placeProgressMarkers"); }
void _A3_MAP::refreshCoverTexts() { note("_A3_MAP::refreshCoverTexts"); }

void _A26_CASTLE::open(int) {
    note("_A26_CASTLE::open");
    openWindow(26);
}
void _A26_CASTLE::closeNow() {
    note("_A26_CASTLE::closeNow");
    closeWindow(26);
}

void _A31_VIEW::open(int) {
    note("_A31_VIEW::open");
    openWindow(31);
}
void _A31_VIEW::onClosed() {
    note("_A31_VIEW::onClosed");
    closeWindow(31);
}

void _A33_MAP_RESULT::open() {
    note("_A33_MAP_RESULT::open");
    openWindow(33);
}
void _A39_NEW_MAN::open() { note("_A39_NEW_MAN::open"); }
void _A45_NEW_STATUS::open() {
    note("_A45_NEW_STATUS::open");
    openWindow(45);
}

}  // namespace shell
