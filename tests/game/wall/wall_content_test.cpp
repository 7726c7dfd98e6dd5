// The shipped content of the hero wall: every node, button and list the
// wall, its frame, the medallion opening and the hero tube build is there
// with its picture drawn, the wall's table has every key in the shape it is
// read in, each effect the wall waits on comes to an end, the slots' hit
// area and the three popups load, and each hero's whole medallion lies in
// the texture group the wall frees for that hero.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <lua.hpp>
#include <string>
#include <vector>

#include "game/level_windows/shipped_content_fixture.h"
#include "shell/heroes.h"
#include "shell/hover_popups.h"
#include "shell/intersect_areas.h"
#include "shell/typed_lookups.h"
#include "z_fx.h"
#include "z_gui_factory.h"
#include "z_gui_list.h"
#include "z_node_factory.h"

namespace {

using zest::Lua::StackValue;

constexpr int kSlots = 8;
constexpr int kScreenW = 1024, kScreenH = 768;

std::string slotHero(int slot) { return shell::heroNameFromIndex(slot + 1); }

std::string replaced(std::string pattern, const std::string& value) {
    const std::size_t at = pattern.find("%1%");
    if (at != std::string::npos) pattern.replace(at, 3, value);
    return pattern;
}

class WallContent : public level_windows::testing_windows::ShippedContentTest {
protected:
    static StackValue engine(const char* table) {
        return zest::Lua::State::instance().global(table);
    }
    static StackValue wall() { return engine("a21_wall"); }
    static StackValue descriptor(const char* table, const std::string& name) {
        return zest::Lua::descriptorEntry(table, name);
    }

    static int pictureGroup(const std::string& node) {
        const std::string image = descriptor("NODES", node)["image"].toString();
        return descriptor("TEXTURES", descriptor("IMAGES", image)["tex"].toString())["id"].toInt();
    }

    // The node is described with the type, and every picture of it and of
    // its children was drawn by the content tool.
    static void expectNode(const std::string& name, int type) {
        SCOPED_TRACE(name);
        StackValue d = descriptor("NODES", name);
        ASSERT_TRUE(d.isTable());
        EXPECT_EQ(d["type"].toInt(), type);
        std::vector<std::string> names = {name};
        for (std::size_t i = 0; i < names.size(); ++i) {
            StackValue children = descriptor("NODES", names[i])["children"];
            if (children.isTable())
                for (int c = 1; c <= children.length(); ++c)
                    names.push_back(children[c].toString());
            const std::string file = pictureFile(names[i]);
            if (!file.empty()) {
                EXPECT_TRUE(std::filesystem::exists(file)) << names[i] << ": " << file;
            }
        }
        EXPECT_TRUE(zest::createNode(name));
    }
};

TEST_F(WallContent, EveryNodeAndControlTheWallBuildsIsThereWithItsPictures) {
    const int kGroup = 0, kImage = 1, kAnim = 2, kText = 4;
    const std::vector<std::pair<std::string, int>> fixed = {
        {"empty", kGroup},
        {"w_game_effect_light", kGroup},
        {"w_back_left", kImage},
        {"w_back_right", kImage},
        {"w_back_up_1", kImage},
        {"w_back_up_2", kImage},
        {"w_back_down_1", kImage},
        {"w_back_down_2", kImage},
        {"w_back_cloud_up_1", kImage},
        {"w_back_cloud_down_1", kImage},
        {"w_back_cloud_down_2", kImage},
        {"nt_w_back_hero_name", kText},
        {"w_game_closed_back", kImage},
        {"g_med_back", kImage},
        {"g_med_ring", kImage},
        {"w_open_hero_effect_1", kImage},
        {"w_open_hero_effect_2", kImage},
        {"w_tube_back", kImage},
        {"w_tube_hero_slot_cover", kImage},
        {"w_tube_hero_slot_select", kImage},
        {"w_puzzle_anim", kAnim},
        {"w_game_puzzle_back", kImage},
        {"w_tube_puzzle_picture", kImage},
    };
    for (const auto& [name, type] : fixed) expectNode(name, type);
    for (int s = 0; s < kSlots; ++s) {
        const std::string hero = slotHero(s);
        expectNode(replaced("w_tube_hero_slot_hero_%1%_open", std::to_string(s)), kImage);
        expectNode(replaced("w_tube_hero_slot_hero_%1%_close", std::to_string(s)), kImage);
        expectNode(replaced("g_med_%1%_full", hero), kImage);
        expectNode(replaced("w_pic_open_%1%", hero), kImage);
    }
    EXPECT_EQ(slotHero(7), "player");

    for (const char* name : {"w_tube_hero_back", "w_tube_hero_set"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(shell::getButton(name));
    }
    // The list offers the three placements in the order the wall numbers them.
    auto list = std::dynamic_pointer_cast<zest::Gui::List>(
        zest::createTypedGuiElement(zest::kGuiList, "w_tube_hero_mode"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getItems(), (std::vector<std::string>{"Stretched", "Centred", "Tiled"}));
    EXPECT_TRUE(list->leftButton() && list->rightButton() && list->textNode());
    EXPECT_EQ(errors(), "");
}

// The longest texts the wall shows stay on their plates: every hero's name
// and the locked name on the frame's plaque (440 wide), each popup in its
// 200x60 bubble, each placement between the list's arrows.
TEST_F(WallContent, EveryTextFitsItsPlate) {
    struct Case {
        std::string node, text;
        float width, height;
    };
    std::vector<Case> cases;
    StackValue names = engine("texts")["hero_names"]["num_b"];
    for (int i = 1; i <= names.length(); ++i)
        cases.push_back({"nt_w_back_hero_name", names[i].toString(), 410, 56});
    cases.push_back({"nt_w_back_hero_name",
                     engine("texts")["a21_wall"]["tube_hero_slot_close_name"].toString(), 410, 56});
    for (const char* popup : {"w_popup_set_1", "w_popup_set_2", "w_popup_set_3"})
        cases.push_back({popup, descriptor("NODES", popup)["text"].toString(), 188, 56});
    for (const char* mode : {"Stretched", "Centred", "Tiled"})
        cases.push_back({"nt_w_tube_hero_mode", mode, 140, 34});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node + ": " + c.text);
        ASSERT_FALSE(c.text.empty());
        zest::TextNodePtr node = shell::getTextNode(c.node);
        ASSERT_TRUE(node->getFont());
        node->setText(c.text);
        const float scale =
            static_cast<float>(descriptor("NODES", c.node)["node_data"]["hscale"].toNumber());
        EXPECT_GT(node->getWidth(), 0.f);
        EXPECT_LE(node->getWidth() * scale, c.width);
        EXPECT_LE(node->getHeight() * scale, c.height);
    }
}

TEST_F(WallContent, TheWallTableHasEveryKeyInTheShapeItIsReadIn) {
    ASSERT_TRUE(wall().isTable());
    for (const char* key : {"puzzle_init_draw_pos", "ispy_init_draw_pos", "open_hero_med_start_pos",
                            "tube_show_pos", "tube_hide_pos"}) {
        SCOPED_TRACE(key);
        StackValue pos = wall()[key];
        ASSERT_TRUE(pos.isTable());
        EXPECT_EQ(pos.length(), 2);
        EXPECT_EQ(pos[1].type(), LUA_TNUMBER);
        EXPECT_EQ(pos[2].type(), LUA_TNUMBER);
    }
    // A tube in view stands at its place; a hidden one is out of sight.
    EXPECT_EQ(wall()["tube_show_pos"][1].toInt(), 0);
    EXPECT_EQ(wall()["tube_show_pos"][2].toInt(), 0);
    EXPECT_GE(wall()["tube_hide_pos"][1].toInt(), kScreenW - 778);

    StackValue colour = wall()["color_set_no_active"];
    ASSERT_EQ(colour.length(), 4);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_GE(colour[i].toInt(), 0);
        EXPECT_LE(colour[i].toInt(), 255);
    }
    EXPECT_LT(colour[2].toInt(), 255);  // visibly dimmer than white

    // Every slot's place is on the tube and on screen, and no two slots'
    // hit areas overlap, so a click picks one slot.
    StackValue places = wall()["slot_pos"];
    ASSERT_EQ(places.length(), kSlots);
    for (int s = 0; s < kSlots; ++s) {
        SCOPED_TRACE(s);
        const int x = places[s + 1][1].toInt(), y = places[s + 1][2].toInt();
        EXPECT_GE(x - 50, 778);
        EXPECT_LE(x + 50, kScreenW);
        EXPECT_GE(y - 62, 0);
        EXPECT_LE(y + 62, kScreenH);
        for (int o = 0; o < s; ++o) {
            const int ox = places[o + 1][1].toInt(), oy = places[o + 1][2].toInt();
            EXPECT_TRUE(std::abs(ox - x) > 100 || std::abs(oy - y) > 124) << "slot " << o;
        }
    }

    // The first hero's slot opens the hidden-object game, every other one
    // the puzzle (the poseidon tip explains his puzzle).
    StackValue games = wall()["heroes_minigames"];
    ASSERT_EQ(games.length(), kSlots);
    EXPECT_EQ(games[1].toInt(), 2);
    for (int s = 1; s < kSlots; ++s) EXPECT_EQ(games[s + 1].toInt(), 1) << s;

    // Hero names in hero order, and the name of a locked slot.
    StackValue names = engine("texts")["hero_names"]["num_b"];
    ASSERT_EQ(names.length(), shell::kHeroCount + 1);
    for (int i = 1; i <= names.length(); ++i) EXPECT_FALSE(names[i].toString().empty()) << i;
    EXPECT_FALSE(engine("texts")["a21_wall"]["tube_hero_slot_close_name"].toString().empty());
}

TEST_F(WallContent, EachHerosWholeMedallionIsInTheGroupTheWallFreesForIt) {
    std::vector<int> groups;
    for (int s = 0; s < kSlots; ++s) {
        const std::string hero = slotHero(s);
        SCOPED_TRACE(hero);
        StackValue look = engine("g_interface")["med_" + hero];
        ASSERT_TRUE(look.isTable());
        const int group = look["textures_id"].toInt();
        // Apart from the wall's own group and the ones it frees at every close.
        for (int other : {21, 101, 800, 810, 820, 830, 840}) EXPECT_NE(group, other);
        EXPECT_EQ(std::count(groups.begin(), groups.end(), group), 0);
        groups.push_back(group);
        EXPECT_EQ(pictureGroup("g_med_" + hero + "_full"), group);
    }
    // The demo's medallion level plays the first hero's medallion, and its
    // parts lie in that hero's group.
    StackValue med = engine("levels_med")["level_0_med_01"];
    EXPECT_EQ(med["name"].toString(), "prometheus");
    const int parts = engine("g_interface")["med_prometheus"]["num_parts"].toInt();
    ASSERT_GE(parts, 1);
    for (int p = 0; p < parts; ++p)
        EXPECT_EQ(pictureGroup("g_med_prometheus_" + std::to_string(p) + "_place"), groups[0]) << p;
    EXPECT_FALSE(engine("texts")["g_med"]["title_prometheus"].toString().empty());
}

// Each effect the wall waits on (or leaves on a node) ends in a few seconds,
// so no stage of the medallion opening, slide or highlight waits for good.
TEST_F(WallContent, EveryEffectTheWallWaitsOnComesToAnEnd) {
    struct Case {
        const char* fx;
        float x, y, endX, endY;  // an end of kDescriptorPos: the effect's own
        bool ownSize;            // leaves the node at its own size
    };
    const float own = zest::Fx::kDescriptorPos;
    StackValue from = wall()["open_hero_med_start_pos"];
    const float hidden = static_cast<float>(wall()["tube_hide_pos"][1].toNumber());
    const Case cases[] = {
        {"w_med_open_1", float(from[1].toNumber()), float(from[2].toNumber()), own, own, true},
        {"w_med_open_2", 389, 396, own, own, true},
        {"w_open_hero_closed_dis", 26, 86, own, own, true},
        {"w_open_hero_effect_1", 389, 396, own, own, false},
        {"w_open_hero_effect_2", 389, 396, own, own, false},
        {"w_game_effect_light_1", 26, 86, own, own, true},
        {"w_hero_slot_cover_app", 0, 0, own, own, true},
        {"w_hero_slot_cover_dis", 0, 0, own, own, true},
        {"w_tube_show", hidden, 0, 0, 0, true},
        {"w_tube_hide", 0, 0, hidden, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fx);
        ASSERT_TRUE(descriptor("FX", c.fx).isTable());
        zest::Fx fx(c.fx, c.x, c.y, c.endX, c.endY);
        fx.startWithEnd(c.x, c.y, c.endX, c.endY);
        int steps = 0;
        while (!fx.isFinished() && steps < 200) {
            fx.update(0.05f);
            ++steps;
        }
        EXPECT_TRUE(fx.isFinished());
        // The medallion ends its flight and its turn at its own size, as the
        // dissolve that follows does not scale it.
        if (c.ownSize) {
            EXPECT_NEAR(fx.getHScale(), 1.f, 0.01f);
        }
    }
    for (const char* fx : {"noalpha", "nofx"}) EXPECT_TRUE(descriptor("FX", fx).isTable()) << fx;
    for (const char* sound : {"music_hero", "w_med_open", "w_tube_show", "w_tube_hide"})
        EXPECT_TRUE(descriptor("SOUNDS", sound).isTable()) << sound;
    EXPECT_EQ(descriptor("SOUNDS", "music_hero")[2].toInt(), 1);  // played as music
}

TEST_F(WallContent, TheSlotAreaFollowsEachSlotAndThePopupsLoad) {
    shell::loadIntersectAreas();
    StackValue places = wall()["slot_pos"];
    for (int s = 0; s < kSlots; ++s) {
        SCOPED_TRACE(s);
        const int x = places[s + 1][1].toInt(), y = places[s + 1][2].toInt();
        EXPECT_TRUE(shell::pointInArea("a21_wall", "hero_slot", x, y, x, y));
        EXPECT_TRUE(shell::pointInArea("a21_wall", "hero_slot", x + 45, y - 58, x, y));
        EXPECT_FALSE(shell::pointInArea("a21_wall", "hero_slot", x + 60, y, x, y));
        EXPECT_FALSE(shell::pointInArea("a21_wall", "hero_slot", x, y + 70, x, y));
    }
    shell::loadCoverNodes();
    for (const char* key : {"set_1", "set_2", "set_3"}) {
        SCOPED_TRACE(key);
        shell::CoverNode popup;
        EXPECT_TRUE(popup.load("a21_wall", key));
        EXPECT_EQ(popup.intersectGroup(), "a21_wall");
        // It answers over the centre picture.
        const int cx = wall()["ispy_init_draw_pos"][1].toInt() + 363;
        const int cy = wall()["ispy_init_draw_pos"][2].toInt() + 310;
        EXPECT_TRUE(shell::pointInArea("a21_wall", popup.intersect(), cx, cy,
                                       shell::kNoAreaPosition, shell::kNoAreaPosition));
    }
    EXPECT_EQ(errors(), "");
}

}  // namespace
