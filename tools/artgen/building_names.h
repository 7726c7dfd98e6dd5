// The city's building names of the content (data/shared/building_names.lua),
// which the buildings' pictures carry as their labels.
#pragma once

#include <map>
#include <string>

namespace artgen {

// Reads the table of DATA_DIR; false (the reason on the error stream) when
// it cannot be read. `digest` changes whenever a name does, so that the
// stamp of a run can tell labels drawn from other names.
bool loadBuildingNames(const std::string& dataDir, std::string& digest);

// The name of a building ("mill_1"); empty, with a message, when the table
// lacks it.
std::string buildingName(const std::string& building);

}  // namespace artgen
