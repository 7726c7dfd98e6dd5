// The name on each building's picture of the shipped art (drawn by the art
// generator in white, rimmed dark): every letter stands on the building's
// wall, inside its rim and below its eaves, so that no letter stands on the
// roof, on the rim or past the wall on whatever lies behind the picture (the
// map, the beige plate of the builders' window); and within the box the
// configuration gives the name (`m_common.<name>.label`), which the city's
// captions keep clear of.
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/format.hpp>
#include <cstdint>
#include <string>
#include <utility>

#include "city/building_catalogue.h"
#include "support/headless_screen.h"
#include "support/shipped_picture.h"
#include "z_lua.h"

namespace city {
namespace {

// The core of a letter: white and whole.
bool ink(const testing_support::Picture& p, int x, int y) {
    const std::uint32_t c = p.at(x, y);
    return (c >> 24) >= 250 && ((c >> 16) & 0xFF) >= 245 && ((c >> 8) & 0xFF) >= 245 &&
           (c & 0xFF) >= 245;
}

// The wall's rim is two pixels wide; a letter keeps one more clear of it.
constexpr int kRimAndRoom = 3;

TEST(ShippedBuildingPictures, EachNameStandsWithinItsWallAndItsLabelBox) {
    testing_support::HeadlessScreen screen(64, 64);
    ASSERT_TRUE(screen.ok()) << screen.error();
    zest::Lua::State config;
    ASSERT_EQ(config.doFile(TAVOLIA_SOURCE_DATA_DIR "/z_game.lua"), 0);
    for (int id = 0; id < kBuildingCount; ++id) {
        const std::string name = buildingNameFromIndex(id);
        SCOPED_TRACE(name);
        testing_support::Picture p;
        ASSERT_TRUE(testing_support::loadPicture(
            screen, TAVOLIA_SOURCE_DATA_DIR "/gen/buildings/" + name + ".png", p));
        // The wall is the building's foot: its span a few rows up from the
        // bottom, beside the door.
        const std::pair<int, int> wall = p.span(p.h - 6);
        ASSERT_LT(wall.first, wall.second);
        int inkTop = p.h, inkBottom = -1, inkLeft = p.w, inkRight = -1;
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x)
                if (ink(p, x, y)) {
                    inkTop = std::min(inkTop, y), inkBottom = std::max(inkBottom, y);
                    inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x);
                }
        ASSERT_GE(inkRight, 0) << "no name is written on it";
        const std::string label = (boost::format("its name at (%1%, %2%)-(%3%, %4%)") % inkLeft %
                                   inkTop % inkRight % inkBottom)
                                      .str();
        EXPECT_GE(inkLeft, wall.first + kRimAndRoom)
            << label << " reaches the left rim of its wall at " << wall.first;
        EXPECT_LE(inkRight, wall.second - kRimAndRoom)
            << label << " reaches the right rim of its wall at " << wall.second;
        // The label box on the map, from the picture's top left corner (the
        // picture stands centred on `pos_center`).
        const zest::Lua::StackValue entry = config.global("m_common")[name];
        const zest::Lua::StackValue box = entry["label"];
        ASSERT_TRUE(box.isTable()) << "no label box";
        const double left = entry["pos_center"][1].toNumber() - p.w / 2.0;
        const double top = entry["pos_center"][2].toNumber() - p.h / 2.0;
        EXPECT_GE(inkLeft, box[1].toNumber() - left)
            << label << ", its box from x " << box[1].toNumber();
        EXPECT_LE(inkRight + 1, box[3].toNumber() - left)
            << label << ", its box to x " << box[3].toNumber();
        EXPECT_GE(inkTop, box[2].toNumber() - top)
            << label << ", its box from y " << box[2].toNumber();
        EXPECT_LE(inkBottom + 1, box[4].toNumber() - top)
            << label << ", its box to y " << box[4].toNumber();
        // Along the name's rows the picture is the wall alone: no roof over
        // it, nothing of the name's dark rim past it.
        for (int y = inkTop; y <= inkBottom; ++y) {
            const std::pair<int, int> row = p.span(y);
            if (row == wall) continue;
            ADD_FAILURE() << label << ": its row " << y << " spans " << row.first << " to "
                          << row.second << ", the wall " << wall.first << " to " << wall.second;
            break;
        }
    }
}

}  // namespace
}  // namespace city
