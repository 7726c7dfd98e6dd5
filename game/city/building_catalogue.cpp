/*
 * Translates between building numbers, names, kinds and levels through one constant table. A
 * number indexes the table directly after a range check, while a name is found by a linear search.
 */
#include "city/building_catalogue.h"

#include <array>

namespace city {

namespace {

struct Entry {
    const char* name;
    BuildingType type;
    int level;
};

using T = BuildingType;
// The position in the table is the building number: "mill_1" is 0, "port_2" is 5, "lighthouse_1"
// is 27. Reordering entries would renumber buildings, and an entry left out would leave a null
// name at the end for the search to compare.
const std::array<Entry, kBuildingCount> kBuildings = {{
    {"mill_1", T::Mill, 1},         {"mill_2", T::Mill, 2},       {"barn_1", T::Barn, 1},
    {"barn_2", T::Barn, 2},         {"port_1", T::Port, 1},       {"port_2", T::Port, 2},
    {"garden_1", T::Garden, 1},     {"garden_2", T::Garden, 2},   {"wall_1", T::Wall, 1},
    {"wall_2", T::Wall, 2},         {"academy_1", T::Academy, 1}, {"academy_2", T::Academy, 2},
    {"forge_1", T::Forge, 1},       {"forge_2", T::Forge, 2},     {"stable_1", T::Stable, 1},
    {"stable_2", T::Stable, 2},     {"theatre_1", T::Theatre, 1}, {"theatre_2", T::Theatre, 2},
    {"stadium_1", T::Stadium, 1},   {"stadium_2", T::Stadium, 2}, {"aqueduct_1", T::Aqueduct, 1},
    {"aqueduct_2", T::Aqueduct, 2}, {"area_1", T::Area, 1},       {"area_2", T::Area, 2},
    {"zeus_1", T::Single, 1},       {"nika_1", T::Single, 1},     {"oracle_1", T::Single, 1},
    {"lighthouse_1", T::Single, 1},
}};

bool valid(int id) { return id >= 0 && id < kBuildingCount; }

}  // namespace

// A number out of range also gives Single; the level, 0 in that case, tells the two apart.
BuildingType buildingType(BuildingId id) { return valid(id) ? kBuildings[id].type : T::Single; }

int buildingLevel(BuildingId id) { return valid(id) ? kBuildings[id].level : 0; }

BuildingId buildingIndexFromName(const std::string& name) {
    for (int id = 0; id < kBuildingCount; ++id)
        if (name == kBuildings[id].name) return id;
    return 0;
}

std::string buildingNameFromIndex(int id) { return valid(id) ? kBuildings[id].name : ""; }

}  // namespace city
