// STAND-INS: see standins_city.h.
#include "city/standins_city.h"

#include <boost/format.hpp>

#include "shell/standins.h"

namespace city {

void M_HOUSES::hideHouse(int index) {
    shell::standInCalls().push_back((boost::format("M_HOUSES::hideHouse %1%") % index).str());
}
bool M_MAN_INFO::isAppearing() { return false; }

}  // namespace city
