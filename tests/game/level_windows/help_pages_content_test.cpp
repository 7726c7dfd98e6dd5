// The help book of the shipped campaign: every page opens where the player
// first meets its mode, element or hero, on every road through the chapters.
// A road is what the campaign allows: each chapter's levels in the order
// the level choice names them, cut short by the medallion level once the
// chapter's first build message may hand it out (`levels_build_msg`), the
// earliest after as many levels as that message waits for.
#include <gtest/gtest.h>

#include <boost/algorithm/string/join.hpp>
#include <boost/format.hpp>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "level/level_choice.h"
#include "level/level_flow.h"
#include "shell/game_config.h"
#include "shipped_content_fixture.h"
#include "z_lua.h"
#include "z_random.h"

namespace level_windows {
namespace {

using zest::Lua::StackValue;
using Keys = std::set<std::string>;
using Road = std::vector<std::string>;

StackValue configGlobal(const char* name) { return zest::Lua::State::instance().global(name); }

std::string chapterKey(int chapter) { return (boost::format("chapter_%1%") % chapter).str(); }

// The help key of a code of a level file's `predefined_element`; "" for a
// code without a page (chips, combo elements, a cell kept empty).
std::string keyOfCode(int code) {
    struct Range {
        int first, last;
        const char* key;
    };
    static const Range kRanges[] = {
        {15, 15, "el_time"},      {18, 18, "el_gem"},      {19, 19, "el_stone"},
        {20, 30, "el_lightning"}, {31, 32, "el_bomb"},     {35, 35, "el_coin"},
        {36, 36, "el_bunch"},     {40, 40, "el_chest"},    {43, 44, "el_door"},
        {46, 46, "el_trigger"},   {81, 83, "el_monolith"}, {84, 84, "el_megamonolith"},
        {91, 95, "el_lock"},      {99, 99, "el_phoenix"},  {200, 214, "el_blackchip"},
        {300, 300, "el_med"},
    };
    for (const Range& r : kRanges)
        if (code >= r.first && code <= r.last) return r.key;
    return "";
}

// Whether a refill schedule of `levels_ver` ever brings its element: a cap
// above 0 and a stretch with a weight (and, for the slots that try, tries).
bool refillBrings(const StackValue& schedule, int valuesPerStretch) {
    if (!schedule.isTable() || schedule[2].toInt() <= 0) return false;
    for (int s = 0; s < schedule[1].toInt(); ++s) {
        const int base = 3 + valuesPerStretch * s;
        if (schedule[base + 2].toInt() > 0 &&
            (valuesPerStretch < 4 || schedule[base + 3].toInt() > 0))
            return true;
    }
    return false;
}

// The help keys of all a level shows: its mode, its heroes, the tiles and
// elements of its field file (what its triggers make among them) and what
// its refill brings.
Keys levelShows(const std::string& level) {
    Keys keys;
    keys.insert("mode_" + configGlobal("levels_mode")[level]["name"].toString());
    const StackValue heroes = configGlobal("levels_hero")[level];
    for (int slot = 1; slot <= 3; ++slot) {
        const std::string hero = heroes[(boost::format("hero_%1%") % slot).str()].toString();
        if (!hero.empty()) keys.insert("hero_" + hero);
    }

    zest::Lua::State field;
    EXPECT_EQ(field.doFile("levels/" + level + ".lua"), 0) << level;
    const StackValue tiles = field.global("tiles");
    for (int row = 0; row <= 10; ++row)
        for (int column = 1; column <= 16; ++column)
            if (tiles[(boost::format("yy_%1%") % row).str()][column].toInt() >= 2)
                keys.insert("el_tile");
    const StackValue elements = field.global("predefined_element");
    for (int i = 1; i <= elements.length(); ++i) {
        const StackValue e = elements[i];
        const int code = e["element"].toInt();
        keys.insert(keyOfCode(code));
        if (code == 46) keys.insert(keyOfCode(e["el_vozd"].toInt()));
        if (code >= 81 && code <= 83 && e["drag_kam"].toInt() > 0) keys.insert("el_monolithgem");
    }

    static const std::map<std::string, std::string> kRefill = {
        {"bon_time", "el_time"},         {"bon_global", "el_lightning"},
        {"bon_u_r_d_l", "el_lightning"}, {"bon_u_d", "el_lightning"},
        {"bon_d_r_u_l", "el_lightning"}, {"bon_krest", "el_lightning"},
        {"bon_vse", "el_lightning"},     {"moneta", "el_coin"},
        {"moneta_svyazka", "el_bunch"},  {"bomba", "el_bomb"},
        {"mega_bomba", "el_bomb"},       {"kamen", "el_stone"},
        {"sunduk", "el_chest"},          {"cernaya_fishka", "el_blackchip"},
        {"pero", "el_phoenix"}};
    const StackValue refill = configGlobal("levels_ver")[level];
    for (const auto& [slot, key] : kRefill) {
        const bool tries = slot == "pero" || slot == "cernaya_fishka";
        if (refillBrings(refill[slot], tries ? 4 : 3)) keys.insert(key);
    }
    keys.erase("");
    return keys;
}

// One page of the book: its key and the level whose start opens it ("" for
// none).
struct Page {
    std::string key, openLevel;
};

std::vector<Page> bookPages() {
    std::vector<Page> pages;
    for (int tab = 1; tab <= 3; ++tab) {
        const StackValue t = configGlobal("a44_gamehelp")["mode_" + std::to_string(tab)];
        for (int p = 1; p <= t["max_pages"].toInt(); ++p)
            pages.push_back({t["order"][p].toString(), t["open_level"][p].toString()});
    }
    return pages;
}

class HelpPagesContentTest : public testing_windows::ShippedContentTest {
protected:
    void SetUp() override {
        ShippedContentTest::SetUp();
        config = level::levelChoiceConfig();
        for (const Page& p : bookPages()) opening[p.openLevel].insert(p.key);
    }

    // The levels of `chapter` the campaign plays before its medallion level,
    // in the order the level choice names them: the basic levels, the
    // reserve levels, then the first extra level (a bonus level). The later
    // extra levels only play one of these again.
    Road chapterLevels(int chapter) {
        level::CampaignPosition p;
        p.chapter = chapter;
        const level::ChapterSizes& sizes = config.chapters[static_cast<std::size_t>(chapter)];
        Road levels;
        while (p.levelType != 2 || p.levelExtra == 0) {
            levels.push_back(level::chooseLevelName(p, config, ""));
            if (p.levelType == 0 && ++p.levelBasic >= sizes.basicLevels)
                p.levelType = 1;
            else if (p.levelType == 1 && ++p.levelReserve >= sizes.reserveLevels)
                p.levelType = 2;
            else if (p.levelType == 2)
                ++p.levelExtra;
        }
        zest::seedRandom(5);
        for (p.levelExtra = 1; p.levelExtra < 40; ++p.levelExtra) {
            const std::string again = level::chooseLevelName(p, config, "");
            EXPECT_NE(std::find(levels.begin(), levels.end(), again), levels.end())
                << "a later extra level of chapter " << chapter << " is new: " << again;
        }
        return levels;
    }

    // Plays one level of a road: its start opens its pages, then what it
    // shows is met; a page still closed then is a fault.
    void play(const std::string& level, const Road& before, Keys& open, Keys& met) {
        const auto opened = opening.find(level);
        if (opened != opening.end()) open.insert(opened->second.begin(), opened->second.end());
        if (!shows.count(level)) shows[level] = levelShows(level);
        for (const std::string& key : shows[level]) {
            if (!open.count(key) && faults.insert(level + " " + key).second)
                ADD_FAILURE() << level << " shows " << key << " while its page is closed, "
                              << (before.empty() ? "at the campaign's start"
                                                 : "after " + boost::algorithm::join(before, ", "));
            met.insert(key);
        }
    }

    level::LevelChoiceConfig config;
    std::map<std::string, Keys> opening;  // the pages each level's start opens
    std::map<std::string, Keys> shows;
    std::set<std::string> faults;
};

// Every road, chapter by chapter: the levels before each chapter's medallion
// level may stop anywhere from the first build message's level on. Roads
// that have met and opened the same keys go on as one.
TEST_F(HelpPagesContentTest, EveryPageIsOpenWhereEveryRoadFirstMeetsWhatItShows) {
    struct Walk {
        Keys open, met;
        Road road;
    };
    Walk start;
    const StackValue openPages = configGlobal("a44_gamehelp")["open_pages"];
    for (int i = 1; i <= openPages.length(); ++i) start.open.insert(openPages[i].toString());
    std::vector<Walk> walks{start};
    int roads = 1;
    for (int c = 0; c < shell::kChapterCount; ++c) {
        SCOPED_TRACE(chapterKey(c));
        const level::ChapterSizes& sizes = config.chapters[static_cast<std::size_t>(c)];
        ASSERT_EQ(sizes.medParts, 1) << "the roads hand out one medallion level a chapter";
        const Road levels = chapterLevels(c);
        const int earliest = configGlobal("levels_build_msg")[chapterKey(c)][1].toInt();
        ASSERT_GE(earliest, 0);
        ASSERT_LE(earliest, static_cast<int>(levels.size()));
        const std::string medallion = (boost::format("level_%1%_med_01") % c).str();

        std::vector<Walk> next;
        std::set<std::pair<Keys, Keys>> seen;
        for (const Walk& w : walks) {
            for (int stop = earliest; stop <= static_cast<int>(levels.size()); ++stop) {
                Walk on = w;
                for (int i = 0; i < stop; ++i) {
                    play(levels[static_cast<std::size_t>(i)], on.road, on.open, on.met);
                    on.road.push_back(levels[static_cast<std::size_t>(i)]);
                }
                play(medallion, on.road, on.open, on.met);
                on.road.push_back(medallion);
                if (seen.insert({on.open, on.met}).second) next.push_back(on);
            }
        }
        roads *= static_cast<int>(levels.size()) - earliest + 1;
        walks = std::move(next);
    }
    EXPECT_GT(roads, 1);
    EXPECT_EQ(errors(), "");
}

// A page opens at a level that shows what it tells of (else it would open
// before its thing, or at a level where none stands), and the pages open
// from a new game's start tell of what the campaign's first level shows.
TEST_F(HelpPagesContentTest, APageOpensAtALevelThatShowsWhatItTellsOf) {
    for (const Page& p : bookPages()) {
        SCOPED_TRACE(p.key);
        if (p.openLevel.empty()) continue;
        EXPECT_EQ(levelShows(p.openLevel).count(p.key), 1u) << p.openLevel;
    }
    const Keys first = levelShows(chapterLevels(0).front());
    const StackValue openPages = configGlobal("a44_gamehelp")["open_pages"];
    for (int i = 1; i <= openPages.length(); ++i)
        EXPECT_EQ(first.count(openPages[i].toString()), 1u) << openPages[i].toString();
    EXPECT_EQ(errors(), "");
}

}  // namespace
}  // namespace level_windows
