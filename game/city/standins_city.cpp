// STAND-INS: see standins_city.h.
#include "city/standins_city.h"

#include <boost/format.hpp>

#include "city/city_hooks.h"
#include "shell/module_state.h"
#include "shell/standins.h"

namespace city {

namespace {
shell::ModuleState<bool> g_messageWaiting;
shell::ModuleState<std::vector<M_MSG::PostedMessage>> g_board;
}  // namespace

void M_MAN::updateOpinion(int index) {
    shell::standInCalls().push_back((boost::format("M_MAN::updateOpinion %1%") % index).str());
}

bool M_MSG::anyActive() { return !g_board->empty(); }
void M_MSG::post(const std::string& placeName, int placeNumber, const std::string& name,
                 bool withPause) {
    shell::standInCalls().push_back(
        (boost::format("M_MSG::post %1% %2% %3% %4%") % placeName % placeNumber % name % withPause)
            .str());
    if (static_cast<int>(g_board->size()) >= kBoardSize) return;
    g_board->push_back({placeName, placeNumber, name, withPause});
}
const std::vector<M_MSG::PostedMessage>& M_MSG::board() { return *g_board; }

bool M_MSG::openOldestBeforePlay() {
    shell::standInCalls().push_back("M_MSG::openOldestBeforePlay");
    if (*g_messageWaiting) return true;
    if (g_board->empty()) return false;
    const PostedMessage m = g_board->front();
    g_board->erase(g_board->begin());
    openMessageWindow(m.placeName == "house", m.placeNumber, m.name, true);
    return true;
}
bool& M_MSG::messageWaiting() { return *g_messageWaiting; }

}  // namespace city
