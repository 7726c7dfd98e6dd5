// The shipped houses: every house loads from the demo configuration with its
// picture, light and smokes, stands inside its own hit area with a hover
// text, and a new player starts with the three houses a city of 20 allows.
#include <gtest/gtest.h>

#include <string>

#include "../level_windows/shipped_content_fixture.h"
#include "city/houses.h"
#include "shell/hover_texts.h"
#include "shell/intersect_areas.h"
#include "shell/player_profile.h"

namespace city {
namespace {

class ShippedHouses : public level_windows::testing_windows::ShippedContentTest {};

TEST_F(ShippedHouses, EveryHouseLoadsWithItsPartsAreaAndHoverText) {
    shell::loadIntersectAreas();
    shell::loadCoverTexts();
    M_HOUSES::load();
    const HouseRecords& h = M_HOUSES::houses();
    ASSERT_EQ(h.houseCount, shell::profileHouseCount());
    ASSERT_EQ(h.houseCount, 12);
    shell::CoverTextManager texts;
    texts.init("map");
    for (int i = 0; i < h.houseCount; ++i) {
        const std::string n = std::to_string(i + 1);
        SCOPED_TRACE(n);
        EXPECT_TRUE(hasNode("m_house_" + n));
        EXPECT_TRUE(hasNode("m_house_light_" + n));
        EXPECT_TRUE(hasNode("m_house_smoke_" + n + "_1"));
        EXPECT_TRUE(hasNode("m_house_smoke_" + n + "_2"));
        EXPECT_GT(h.lightTime[i], 0);
        texts.add("house_" + n);
        EXPECT_EQ(texts.name(texts.count() - 1), "house_" + n);
        EXPECT_TRUE(shell::pointInArea("map", "house_" + n, int(h.centerPos[i].x),
                                       int(h.centerPos[i].y), shell::kNoAreaPosition,
                                       shell::kNoAreaPosition));
    }
    EXPECT_EQ(errors(), "");
}

TEST_F(ShippedHouses, ANewCityOfTwentyShowsItsFirstThreeHousesAndThePortHouseLater) {
    shell::PlayerProfile& p = shell::playerProfile();
    shell::initNewProfile(0, true);
    ASSERT_EQ(p.men, 20);
    shell::loadIntersectAreas();
    shell::loadCoverTexts();
    M_HOUSES::load();
    M_HOUSES::showNewHouses();
    for (int i = 0; i < M_HOUSES::houses().houseCount; ++i)
        EXPECT_EQ(M_HOUSES::isShown(i), i < 3) << i;
    p.men = 22;
    M_HOUSES::refresh(true);
    EXPECT_TRUE(M_HOUSES::isShown(9)) << "the port's house comes after the first won level";
    EXPECT_EQ(errors(), "");
}

}  // namespace
}  // namespace city
