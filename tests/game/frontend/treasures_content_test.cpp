// The shipped content of the treasures hall and the trophy card: the hall's
// table names each of the 27 trophies once with its award point, every node,
// button and text the hall and the card build is there with its picture
// drawn, each trophy's icon lies in the group the card frees, every place
// and the wall have their hit areas, the popup set lists all 27 trophies,
// and the award's, the popups' and the fireworks' effects come to an end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "frontend/a25_treasures.h"
#include "frontend/a37_trophy.h"
#include "game/level_windows/shipped_content_fixture.h"
#include "shell/hover_popups.h"
#include "shell/intersect_areas.h"
#include "shell/typed_lookups.h"
#include "z_node_factory.h"

namespace frontend {
namespace {

using zest::Lua::StackValue;

// Checks the shipped Lua tables against what the hall and the card ask of them, so that a renamed
// node or a lost entry fails here and not on the screen. The tests take the trophies from the
// hall's own table, build names by adding a trophy's name or number to a prefix, and follow those
// names through the NODES, IMAGES, TEXTURES, FX and SOUNDS tables. The trophies' order in
// trophy_param matters as well, since icon groups and description texts are numbered by it.
class TreasuresContent : public level_windows::testing_windows::ShippedContentTest {
protected:
    static StackValue hallTable() { return zest::Lua::State::instance().global("a25_treasures"); }
    static StackValue descriptor(const char* table, const std::string& name) {
        return zest::Lua::descriptorEntry(table, name);
    }
    // Looks for the descriptor, then the picture's file, then builds the node. The ASSERT leaves
    // just this helper, so the calling test goes on and reports the other broken names too.
    static void expectNode(const std::string& name) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(descriptor("NODES", name).isTable());
        const std::string file = pictureFile(name);
        // An empty path means there is no file to look for; the node must still be created.
        if (!file.empty()) {
            EXPECT_TRUE(std::filesystem::exists(file)) << file;
        }
        EXPECT_TRUE(zest::createNode(name));
    }
    // The names in table order, unsorted. Lua counts from 1 and the vector from 0, so names[0]
    // comes from trophy_param[1].
    static std::vector<std::string> configNames() {
        std::vector<std::string> names;
        StackValue params = hallTable()["trophy_param"];
        for (int i = 1; i <= params.length(); ++i) names.push_back(params[i]["name"].toString());
        return names;
    }
};

TEST_F(TreasuresContent, TheHallTableNamesEachTrophyOnceWithItsAwardPoint) {
    std::vector<std::string> names = configNames();
    ASSERT_EQ(names.size(), static_cast<size_t>(shell::kTrophyCount));
    std::vector<std::string> known(A25_TREASURES::kTrophyNames.begin(),
                                   A25_TREASURES::kTrophyNames.end());
    // Both lists are sorted because this comparison is about the set of names, not their order.
    // With the sizes equal, a name given twice would push another one out and show as a
    // difference.
    std::sort(names.begin(), names.end());
    std::sort(known.begin(), known.end());
    EXPECT_EQ(names, known);
    StackValue params = hallTable()["trophy_param"];
    for (int i = 1; i <= shell::kTrophyCount; ++i) {
        SCOPED_TRACE(i);
        // The award point must lie strictly inside the 1024 by 768 screen: x 1023 passes, while 0
        // and 1024 fail.
        StackValue at = params[i]["add_pos"];
        ASSERT_TRUE(at.isTable());
        EXPECT_GT(at[1].toNumber(), 0);
        EXPECT_LT(at[1].toNumber(), 1024);
        EXPECT_GT(at[2].toNumber(), 0);
        EXPECT_LT(at[2].toNumber(), 768);
    }
    ASSERT_EQ(hallTable()["fw_time"].length(), 2);
    // The two times are a lower and an upper bound, and equal values fail as well.
    EXPECT_LT(hallTable()["fw_time"][1].toInt(), hallTable()["fw_time"][2].toInt());
    for (const char* rect : {"fw_start_rect_left", "fw_start_rect_right", "fw_end_rect"})
        EXPECT_EQ(hallTable()[rect].length(), 4) << rect;
    const int bursts = hallTable()["fw_num_expl_nodes"].toInt();
    // Without this check a count of 0 would skip the loop below and leave the burst nodes
    // unchecked.
    EXPECT_GE(bursts, 1);
    for (int k = 1; k <= bursts; ++k) expectNode("a25_fw_" + std::to_string(k));
    for (const char* key :
         {"effect_surf_ray_left_1", "effect_surf_ray_left_2", "effect_surf_ray_mid_1",
          "effect_surf_ray_mid_2", "effect_surf_ray_right_1", "effect_surf_ray_right_2"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(hallTable()[key].isTable());
        // The table holds the node's name without its number; the first of the numbered nodes is
        // the one looked up here.
        expectNode(hallTable()[key]["node"].toString() + "_1");
    }
}

TEST_F(TreasuresContent, EveryNodeButtonAndTextOfTheHallAndTheCardIsThere) {
    for (const char* name : {"a25_back",
                             "a25_zeus_cover",
                             "a25_road",
                             "a25_pool_l_back",
                             "a25_pool_r_back",
                             "a25_water_l_back",
                             "a25_water_r_back",
                             "a25_pillar_l",
                             "a25_pillar_r",
                             "a25_leo_l_back",
                             "a25_leo_r_back",
                             "a25_leo_l_water",
                             "a25_leo_r_water",
                             "a25_leo_l_blink",
                             "a25_leo_r_blink",
                             "a25_leo_l_wave",
                             "a25_leo_r_wave",
                             "a25_leo_l_muzzle",
                             "a25_leo_r_muzzle",
                             "a25_kaemka_l",
                             "a25_kaemka_r",
                             "a25_torch_l",
                             "a25_torch_r",
                             "a25_dust_1",
                             "a25_scroll_light",
                             "a25_zeus_scepter_light",
                             "a25_global_light",
                             "a25_global_light_2",
                             "a25_button_shadow_1",
                             "a25_button_shadow_2",
                             "a25_torch_l_light2",
                             "a25_torch_r_light2",
                             "a25_lightbolt",
                             "a25_add",
                             "a25_A_trace01",
                             "a25_wall_cover_cursor",
                             "a37_win",
                             "windows_shadow",
                             "nt_a25_covernode_trophy_name",
                             "nt_a25_covernode_trophy_desc_1",
                             "nt_a25_covernode_trophy_desc_2",
                             "nt_a25_title_trophy_window",
                             "nt_a25_info_trophy_name",
                             "nt_a25_info_trophy_desc"})
        expectNode(name);
    // Groups 1 and 2 have ten blinks each and groups 3 to 6 have five, 40 nodes in all, from
    // a25_coin_blink_1_1 to a25_coin_blink_6_5.
    for (int g = 1; g <= 6; ++g)
        for (int k = 1; k <= (g <= 2 ? 10 : 5); ++k)
            expectNode("a25_coin_blink_" + std::to_string(g) + "_" + std::to_string(k));
    for (int k = 1; k <= 6; ++k) expectNode("a25_ray_big_" + std::to_string(k) + "_d");
    for (int k = 1; k <= 2; ++k) expectNode("a25_ray_med_" + std::to_string(k) + "_d");
    for (const char* button : {"a25_ok", "a25_stat", "a37_ok"})
        EXPECT_TRUE(shell::getButton(button)) << button;

    StackValue texts = zest::Lua::State::instance().global("texts")["a25_treasures"];
    for (const char* key : {"covernode_name_close", "new_trophy", "your_trophy"})
        EXPECT_FALSE(texts[key].toString().empty()) << key;
    // Table order is needed here: i below is both the trophy's number and its offset among the
    // icon groups, so sorted names would be compared with the wrong groups.
    const std::vector<std::string> names = configNames();
    for (int i = 0; i < shell::kTrophyCount; ++i) {
        const std::string& name = names[i];
        SCOPED_TRACE(name);
        for (const char* prefix : {"a25_trophy_full_", "a25_trophy_place_", "a25_trophy_",
                                   "a25_trophy_flash_", "a25_trophy_icon_"})
            expectNode(prefix + name);
        // The card frees groups 600 to 626: the icon of trophy i is in 600 + i.
        const std::string icon = descriptor("NODES", "a25_trophy_icon_" + name)["image"].toString();
        // The group is found in three steps: the node names its image, the image its texture, and
        // the texture's id is the group. For i = 2 the third trophy's icon must end at 602; moving
        // a texture to another id breaks this even when the picture still draws.
        EXPECT_EQ(
            descriptor("TEXTURES", descriptor("IMAGES", icon)["tex"].toString())["id"].toInt(),
            A37_TROPHY::kIconGroupBase + i);
        EXPECT_FALSE(texts["trophy_name_" + name].toString().empty());
        // Names are keyed by the trophy's name but descriptions by a number from 1, so trophy 0
        // reads trophy_desc_1 and trophy 26 reads trophy_desc_27.
        EXPECT_FALSE(texts["trophy_desc_" + std::to_string(i + 1)].toString().empty());
    }
    for (const char* sound :
         {"music_hall", "treasures_ambient_water_loop", "treasures_trophy_app", "treasures_win_new",
          "treasures_win_app", "city_celeb_fw_trail_1", "city_celeb_fw_trail_3",
          "city_celeb_fw_fire_1", "city_celeb_fw_fire_3"})
        EXPECT_TRUE(descriptor("SOUNDS", sound).isTable()) << sound;
    EXPECT_EQ(descriptor("SOUNDS", "music_hall")[2].toInt(), 1);  // played as music
    // Asked last, after the nodes, buttons and tables above have been used.
    EXPECT_EQ(errors(), "");
}

// The award's nodes, the bursts and the card end by themselves, so the
// pools free them and the award and the card move on.
TEST_F(TreasuresContent, TheEffectsTheHallWaitsOnComeToAnEnd) {
    for (const char* fx : {"a25_celeb_move", "a25_trophy_app", "win_app_scale", "win_dis_scale"}) {
        SCOPED_TRACE(fx);
        ASSERT_TRUE(descriptor("FX", fx).isTable());
        EXPECT_GT(descriptor("FX", fx)["lifetime"].toInt(), 0);
    }
    // The ship's two nodes and burst 1 are samples of their series; the other trophies' nodes are
    // not looked up here.
    for (const std::string& node :
         {std::string("a25_lightbolt"), std::string("a25_add"), std::string("a25_fw_1"),
          std::string("a25_trophy_ship"), std::string("a25_trophy_flash_ship")}) {
        SCOPED_TRACE(node);
        const std::string fx = descriptor("NODES", node)["fx"].toString();
        // Stops before an effect is looked up under an empty name.
        ASSERT_FALSE(fx.empty());
        EXPECT_GT(descriptor("FX", fx)["lifetime"].toInt(), 0);
        // A finite effect is not enough: this flag is what ties the node's end to the effect's.
        EXPECT_TRUE(descriptor("NODES", node)["die_with_fx_stop"].toBool());
    }
}

TEST_F(TreasuresContent, EveryPlaceAndTheWallAnswerTheMouseAndThePopupsLoad) {
    // The areas have to be loaded before pointInArea can be asked about them.
    shell::loadIntersectAreas();
    StackValue params = hallTable()["trophy_param"];
    std::set<std::string> hit;
    for (int i = 1; i <= shell::kTrophyCount; ++i) {
        const std::string name = params[i]["name"].toString();
        SCOPED_TRACE(name);
        // The trophy's own place answers where its node stands.
        const StackValue nd = descriptor("NODES", "a25_trophy_full_" + name)["node_data"];
        const int x = nd["x"].toInt(), y = nd["y"].toInt();
        EXPECT_TRUE(shell::pointInArea("a25_treasures", "trophy_" + name, x, y,
                                       shell::kNoAreaPosition, shell::kNoAreaPosition));
        // A trophy's place and the wall must not both answer at the same point, so the wall's area
        // has to leave out the spot where each trophy stands.
        EXPECT_FALSE(shell::pointInArea("a25_treasures", "wall", x, y, shell::kNoAreaPosition,
                                        shell::kNoAreaPosition));
        // Names go in whether or not the two checks above passed, so the size compared below shows
        // that the 27 names differ; the hits are judged by the checks themselves.
        hit.insert(name);
    }
    EXPECT_EQ(hit.size(), static_cast<size_t>(shell::kTrophyCount));
    // The wall is tried at the point where the a25_zeus_cover node stands.
    const StackValue arch = descriptor("NODES", "a25_zeus_cover")["node_data"];
    EXPECT_TRUE(shell::pointInArea("a25_treasures", "wall", arch["x"].toInt(), arch["y"].toInt(),
                                   shell::kNoAreaPosition, shell::kNoAreaPosition));

    // The cover nodes are loaded first, then the hall's set is taken from them by name.
    shell::loadCoverNodes();
    shell::CoverNodeManager popups;
    popups.load("a25_treasures_trophies");
    // These names come from the code's own list and not from the Lua table, so a popup renamed
    // along with the table alone still fails. A negative index means not found.
    for (const char* name : A25_TREASURES::kTrophyNames)
        EXPECT_GE(popups.indexOf("a25_treasures", std::string("trophy_") + name), 0) << name;
    EXPECT_EQ(errors(), "");
}

}  // namespace
}  // namespace frontend
