// The 28 buildings of the city. Each has a fixed number, its `BuildingId`
// 0..27, and a name that keys its configuration (`m_common.<name>`), its hit
// area, hover text, sounds and icons. The number order is the index order of
// every 28-entry array of the player profile and of the city; the chapters'
// `build_open` lists hold numbers too.
//
// Twelve kinds come in two levels: the first level ("mill_1") sits at an even
// number, its upgrade ("mill_2") at the next odd one. The last four buildings
// have one level only.
#pragma once

#include <string>

#include "shell/player_profile.h"

namespace city {

using BuildingId = int;
using shell::kBuildingCount;

enum class BuildingType {
    Mill,
    Barn,
    Port,
    Garden,
    Wall,
    Academy,
    Forge,
    Stable,
    Theatre,
    Stadium,
    Aqueduct,
    Area,
    Single,
};

// The kind of a building, and whether it is a kind's second level.
BuildingType buildingType(BuildingId id);
int buildingLevel(BuildingId id);  // 1 or 2; 0 outside 0..27

// Exact, case-sensitive comparison with the 28 names in number order. A name
// that matches none ("empty", "", "Mill_1") gives 0, the number of "mill_1":
// callers cannot use this to validate names.
BuildingId buildingIndexFromName(const std::string& name);

// The name of a number; the empty string outside 0..27.
std::string buildingNameFromIndex(int id);

}  // namespace city
