// The shipped buildings: every slot loads from the demo configuration with
// nodes that exist, and the map's hit areas and hover texts name each one.
#include <gtest/gtest.h>

#include <string>

#include "../level_windows/shipped_content_fixture.h"
#include "city/building_slots.h"
#include "city/city_economy.h"
#include "shell/hover_texts.h"
#include "shell/intersect_areas.h"

namespace city {
namespace {

class ShippedBuildings : public level_windows::testing_windows::ShippedContentTest {};

TEST_F(ShippedBuildings, EverySlotLoadsWithItsNodesAndTheEconomyRecomputes) {
    // The slots outlive a test, so fresh ones make sure that the values checked below were written
    // by this load.
    for (BuildingSlot& s : buildingSlots()) s = BuildingSlot();
    // The economy's start values are read before the slots, in the order loadCity() uses for the
    // small test city.
    readEconomyBase();
    ASSERT_NO_THROW(loadBuildingSlots());
    for (int id = 0; id < kBuildingCount; ++id) {
        const BuildingSlot& s = buildingSlot(id);
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.buildingId, id);
        EXPECT_GE(s.nodes.count, 1);
        EXPECT_EQ(s.nodes.entries[0].mode, 1);
        EXPECT_GT(s.price, 0);
        EXPECT_TRUE(hasNode("m_" + s.name + "_mousecover"));
        EXPECT_TRUE(hasNode(s.appNodeName));
    }
    EXPECT_TRUE(hasNode("m_empty_build"));
    // The recompute runs in each of the eight chapters; a throw fails at once, while a logged
    // error shows up in errors() at the end.
    for (int chapter = 0; chapter < 8; ++chapter) {
        SCOPED_TRACE(chapter);
        shell::playerProfile().chapter = chapter;
        ASSERT_NO_THROW(M_MAP::recomputeEconomy());
    }
    EXPECT_EQ(errors(), "");
}

TEST_F(ShippedBuildings, EveryBuildingHasAHitAreaAndAHoverText) {
    shell::loadIntersectAreas();
    shell::loadCoverTexts();
    shell::CoverTextManager texts;
    texts.init("map");
    for (BuildingSlot& s : buildingSlots()) s = BuildingSlot();
    loadBuildingSlots();
    for (int id = 0; id < kBuildingCount; ++id) {
        const BuildingSlot& s = buildingSlot(id);
        SCOPED_TRACE(s.name);
        texts.add(s.name);
        // The newest entry must be the name just added; if add() passed it over, the previous
        // building's name would stand there.
        EXPECT_EQ(texts.name(texts.count() - 1), s.name);
        // The centre is cut to whole pixels and must lie in the building's own area, the one found
        // under the same name.
        EXPECT_TRUE(shell::pointInArea("map", s.name, int(s.centerX), int(s.centerY),
                                       shell::kNoAreaPosition, shell::kNoAreaPosition));
    }
    EXPECT_EQ(errors(), "");
}

}  // namespace
}  // namespace city
