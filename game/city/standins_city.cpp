// STAND-INS: see standins_city.h.
#include "city/standins_city.h"

#include <boost/format.hpp>

#include "shell/standins.h"

namespace city {

// Appends the call with its index to the shared record; the person's opinion, mood and texts stay
// unchanged.
void M_MAN::updateOpinion(int index) {
    shell::standInCalls().push_back((boost::format("M_MAN::updateOpinion %1%") % index).str());
}

}  // namespace city
