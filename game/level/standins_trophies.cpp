// STAND-INS: see standins_trophies.h.
#include "level/standins_trophies.h"

#include <boost/format.hpp>

#include "shell/module_state.h"
#include "shell/standins.h"

namespace level {

namespace LevelTrophies {
void check(int id, int) {
    shell::standInCalls().push_back((boost::format("TrophyBook::check %1%") % id).str());
}
namespace {
// Reached through queued(), which returns a reference, so a caller's insert or clear changes what
// both queries below answer.
shell::ModuleState<std::set<int>> g_queued;
}  // namespace
std::set<int>& queued() { return *g_queued; }
// The context is ignored: one queued id answers true for each.
bool hasQueuedFor(int) { return !queued().empty(); }
bool isQueued(int id) { return queued().count(id) > 0; }
}  // namespace LevelTrophies

}  // namespace level
