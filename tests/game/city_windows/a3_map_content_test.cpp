// The shipped city map content: every node, text and button the map window
// makes is there and loads with its picture; a3_map holds every key in the
// shape the window reads; the panels' plates are drawn at the sizes their
// hit areas cover; the hover popups load; and every panel effect ends where
// the panel belongs, in a moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <lua.hpp>
#include <string>
#include <vector>

#include "../level_windows/shipped_content_fixture.h"
#include "city/building_catalogue.h"
#include "platform/system.h"
#include "shell/hover_popups.h"
#include "shell/intersect_areas.h"
#include "shell/typed_lookups.h"
#include "z_fx.h"
#include "z_node_factory.h"

namespace city_windows {
namespace {

using zest::Lua::StackValue;

// Node names, text keys and configuration keys are built from these three words, so a changed
// spelling here changes what the tests look up.
const char* const kMapResources[] = {"food", "defence", "culture"};

// Gives the tests short ways to read the shipped Lua tables. Lua lists count from 1, so a point's
// x is element 1 and its y element 2.
class CityMapContent : public level_windows::testing_windows::ShippedContentTest {
protected:
    static StackValue global(const char* name) { return zest::Lua::State::instance().global(name); }
    static StackValue config() { return global("a3_map"); }
    // Both elements must be real Lua numbers; a number written as a string does not pass. Further
    // elements are not looked at.
    static bool isPoint(const StackValue& v) {
        return v.isTable() && v[1].type() == LUA_TNUMBER && v[2].type() == LUA_TNUMBER;
    }
    // Does no checking of its own, so a key should have passed isPoint before its numbers are
    // relied on.
    static zest::PointF point(const StackValue& v) {
        return {float(v[1].toNumber()), float(v[2].toNumber())};
    }
};

// The width and height a PNG file's header gives; 0 x 0 when unreadable.
std::pair<int, int> plateFileSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A PNG starts with an 8-byte signature, then 8 bytes of length and type for the header chunk,
    // then width at byte 16 and height at byte 20. These 24 bytes are enough, and the picture need
    // not be decoded.
    unsigned char h[24] = {};
    // A missing or shorter file ends here with 0 x 0, which the caller catches by asserting a
    // width above 0.
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return {0, 0};
    // PNG numbers are stored with the highest byte first: 00 00 01 40 gives 256 + 64 = 320. The
    // buffer is unsigned so that a byte above 127 does not turn negative when shifted.
    auto be = [&](int at) {
        return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3];
    };
    return {be(16), be(20)};
}

// Follows the chain from image to file: the IMAGES entry names a texture in its tex field, and the
// TEXTURES entry of that name holds the file.
std::string mapTextureFile(const std::string& image) {
    StackValue entry = zest::Lua::descriptorEntry("IMAGES", image);
    std::string file =
        zest::Lua::descriptorEntry("TEXTURES", entry["tex"].toString())["file"].toString();
    // Content paths may be written with backslashes; forward slashes open on all platforms.
    for (char& c : file)
        if (c == '\\') c = '/';
    return file;
}

TEST_F(CityMapContent, EveryNodeTextAndButtonOfTheMapLoadsWithItsPicture) {
    // The names fall into three lists by how much is checked: plain nodes must exist and be
    // created, images must also have a file and a texture, and texts must be of the text type.
    std::vector<std::string> plain = {"a3_view_main", "a3_menu_main", "a3_gold_main", "a3_up_main",
                                      "a3_info_main", "a3_shop_main", "a3_buy_main",  "a3_bbwin",
                                      "empty",        "noimage"};
    std::vector<std::string> images = {"a3_gold_scroll_gold_warn",
                                       "a3_up_velmora",
                                       "a3_up_iconman",
                                       "a3_up_progress2",
                                       "a3_up_castle",
                                       "a3_shop_cloud2",
                                       "a3_shop_cloud3",
                                       "a3_shop_but_yes_main",
                                       "a3_shop_but_no_main",
                                       "a3_shop_but_icon_food",
                                       "a3_shop_but_icon_defence",
                                       "a3_shop_but_icon_culture",
                                       "a3_shop_but_icon_multi",
                                       "a3_build_button_cover_light",
                                       "a3_build_button_cover_light2",
                                       "a3_play_button_cover_light",
                                       "a3_play_button_cover_light2",
                                       "a3_bbwin_win_gold",
                                       "a3_bbwin_win_phoenix",
                                       "a3_bbwin_need_gold_warn",
                                       "a3_bbwin_need_gold_warn2",
                                       "a3_bbwin_need_phoenix_warn",
                                       "a3_bbwin_need_phoenix_warn2",
                                       "a3_bbwin_need_phoenix_icon"};
    std::vector<std::string> texts = {"nt_a3_gold_gold",
                                      "nt_a3_gold_gold_warn",
                                      "nt_a3_up_man",
                                      "nt_a3_info_ctext_man",
                                      "nt_a3_info_ctext_man_null",
                                      "nt_a3_covernode_up_castle_neednum",
                                      "nt_a3_shop_but_name",
                                      "nt_a3_shop_but_gold",
                                      "nt_a3_bbwin_title",
                                      "nt_a3_bbwin_desc",
                                      "nt_a3_bbwin_need_gold",
                                      "nt_a3_bbwin_needw_gold",
                                      "nt_a3_bbwin_need_phoenix",
                                      "nt_a3_bbwin_needw_phoenix",
                                      "nt_a3_covernode_up_man_num",
                                      "nt_a3_covernode_up_status_name",
                                      "nt_a3_covernode_up_newstatus_num"};
    // Each resource adds 7 images, 2 plain nodes and 9 texts, for example a3_resource_food_warn,
    // a3_info_ctext_food_add and nt_a3_info_food.
    for (const char* r : kMapResources) {
        const std::string res = r;
        images.push_back("a3_resource_" + res + "_warn");
        images.push_back("res_icon_" + res + "_big");
        for (int i = 1; i <= 5; ++i)
            images.push_back("a3_res_" + res + "_stars_" + std::to_string(i));
        for (const char* way : {"add", "dec"}) plain.push_back("a3_info_ctext_" + res + "_" + way);
        for (const std::string& text :
             {"nt_a3_info_" + res, "nt_a3_info_" + res + "_warn",
              "nt_a3_info_ctext_" + res + "_plus", "nt_a3_info_ctext_" + res + "_minus"})
            texts.push_back(text);
        // Status texts are numbered 0 to 4, while the star pictures above run from 1 to 5.
        for (int level = 0; level <= 4; ++level)
            texts.push_back("nt_a3_covernode_info_" + res + "_status_" + std::to_string(level));
    }
    for (int s = 1; s <= 9; ++s) images.push_back("a3_up_status_" + std::to_string(s) + "_open");
    for (int id = 0; id < city::kBuildingCount; ++id)
        images.push_back("a32_icon_" + city::buildingNameFromIndex(id));

    for (const std::string& name : plain) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(hasNode(name));
        EXPECT_TRUE(zest::createNode(name));
    }
    for (const std::string& name : images) {
        SCOPED_TRACE(name);
        // The image field is read from this entry next, so a missing node stops the test here and
        // the names after it are not reached.
        ASSERT_TRUE(hasNode(name));
        const std::string image = zest::Lua::descriptorEntry("NODES", name)["image"].toString();
        EXPECT_TRUE(zest::platform::fileExists(mapTextureFile(image))) << image;
        // The file being there is not enough: a texture number of 0 means that no picture was
        // loaded for the node.
        EXPECT_NE(shell::getImageNode(name)->image().texture(), 0u);
    }
    for (const std::string& name : texts) {
        SCOPED_TRACE(name);
        // The type is read from the descriptor before the node is fetched as a text, so a name
        // that exists with another type is reported as such.
        EXPECT_EQ(zest::Lua::descriptorEntry("NODES", name)["type"].toInt(), zest::kNodeTypeText);
        EXPECT_TRUE(shell::getTextNode(name));
    }
    for (const char* name :
         {"a3_view", "a3_menu", "a3_help", "a3_play", "a3_build", "a3_back", "a3_buy_buy"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(shell::getButton(name));
    }
    // The buttons a player reads carry their caption.
    for (const auto& b : {std::pair<const char*, const char*>{"a3_view", "View"},
                          {"a3_menu", "Menu"},
                          {"a3_help", "Help"},
                          {"a3_play", "Play"},
                          {"a3_build", "Build"},
                          {"a3_back", "Back"}})
        EXPECT_EQ(zest::Lua::descriptorEntry("GUI", b.first)["text"].toString(), b.second);
    // Read last, so that it covers the loading of all the nodes and buttons above.
    EXPECT_EQ(errors(), "");
}

TEST_F(CityMapContent, TheConfigurationHoldsEveryKeyTheWindowReadsInItsShape) {
    StackValue m = config();
    // Every later check indexes this table, so nothing after it makes sense when it is missing.
    ASSERT_TRUE(m.isTable());
    // A value from 1500 to 2500 passes, which leaves room to tune the time without touching the
    // test.
    EXPECT_NEAR(m["add_build_time"].toInt(), 2000, 500);
    EXPECT_GT(m["info_ctext_dtime"].toInt(), 0);
    EXPECT_GT(m["info_ctext_total_time"].toInt(), m["info_ctext_dtime"].toInt());
    for (const char* key :
         {"gold_hide_pos", "gold_show_pos", "up_status1_pos", "up_status2_pos", "up_progress_pos",
          "up_hide_pos", "up_show_pos", "shop_hide_pos", "shop_show_pos", "bbwin_icon_pos",
          "bbwin_res_icon_pos_1_1", "bbwin_res_icon_pos_2_1", "bbwin_res_icon_pos_2_2",
          "bbwin_res_icon_pos_3_1", "bbwin_res_icon_pos_3_2", "bbwin_res_icon_pos_3_3"})
        EXPECT_TRUE(isPoint(m[key])) << key;
    // Each hidden place lies off the screen, each shown one on it.
    for (const char* panel : {"gold", "up", "shop"}) {
        SCOPED_TRACE(panel);
        // The keys are built from the panel name, such as gold_show_pos and gold_hide_pos, so the
        // three panels must follow the same naming.
        const zest::PointF shown = point(m[std::string(panel) + "_show_pos"]);
        const zest::PointF hidden = point(m[std::string(panel) + "_hide_pos"]);
        EXPECT_TRUE(shown.x > 0 && shown.x < 1024 && shown.y > 0 && shown.y < 768);
        // One coordinate beyond the 1024 x 768 screen is enough, as a panel may leave by any side.
        // Only its centre is tested here; the plates' full sizes are tested with the areas.
        EXPECT_TRUE(hidden.x < 0 || hidden.x > 1024 || hidden.y < 0 || hidden.y > 768);
    }
    // Four places each, moving left as the people count grows.
    for (const char* key : {"up_velmora_pos", "up_manicon_pos", "up_mannum_pos"}) {
        SCOPED_TRACE(key);
        // The length must be exactly 4 before the places are compared, since the loops below index
        // 1 to 4.
        ASSERT_EQ(m[key].length(), 4);
        for (int d = 1; d <= 4; ++d) ASSERT_TRUE(isPoint(m[key][d]));
        // Starts at 2 because each place is compared with the one before it; equal x values fail
        // too.
        for (int d = 2; d <= 4; ++d) EXPECT_LT(point(m[key][d]).x, point(m[key][d - 1]).x);
    }
    // Within each of the four layouts the order from left to right stays the same: up_velmora_pos,
    // then up_manicon_pos, then up_mannum_pos.
    for (int d = 1; d <= 4; ++d) {
        EXPECT_LT(point(m["up_velmora_pos"][d]).x, point(m["up_manicon_pos"][d]).x);
        EXPECT_LT(point(m["up_manicon_pos"][d]).x, point(m["up_mannum_pos"][d]).x);
    }
    for (const char* key : {"color_button_play_active", "color_button_play_noactive"}) {
        SCOPED_TRACE(key);
        ASSERT_EQ(m[key].length(), 4);
        for (int i = 1; i <= 4; ++i) {
            // Each of the four colour parts must fit in one byte, 0 to 255.
            EXPECT_GE(m[key][i].toInt(), 0);
            EXPECT_LE(m[key][i].toInt(), 255);
        }
    }
    for (const char* key : {"info_ctext_man_plus_time", "info_ctext_man_null_time"})
        EXPECT_EQ(m[key].length(), 5) << key;
    for (int c = 1; c <= 7; ++c) {
        SCOPED_TRACE(c);
        StackValue delays = m["info_ctext_build_add_time_" + std::to_string(c)];
        // The five delays are indexed below, so a list of another length stops the test.
        ASSERT_EQ(delays.length(), 5);
        // The balances are counted (a skipped one would keep its old text).
        for (int i = 3; i <= 5; ++i) EXPECT_GE(delays[i].toInt(), 0);
        // The city waits at least until the counts end.
        int last = 0;
        for (int i = 2; i <= 5; ++i) last = std::max(last, delays[i].toInt());
        // The first delay comes before the others, and the longest of those decides the end. With
        // delays of 100, 200, 300, 400 and 500 the input must wait at least 100 + 500 = 600.
        EXPECT_GE(m["info_ctext_build_add_input_time_" + std::to_string(c)].toInt(),
                  delays[1].toInt() + last);
    }
}

TEST_F(CityMapContent, EveryBuildingHasItsSignPlacePopupPlaceAndTexts) {
    StackValue common = global("m_common");
    StackValue texts = global("texts");
    for (int id = 0; id < city::kBuildingCount; ++id) {
        const std::string name = city::buildingNameFromIndex(id);
        SCOPED_TRACE(name);
        // Asserted rather than expected, because the place is turned into numbers just below.
        ASSERT_TRUE(isPoint(common[name]["empty_sign_pos"]));
        ASSERT_TRUE(isPoint(common[name]["bbwin_pos"]));
        // The popup, 320 x 230 round its place, stays on the screen.
        const zest::PointF p = point(common[name]["bbwin_pos"]);
        // Half the popup is 160 by 115, so its centre must lie between 160 and 864 across and
        // between 115 and 653 down.
        EXPECT_TRUE(p.x >= 160 && p.x <= 1024 - 160 && p.y >= 115 && p.y <= 768 - 115);
        for (const char* table : {"builds_b", "builds", "builds_desc"})
            EXPECT_FALSE(texts[table][name].toString().empty()) << table;
    }
    StackValue t = texts["a3_map"];
    EXPECT_FALSE(t["a3_shop_upgrade_name"].toString().empty());
    // Four keys are listed and six more are built, a plus and a minus form for each resource. All
    // ten must take a number.
    std::vector<std::string> formats = {"info_res_plus", "info_res_null", "info_res_minus",
                                        "info_ctext_man"};
    for (const char* r : kMapResources)
        for (const char* way : {"_plus", "_minus"})
            formats.push_back(std::string("info_ctext_") + r + way);
    // The %1% mark is where the number goes in; a text without it could not show the amount.
    for (const std::string& key : formats)
        EXPECT_NE(t[key].toString().find("%1%"), std::string::npos) << key;
    for (int s = 1; s <= 8; ++s)
        EXPECT_FALSE(texts["a45_newstatus"]["status_name_" + std::to_string(s)].toString().empty());
}

// A point inside the area, tested where the file draws it.
bool inMapArea(const char* area, float x, float y) {
    // The coordinates are cut to whole pixels, so 12.9 tests pixel 12.
    return shell::pointInArea("a3_map", area, int(x), int(y), shell::kNoAreaPosition,
                              shell::kNoAreaPosition);
}

TEST_F(CityMapContent, ThePanelAreasCoverThePlatesAsDrawnAndTheHoverPopupsLoad) {
    // The areas must be loaded before the first pointInArea call, which looks them up by name.
    shell::loadIntersectAreas();
    StackValue m = config();
    // Each panel's plate, centred on its shown place: the picture's size and
    // the area that keeps the city's mouse off it.
    struct Plate {
        const char* node;
        zest::PointF at;
        const char* area;
    };
    // View, menu and info move by their effects' own end places.
    auto shownBy = [](const char* fx) {
        StackValue pos = zest::Lua::descriptorEntry("FX", fx)["pos"];
        return zest::PointF{float(pos[3].toNumber()), float(pos[4].toNumber())};
    };
    const Plate plates[] = {
        {"a3_view_plate", shownBy("a3_show_view"), "all_interface_info"},
        {"a3_menu_plate", shownBy("a3_show_menu"), "all_interface_info"},
        {"a3_up_plate", point(m["up_show_pos"]), "all_interface_info"},
        {"a3_info_plate", shownBy("a3_show_info"), "all_interface_info"},
        {"a3_shop_plate", point(m["shop_show_pos"]), "all_interface_shop"},
        {"a3_gold_plate", point(m["gold_show_pos"]), "all_interface_shop"},
    };
    for (const Plate& p : plates) {
        SCOPED_TRACE(p.node);
        const std::string image = zest::Lua::descriptorEntry("NODES", p.node)["image"].toString();
        // The size comes from the picture file itself, so a plate redrawn larger than its area
        // fails here even when the configuration has not changed.
        const auto size = plateFileSize(mapTextureFile(image));
        ASSERT_GT(size.first, 0);
        // Half the size, less one pixel to stay inside the edge: a plate 320 wide is tested up to
        // 159 either side of its centre.
        const float hw = size.first / 2.f - 1, hh = size.second / 2.f - 1;
        // Nine points are tested: the four corners, the middle of each side and the centre.
        for (float sx : {-hw, 0.f, hw})
            for (float sy : {-hh, 0.f, hh})
                EXPECT_TRUE(inMapArea(p.area, p.at.x + sx, p.at.y + sy));
        // The plate must also fit the screen as a whole, not just by its centre.
        EXPECT_TRUE(p.at.x - hw >= 0 && p.at.x + hw <= 1024 && p.at.y - hh >= 0 &&
                    p.at.y + hh <= 768);
    }
    // Every building's sign keeps the city's mouse off and answers the
    // shop's hover where it stands.
    StackValue common = global("m_common");
    for (int id = 0; id < city::kBuildingCount; ++id) {
        const std::string name = city::buildingNameFromIndex(id);
        SCOPED_TRACE(name);
        const zest::PointF sign = point(common[name]["empty_sign_pos"]);
        EXPECT_TRUE(inMapArea("all_interface_shop", sign.x, sign.y));
        // The buy area is moved to the sign by passing the sign's place as the last two arguments;
        // the call above leaves its area where it is drawn.
        EXPECT_TRUE(shell::pointInArea("a3_map", "buy", int(sign.x), int(sign.y), int(sign.x),
                                       int(sign.y)));
        // A point 40 pixels lower must miss, so the area cannot be made so large that it answers
        // far from its sign.
        EXPECT_FALSE(shell::pointInArea("a3_map", "buy", int(sign.x), int(sign.y) + 40, int(sign.x),
                                        int(sign.y)));
        // An upgrade is on sale only while its first level stands: its sign
        // stands on that building, where the player points at it.
        if (city::buildingLevel(id) == 2) {
            EXPECT_TRUE(shell::pointInArea("map", city::buildingNameFromIndex(id - 1), int(sign.x),
                                           int(sign.y), shell::kNoAreaPosition,
                                           shell::kNoAreaPosition));
        }
    }
    // The reminder lies over Play.
    StackValue playAt = zest::Lua::descriptorEntry("GUI", "a3_play")["node_data"];
    const zest::PointF shownInfo = shownBy("a3_show_info");
    // The button's own x and y are offsets from the info panel, so the panel's shown place is
    // added to find it on the screen.
    EXPECT_TRUE(inMapArea("build_reminder_area", shownInfo.x + float(playAt["x"].toNumber()),
                          shownInfo.y + float(playAt["y"].toNumber())));

    // The hover popups must be loaded before a manager can pick its items by name.
    shell::loadCoverNodes();
    const struct {
        const char* manager;
        int items;
    } managers[] = {{"a3_map_info", 7}, {"a3_map_up", 2}, {"a3_map_shop", 2}};
    for (const auto& c : managers) {
        SCOPED_TRACE(c.manager);
        // A new manager for each name keeps the items of one from being counted with the next.
        shell::CoverNodeManager manager;
        manager.load(c.manager);
        int used = 0;
        for (int i = 0; i < shell::CoverNodeManager::kItems; ++i) used += manager.isUsed(i) ? 1 : 0;
        // The count must match exactly, so an item added to the content needs its number changed
        // here as well.
        EXPECT_EQ(used, c.items);
    }
    // The window addresses these items by key.
    shell::CoverNodeManager info3;
    info3.load("a3_map_info");
    // These seven keys account for all 7 items counted for a3_map_info above. A negative index
    // means the key was not found.
    for (const char* key : {"info_food", "info_defence", "info_culture", "up_man", "up_castle_1",
                            "up_castle_2", "up_castle_3"})
        EXPECT_GE(info3.indexOf("a3_map", key), 0) << key;
    EXPECT_EQ(errors(), "");
}

TEST_F(CityMapContent, EveryPanelEffectEndsWhereItsPanelBelongsWithinASecond) {
    StackValue m = config();
    auto pos = [&](const char* key) { return point(m[key]); };
    // Stands for no end given: the effect then uses the place in its own descriptor, or stays
    // where it started if it has no motion.
    const zest::PointF none = {zest::Fx::kDescriptorPos, zest::Fx::kDescriptorPos};
    struct Case {
        const char* fx;
        zest::PointF from;  // the panel's place when the effect starts
        zest::PointF to;    // given by the window, or none: the effect's own end
        float alpha;        // the alpha it ends with
    };
    // A panel's first slide starts from where its node is created, so that place is read from the
    // node and not repeated here.
    auto nodeAt = [](const char* node) {
        const auto p = zest::createNode(node)->getPosition();
        return zest::PointF{p.x, p.y};
    };
    auto fxEnd = [](const char* fx) {
        StackValue p = zest::Lua::descriptorEntry("FX", fx)["pos"];
        return zest::PointF{float(p[3].toNumber()), float(p[4].toNumber())};
    };
    // Each hide starts where the matching show ends, so a changed end place in one effect is
    // carried into the test of the other. The panels that move by a3_map use the same two places
    // in reverse.
    const Case cases[] = {
        {"a3_show_view", nodeAt("a3_view_main"), none, 255},
        {"a3_hide_view", fxEnd("a3_show_view"), none, 255},
        {"a3_show_menu", nodeAt("a3_menu_main"), none, 255},
        {"a3_hide_menu", fxEnd("a3_show_menu"), none, 255},
        {"a3_show_info", nodeAt("a3_info_main"), none, 255},
        {"a3_hide_info", fxEnd("a3_show_info"), none, 255},
        {"a3_show_up", pos("up_hide_pos"), pos("up_show_pos"), 255},
        {"a3_hide_up", pos("up_show_pos"), pos("up_hide_pos"), 255},
        {"a3_show_shop", pos("shop_hide_pos"), pos("shop_show_pos"), 255},
        {"a3_hide_shop", pos("shop_show_pos"), pos("shop_hide_pos"), 255},
        {"a3_show_gold", pos("gold_hide_pos"), pos("gold_show_pos"), 255},
        {"a3_hide_gold", pos("gold_show_pos"), pos("gold_hide_pos"), 255},
        {"a3_show_buy", {0, 0}, none, 255},
        {"a3_hide_buy", {0, 0}, none, 0},
        {"a3_but_cover_light2_dis", {0, 0}, none, 0},
        {"a3_but_cover_light2_app", {0, 0}, none, 255},
        {"a3_bbwin_dis", {0, 0}, none, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fx);
        // Checked before the effect is built, so that a missing name is reported under its own
        // trace.
        ASSERT_TRUE(zest::Lua::descriptorEntry("FX", c.fx).isTable());
        zest::Fx fx(c.fx, c.from.x, c.from.y, zest::Fx::kDescriptorPos, zest::Fx::kDescriptorPos);
        // Only effects with a given end are started again with it. The x alone tells them apart,
        // so a real end must never have the marker's value as its x.
        if (c.to.x != none.x) fx.startWithEnd(c.from.x, c.from.y, c.to.x, c.to.y);
        const bool moves = zest::Lua::descriptorEntry("FX", c.fx)["motion"].isTable();
        // Three ways to find the expected end: the window's place if given, else the descriptor's
        // end if the effect has a motion table, else the starting place, as for a pure fade.
        const zest::PointF end = c.to.x != none.x ? c.to : moves ? fxEnd(c.fx) : c.from;
        int ms = 0;
        // Time goes in steps of 10 ms, and update takes seconds, hence 0.01. The limit of 1000 ms
        // also stops the loop for an effect that never ends.
        while (!fx.isFinished() && ms < 1000) {
            fx.update(0.01f);
            ms += 10;
        }
        // The loop can also stop at its time limit, so finishing has to be checked separately.
        EXPECT_TRUE(fx.isFinished());
        EXPECT_GE(ms, 100);  // a slide or fade the eye can follow
        // One pixel of play, and one step of alpha below, allows for rounding in the movement.
        EXPECT_NEAR(fx.getX(), end.x, 1.0f);
        EXPECT_NEAR(fx.getY(), end.y, 1.0f);
        EXPECT_NEAR(fx.getAlpha(), c.alpha, 1.0f);
    }
    // The buy popup is drawn while its effect runs: its appearance holds at
    // full sight until the vanishing replaces it.
    zest::Fx appear("a3_bbwin_app", 0, 0, zest::Fx::kDescriptorPos, zest::Fx::kDescriptorPos);
    // Two seconds of updates, twice the limit the other effects get, must leave this one still
    // running with its alpha at 255. If it finished, the popup would stop being drawn while still
    // open.
    for (int ms = 0; ms < 2000; ms += 10) appear.update(0.01f);
    EXPECT_FALSE(appear.isFinished());
    EXPECT_NEAR(appear.getAlpha(), 255, 1.0f);
    // The sounds of the panels and of the buy popup.
    for (const char* sound :
         {"menu_show", "menu_hide", "map_down_dis", "map_down_app", "bbwin_app"}) {
        StackValue entry = zest::Lua::descriptorEntry("SOUNDS", sound);
        ASSERT_TRUE(entry.isTable()) << sound;
        // The first element of a sound entry is its file, with the same mix of slashes as the
        // textures.
        std::string file = entry[1].toString();
        for (char& ch : file)
            if (ch == '\\') ch = '/';
        EXPECT_TRUE(zest::platform::fileExists(file)) << file;
    }
}

}  // namespace
}  // namespace city_windows
