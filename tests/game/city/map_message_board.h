// What the city's message board holds, as tests compare it: one line
// "<place> <number> <name> <with pause>" per active slot, oldest first.
#pragma once

#include <algorithm>
#include <boost/format.hpp>
#include <string>
#include <vector>

#include "city/map_messages.h"
#include "shell/player_profile.h"

namespace testing_city {

inline std::vector<std::string> mapMessages() {
    std::vector<const city::MapMessage*> active;
    for (int i = 0; i < shell::kMessageSlots; ++i)
        if (city::M_MSG::slot(i).active) active.push_back(&city::M_MSG::slot(i));
    std::sort(
        active.begin(), active.end(),
        [](const city::MapMessage* a, const city::MapMessage* b) { return a->guin < b->guin; });
    std::vector<std::string> lines;
    for (const city::MapMessage* m : active)
        lines.push_back((boost::format("%1% %2% %3% %4%") % m->placeKind % m->placeNumber %
                         m->name % (m->pause > 0 ? 1 : 0))
                            .str());
    return lines;
}

inline bool mapMessagePosted(const std::string& line) {
    const std::vector<std::string> lines = mapMessages();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace testing_city
