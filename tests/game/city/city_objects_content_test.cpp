// The shipped castle, museum, trees and celebrations: every node, effect and
// sound they name exists, every rocket and kite flight ends (one that never
// ended would hold its slot for good), every burst and smoke goes by itself,
// and every castle part stands on the map.
#include <gtest/gtest.h>

#include <boost/format.hpp>
#include <string>

#include "../level_windows/shipped_content_fixture.h"
#include "city/castle.h"
#include "city/city_scene.h"
#include "shell/hover_texts.h"
#include "shell/intersect_areas.h"
#include "z_fx.h"

namespace city {
namespace {

// Reads the game's own tables instead of test ones. Most counts are taken from those tables, so
// content added with a higher count is checked without a change here.
class ShippedCityObjects : public level_windows::testing_windows::ShippedContentTest {
protected:
    static zest::Lua::StackValue celeb(const char* table) {
        return shell::gameConfigLua().global("g_interface")[table];
    }
    // Fills the number into a "%1%" pattern: "m_kite_%1%" with 2 gives "m_kite_2".
    static std::string nth(const char* pattern, int i) {
        return (boost::format(pattern) % i).str();
    }
    static int node(const std::string& name, const char* key) {
        return zest::Lua::descriptorEntry("NODES", name)[key].toInt();
    }
    static bool flag(const std::string& name, const char* key) {
        return zest::Lua::descriptorEntry("NODES", name)[key].toBool();
    }
    // Whether the effect ends within a minute of 16 ms steps.
    static bool ends(const std::string& fx) {
        zest::Fx f;
        f.startNamed(fx, 100, 600, 900, 100);
        // 60000 / 16 is 3750 steps of 0.016 s each. An effect still running after them is reported
        // as one that does not end.
        for (int step = 0; step < 60000 / 16; ++step) {
            f.update(0.016f);
            if (f.isFinished()) return true;
        }
        return false;
    }
};

TEST_F(ShippedCityObjects, EveryRocketKiteAndRibbonPartExistsAndEveryFlightEnds) {
    for (const char* table : {"city_celeb", "castle_celeb"}) {
        SCOPED_TRACE(table);
        const zest::Lua::StackValue t = celeb(table);
        ASSERT_TRUE(t.isTable());
        const struct {
            const char* count;
            const char* pattern;
        } parts[] = {{"firework_num_move_nodes", "m_firework_move_%1%"},
                     {"firework_num_trail_nodes", "m_firework_trail_%1%"},
                     {"firework_num_expl_nodes", "m_firework_expl_%1%"},
                     {"firework_num_cloud_nodes", "m_firework_cloud_%1%"}};
        for (const auto& p : parts) {
            const int n = t[p.count].toInt();
            // Asks for at least two variants of each part, in the city's table and in the castle's
            // alike.
            EXPECT_GE(n, 2) << p.count;
            for (int i = 1; i <= n; ++i)
                EXPECT_TRUE(hasNode(nth(p.pattern, i))) << nth(p.pattern, i);
        }
        for (int i = 1; i <= t["firework_num_fx"].toInt(); ++i)
            EXPECT_TRUE(ends(nth("m_firework_move_%1%", i))) << i;
        for (int i = 1; i <= t["firework_num_expl_nodes"].toInt(); ++i) {
            // A burst is checked by its node's type and flag alone, as it has no flight to run to
            // its end.
            EXPECT_EQ(node(nth("m_firework_expl_%1%", i), "type"), 3);
            EXPECT_TRUE(flag(nth("m_firework_expl_%1%", i), "die_with_ps_stop"));
        }
        for (int i = 1; i <= t["firework_num_cloud_nodes"].toInt(); ++i) {
            const std::string cloud = nth("m_firework_cloud_%1%", i);
            // Both checks are needed: the flag ties the cloud to its effect, and the effect has to
            // end for the cloud to go.
            EXPECT_TRUE(flag(cloud, "die_with_fx_stop"));
            EXPECT_TRUE(ends(zest::Lua::descriptorEntry("NODES", cloud)["fx"].toString()));
        }
    }
    const zest::Lua::StackValue city = celeb("city_celeb");
    // A count above the number of points is logged as an error when the festival starts, and a
    // smaller one would leave points unused.
    EXPECT_EQ(city["firework_pos"].length(), city["firework_num_pos"].toInt());
    // Ribbons fly by the kite flights too, each kind up to its own count, so the larger count
    // covers both.
    const int flights = std::max(city["kite_num_fx"].toInt(), city["ribbon_num_fx"].toInt());
    for (int i = 1; i <= flights; ++i) EXPECT_TRUE(ends(nth("m_kite_fly_%1%", i))) << i;
    for (int i = 1; i <= city["kite_num_node"].toInt(); ++i)
        EXPECT_TRUE(hasNode(nth("m_kite_%1%", i)));
    for (int i = 1; i <= city["ribbon_num_node"].toInt(); ++i)
        EXPECT_TRUE(hasNode(nth("m_ribbon_%1%", i)));
    // The number of sounds is fixed at three here and not read from a table.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(
            zest::Lua::descriptorEntry("SOUNDS", nth("city_celeb_fw_trail_%1%", i)).isTable());
        EXPECT_TRUE(
            zest::Lua::descriptorEntry("SOUNDS", nth("city_celeb_fw_fire_%1%", i)).isTable());
    }
    EXPECT_EQ(errors(), "");
}

TEST_F(ShippedCityObjects, EveryCastlePartStandsOnTheMapWithOneToThreeNodes) {
    const zest::Lua::StackValue upgrades = shell::gameConfigLua().global("m_castle")["upgrades"];
    shell::PlayerProfile& p = shell::playerProfile();
    int slot = 0;
    bool fixedRow = false;
    // Each upgrade offers two parts. Both names go into successive profile slots, upgrade 1 into 0
    // and 1, upgrade 2 into 2 and 3, so that the single load further down handles the alternatives
    // together.
    for (int u = 1; u <= shell::gameConfig().castleMaxUpgrades; ++u)
        for (int k = 1; k <= 2; ++k) {
            const std::string name = upgrades[nth("upgrade_%1%", u)][k].toString();
            const zest::Lua::StackValue small =
                shell::gameConfigLua().global("m_castle")[name]["nodes_small"];
            SCOPED_TRACE(name);
            EXPECT_GE(small.length(), 1);
            EXPECT_LE(small.length(), 3);
            for (int i = 1; i <= small.length(); ++i) {
                EXPECT_TRUE(hasNode(small[i][1].toString())) << small[i][1].toString();
                // Remembers whether any row has a second value of 1000 or more; at least one such
                // row must exist, so that this case is covered by the load as well.
                fixedRow = fixedRow || small[i][2].toInt() >= 1000;
            }
            // The profile has room for kMaxUpgrades names; further ones are still checked above
            // but not stored.
            if (slot < M_CASTLE::kMaxUpgrades) p.castle_name[slot++] = name;
        }
    EXPECT_TRUE(fixedRow);
    // Raised only after the loop, which uses the shipped value as its limit. With 20 upgrades
    // allowed, all the slots checked below are open to the load.
    shell::gameConfig().castleMaxUpgrades = 20;
    // The texts are loaded and the map's hover texts started before the castle, which is loaded
    // last from the names stored above.
    shell::loadCoverTexts();
    M_MAP::state().hoverTexts.init("map");
    M_CASTLE::load();
    // A part with a count of 0 would be one the load could not place.
    for (int j = 0; j < 20; ++j) EXPECT_GE(M_CASTLE::castle().parts[j].count, 1) << j;
    EXPECT_EQ(errors(), "");
}

TEST_F(ShippedCityObjects, TheCastleMuseumAndTreesHaveTheirNodesAreasAndHoverTexts) {
    for (const char* n :
         {"m_castle_main", "m_castle_mousecover", "m_museum_main", "m_museum_light1",
          "m_museum_light2", "m_museum_light3", "m_museum_mousecover"})
        EXPECT_TRUE(hasNode(n)) << n;
    EXPECT_EQ(node("m_mousecover_in", "type"), 3);
    // The tree count comes from the configuration, and each tree needs both a still node and an
    // animated one under the same number.
    const int trees = shell::gameConfigLua().global("m_common")["num_trees"].toInt();
    EXPECT_GE(trees, 24);
    for (int i = 1; i <= trees; ++i) {
        EXPECT_TRUE(hasNode(nth("m_tree_%1%", i))) << i;
        EXPECT_TRUE(hasNode(nth("m_tree_anim_%1%", i))) << i;
    }
    EXPECT_TRUE(zest::Lua::descriptorEntry("FX", "m_trees_anim").isTable());
    // Areas and texts are loaded from the shipped content first, since the lookups below work on
    // what these calls read.
    shell::loadIntersectAreas();
    shell::loadCoverTexts();
    shell::CoverTextManager texts;
    texts.init("map");
    for (const char* t : {"castle_place", "castle", "museum"}) {
        texts.add(t);
        // The text just added is the last one, so its index is the count less one.
        EXPECT_EQ(texts.name(texts.count() - 1), t);
    }
    // One point inside each building is enough to show that its area exists under this name and
    // lies where the building stands on the map.
    EXPECT_TRUE(shell::pointInArea("map", "castle", 515, 580, shell::kNoAreaPosition,
                                   shell::kNoAreaPosition));
    EXPECT_TRUE(shell::pointInArea("map", "museum", 640, 180, shell::kNoAreaPosition,
                                   shell::kNoAreaPosition));
    // Checked last so that errors logged by any of the lookups and loads above fail the test too.
    EXPECT_EQ(errors(), "");
}

}  // namespace
}  // namespace city
