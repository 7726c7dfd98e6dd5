// STAND-INS: see standins_city_windows.h.
#include "city_windows/standins_city_windows.h"

#include <boost/format.hpp>

#include "city_windows/a3_map.h"
#include "shell/module_state.h"
#include "shell/standins.h"
#include "shell/window_table.h"

namespace city_windows {

namespace {
// Entries are appended and never removed here, so the list keeps the order of the calls.
void note(const std::string& name) { shell::standInCalls().push_back(name); }
}  // namespace

void rollMapResult() { note("rollMapResult"); }

void A3_MAP::postLevelMessages() { note("A3_MAP::postLevelMessages"); }

// Its own name is noted before the two windows open, so it stands ahead of A39_NEW_MAN::open in
// the list; the map opens before the new people.
void A33_MAP_RESULT::open() {
    note("A33_MAP_RESULT::open");
    A3_MAP::open();
    A39_NEW_MAN::open();
}
void A39_NEW_MAN::open() { note("A39_NEW_MAN::open"); }
void A45_NEW_STATUS::open() { note("A45_NEW_STATUS::open"); }
void A38_FESTIVAL::open() { note("A38_FESTIVAL::open"); }

}  // namespace city_windows
