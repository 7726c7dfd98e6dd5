// The shipped city map drawn object by object on the real headless platform:
// no two of its buildings, houses, the castle with every part it can grow
// and the museum cover each other's pictures, so nothing the city builds
// comes up over what already stands. Two levels of a building kind share
// their place (the second replaces the first), and the port's house stands
// where the port is built, which takes it down.
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/format.hpp>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "city/building_catalogue.h"
#include "city/houses.h"
#include "shipped_city_pictures.h"
#include "support/headless_screen.h"
#include "z_lua.h"
#include "z_node.h"
#include "z_node_factory.h"

namespace city {
namespace {

constexpr int kMapWidth = 1024, kMapHeight = 768;
// Drawn over a colour no picture of the city uses: a pixel the picture
// changes by more than this (summed over the channels) is covered by it,
// which leaves out the faint edge of an outline.
constexpr std::uint32_t kBackdrop = 0xFFFF00FF;
constexpr int kCoveredChange = 96;

// One object of the map: its name for a failure, its nodes and what its
// pictures cover.
struct MapObject {
    std::string name;
    std::string kind;  // a building's kind ("mill"), else the name
    std::vector<std::string> nodes;
    std::vector<bool> covered;
    int coveredCount = 0;
    // The bounds of what it covers: two objects' pixels can meet only
    // where their bounds do.
    int left = kMapWidth, top = kMapHeight, right = -1, bottom = -1;
};

zest::Lua::StackValue global(const char* name) { return zest::Lua::State::instance().global(name); }

std::vector<std::string> namesIn(const zest::Lua::StackValue& list) {
    std::vector<std::string> out;
    if (!list.isTable()) return out;
    for (int i = 1; i <= list.length(); ++i) out.push_back(list[i][1].toString());
    return out;
}

std::vector<MapObject> shippedObjects() {
    std::vector<MapObject> objects;
    const zest::Lua::StackValue common = global("m_common");
    for (int id = 0; id < kBuildingCount; ++id) {
        MapObject b;
        b.name = buildingNameFromIndex(id);
        b.kind = b.name.substr(0, b.name.rfind('_'));
        for (const char* list : {"nodes", "nodes_work", "nodes_free"})
            for (const std::string& n : namesIn(common[b.name.c_str()][list])) b.nodes.push_back(n);
        objects.push_back(b);
    }
    const int houses = common["house_center_pos"].length();
    for (int n = 1; n <= houses; ++n) {
        const std::string name = (boost::format("house %1%") % n).str();
        objects.push_back({name, name, {(boost::format("m_house_%1%") % n).str()}, {}, 0});
    }
    // The castle's hill and every part an upgrade may set on it.
    MapObject castle{"castle", "castle", {"m_castle_main"}, {}, 0};
    const zest::Lua::StackValue parts = global("m_castle");
    for (int u = 1;; ++u) {
        const zest::Lua::StackValue offer =
            parts["upgrades"][(boost::format("upgrade_%1%") % u).str().c_str()];
        if (!offer.isTable()) break;
        for (int k = 1; k <= offer.length(); ++k)
            for (const std::string& n : namesIn(parts[offer[k].toString().c_str()]["nodes_small"]))
                castle.nodes.push_back(n);
    }
    objects.push_back(castle);
    objects.push_back({"museum",
                       "museum",
                       {"m_museum_main", "m_museum_light1", "m_museum_light2", "m_museum_light3"},
                       {},
                       0});
    return objects;
}

// What `a` and `b` both cover: the number of pixels and their bounds.
struct Overlap {
    int pixels = 0;
    int left = kMapWidth, top = kMapHeight, right = -1, bottom = -1;
};
Overlap overlapOf(const MapObject& a, const MapObject& b) {
    Overlap o;
    for (int y = std::max(a.top, b.top); y <= std::min(a.bottom, b.bottom); ++y)
        for (int x = std::max(a.left, b.left); x <= std::min(a.right, b.right); ++x) {
            const size_t i = static_cast<size_t>(y) * kMapWidth + x;
            if (!a.covered[i] || !b.covered[i]) continue;
            ++o.pixels;
            o.left = std::min(o.left, x);
            o.right = std::max(o.right, x);
            o.top = std::min(o.top, y);
            o.bottom = std::max(o.bottom, y);
        }
    return o;
}

// A port built over its house takes the house down.
bool sharesItsPlaceBy(const MapObject& a, const MapObject& b) {
    if (a.kind == b.kind) return true;
    const std::string portHouse = (boost::format("house %1%") % (kPortHouse + 1)).str();
    return (a.kind == "port" && b.name == portHouse) || (b.kind == "port" && a.name == portHouse);
}

TEST(ShippedCityMap, NoTwoBuildingsHousesOrTheCastleAndMuseumOverlap) {
    testing_support::HeadlessScreen screen(kMapWidth, kMapHeight);
    ASSERT_TRUE(screen.ok()) << screen.error();
    testing_city::ShippedCityPictures pictures;
    ASSERT_TRUE(pictures.load({"zest.lua", "z_game.lua"}));

    std::vector<MapObject> objects = shippedObjects();
    ASSERT_GE(objects.size(), static_cast<size_t>(kBuildingCount + 2));
    for (MapObject& o : objects) {
        SCOPED_TRACE(o.name);
        ASSERT_FALSE(o.nodes.empty());
        ASSERT_TRUE(screen->beginScene());
        screen.fill(kBackdrop);
        for (const std::string& n : o.nodes) {
            const zest::NodePtr node = zest::createNode(n);
            ASSERT_TRUE(node) << n;
            zest::drawNode(node);
        }
        screen->endScene();
        ASSERT_TRUE(screen.readFrame());
        o.covered.assign(static_cast<size_t>(kMapWidth) * kMapHeight, false);
        for (int y = 0; y < kMapHeight; ++y)
            for (int x = 0; x < kMapWidth; ++x) {
                const std::uint32_t c = screen.rgb(x, y);
                const int change = std::abs(static_cast<int>((c >> 16) & 0xFF) - 0xFF) +
                                   static_cast<int>((c >> 8) & 0xFF) +
                                   std::abs(static_cast<int>(c & 0xFF) - 0xFF);
                if (change <= kCoveredChange) continue;
                o.covered[static_cast<size_t>(y) * kMapWidth + x] = true;
                ++o.coveredCount;
                o.left = std::min(o.left, x);
                o.right = std::max(o.right, x);
                o.top = std::min(o.top, y);
                o.bottom = std::max(o.bottom, y);
            }
        // An object whose picture is missing would pass unseen.
        EXPECT_GT(o.coveredCount, 100) << "nothing of it is drawn";
    }
    for (size_t i = 0; i < objects.size(); ++i)
        for (size_t j = i + 1; j < objects.size(); ++j) {
            if (sharesItsPlaceBy(objects[i], objects[j])) continue;
            const Overlap o = overlapOf(objects[i], objects[j]);
            EXPECT_EQ(o.pixels, 0)
                << objects[i].name << " and " << objects[j].name << " overlap in " << o.left << ","
                << o.top << " to " << o.right << "," << o.bottom;
        }
}

}  // namespace
}  // namespace city
