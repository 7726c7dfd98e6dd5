// The shipped words of the heroes, the tips and the summaries' hints, read
// as a player meets them: each hero's power is told in the same words by
// its tips, its slot's popups and its help page, with her or his own
// pronoun; every popup of a hero slot stands whole in its bubble and the
// words of every tip on its plate, clear of the mentor and the ok button;
// the first picture puzzle's word teaches the swap and the second's the
// help; and every hint a level's summary can draw speaks of that kind of
// level.
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/algorithm/string/join.hpp>
#include <boost/algorithm/string/replace.hpp>
#include <boost/format.hpp>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "level_windows/tip_manager.h"
#include "shell/heroes.h"
#include "shipped_content_fixture.h"
#include "z_draw_bounds.h"
#include "z_node_factory.h"

namespace level_windows {
namespace {

using zest::Lua::StackValue;

class LevelWordsContent : public testing_windows::ShippedContentTest {
protected:
    static StackValue node(const std::string& name) {
        return zest::Lua::descriptorEntry("NODES", name);
    }
    // The lines of a node of texts (its children's, or its own), one string.
    static std::string textOf(const std::string& name) {
        const StackValue n = node(name);
        std::vector<std::string> lines;
        const StackValue children = n["children"];
        if (children.isTable()) {
            for (int i = 1; i <= children.length(); ++i)
                lines.push_back(node(children[i].toString())["text"].toString());
        } else {
            lines.push_back(n["text"].toString());
        }
        std::string text = boost::algorithm::join(lines, " ");
        boost::algorithm::replace_all(text, "\n", " ");
        return text;
    }
    static std::string tipText(int tip) {
        return textOf(zest::Lua::State::instance()
                          .global("a8_tips")[TipManager::tipName(tip)]["data_node"]
                          .toString());
    }
    // Where the words of a node of texts are drawn, at the node's own place.
    static zest::DrawnBounds measure(const std::string& name) {
        const zest::NodePtr n = zest::createNode(name);
        return n ? zest::measureTree(n) : zest::DrawnBounds();
    }
    // The box of a picture node standing at (x, y) more than its own place:
    // its image's size (the region it cuts, or its whole picture file) at
    // the node's scale, about its hot spot. The tests load no picture, so
    // the file's own header gives its size.
    static zest::DrawnBounds picture(const std::string& name, float x = 0, float y = 0) {
        const StackValue n = node(name);
        const StackValue image = zest::Lua::descriptorEntry("IMAGES", n["image"].toString());
        float w = static_cast<float>(image["w"].toNumber());
        float h = static_cast<float>(image["h"].toNumber());
        if (w <= 0 || h <= 0) {
            std::string file =
                zest::Lua::descriptorEntry("TEXTURES", image["tex"].toString())["file"].toString();
            std::replace(file.begin(), file.end(), '\\', '/');
            std::ifstream png(file, std::ios::binary);
            unsigned char header[24] = {};
            png.read(reinterpret_cast<char*>(header), sizeof header);
            const auto big = [&](int at) {
                return static_cast<float>((header[at] << 24) | (header[at + 1] << 16) |
                                          (header[at + 2] << 8) | header[at + 3]);
            };
            w = big(16);
            h = big(20);
        }
        const StackValue data = n["node_data"];
        const float sx = static_cast<float>(data["hscale"].toNumber());
        const float sy = static_cast<float>(data["vscale"].toNumber());
        float hx = static_cast<float>(image["hot_spot"][1].toNumber());
        float hy = static_cast<float>(image["hot_spot"][2].toNumber());
        if (image["hot_stop_relative"].toBool()) {
            hx *= w;
            hy *= h;
        }
        zest::DrawnBounds b;
        const float left = x + static_cast<float>(data["x"].toNumber()) - hx * sx;
        const float top = y + static_cast<float>(data["y"].toNumber()) - hy * sy;
        b.add(left, top);
        b.add(left + w * sx, top + h * sy);
        return b;
    }
};

// What each hero's power does, as its tips, popups and help page tell it;
// the word on the medallion won and on the full bar (none: a word of its
// own that is no rank word).
struct HeroWords {
    const char* hero;
    const char* power;
    int wonTip;
    int barTip;
};
const HeroWords kHeroWords[] = {
    {"zeus", "swaps pairs of chips", 2, -1},
    {"prometheus", "burns the chips you aim at", 50, 51},
    {"athena", "strikes chips", 52, 53},
    {"poseidon", "breaks stones", 54, 55},
    {"cyclop", "cracks monoliths and locks", 56, 57},
    {"heracles", "knocks out chips of one colour", 59, 60},
    {"odysseus", "adds time to the clock", 61, 62},
    {"aphrodite", "rains coins on chips", 63, 64},
};
const char* const kPopups[] = {"_cover_0", "_cover_1", "_cover_2",
                               "_cover_3", "_click",   "_click_notarget"};

bool says(const std::string& text, const std::string& words) {
    return text.find(words) != std::string::npos;
}

TEST_F(LevelWordsContent, EachHerosPowerIsToldAlikeByItsTipsPopupsAndHelpPage) {
    ASSERT_EQ(std::size(kHeroWords), static_cast<std::size_t>(shell::kHeroCount));
    for (const HeroWords& h : kHeroWords) {
        SCOPED_TRACE(h.hero);
        const std::string name = h.hero;
        EXPECT_TRUE(says(tipText(h.wonTip), h.power)) << tipText(h.wonTip);
        if (h.barTip >= 0) {
            EXPECT_TRUE(says(tipText(h.barTip), h.power)) << tipText(h.barTip);
        }
        const std::string help = textOf("a44_text_hero_" + name);
        EXPECT_TRUE(says(help, h.power)) << help;
        const bool goddess = name == "athena" || name == "aphrodite";
        const std::string own = goddess ? "her" : "his", other = goddess ? " his " : " her ";
        for (int rank = 0; rank <= 3; ++rank) {
            const std::string popup =
                textOf((boost::format("g_heroes_popup_%1%_cover_%2%") % name % rank).str());
            SCOPED_TRACE(popup);
            EXPECT_TRUE(says(popup, h.power));
            EXPECT_FALSE(says(popup + " ", other));
            EXPECT_FALSE(says(popup + " ", goddess ? " him " : " her "));
        }
        EXPECT_TRUE(says(textOf("g_heroes_popup_" + name + "_cover_0"), "Link " + own + " colour"));
        for (const std::string& words : {tipText(h.wonTip), help})
            EXPECT_FALSE(says(words + " ", other)) << words;
    }
}

// A popup opens as a 200 x 60 bubble with its words at the bubble's own
// origin: every line of every hero's six popups stands inside it, 4 pixels
// clear of its rim.
TEST_F(LevelWordsContent, EveryHeroPopupStandsWholeInItsBubble) {
    const zest::DrawnBounds bubble = picture("hover_bubble_back");
    ASSERT_TRUE(bubble.any);
    for (const HeroWords& h : kHeroWords)
        for (const char* suffix : kPopups) {
            const std::string name = std::string("g_heroes_popup_") + h.hero + suffix;
            SCOPED_TRACE(name);
            const zest::DrawnBounds words = measure(name);
            ASSERT_TRUE(words.any);
            EXPECT_GE(words.x0, bubble.x0 + 4);
            EXPECT_LE(words.x1, bubble.x1 - 4);
            EXPECT_GE(words.y0, bubble.y0 + 4);
            EXPECT_LE(words.y1, bubble.y1 - 4);
        }
}

// The mentor's window: the plate in its middle, the mentor at his place on
// it, the ok button below the words. Every tip's words stand on the plate,
// right of the mentor and above the button.
TEST_F(LevelWordsContent, EveryTipsWordsStandOnThePlateClearOfTheMentorAndTheButton) {
    const StackValue design =
        zest::Lua::State::instance().global("a8_tips")["common"]["win"]["mentor"];
    const zest::DrawnBounds plate = picture("a8_plate");
    const zest::DrawnBounds mentor =
        picture("a8_mentor", static_cast<float>(design["mentor_pos"][1].toNumber()),
                static_cast<float>(design["mentor_pos"][2].toNumber()));
    const StackValue ok = zest::Lua::descriptorEntry("GUI", design["button_ok"].toString());
    const float buttonTop =
        static_cast<float>(ok["node_data"]["y"].toNumber() - ok["height"].toNumber() / 2);
    ASSERT_TRUE(plate.any && mentor.any);
    std::set<std::string> seen;
    for (int tip = 0; tip < kTipCount; ++tip) {
        const std::string words = zest::Lua::State::instance()
                                      .global("a8_tips")[TipManager::tipName(tip)]["data_node"]
                                      .toString();
        if (!seen.insert(words).second) continue;
        SCOPED_TRACE(words);
        const zest::DrawnBounds at = measure(words);
        ASSERT_TRUE(at.any);
        EXPECT_GE(at.x0, mentor.x1 + 4);
        EXPECT_LE(at.x1, plate.x1 - 12);
        EXPECT_GE(at.y0, plate.y0 + 12);
        EXPECT_LE(at.y1, buttonTop - 4);
    }
}

// The first picture puzzle a player meets is the first slot of the wall
// whose game is the puzzle, Athena's: the word as her medallion opens
// teaches the swap. The word at the start of Poseidon's, the second, tells
// of the help that charges beside every puzzle: its bar, and the button it
// brings.
TEST_F(LevelWordsContent, TheFirstPuzzlesWordTeachesTheSwapAndTheSecondsTheHelp) {
    constexpr int kTipWallAthena = 94, kTipWallPuzzle1 = 101;
    const StackValue wall = zest::Lua::State::instance().global("a21_wall");
    const StackValue games = wall["heroes_minigames"];
    int firstPuzzle = -1;
    for (int slot = 1; slot <= games.length() && firstPuzzle < 0; ++slot)
        if (games[slot].toInt() == 1) firstPuzzle = slot - 1;
    EXPECT_EQ(shell::heroNameFromIndex(firstPuzzle + 1), "athena");
    EXPECT_TRUE(says(tipText(kTipWallAthena), "click two pieces to swap them"))
        << tipText(kTipWallAthena);
    EXPECT_FALSE(says(tipText(kTipWallPuzzle1), "swap")) << tipText(kTipWallPuzzle1);
    EXPECT_TRUE(wall["puzzle_is_help"].toBool());
    EXPECT_GT(wall["puzzle_help_loading_time"].toInt(), 0);
    const std::string button =
        zest::Lua::descriptorEntry("GUI", "w_tube_puzzle_help")["text"].toString();
    ASSERT_FALSE(button.empty());
    EXPECT_TRUE(says(tipText(kTipWallPuzzle1), "bar on the right is full, " + button))
        << tipText(kTipWallPuzzle1);
}

// The kind of level each hint speaks of.
struct LevelKind {
    std::string mode;
    bool heroes;
};
const std::map<std::string, std::function<bool(const LevelKind&)>>& hintKinds() {
    static const std::map<std::string, std::function<bool(const LevelKind&)>> kinds = {
        {"Charge your heroes and use their powers.", [](const LevelKind& k) { return k.heroes; }},
        {"A higher rank pays more gold.",
         [](const LevelKind& k) { return k.mode == "normal" || k.mode == "med"; }},
        {"Finish early: time left turns into gold.",
         [](const LevelKind& k) { return k.mode == "normal" || k.mode == "med"; }},
        {"Long chains bring more gold.", [](const LevelKind& k) { return k.mode != "puzzle"; }},
        {"Plan a chain before you draw it.", [](const LevelKind&) { return true; }},
        {"Chests hold gold for the quick.", [](const LevelKind& k) { return k.mode == "bonus"; }},
        {"Every puzzle move counts: look twice.",
         [](const LevelKind& k) { return k.mode == "puzzle"; }},
    };
    return kinds;
}

// A level's hints are its own choice: one without a range closes with no
// hint (the summary draws none). A range names a level of the campaign, and
// every hint it can draw speaks of that kind of level.
TEST_F(LevelWordsContent, EverySummarysHintSpeaksOfTheKindOfLevelItCloses) {
    zest::Lua::State& lua = zest::Lua::State::instance();
    const StackValue modes = lua.global("levels_mode");
    const StackValue ranges = lua.global("levels_hints");
    const StackValue heroes = lua.global("levels_hero");
    const StackValue hints = lua.global("texts")["a7_hints"];
    for (const std::string& level : ranges.keys()) {
        SCOPED_TRACE(level);
        LevelKind kind{modes[level]["name"].toString(), false};
        EXPECT_FALSE(kind.mode.empty()) << "a hint range for a level the campaign lacks";
        for (int slot = 1; slot <= 3; ++slot)
            kind.heroes =
                kind.heroes || !heroes[level]["hero_" + std::to_string(slot)].toString().empty();
        const StackValue range = ranges[level];
        const int first = range[1].toInt(), end = range[2].toInt();
        EXPECT_LT(first, end);
        for (int i = first; i < end; ++i) {
            const std::string hint = hints["hint_" + std::to_string(i)].toString();
            SCOPED_TRACE(hint);
            const auto k = hintKinds().find(hint);
            ASSERT_NE(k, hintKinds().end()) << "a hint without the kinds of level it speaks of";
            EXPECT_TRUE(k->second(kind)) << "in a " << kind.mode << " level"
                                         << (kind.heroes ? " with heroes" : " without heroes");
        }
    }
}

}  // namespace
}  // namespace level_windows
