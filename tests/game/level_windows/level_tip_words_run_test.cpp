// The mentor's words in a level against what the level holds when they come.
// Every tip the catalogue binds to a level of the campaign by its name, and
// every tip on a hero's full bar, has a row: the running game, headless,
// enters the level from the campaign position that leads to it, does what
// the player did before the tip comes (chains drawn, time gone, a hero
// charged), and in the frame the tip stands whole weighs every claim of its
// words against the field, the level's mode and clock, its tasks and the
// heroes in its slots. A row holds the words as the content has them: new
// words come with a look at what they claim, and a tip bound to a level the
// campaign plays comes with a row.
#include <gtest/gtest.h>

#include <boost/algorithm/string/join.hpp>
#include <boost/format.hpp>
#include <cmath>
#include <cstdio>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "field/field_model.h"
#include "game/app/level_run_fixture.h"
#include "game/shell/field_chains.h"
#include "level/heroes_panel.h"
#include "level/level_context.h"
#include "level/level_stats.h"
#include "level/menu_panels.h"
#include "level/task_panel.h"
#include "level/timer_panel.h"
#include "level_windows/a8_tips.h"
#include "level_windows/tip_catalogue.h"
#include "level_windows/tip_manager.h"
#include "shell/content_folder.h"
#include "shell/dialog.h"
#include "shell/player_profile.h"
#include "shipped_content_fixture.h"
#include "tip_words_fixture.h"
#include "z_draw_bounds.h"

namespace shell {
namespace {

using game_run_testing::StepScript;
using tip_words::Claim;
using zest::platform::Platform;
namespace lw = level_windows;

// ---- what the claims look at ---------------------------------------------------------

// Present cells of the field that `holds`.
int cellsWhere(
    const std::function<bool(const field::FieldCell&, const field::FieldElement&)>& holds) {
    const field::GameField& f = field::gameField();
    int n = 0;
    field::forEachCellByIndex([&](int i) {
        if (f.cells[i].present && holds(f.cells[i], f.elements[i])) ++n;
    });
    return n;
}
int elementsOfKind(int kind) {
    return cellsWhere([kind](const field::FieldCell& c, const field::FieldElement& e) {
        return c.occupied && e.hasElement && e.kind == kind;
    });
}
Claim onTheField(const char* what, int kind) {
    return {std::string(what) + " stands on the field",
            [kind] { return elementsOfKind(kind) > 0; }};
}
int freeChips() {
    return cellsWhere([](const field::FieldCell& c, const field::FieldElement& e) {
        return c.occupied && e.hasElement && field::isChipKind(e.kind) && c.lockHits == 0 &&
               !e.blackShell;
    });
}
int monolithsAndLocks() {
    return cellsWhere([](const field::FieldCell& c, const field::FieldElement&) {
        return (c.monolithGrade >= 0 && !c.megaMonolith) || c.lockHits > 0;
    });
}

Claim modeIs(const std::string& mode) {
    return {"the level is a " + mode + " level",
            [mode] { return level::levelContext().levelModeName == mode; }};
}

const level::HeroSlot& heroSlot(int slot) {
    return level::G_INT_HERO::panel().slots[static_cast<std::size_t>(slot)];
}
Claim standsInSlot(const std::string& hero, int slot) {
    return {hero + " stands beside the field, in slot " + std::to_string(slot + 1),
            [hero, slot] { return heroSlot(slot).active && heroSlot(slot).heroName == hero; }};
}
Claim chargedInSlot(const std::string& hero, int slot) {
    return {hero + "'s bar in slot " + std::to_string(slot + 1) + " is full", [hero, slot] {
                const level::HeroSlot& s = heroSlot(slot);
                return s.active && s.heroName == hero && s.rank >= 1;
            }};
}
// "Link his colour to charge him": the level deals the hero's colour.
Claim colourDealt(const std::string& hero) {
    return {"the level deals " + hero + "'s colour", [hero] {
                const int chip =
                    field(field(configTable("g_heroes"), hero.c_str()), "chip").toInt();
                const zest::Lua::StackValue chips =
                    field(configTable("levels_chips"), level::levelContext().levelName.c_str());
                const zest::Lua::StackValue skins = field(chips, "skin");
                for (int i = 1; i <= field(chips, "num").toInt(); ++i)
                    if (field(skins, i).toInt() == chip) return true;
                return false;
            }};
}
// What the hero's power, as the words tell it, acts on stands ready.
Claim powerHasWork(const std::string& hero) {
    if (hero == "poseidon")
        return {"stones stand for poseidon to break",
                [] { return elementsOfKind(field::KindStone) > 0; }};
    if (hero == "cyclop")
        return {"monoliths or locks stand for the cyclops to crack",
                [] { return monolithsAndLocks() > 0; }};
    if (hero == "odysseus")
        return {"the level has a clock for odysseus's time", [] {
                    return level::levelContext().levelModeName != "puzzle" &&
                           level::G_INT_TIMER::panel().ttime > 0;
                }};
    // Zeus swaps chips in pairs, prometheus, athena and heracles strike
    // them, aphrodite's coins land on them.
    return {"free chips stand for " + hero + "'s power", [] { return freeChips() >= 2; }};
}

// The arrow of the shown tip points at a tile with one layer left: it stands
// on a point just under such a cell's middle.
const Claim kArrowOnAWornTile{
    "the arrow points at a tile with one layer left", [] {
        const zest::NodePtr arrow = lw::A8_TIPS::arrow(0);
        if (lw::A8_TIPS::arrowCount() != 1 || !arrow) return false;
        const zest::NodeData& at = arrow->getWorld();
        return cellsWhere([&](const field::FieldCell& c, const field::FieldElement&) {
                   return c.tileLayers == 1 && std::fabs(at.x - c.x) < 20 &&
                          std::fabs(at.y - c.y) < 40;
               }) > 0;
    }};

const Claim kChainOfThree{"chips of one colour lie ready to link",
                          [] { return !game_run_testing::findChain(3).empty(); }};

const level::TaskSlot& taskSlot(int i) {
    return level::G_INT_TASK::panel().slots[static_cast<std::size_t>(i)];
}
bool taskUsed(int i) { return level::G_INT_TASK::panel().used[static_cast<std::size_t>(i)]; }

// "Only a few points are left to score": the level's one task is its score,
// a few points short.
Claim scoreShort(int low, int high) {
    return {"the level's one task is its score, a few points short", [low, high] {
                const level::TaskSlot& s = taskSlot(0);
                const int left = s.target - s.progress;
                return taskUsed(0) && !taskUsed(1) && s.kind == level::TaskScore && left >= low &&
                       left <= high;
            }};
}

// "The first wins it, the others pay extra prizes".
const Claim kFirstTaskWinsOthersPay{
    "the first task wins the level, the others are optional and each pays a prize", [] {
        int used = 0;
        for (int i = 0; i < level::kTaskSlots; ++i) {
            if (!taskUsed(i)) continue;
            ++used;
            if (taskSlot(i).optional != (i > 0) || taskSlot(i).prizeAmount <= 0) return false;
        }
        return used > 1;
    }};

const Claim kTurnsNotAClock{"the level counts turns, not time", [] {
                                return level::levelContext().levelModeName == "puzzle" &&
                                       level::G_INT_TIMER::panel().totalTurns > 0;
                            }};

const Claim kHourglassAddsFiveSeconds{
    "a linked hourglass adds five seconds to the level's clock", [] {
        return level::levelContext().levelModeName != "puzzle" &&
               level::G_INT_TIMER::interfaceNumber("time_gamefield") == 5000;
    }};

const Claim kViewButtonInView{"the View button stands on the screen, for a click", [] {
                                  const zest::Gui::ButtonPtr b =
                                      level::G_INT_VIEW::panel().viewButton;
                                  if (!b || !b->isVisible()) return false;
                                  const zest::DrawnBounds at = zest::measureTree(b);
                                  const float x = (at.x0 + at.x1) / 2, y = (at.y0 + at.y1) / 2;
                                  return at.any && x > 0 && y > 0 && x < 1024 && y < 768;
                              }};

// ---- the rows -------------------------------------------------------------------------

struct LevelTip {
    const char* name;
    int tip;
    std::string level;  // the level the campaign stands at
    std::vector<std::string> words;
    std::vector<Claim> claims;            // weighed in the frame the tip stands whole
    std::function<void()> act = nullptr;  // once the level runs, before the tip
};

void PrintTo(const LevelTip& c, std::ostream* os) { *os << c.name; }

void chainsDrawn(int n) { level::LevelStats::counters().chains = n; }
// The hero in `slot` gets the charges of its first rank.
void charge(int slot) {
    level::HeroSlot& s = level::G_INT_HERO::panel().slots[static_cast<std::size_t>(slot)];
    for (int i = 0; i < s.collect[0]; ++i) s.addPendingCharge();
}
// The level's score task `left` points short, after more than 40 % of its
// time.
void scoreNearlyReached(int left) {
    level::G_INT_TASK::panel().counters.score = taskSlot(0).target - left;
    level::G_INT_TIMER::Panel& t = level::G_INT_TIMER::panel();
    t.remaining = static_cast<float>(t.ttime) * 0.5f;
}

std::string firstLevel(int chapter) {
    return (boost::format("level_%1%_basic_01") % chapter).str();
}

// The campaign position that leads to `level`, with only `tip` to come (and
// the word on a few tiles left, which the word on one left stands in for).
std::string profileAt(const std::string& level, int tip) {
    int chapter = 0, number = 0;
    char kind[16] = {};
    if (std::sscanf(level.c_str(), "level_%d_%15[a-z]_%d", &chapter, kind, &number) != 3) return "";
    std::string campaign = (boost::format("chapter = %1%;\nlevel_type = 0;\n") % chapter).str();
    if (std::string(kind) == "med")
        campaign += "chapter_med = { 1,0,0,0,0 };\n";
    else
        campaign +=
            (boost::format("level_basic = %1%;\nlevel_common = %1%;\n") % (number - 1)).str();
    std::vector<int> toCome = {tip};
    if (tip == level_windows::TipTilesLittle2) toCome.push_back(level_windows::TipTilesLittle1);
    return tip_words::withTipsToCome(campaign, toCome);
}

// The hero's slot in the levels that bring the words on a won medallion
// and on a full bar: prometheus the second, the others the third.
int slotOf(const std::string& hero) { return hero == "prometheus" ? 1 : 2; }

// The word on a hero's medallion won, at the first level of the chapter
// after.
LevelTip heroWon(const char* name, int tip, int chapter, const std::string& hero,
                 std::vector<std::string> words) {
    return {name,
            tip,
            firstLevel(chapter),
            std::move(words),
            {tip_words::medallionWon(hero), standsInSlot(hero, slotOf(hero)), colourDealt(hero),
             powerHasWork(hero)}};
}
// The word on the hero's full bar, in that level with the hero charged.
LevelTip heroCharged(const char* name, int tip, int chapter, const std::string& hero,
                     std::vector<std::string> words) {
    const int slot = slotOf(hero);
    return {name,
            tip,
            firstLevel(chapter),
            std::move(words),
            {chargedInSlot(hero, slot), powerHasWork(hero)},
            [slot] { charge(slot); }};
}

std::vector<LevelTip> levelTips() {
    using field::KindBomb;
    return {
        {"Chain",
         0,
         "level_0_basic_01",
         {"Drag across three or more", "chips of one colour to link", "them, then let go."},
         {kChainOfThree}},
        {"GoldenTiles",
         1,
         "level_0_basic_01",
         {"Chains over golden tiles", "wear them away, one layer", "a chain."},
         {kArrowOnAWornTile},
         [] { chainsDrawn(3); }},
        {"ZeusOnYourSide",
         2,
         "level_0_basic_02",
         {"Zeus fights on your side!", "Link his colour to charge",
          "him: he swaps pairs of chips."},
         {standsInSlot("zeus", 0), colourDealt("zeus"), powerHasWork("zeus")},
         [] { chainsDrawn(2); }},
        // It comes first where the first slot's hero first fills his bar:
        // odysseus, in the first level, whose power is no power on the field.
        {"AHerosBarIsFull",
         3,
         "level_0_basic_01",
         {"A hero's bar is full:", "click the hero to set", "off that power."},
         {chargedInSlot("odysseus", 0), powerHasWork("odysseus")},
         [] { charge(0); }},
        {"AFewPointsLeft",
         4,
         "level_0_basic_01",
         {"Only a few points are left", "to score: one more chain", "may win the level!"},
         {scoreShort(2, 5)},
         [] { scoreNearlyReached(3); }},
        {"OnePointLeft",
         5,
         "level_0_basic_01",
         {"One point is left to score:", "any chain wins the level!"},
         {scoreShort(1, 1)},
         [] { scoreNearlyReached(1); }},
        {"MedallionLevel",
         8,
         "level_0_med_01",
         {"A medallion level! Bring", "the medallion's part down", "to a hole or to the bottom."},
         {modeIs("med"), onTheField("the medallion's part", field::KindMedallionPiece)}},
        {"Gems",
         9,
         "level_0_basic_02",
         {"Gems fall when the chips", "below them go. Bring them", "down to a hole or the bottom."},
         {onTheField("a gem", field::KindGem)}},
        {"PuzzleLevel",
         13,
         "level_0_basic_03",
         {"A puzzle level: every", "move counts. Plan your", "chains well."},
         {modeIs("puzzle"), kTurnsNotAClock}},
        {"PuzzleRestart",
         14,
         "level_0_basic_03",
         {"Stuck? The menu can", "restart the puzzle."},
         {modeIs("puzzle")}},
        {"Tasks",
         16,
         "level_0_basic_04",
         {"This level has more tasks:", "the first wins it, the", "others pay extra prizes."},
         {kFirstTaskWinsOthersPay}},
        {"Locks",
         17,
         "level_0_basic_04",
         {"Chains through a locked", "chip wear its lock away."},
         {{"a locked chip stands on the field",
           [] {
               return cellsWhere([](const field::FieldCell& c, const field::FieldElement&) {
                          return c.lockHits > 0;
                      }) > 0;
           }}}},
        {"PuzzleTurns",
         20,
         "level_1_basic_02",
         {"Puzzle levels have no", "clock: the turns count", "down with every chain."},
         {modeIs("puzzle"), kTurnsNotAClock}},
        {"PuzzleLost",
         21,
         "level_1_basic_02",
         {"Out of turns? A puzzle", "can always be played", "again or skipped."},
         {modeIs("puzzle")}},
        {"View",
         24,
         "level_2_basic_02",
         {"The View button hides the", "field for a look at the", "scene behind it."},
         {kViewButtonInView},
         [] {
             level::G_INT_TIMER::Panel& t = level::G_INT_TIMER::panel();
             t.remaining = static_cast<float>(t.ttime - 26000);
         }},
        {"Stones",
         25,
         "level_3_basic_01",
         {"Stones fall like chips but", "never link: bombs and", "lightnings break them."},
         {onTheField("a stone", field::KindStone)}},
        {"Hourglass",
         27,
         "level_2_basic_01",
         {"An hourglass! Put it in a", "chain and it adds five", "seconds to the clock."},
         {onTheField("an hourglass", field::KindTimeBonus), kHourglassAddsFiveSeconds},
         [] { chainsDrawn(6); }},
        {"Bomb",
         29,
         "level_1_basic_01",
         {"A bomb waits on the field:", "put it in a chain to blow", "up the chips around it."},
         {onTheField("a bomb", KindBomb)}},
        {"Triggers",
         35,
         "level_1_med_01",
         {"Some fields hide triggers:", "clear the chip on one and", "it wakes or changes cells."},
         {onTheField("a trigger", field::KindTrigger)}},
        heroWon(
            "PrometheusFree", 50, 1, "prometheus",
            {"Prometheus is free again!", "Charged, click him: he", "burns the chips you aim at."}),
        heroCharged(
            "PrometheusCharged", 51, 1, "prometheus",
            {"Prometheus' bar is full!", "Click him, then aim: he", "burns the chips you aim at."}),
        heroWon("AthenaWon", 52, 2, "athena",
                {"Athena's medallion is won:", "she stands by the field", "and strikes chips."}),
        heroCharged("AthenaCharged", 53, 2, "athena",
                    {"Athena's bar is full!", "Click her: she strikes", "chips with her arrows."}),
        heroWon("PoseidonWon", 54, 3, "poseidon",
                {"Poseidon's medallion is", "won: he stands by the", "field and breaks stones."}),
        heroCharged("PoseidonCharged", 55, 3, "poseidon",
                    {"Poseidon's bar is full!", "Click him: he breaks", "stones."}),
        heroWon(
            "CyclopsWon", 56, 4, "cyclop",
            {"The Cyclops' medallion is", "won: by the field, he", "cracks monoliths and locks."}),
        heroCharged("CyclopsCharged", 57, 4, "cyclop",
                    {"The Cyclops' bar is full!", "Click him: he cracks", "monoliths and locks."}),
        heroWon(
            "HeraclesWon", 59, 5, "heracles",
            {"Heracles' medallion is won:", "by the field, he knocks", "out chips of one colour."}),
        heroCharged("HeraclesCharged", 60, 5, "heracles",
                    {"Heracles' bar is full! Click", "him, then a chip: he knocks",
                     "out chips of one colour."}),
        heroWon("OdysseusWon", 61, 6, "odysseus",
                {"Odysseus' medallion is won:", "by the field, he adds", "time to the clock."}),
        heroCharged("OdysseusCharged", 62, 6, "odysseus",
                    {"Odysseus' bar is full!", "Click him: he adds time", "to the clock."}),
        heroWon("AphroditeWon", 63, 7, "aphrodite",
                {"Aphrodite's medallion is", "won: by the field, she", "rains coins on chips."}),
        heroCharged("AphroditeCharged", 64, 7, "aphrodite",
                    {"Aphrodite's bar is full!", "Click her: she rains", "coins on chips."}),
    };
}

class LevelTipWordsRun : public game_run_testing::LevelRunTest,
                         public ::testing::WithParamInterface<LevelTip> {};

// The run closes every other tip as a player does; in the frame the row's
// tip stands whole, before anything answers it, its words are read and
// their claims weighed.
TEST_P(LevelTipWordsRun, WhatTheWordsClaimTheLevelHoldsWhenTheTipComesUp) {
    const LevelTip& c = GetParam();
    ASSERT_FALSE(enterContentFolder().empty());
    const std::string profile = profileAt(c.level, c.tip);
    ASSERT_FALSE(profile.empty()) << c.level;
    writeUserFile("profile_list.lua", game_run_testing::kOnePlayer);
    writeUserFile("profile_0.lua", profile);
    bool acted = false, came = false;
    std::string levelPlayed;
    std::vector<std::string> words, untrue;
    watch = [&] {
        if (!acted && level::levelContext().levelRunning) {
            acted = true;
            if (c.act) c.act();
        }
        if (came || !lw::isTipShowing(c.tip) || !takesInput(lw::A8_TIPS::dialog())) return;
        came = true;
        levelPlayed = level::levelContext().levelName;
        words = tip_words::wordsOf(c.tip);
        for (const Claim& claim : c.claims)
            if (!claim.holds()) untrue.push_back(claim.what);
    };
    StepScript script;
    script.then("the tip has come", [&](Platform&) { return came; });
    playLevel(zest::platform::currentDir(), std::move(script), 3000);
    expectEndReachedCleanly();
    EXPECT_EQ(levelPlayed, c.level);
    EXPECT_EQ(words, c.words);
    EXPECT_TRUE(untrue.empty()) << "untrue when it came: " << boost::algorithm::join(untrue, "; ");
}

INSTANTIATE_TEST_SUITE_P(DemoLevels, LevelTipWordsRun, ::testing::ValuesIn(levelTips()),
                         [](const ::testing::TestParamInfo<LevelTip>& info) {
                             return std::string(info.param.name);
                         });

// Every tip bound to a level the campaign plays, or to a hero in a slot
// where the campaign's levels put that hero, has its row above; a row's tip
// is one of them.
class LevelTipRows : public level_windows::testing_windows::ShippedContentTest {};

TEST_F(LevelTipRows, EveryTipBoundToALevelOrAHeroTheCampaignPlaysHasARow) {
    zest::Lua::State& lua = zest::Lua::State::instance();
    const zest::Lua::StackValue modes = lua.global("levels_mode");
    const zest::Lua::StackValue heroes = lua.global("levels_hero");
    std::set<std::pair<int, std::string>> placed;  // (slot, hero) in some level
    for (const std::string& level : modes.keys())
        for (int slot = 0; slot < 3; ++slot) {
            const std::string hero =
                heroes[level][(boost::format("hero_%1%") % (slot + 1)).str()].toString();
            if (!hero.empty()) placed.insert({slot, hero});
        }
    const auto placedAny = [&](int slot) {
        for (const auto& p : placed)
            if (p.first == slot) return true;
        return false;
    };
    std::set<int> bound, rows;
    for (int tip = 0; tip <= lw::kLastLevelTip; ++tip) {
        if (lw::isTipNeverQueued(tip) && tip != lw::TipTilesLittle2) continue;
        const lw::TipBinding b =
            tip == lw::TipTilesLittle2 ? lw::tipBinding(lw::TipTilesLittle1) : lw::tipBinding(tip);
        if (b.level && modes[b.level].isTable()) bound.insert(tip);
        if (b.heroSlot >= 0 &&
            (b.hero ? placed.count({b.heroSlot, b.hero}) > 0 : placedAny(b.heroSlot)))
            bound.insert(tip);
    }
    for (const LevelTip& c : levelTips()) rows.insert(c.tip);
    EXPECT_EQ(rows, bound);
}

}  // namespace
}  // namespace shell
