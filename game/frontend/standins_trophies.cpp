// STAND-INS: see standins_trophies.h.
#include "frontend/standins_trophies.h"

#include <boost/format.hpp>

#include "shell/module_state.h"
#include "shell/standins.h"

namespace frontend {

namespace {
shell::ModuleState<std::set<int>> g_queued;
}  // namespace

void TrophyBook::loadThresholds() { shell::standInCalls().push_back("TrophyBook::loadThresholds"); }
void TrophyBook::update(int) {}
void TrophyBook::check(int id, int) {
    // The context is not recorded: trophy 5 notes "TrophyBook::check 5" in whatever context it is
    // checked.
    shell::standInCalls().push_back((boost::format("TrophyBook::check %1%") % id).str());
}
// The set itself is handed out, so what a caller inserts or erases changes both answers below.
std::set<int>& TrophyBook::queued() { return *g_queued; }
// One queued id answers true for every context.
bool TrophyBook::hasQueuedFor(int) { return !queued().empty(); }
bool TrophyBook::isQueued(int id) { return queued().count(id) > 0; }

}  // namespace frontend
