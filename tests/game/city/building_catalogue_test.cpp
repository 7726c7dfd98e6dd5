/*
 * Pins down how building names and the numbers from 0 to kBuildingCount - 1 map to each other, and
 * which type and level a number has. Names go to numbers and back for the whole catalogue; then
 * come inputs that match nothing, in both directions, and last the pairing of a first level with
 * its second at the next number.
 */
#include "city/building_catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace city {
namespace {

TEST(BuildingCatalogue, EveryNameRoundTripsThroughItsNumber) {
    for (int id = 0; id < kBuildingCount; ++id) {
        const std::string name = buildingNameFromIndex(id);
        SCOPED_TRACE(name);
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(buildingIndexFromName(name), id);
    }
    EXPECT_EQ(buildingNameFromIndex(0), "mill_1");
    EXPECT_EQ(buildingIndexFromName("lighthouse_1"), 27);
}

// Zero is also mill_1's number, so a caller cannot tell a miss from that building by the result
// alone.
TEST(BuildingCatalogue, NamesThatMatchNoBuildingGiveTheFirstNumber) {
    for (const char* name : {"empty", "", "Mill_1", "LIGHTHOUSE_1", "mill_1 ", "mill_3"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(buildingIndexFromName(name), 0);
    }
}

TEST(BuildingCatalogue, NumbersOutsideTheCatalogueHaveNoName) {
    for (int id : {-1, 28, 1000}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(buildingNameFromIndex(id), "");
    }
}

TEST(BuildingCatalogue, EachSecondLevelFollowsItsFirstLevel) {
    const char* const kinds[] = {"mill",  "barn",   "port",    "garden",  "wall",     "academy",
                                 "forge", "stable", "theatre", "stadium", "aqueduct", "area"};
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        const int first = buildingIndexFromName(std::string(kind) + "_1");
        EXPECT_EQ(first % 2, 0);
        // Two unknown names would both give 0 and fail here, so a misspelt kind cannot pass.
        EXPECT_EQ(buildingIndexFromName(std::string(kind) + "_2"), first + 1);
        EXPECT_EQ(buildingLevel(first), 1);
        EXPECT_EQ(buildingLevel(first + 1), 2);
        EXPECT_EQ(buildingType(first), buildingType(first + 1));
    }
    for (int id = 24; id < kBuildingCount; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(buildingType(id), BuildingType::Single);
        EXPECT_EQ(buildingLevel(id), 1);
    }
}

}  // namespace
}  // namespace city
