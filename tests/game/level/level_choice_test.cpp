/*
 * Checks how a campaign position becomes a level name, using a small hand-made table of chapter
 * sizes and level modes. An open medallion slot comes first, then the level type selects the
 * basic, reserve or extra rule, and types without a rule return the previous name. Random choices
 * are tested by seeding, drawing many times and comparing the set of names with the full expected
 * set, so an absent name fails as well as an unexpected one. The fake platform's log shows when a
 * size or chapter was out of range.
 */
#include "level/level_choice.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "support/fake_platform.h"
#include "z_random.h"

namespace level {
namespace {

using testing_support::ScopedFakePlatform;
using Names = std::set<std::string>;

// Chapter 0: 3 basic, 2 reserve levels, two medallion levels. Chapter 1:
// 12 basic, 11 reserve. Chapter 2: 4 basic levels of which 02 and 04 are
// puzzles, 3 reserve. Chapter 7: 2 basic levels and nothing else.
LevelChoiceConfig config() {
    // The three numbers are medallion parts, basic levels and reserve levels, in that order, so
    // {3, 12, 11} gives chapter 1 three medallion parts.
    LevelChoiceConfig c;
    c.chapters[0] = {2, 3, 2};
    c.chapters[1] = {3, 12, 11};
    c.chapters[2] = {5, 4, 3};
    c.chapters[7] = {0, 2, 0};
    c.maxExtraBonusLevels = 12;
    c.maxExtraBonusLevelsChapter0 = 11;
    // A level that is not listed counts as normal, so chapter 2 is the one place where a draw can
    // meet a puzzle.
    c.modeOfLevel = [](const std::string& name) {
        static const std::map<std::string, std::string> modes = {
            {"level_2_basic_01", "normal"},   {"level_2_basic_02", "puzzle"},
            {"level_2_basic_03", "bonus"},    {"level_2_basic_04", "puzzle"},
            {"level_2_reserve_01", "puzzle"},
        };
        auto it = modes.find(name);
        return it == modes.end() ? std::string("normal") : it->second;
    };
    return c;
}

// The other counters keep their defaults, which mean the first level of a stage and no open
// medallion slot.
CampaignPosition position(int chapter, int levelType) {
    CampaignPosition p;
    p.chapter = chapter;
    p.levelType = levelType;
    return p;
}

// Level type 2 is the extra stage, where levelExtra is the turn that decides between a bonus level
// and one of the chapter's own.
CampaignPosition extra(int chapter, int levelExtra) {
    CampaignPosition p = position(chapter, 2);
    p.levelExtra = levelExtra;
    return p;
}

// Every name the position gives over many draws from one seed; a choice
// without a draw gives one name.
Names namesOver(const CampaignPosition& p, const LevelChoiceConfig& c, int draws = 400) {
    // The fixed seed makes the result repeatable. 400 draws are far more than the largest set
    // expected here, 23 names from 12 basic and 11 reserve levels, so each of them should turn up.
    zest::seedRandom(12345);
    Names names;
    for (int i = 0; i < draws; ++i) names.insert(chooseLevelName(p, c, "previous"));
    return names;
}

// The second prefix takes over from 10 on because chapter 0's bonus names change there:
// level_extra_bonus_chapter0_09 is followed by level_extra_bonus_10. Below 10 a zero keeps the
// number at two digits.
Names numbered(const std::string& prefix, int first, int last, const std::string& longPrefix) {
    Names names;
    for (int n = first; n <= last; ++n)
        names.insert((n < 10 ? prefix + "0" : longPrefix) + std::to_string(n));
    return names;
}

class LevelChoice : public ::testing::Test {
protected:
    ScopedFakePlatform platform;
};

TEST_F(LevelChoice, OpenMedallionLevelComesFirstWhateverTheLevelType) {
    for (int levelType : {0, 1, 2, 5}) {
        SCOPED_TRACE(levelType);
        CampaignPosition p = position(1, levelType);
        // A slot holding 1 is open and one holding 2 is passed over, so the second slot gives
        // med_02. Type 5 has no rule of its own, yet the medallion level is still chosen.
        p.chapterMed = {2, 1, 0, 0, 0};
        EXPECT_EQ(namesOver(p, config()), Names{"level_1_med_02"});
    }
}

TEST_F(LevelChoice, CampaignPositionGivesItsLevelName) {
    struct Case {
        const char* what;
        CampaignPosition position;
        Names names;
    };
    // The name uses the counter plus one: 8 gives 09 and 9 gives 10, which also covers the step
    // from a padded number to a full one.
    CampaignPosition basic8 = position(1, 0), basic9 = position(1, 0);
    basic8.levelBasic = 8;
    basic9.levelBasic = 9;
    CampaignPosition reserve8 = position(1, 1), reserve9 = position(1, 1);
    reserve8.levelReserve = 8;
    reserve9.levelReserve = 9;
    // Chapter 1 has three medallion levels: a fourth slot is not looked at.
    CampaignPosition pastMedallions = position(1, 0);
    pastMedallions.chapterMed = {2, 2, 2, 1, 0};
    const Names chapter1Random = numbered("level_1_basic_", 1, 12, "level_1_basic_");
    Names chapter1All = numbered("level_1_reserve_", 1, 11, "level_1_reserve_");
    chapter1All.insert(chapter1Random.begin(), chapter1Random.end());
    // Turns 0, 2 and 63 give bonus levels while 1 and 64 give the chapter's own, so whether the
    // turn is even does not decide it.
    const Case cases[] = {
        {"basic 8", basic8, {"level_1_basic_09"}},
        {"basic 9", basic9, {"level_1_basic_10"}},
        {"reserve 8", reserve8, {"level_1_reserve_09"}},
        {"reserve 9", reserve9, {"level_1_reserve_10"}},
        {"first basic", position(0, 0), {"level_0_basic_01"}},
        {"slot past the medallion levels", pastMedallions, {"level_1_basic_01"}},
        {"extra bonus turn 0", extra(3, 0),
         numbered("level_extra_bonus_", 1, 12, "level_extra_bonus_")},
        {"extra bonus turn 2", extra(1, 2),
         numbered("level_extra_bonus_", 1, 12, "level_extra_bonus_")},
        {"extra bonus turn 63", extra(1, 63),
         numbered("level_extra_bonus_", 1, 12, "level_extra_bonus_")},
        // Chapter 0 has bonus levels of its own below 10 only.
        {"chapter 0 extra bonus", extra(0, 2),
         numbered("level_extra_bonus_chapter0_", 1, 11, "level_extra_bonus_")},
        {"extra turn 1", extra(1, 1), chapter1All},
        {"extra turn 64", extra(1, 64), chapter1All},
        // Basic 02 and 04 are puzzles: their draws go to a reserve level,
        // which may be a puzzle of its own.
        {"extra turn 1 with puzzles",
         extra(2, 1),
         {"level_2_basic_01", "level_2_basic_03", "level_2_reserve_01", "level_2_reserve_02",
          "level_2_reserve_03"}},
        {"level type 5", position(1, 5), {"previous"}},
        {"level type -1", position(1, -1), {"previous"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(namesOver(c.position, config()), c.names);
    }
    // Nothing in the table is out of range, so nothing may be logged, not even for the open slot
    // that lies past the chapter's medallion levels.
    EXPECT_TRUE(platform->logLines.empty());
}

TEST_F(LevelChoice, ExtraBonusCountOfOneOrLessGivesTheFirstBonusLevel) {
    LevelChoiceConfig c = config();
    // A count of 1 or 0 leaves nothing to draw from, and all 400 choices give level 01; a count of
    // 0 must not lead to a level 00.
    c.maxExtraBonusLevels = 1;
    c.maxExtraBonusLevelsChapter0 = 0;
    EXPECT_EQ(namesOver(extra(4, 5), c), Names{"level_extra_bonus_01"});
    EXPECT_EQ(namesOver(extra(0, 5), c), Names{"level_extra_bonus_chapter0_01"});
}

TEST_F(LevelChoice, SameSeedGivesTheSameRandomLevels) {
    // The names are joined in order, not collected in a set, so a change in the sequence is
    // noticed too. Seeding inside the lambda starts both calls from the same point.
    auto draws = [] {
        zest::seedRandom(777);
        std::string all;
        for (int i = 0; i < 20; ++i) all += chooseLevelName(extra(1, 1), config(), "") + " ";
        return all;
    };
    EXPECT_EQ(draws(), draws());
}

TEST_F(LevelChoice, MedPartsBeyondTheFiveSlotsReadsOnlyThoseAndLogsOnce) {
    LevelChoiceConfig c = config();
    // There are five medallion slots, so a count of 9 has to be cut to 5 or the search would read
    // past them. With all five at 2 the choice falls through to the first basic level.
    c.chapters[1].medParts = 9;
    CampaignPosition p = position(1, 0);
    p.chapterMed = {2, 2, 2, 2, 2};
    EXPECT_EQ(chooseLevelName(p, c, ""), "level_1_basic_01");
    ASSERT_EQ(platform->logLines.size(), 1u);
    EXPECT_TRUE(platform->logged("med_parts 9 of chapter 1 is outside 0..5, 5 are looked at"));

    platform->logLines.clear();
    // The fifth slot is still reached after the cut, and the count is logged even though a
    // medallion level is found.
    p.chapterMed = {2, 2, 2, 2, 1};
    EXPECT_EQ(chooseLevelName(p, c, ""), "level_1_med_05");
    EXPECT_EQ(platform->logLines.size(), 1u);

    platform->logLines.clear();
    // A negative count means no slots at all: the fifth is still open from the step above, yet the
    // basic level is chosen.
    c.chapters[1].medParts = -1;
    EXPECT_EQ(chooseLevelName(p, c, ""), "level_1_basic_01");
    EXPECT_EQ(platform->logLines.size(), 1u);
}

TEST_F(LevelChoice, ChapterOutsideTheCampaignReadsTheNearestChapterSizesAndLogsOnce) {
    struct Case {
        int chapter;
        Names names;
        const char* log;
    };
    // The name keeps the chapter as given; just the sizes come from the nearest one. Turn 1 draws
    // among the chapter's own levels, so the names seen reveal which sizes were used.
    const Case cases[] = {
        // Chapter 7 has two basic levels and no reserve.
        {8,
         {"level_8_basic_01", "level_8_basic_02"},
         "campaign chapter 8 is outside 0..7, chapter 7 sizes are used"},
        // Chapter 0 has three basic and two reserve levels.
        {-1,
         {"level_-1_basic_01", "level_-1_basic_02", "level_-1_basic_03", "level_-1_reserve_01",
          "level_-1_reserve_02"},
         "campaign chapter -1 is outside 0..7, chapter 0 sizes are used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        // Without this the second case would also count the 100 lines of the first.
        platform->logLines.clear();
        EXPECT_EQ(namesOver(extra(c.chapter, 1), config(), 100), c.names);
        ASSERT_EQ(platform->logLines.size(), 100u);  // one per choice
        EXPECT_TRUE(platform->logged(c.log)) << platform->logLines[0];
    }
}

}  // namespace
}  // namespace level
