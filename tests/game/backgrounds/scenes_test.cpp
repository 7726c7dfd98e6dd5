/*
 * Checks how the background scenes turn Lua files into nodes, spawners and a draw list. A test
 * writes a small file through loadBackground, which also loads its key, and then inspects the
 * shared scene object that the key fills. The fixture hooks the shell's node maker so that a node
 * pointer can be traced back to the NODES name it came from. Scene objects and Lua globals outlive
 * a single load, so some tests load twice and check what the first load leaves behind.
 */
#include "backgrounds/scenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "background_fixture.h"
#include "backgrounds/level_background.h"
#include "backgrounds/table_scene.h"
#include "shell/scene_nodes.h"
#include "z_fx.h"
#include "z_node_factory.h"

namespace backgrounds {
namespace {

using Names = std::vector<std::string>;

class ScenesTest : public backgrounds_testing::BackgroundTest {
protected:
    // The script below assigns into NODES, so that table must exist before it runs; the base
    // set-up therefore goes first. A failed ASSERT here makes gtest skip the test body.
    void SetUp() override {
        BackgroundTest::SetUp();
        // The columns with an effect of their own, to see it restart.
        ASSERT_EQ(zest::Lua::State::instance().doFile(dir.write(
                      "columns.lua",
                      "NODES.gb7_columns = { type = 1, image = 't_strip', fx = 't_drift', "
                      "node_data = { x = 5, y = 6, hscale = 1, vscale = 1, "
                      "color = { 255, 255, 255, 255 } } }")),
                  0);
        // The hook still creates the real node and just records its name on the way. The lambda
        // captures this, so it must not outlive the fixture.
        shell::setSceneNodeMaker([this](const std::string& name) {
            zest::NodePtr node = zest::createNode(name);
            madeFrom[node.get()] = name;
            return node;
        });
    }
    void TearDown() override {
        // Unhooked before the base tears down, since the maker holds a pointer to this fixture.
        shell::setSceneNodeMaker(nullptr);
        BackgroundTest::TearDown();
    }
    // The NODES name a scene's node was made from.
    std::string nameOf(const zest::NodePtr& node) {
        // A node that did not pass through the hook gives an empty string, because operator[]
        // inserts a blank entry; a null node gives "(none)".
        return node ? madeFrom[node.get()] : std::string("(none)");
    }
    // Loads `key` from a background file holding `text`.
    void loadBackground(const std::string& key, const std::string& text, int scenario = 1) {
        writeBackground(key, text);
        LevelBackground::load(key, scenario);
    }
    // Keyed by address and holding no reference, so an entry does not keep its node alive. If a
    // later node gets the same address, the hook overwrites the old name.
    std::map<const zest::Node*, std::string> madeFrom;

    static std::string leafTable() {
        return "{ node = 't_surf', num_nodes = 1, fx = 't_blink', num_fx = 1, min_surfs = 1, "
               "max_surfs = 2, intersect_rect = { start = { 0, 0, 1, 1 }, endd = { 0, 0, 1, 1 } } "
               "}";
    }
};

// Builds a complete temple file: flags is pasted in as Lua globals, and scenario must be a whole
// table, braces included. The big star's surfs run from 3 to 4 with the maximum excluded, so its
// ceiling is 3 without any randomness.
std::string zeusFile(const std::string& flags, const std::string& scenario) {
    return "back_node = 'zeus_back' temple_node = 'zeus_temple' " + flags +
           " effect_cloud_up = { num_clouds = 0 } effect_cloud_down = { num_clouds = 0 }"
           " effect_surf_star_big = { min_surfs = 3, max_surfs = 4, intersect_rect = { start = "
           "{ 0, 0, 1, 1 }, endd = { 0, 0, 1, 1 } } }"
           " effect_surf_star_small = { min_surfs = 5, max_surfs = 6, intersect_col = { start = "
           "{ 0, 0, 1 }, endd = { 0, 0, 1 } } }"
           " scenario_1 = " +
           scenario;
}

TEST_F(ScenesTest, TheTempleWithNothingCountedDrawsItsFixedPartsAndFlaggedStars) {
    struct Case {
        const char* flags;
        Names drawn;
    };
    // Numbers work as flags here: 1 switches a spawner on and 0 switches it off, although Lua
    // itself treats 0 as true.
    const Case cases[] = {
        {"is_surf_star_big = true is_surf_star_small = 1",
         {"back_node", "effect_surf_star_big", "effect_surf_star_small", "moon", "effect_cloud_up",
          "temple_node", "effect_cloud_down"}},
        {"is_surf_star_big = true is_surf_star_small = false",
         {"back_node", "effect_surf_star_big", "moon", "effect_cloud_up", "temple_node",
          "effect_cloud_down"}},
        {"is_surf_star_big = 0",
         {"back_node", "moon", "effect_cloud_up", "temple_node", "effect_cloud_down"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        loadBackground("g_back_zeus_night", zeusFile(c.flags,
                                                     "{ moon = 'zeus_moon', num_tree_big = 0, "
                                                     "num_tree_small = 0, num_star_blink = 0, "
                                                     "num_leaf_effect = 0 }"));
        // The comparison covers order as well as content: stars come before the moon, and the
        // temple stands between the two cloud layers.
        EXPECT_EQ(G_BACK_ZEUS::scene().drawList(), c.drawn);
    }
}

TEST_F(ScenesTest, TheDayAfterTheNightNeitherReloadsNorDrawsAStarSpawnerSwitchedOff) {
    loadBackground("g_back_zeus_night",
                   zeusFile("is_surf_star_big = true", "{ moon = 'm', num_star_blink = 3 }"));
    // The reference is taken once and read again after the day file loads, which works because
    // night and day fill the same scene object.
    const ZeusScene& z = G_BACK_ZEUS::scene();
    EXPECT_EQ(z.starBig().ceiling(), 3);
    // The day file leaves back_node unset: the night's value stays.
    loadBackground("g_back_zeus_day",
                   "is_surf_star_big = false temple_node = 'day_temple' "
                   "effect_surf_star_big = { min_surfs = 7, max_surfs = 8 } "
                   "scenario_1 = { moon = 'm', num_star_blink = 1 }");
    EXPECT_FALSE(z.hasStarBig());
    // Still the night's 3. Had the switched-off spawner been reloaded with 7 and 8, the ceiling
    // would be 7.
    EXPECT_EQ(z.starBig().ceiling(), 3);
    // One blinking star is left of the night's three, and the big star is gone although its
    // spawner keeps its old settings.
    EXPECT_EQ(z.drawList(), (Names{"back_node", "gb4_star_blink_1", "moon", "effect_cloud_up",
                                   "temple_node", "effect_cloud_down"}));
    EXPECT_EQ(backgroundLuaState().global("back_node").toString(), "zeus_back");
}

TEST_F(ScenesTest, NumberedNodesFollowTheirPattern) {
    loadBackground("g_back_zeus_night", zeusFile("", "{ num_star_blink = 3 }"));
    const ZeusScene& z = G_BACK_ZEUS::scene();
    ASSERT_EQ(z.starBlinks(), 3);
    // Indexes start at 0 and node names at 1, so starBlink(0) comes from gb4_star_blink_1.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(nameOf(z.starBlink(i)), "gb4_star_blink_" + std::to_string(i + 1));

    loadBackground("g_back_bonus", "");
    loadBackground("g_back_pompeii", "");
    struct Case {
        const char* pattern;
        int count;
        Names list;
    };
    // The draw lists are fetched while this array is built, so both scenes must be loaded above
    // it.
    const Case cases[] = {{"gb13_flash_%1%", 60, G_BACK_BONUS::scene().drawList()},
                          {"gb6_window_%1%", 12, G_BACK_POMPEII::scene().drawList()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        const Names expected = numberedNames(c.pattern, 1, c.count);
        Names found;
        // Both prefixes, "gb13_flash" and "gb6_window", are exactly 10 characters long; a pattern
        // with another prefix length needs a different cut. The filter keeps the list's order, so
        // a gap, a duplicate or a swap makes the comparison fail.
        for (const std::string& n : c.list)
            if (n.compare(0, 10, expected[0].substr(0, 10)) == 0) found.push_back(n);
        EXPECT_EQ(found, expected);
    }
}

TEST_F(ScenesTest, TheScenarioNumberNamesTheTableItReads) {
    loadBackground(
        "g_back_atlant",
        "scenario_1 = { sun = 'sun_one', bush_down = { 'a', 'b' }, bush_up = { 'c', 'd' } }"
        " scenario_2 = { sun = 'sun_two', tree = 'tree_two', bush_down = { 'a', 'b' }, "
        "bush_up = { 'c', 'd' } }",
        2);
    const TableScene& s = G_BACK_ATLANT::scene();
    // The 2 passed to loadBackground becomes the suffix of the table name.
    EXPECT_EQ(s.scenarioTable(), "scenario_2");
    EXPECT_EQ(nameOf(s.node("@sun")), "sun_two");
    EXPECT_EQ(nameOf(s.node("@tree")), "tree_two");
    // A leading @ looks a field up in the scenario table, with the array index counted from 1 as
    // in Lua, so [2] is 'd'. A name without @ is a NODES name itself.
    EXPECT_EQ(nameOf(s.node("@bush_up[2]")), "d");
    EXPECT_EQ(nameOf(s.node("gb3_atlant")), "gb3_atlant");
}

TEST_F(ScenesTest, ASmallerCountOnReloadDrawsFewer) {
    const std::string boats = "boat_node = { 'b1', 'b2', 'b3' }";
    loadBackground("g_back_sea_boats", "scenario_1 = { num_boats = 3, " + boats + " }");
    loadBackground("g_back_sea_boats", "scenario_1 = { num_boats = 1, " + boats + " }");
    const Names list = G_BACK_SEA_BOATS::scene().drawList();
    // With one boat, the list must end in boat 1 directly after the clouds; boats 2 and 3 of the
    // first load would show up between or behind them.
    EXPECT_EQ(list.back(), "boat_node[1]");
    EXPECT_EQ(list[list.size() - 2], "effect_cloud_clouds");
}

TEST_F(ScenesTest, TheMeadowColumnsStandAtTheScenarioPositionWithTheirEffectRestarted) {
    loadBackground("g_back_meadow", "scenario_1 = { columns_pos = { 300, 420 } }");
    const zest::NodePtr columns = G_BACK_MEADOW::scene().node("gb7_columns");
    ASSERT_TRUE(columns);
    // The fixture's NODES entry puts the columns at 5, 6, so 300, 420 can come from the scenario
    // alone.
    EXPECT_FLOAT_EQ(columns->getPosition().x, 300);
    EXPECT_FLOAT_EQ(columns->getPosition().y, 420);
    ASSERT_TRUE(columns->getFx());
    // The effect keeps its own start point, so these lines fail if the node is moved without its
    // effect starting again there.
    EXPECT_FLOAT_EQ(columns->getFx()->startX(), 300);
    EXPECT_FLOAT_EQ(columns->getFx()->startY(), 420);
}

TEST_F(ScenesTest, CountsBeyondTheScenesStorageAreCut) {
    std::string leaves = "{";
    std::string trees = "{";
    // Thirty entries are more than any count asked of these two arrays, so the arrays cannot be
    // what limits the result.
    for (int i = 0; i < 30; ++i) {
        leaves += "'leaf',";
        trees += "'tree',";
    }
    leaves += "}";
    trees += "}";
    // The file's first global, leaf, is the table that the 'leaf' entries of leaf_effect refer to
    // by name.
    loadBackground("g_back_zeus_night",
                   "leaf = " + leafTable() +
                       zeusFile("", "{ num_tree_big = 25, tree_big_node = " + trees +
                                        ", num_tree_small = 21, tree_small_node = " + trees +
                                        ", num_star_blink = 150, "
                                        "num_leaf_effect = 12, leaf_effect = " +
                                        leaves + " }"));
    const ZeusScene& z = G_BACK_ZEUS::scene();
    // Requested against kept: 25 and 21 trees become 20 each, 150 stars become 100, and 12 leaf
    // spawners become 10.
    EXPECT_EQ(z.treesBig(), 20);
    EXPECT_EQ(z.treesSmall(), 20);
    EXPECT_EQ(z.starBlinks(), 100);
    EXPECT_EQ(z.leafSpawners(), 10);
    // Index 9 is the last spawner kept, so the cut still fills the storage to its end.
    EXPECT_TRUE(z.leafSpawner(9).active());

    std::string boats = "{";
    for (int i = 0; i < 11; ++i) boats += "'b',";
    loadBackground("g_back_sea_boats",
                   "scenario_1 = { num_boats = 11, boat_node = " + boats + "} }");
    // Eleven boats with eleven names; the last one is dropped.
    EXPECT_EQ(G_BACK_SEA_BOATS::scene().countedNodes(), 10);
}

TEST_F(ScenesTest, MissingTablesLeaveTheirPartEmpty) {
    // No scenario table, no decor tables: the fixed nodes still come.
    loadBackground("g_back_atlant", "-- nothing");
    const TableScene& s = G_BACK_ATLANT::scene();
    EXPECT_FALSE(s.node("@sun"));
    EXPECT_TRUE(s.node("gb3_back"));
    EXPECT_FALSE(s.clouds(0).active());
    EXPECT_FALSE(s.strip(0).active());
    // A scenario table without an array a count reaches.
    loadBackground("g_back_sea_boats", "scenario_1 = { num_boats = 2 }");
    // The count says 2 but boat_node is missing, so no node is made.
    EXPECT_EQ(G_BACK_SEA_BOATS::scene().countedNodes(), 0);
    loadBackground("g_back_zeus_night", zeusFile("",
                                                 "{ num_tree_big = 2, num_leaf_effect = 1, "
                                                 "leaf_effect = { 'no_such_table' } }"));
    EXPECT_EQ(G_BACK_ZEUS::scene().treesBig(), 0);
    // The leaf entry names a table that does not exist; its spawner stays inactive and the load
    // goes on.
    EXPECT_FALSE(G_BACK_ZEUS::scene().leafSpawner(0).active());
    // A decor table whose inner tables are missing is left empty.
    loadBackground("g_back_cave",
                   "effect_wave_cloudbig = { node = 't_strip', dir = 1 } "
                   "effect_cloud_cloud_up = { num_clouds = 1, clouds = 5 }");
    // Node and direction are enough to make a strip active, even without a start position or
    // velocity.
    EXPECT_TRUE(G_BACK_CAVE::scene().strip(0).active());
    // clouds is a number where a table is expected, so the requested single cloud is not made.
    EXPECT_EQ(G_BACK_CAVE::scene().clouds(0).cloudCount(), 0);
}

TEST_F(ScenesTest, TheCaveMakesItsChadNodeButNeverDrawsIt) {
    loadBackground("g_back_cave", "");
    EXPECT_TRUE(G_BACK_CAVE::scene().node("gb8_chad"));
    const Names list = G_BACK_CAVE::scene().drawList();
    EXPECT_EQ(std::count(list.begin(), list.end(), "gb8_chad"), 0);
    EXPECT_EQ(list.front(), "gb8_back");
    EXPECT_EQ(list.back(), "gb8_light_global");
}

TEST_F(ScenesTest, EveryKeyOfTheTableLoadsAScene) {
    // Adding or removing a scene means changing this number too.
    EXPECT_EQ(sceneTable().size(), 13u);
    for (const SceneEntry& e : sceneTable()) {
        SCOPED_TRACE(e.key);
        // ASSERT rather than EXPECT, so that a scene that failed to load is not rendered.
        ASSERT_TRUE(e.load(1));
        e.render();
    }
}

}  // namespace
}  // namespace backgrounds
