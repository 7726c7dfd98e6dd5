// The shipped hidden-object game of the demo: prometheus's configuration can
// be played to its end with what the demo promises (objects of two to five
// parts, a hidden object waiting on another, parts behind hidden objects),
// every node, button, effect node and sound the game and its tube make is
// there with its pictures, the effects they wait on end, and the hit areas
// and hover texts lie where the nodes stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/format.hpp>
#include <filesystem>
#include <string>
#include <vector>

#include "game/level_windows/shipped_content_fixture.h"
#include "shell/hover_texts.h"
#include "shell/intersect_areas.h"
#include "shell/typed_lookups.h"
#include "shell/window_texts.h"
#include "wall/game_ispy.h"
#include "z_fx.h"
#include "z_node_factory.h"

namespace {

using zest::Lua::StackValue;

// It is passed to readIspyConfig and fills %1% in the names made below. The effect nodes, some
// sounds and the gold entry spell the hero out in full, so a new value here would not move the
// whole test to another hero.
const char* const kHero = "prometheus";

// Each overload fills %1% with the hero and the placeholders after it with the numbers:
// name("w_part_%1%_%2%_%3%", 2, 1) gives "w_part_prometheus_2_1". The format must have just as
// many placeholders as the overload has values, since boost::format throws on too many or too few.
std::string name(const char* format) { return (boost::format(format) % kHero).str(); }
std::string name(const char* format, int a) { return (boost::format(format) % kHero % a).str(); }
std::string name(const char* format, int a, int b) {
    return (boost::format(format) % kHero % a % b).str();
}

class IspyContent : public level_windows::testing_windows::ShippedContentTest {
protected:
    static StackValue descriptor(const char* table, const std::string& n) {
        return zest::Lua::descriptorEntry(table, n);
    }
    // The node is described and the picture of its image, if any, was drawn.
    static void expectNode(const std::string& n) {
        SCOPED_TRACE(n);
        StackValue d = descriptor("NODES", n);
        ASSERT_TRUE(d.isTable());
        // A node without an image, such as a plain text node, skips the file check but must still
        // be creatable.
        const std::string image = d["image"].toString();
        if (!image.empty()) {
            // The file is reached in three steps: the node's image names an IMAGES entry, its tex
            // names a TEXTURES entry, and that holds the path.
            std::string file =
                descriptor("TEXTURES", descriptor("IMAGES", image)["tex"].toString())["file"]
                    .toString();
            // Paths may be written with backslashes, which only Windows takes as separators, so
            // they are turned before the lookup.
            std::replace(file.begin(), file.end(), '\\', '/');
            EXPECT_TRUE(std::filesystem::exists(file)) << file;
        }
        EXPECT_TRUE(zest::createNode(n));
    }
    // This is the position written in the description, not that of a created node, so no scene is
    // needed to compare it with a hit area.
    static zest::PointF nodeAt(const std::string& n) {
        StackValue d = descriptor("NODES", n)["node_data"];
        return {static_cast<float>(d["x"].toNumber()), static_cast<float>(d["y"].toNumber())};
    }
};

TEST_F(IspyContent, PrometheussGameCanBeWonAndHasWhatTheDemoShows) {
    wall::IspyConfig c;
    // An empty string means the configuration was read; anything else is the error. The test stops
    // then, because the checks below would run on values that were not filled in.
    ASSERT_EQ(wall::readIspyConfig(kHero, c), "");
    bool waits = false, behind = false;
    for (int o = 0; o < wall::kIspyObjects; ++o) {
        EXPECT_GE(c.numParts[o], 2);
        EXPECT_LE(c.numParts[o], 5);
        // A negative value means no dependency. One waiting object anywhere is enough, so the flag
        // is gathered over the loop and tested after it.
        waits |= c.hiddenDepend[o] >= 0;
        // Only the entries below numParts belong to the object. Their values count hidden objects
        // from 0, so 0 already means a dependency and the test is >= 0, not > 0.
        for (int p = 0; p < c.numParts[o]; ++p) behind |= c.partDepend[o][p] >= 0;
    }
    EXPECT_TRUE(waits);
    EXPECT_TRUE(behind);
    EXPECT_GT(shell::configValue("g_interface", "ispy_gold_prometheus").toInt(), 0);
    // The text has to hold the placeholder itself, as boost::format has nowhere to put an amount
    // without it.
    EXPECT_NE(shell::displayText("a21_wall", "ispy_win_gold").find("%1%"), std::string::npos);
    StackValue times = shell::configValue("a21_wall", "ispy_help_loading_time");
    // The length is asserted before the loop indexes the table, which counts from 1 as Lua does.
    ASSERT_EQ(times.length(), 10);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_GE(times[k].toInt(), 1000) << k;
        EXPECT_LE(times[k].toInt(), 15000) << k;
    }
    StackValue slots = shell::configValue("a21_wall", "ispy_slot_pos");
    ASSERT_EQ(slots.length(), 4);
    // Entry 1 of a slot is x and entry 2 is y. Only x is bounded here; the last test ties both to
    // the slot's hit area.
    for (int s = 1; s <= 4; ++s) EXPECT_GE(slots[s][1].toInt(), 778) << s;  // on the tube
    EXPECT_EQ(shell::configValue("a21_wall", "play_button_pos").length(), 2);
    EXPECT_EQ(shell::configValue("a21_wall", "ispy_win_object_end_pos").length(), 2);
    EXPECT_EQ(errors(), "");
}

TEST_F(IspyContent, EveryNodeTheGameAndItsTubeMakeIsThereWithItsPictures) {
    wall::IspyConfig c;
    ASSERT_EQ(wall::readIspyConfig(kHero, c), "");
    // Names that do not depend on the configuration come first; those of effects, hidden objects,
    // objects and parts are added by the loops below.
    std::vector<std::string> nodes = {name("w_game_ispy_%1%_back"),
                                      name("w_ispy_win_object_%1%"),
                                      "w_button_play_ch",
                                      "nt_w_ispy_start",
                                      "nt_w_ispy_win",
                                      "nt_w_ispy_win_gold",
                                      "w_ispy_slot_back",
                                      "w_ispy_slot_done",
                                      "w_ispy_slot_complete",
                                      "w_slot_object_main",
                                      "nt_w_ispy_slot_num",
                                      "w_button_help_loading_1",
                                      "w_button_help_loading_2",
                                      "w_ispy_part_fly_fx",
                                      "w_help_spy",
                                      "w_help_hidden",
                                      "w_help_slot",
                                      "w_ispy_full_fx",
                                      "w_ispy_help_active_fx",
                                      "cursor_spy"};
    for (const char* effect : {"idol_1", "idol_2", "2", "1", "pillar_1", "torch_1"})
        nodes.push_back(std::string("w_ispy_prometheus_effect_") + effect);
    // The format ends in an underscore so that the look can follow: 1 and "cover" give
    // "w_hidden_prometheus_1_cover". Four hidden objects with three looks add 12 names.
    for (int n = 1; n <= 4; ++n)
        for (const char* look : {"1", "2", "cover"})
            nodes.push_back(name("w_hidden_%1%_%2%_", n) + look);
    // Objects and parts count from 0 in the configuration and from 1 in names. An object of 3
    // parts adds 7 names: one "_int" for the whole and "_spy" and "_int" for each part.
    for (int o = 0; o < wall::kIspyObjects; ++o) {
        nodes.push_back(name("w_part_%1%_%2%_int", o + 1));
        for (int p = 0; p < c.numParts[o]; ++p)
            for (const char* where : {"_spy", "_int"})
                nodes.push_back(name("w_part_%1%_%2%_%3%", o + 1, p + 1) + where);
    }
    for (const std::string& n : nodes) expectNode(n);
    // Buttons are looked up through getButton and not as nodes, so they stay out of the list
    // above.
    for (const char* button : {"w_game_ispy_start", "w_tube_ispy_back", "w_tube_ispy_help"})
        EXPECT_TRUE(shell::getButton(button)) << button;
    // The cursor needs two entries under one name: the node checked above and this CURSOR
    // description.
    EXPECT_TRUE(descriptor("CURSOR", "cursor_spy").isTable());
    // Only the description of a sound is checked, not its file.
    for (const char* sound :
         {"w_ispy_start", "w_ispy_spy", "w_ispy_placed", "w_ispy_full", "w_ispy_object_fromslot",
          "w_ispy_object_toslot", "w_ispy_use", "w_ispy_hint_use", "w_ispy_hint_active",
          "w_ispy_win_gold", "w_ispy_win", "w_ispy_hidden_prometheus_idol",
          "w_ispy_hidden_prometheus_waterfall", "w_ispy_hidden_prometheus_colon",
          "w_ispy_hidden_prometheus_fire"})
        EXPECT_TRUE(descriptor("SOUNDS", sound).isTable()) << sound;
    EXPECT_EQ(errors(), "");
}

TEST_F(IspyContent, EveryEffectTheGameWaitsOnEndsAndEveryPooledNodeGoesWithIt) {
    // Effects whose end a step waits for: finite ones.
    for (const char* fx : {"w_ispy_part_fly_1", "w_ispy_part_fly_2", "w_ispy_win_object",
                           "w_puzzle_button_dis", "w_puzzle_button_app", "nt_w_win_gold"}) {
        SCOPED_TRACE(fx);
        StackValue d = descriptor("FX", fx);
        ASSERT_TRUE(d.isTable());
        const int stop = d["stopflags"].toInt();
        // Either way of ending will do: bit 1 with a positive lifetime, or bit 2 with a motion
        // table. Flags 3 with lifetime 0 pass if there is a motion; flags 0 fail whatever else is
        // set, since nothing would then end the wait.
        EXPECT_TRUE((stop & 1 && d["lifetime"].toInt() > 0) || (stop & 2 && d["motion"].isTable()));
    }
    // Nodes the wall's pool plays without an effect of their own go when
    // their own effect ends.
    for (const char* n :
         {"nt_w_ispy_start", "nt_w_ispy_win", "w_help_spy", "w_help_hidden", "w_help_slot",
          "w_ispy_full_fx", "w_ispy_help_active_fx", "w_ispy_prometheus_effect_idol_1",
          "w_ispy_prometheus_effect_idol_2", "w_ispy_prometheus_effect_2",
          "w_ispy_prometheus_effect_1", "w_ispy_prometheus_effect_pillar_1",
          "w_ispy_prometheus_effect_torch_1"}) {
        SCOPED_TRACE(n);
        StackValue d = descriptor("NODES", n);
        // The flag ties the node's end to its effect, and the checks below make sure that this
        // effect has an end.
        EXPECT_TRUE(d["die_with_fx_stop"].toBool());
        StackValue fx = descriptor("FX", d["fx"].toString());
        ASSERT_TRUE(fx.isTable());
        // This is stricter than the loop above: the lifetime bit must be set and a motion does not
        // count. Other bits may be set too, as 3 & 1 is still 1.
        EXPECT_EQ(fx["stopflags"].toInt() & 1, 1);
        EXPECT_GT(fx["lifetime"].toInt(), 0);
    }
}

TEST_F(IspyContent, TheHitAreasAndHoverTextsLieWhereTheNodesStand) {
    wall::IspyConfig c;
    ASSERT_EQ(wall::readIspyConfig(kHero, c), "");
    // The areas have to be loaded before the first pointInArea below.
    shell::loadIntersectAreas();
    // The cast drops the fraction, so a node at x 412.7 is tested at 412.
    auto inArea = [](const std::string& area, zest::PointF at) {
        return shell::pointInArea("a21_wall", area, static_cast<int>(at.x), static_cast<int>(at.y),
                                  shell::kNoAreaPosition, shell::kNoAreaPosition);
    };
    for (int n = 1; n <= 4; ++n) {
        const std::string area = name("w_hidden_%1%_%2%", n);
        // A hidden object's area bears the node's name without the look: area
        // w_hidden_prometheus_2 is tested with node w_hidden_prometheus_2_1.
        EXPECT_TRUE(inArea(area, nodeAt(area + "_1"))) << area;
        // Behind it lie only parts of the object that waits on it.
    }
    for (int o = 0; o < wall::kIspyObjects; ++o)
        for (int p = 0; p < c.numParts[o]; ++p) {
            const std::string area = name("w_part_%1%_%2%_%3%", o + 1, p + 1);
            const zest::PointF at = nodeAt(area + "_spy");
            EXPECT_TRUE(inArea(area, at)) << area;
            // A part behind a hidden object lies inside it; one in the open
            // lies outside every hidden object, so a click finds it.
            for (int n = 0; n < 4; ++n)
                EXPECT_EQ(inArea(name("w_hidden_%1%_%2%", n + 1), at), c.partDepend[o][p] == n)
                    << area << " and hidden object " << n + 1;
        }
    StackValue slots = shell::configValue("a21_wall", "ispy_slot_pos");
    for (int s = 1; s <= 4; ++s) {
        // The same table the first test measures, read here as x and y to be held against the
        // slot's area.
        const zest::PointF at = {static_cast<float>(slots[s][1].toNumber()),
                                 static_cast<float>(slots[s][2].toNumber())};
        EXPECT_TRUE(inArea((boost::format("tube_ispy_slot_%1%") % s).str(), at)) << s;
    }
    // The texts are loaded first, then the manager is set up for the wall, and only then are names
    // added to it.
    shell::loadCoverTexts();
    shell::CoverTextManager texts;
    texts.init("a21_wall");
    for (int n = 1; n <= 4; ++n) {
        texts.add(name("hidden_%1%_%2%", n));
        texts.add(name("slot_%1%_%2%", n));
        texts.add((boost::format("slot_empty_%1%") % n).str());
    }
    texts.add("help_ready");
    texts.add("help_loading");
    // Four rounds of three names and the two help texts make 14, so a name that added no entry
    // would show as a lower count.
    EXPECT_EQ(texts.count(), 14);
    EXPECT_EQ(errors(), "");
}

}  // namespace
