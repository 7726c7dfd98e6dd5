/*
 * Checks what a lost chip, obstacle or monolith leaves behind: flights and debris in the general
 * effect pool, a sound, and the gem and prize held by the cell. The tests set up cells and
 * elements by hand, call the field functions directly, then read effect entries by name, sound
 * counts and the field report log. The field is shared state reached through gameField(), so the
 * tests that need a clean one per table row rebuild it with freshStart, SetUp and TearDown.
 */
#include "field/element_flights.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/bottom_collection.h"
#include "field/debris.h"
#include "field/field_model.h"
#include "field/monolith_hits.h"
#include "specials_fixture.h"
#include "support/run_headless.h"

namespace field {
namespace {

using field_testing::cellAt;
using field_testing::elementAt;
using field_testing::putElement;

class ElementFlightsTest : public field_testing::SpecialsFixture {
protected:
    // A monolith of `grade` at (3, 4) over a present column, holding the gem
    // `dragKam` - 1 and paying `chance` in `base` from a table of one prize.
    static void monolith(int grade, int dragKam, int chance, int base, int prizeRow) {
        // The whole column must be present: a gem released above a missing cell counts as being at
        // the bottom and would ask for a collection pass.
        for (int r = 0; r < kRows; ++r) cellAt(3, r).present = true;
        FieldCell& c = cellAt(3, 4);
        c.monolithGrade = grade;
        c.monolithGem = dragKam;
        FieldElement& e = elementAt(3, 4);
        e.prizeChance[0] = chance;
        e.prizeChance[1] = base;
        // prizeRow picks the list in this order: 0 score, 1 gold, 2 spec, 3 time, 4 coin. The
        // tests that pay out expect exactly 30 from the values written below.
        int* const table[5] = {e.prizeScore, e.prizeGold, e.prizeSpec, e.prizeTime, e.prizeCoin};
        table[prizeRow][0] = 1;
        table[prizeRow][1] = 30;
        table[prizeRow][2] = 31;
    }
};

TEST_F(ElementFlightsTest, AScatteredChipFliesAwayFromTheBombAndAnyOtherFallsFree) {
    // Indexed by hex direction, clockwise from up, so the order must match the direction numbers
    // stored in scatterDirection.
    const char* const away[kHexDirections] = {
        "razlet_el_ot_bombi_u", "razlet_el_ot_bombi_u_r", "razlet_el_ot_bombi_d_r",
        "razlet_el_ot_bombi_d", "razlet_el_ot_bombi_d_l", "razlet_el_ot_bombi_u_l",
    };
    for (int d = 0; d < kHexDirections; ++d) {
        SCOPED_TRACE(d);
        // Emptied for each direction, because the check below compares the full list of entries
        // with a single flight.
        gameField().generalEffects.clear();
        chip(2, 2, 1);
        cellAt(2, 2).scatter = true;
        cellAt(2, 2).scatterDirection = d;
        flyElement(0, 2, 2);
        EXPECT_EQ(entries(gameField().generalEffects),
                  std::vector<std::string>({std::string("element_fly_0_3/") + away[d]}));
        EXPECT_FALSE(cellAt(2, 2).scatter) << "the mark is used up";
    }
    // The last flight used up the scatter mark, so the same chip now takes the free fall. Only the
    // start of the effect name is compared; its ending is left open.
    gameField().generalEffects.clear();
    flyElement(0, 2, 2);
    EXPECT_EQ(entriesStartingWith(gameField().generalEffects, "element_fly_0_3/padenie_free_el_"),
              1);
    gameField().generalEffects.clear();
    putElement(2, 2, KindCoin);
    elementAt(2, 2).skin = -1;
    flyElement(0, 2, 2);
    EXPECT_TRUE(entries(gameField().generalEffects).empty()) << "no skin, no flight";
}

TEST_F(ElementFlightsTest, EachDebrisFamilyBurstsWithItsPiecesExtraNodeAndSound) {
    // A grade of -1 means the cell has no monolith, and a null extra means the burst draws pieces
    // only. Grades 2 and 1 share a sound but not their pieces.
    const struct {
        const char* name;
        void (*destroy)(int, int);
        int grade;
        const char* piece;
        int pieces;
        const char* extra;
        const char* sound;
    } cases[] = {
        {"stone", &destroyStone, -1, "oskolok_kam_", 40, nullptr, "g_stone_destroy"},
        {"lock", &destroyLock, -1, "oskolok_zam_", 20, nullptr, "g_lock_destroy"},
        {"grade 2", &destroyMonolith, 2, "oskolok_mono_2_", 36, nullptr, "g_monolith_2_destroy"},
        {"grade 1", &destroyMonolith, 1, "oskolok_mono_1_", 36, nullptr, "g_monolith_2_destroy"},
        {"grade 0", &destroyMonolith, 0, "oskolok_mono_0_", 27, "g_monolith_expl/",
         "g_monolith_1_destroy"},
        {"mega monolith", &destroyMegaMonolith, 0, "oskolok_megamono_", 27, "g_monolith_expl/",
         "g_megamonolith_destroy"},
        {"black shell", &destroyBlackChip, -1, "oskolok_ch_f_", 60, "g_blackchip_dis/",
         "g_black_chip_destroy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once for the test; running the cycle by hand gives
        // this row a field without the debris of the row before.
        testing_support::freshStart();
        SetUp();
        // The sound is measured as a difference, so plays counted before this row do not matter.
        const int soundsBefore = soundsPlayed(c.sound);
        cellAt(2, 2).present = true;
        cellAt(2, 2).monolithGrade = c.grade;
        c.destroy(2, 2);
        const std::vector<std::string> drawn = entries(gameField().generalEffects);
        int pieces = 0;
        // A piece counts only when its name starts with the family's prefix and it also runs a
        // debris effect.
        for (const std::string& e : drawn)
            pieces += e.compare(0, std::string(c.piece).size(), c.piece) == 0 &&
                      e.find("/g_debris_lock_") != std::string::npos;
        EXPECT_EQ(pieces, c.pieces);
        // The total rules out stray effects: a stone gives exactly 40 entries, a grade 0 monolith
        // 27 pieces plus the extra node, 28 in all. The extra node must come last.
        EXPECT_EQ(drawn.size(), static_cast<size_t>(c.pieces + (c.extra ? 1 : 0)));
        if (c.extra) {
            EXPECT_EQ(drawn.back(), c.extra);
        }
        EXPECT_EQ(soundsPlayed(c.sound) - soundsBefore, 1);
        TearDown();
    }
}

TEST_F(ElementFlightsTest, OnlyThreeQuietMonolithLossesSoundInALevel) {
    cellAt(2, 2).present = true;
    cellAt(2, 2).monolithGrade = 1;
    // Five losses exceed the limit on purpose. With no hit time and no hero power they are quiet
    // ones, so only the first kQuietMonolithSounds of them are heard.
    for (int i = 0; i < 5; ++i) destroyMonolith(2, 2);
    EXPECT_EQ(soundsPlayed("g_monolith_2_destroy"), kQuietMonolithSounds);
    elementAt(2, 2).hitTimes[0] = 150;
    destroyMonolith(2, 2);
    EXPECT_EQ(soundsPlayed("g_monolith_2_destroy"), kQuietMonolithSounds + 1) << "a timed hit";
    // Cleared again so that the hero power alone accounts for the next sound beyond the limit.
    elementAt(2, 2).hitTimes[0] = 0;
    gameField().heroPowerActive = true;
    destroyMonolith(2, 2);
    EXPECT_EQ(soundsPlayed("g_monolith_2_destroy"), kQuietMonolithSounds + 2) << "a hero power";
}

TEST_F(ElementFlightsTest, AGradeTwoMonolithBreaksInThreeHitsThenGivesItsGemAndPrize) {
    // Grade 2, gem value 3, a chance of 1 in a base of 1 so that the prize is certain, and row 1
    // for gold.
    monolith(2, 3, 1, 1, 1);
    FieldCell& c = cellAt(3, 4);
    // The hits are timed at 10, 20 and 30, all behind the hit clock of 100, so one update takes
    // the grade through 2, 1 and 0 to -1. Each grade lost bursts with its own pieces, which is why
    // three families are expected below.
    for (int i = 0; i < 3; ++i) elementAt(3, 4).hitTimes[i] = 10 * (i + 1);
    c.scheduledGradeHits = 3;
    gameField().monolithUpdatePending = true;
    gameField().hitClock = 100;
    updateMonoliths();
    EXPECT_EQ(c.monolithGrade, -1);
    const shell::EffectPool& pool = gameField().generalEffects;
    EXPECT_EQ(entriesStartingWith(pool, "oskolok_mono_2_"), 36);
    EXPECT_EQ(entriesStartingWith(pool, "oskolok_mono_1_"), 36);
    EXPECT_EQ(entriesStartingWith(pool, "oskolok_mono_0_"), 27);
    EXPECT_EQ(entriesStartingWith(pool, "g_monolith_expl/"), 1);
    EXPECT_EQ(soundsPlayed("g_monolith_2_destroy"), 2);
    EXPECT_EQ(soundsPlayed("g_monolith_1_destroy"), 1);
    EXPECT_EQ(elementAt(3, 4).kind, KindGem);
    EXPECT_EQ(elementAt(3, 4).gemNumber, 2) << "drag_kam is the gem number + 1";
    EXPECT_TRUE(c.occupied);
    // Only gold reported as a cell prize is collected, so gold from another source would not
    // disturb the count.
    std::vector<FieldReport> gold;
    for (const FieldReport& r : reports("addGold"))
        if (r.source == FromCellPrize) gold.push_back(r);
    ASSERT_EQ(gold.size(), 1u);
    EXPECT_EQ(gold[0].amount, 30);
}

TEST_F(ElementFlightsTest, TheCellPrizeIsPaidByKindWhenItsChanceComesUp) {
    // The gem and the prize are independent: without a gem value the prize is still paid, and with
    // a chance of 0 the gem still appears. Spec prizes are reported as gold with the feather
    // source.
    const struct {
        const char* name;
        int dragKam, chance, base, prizeRow;
        bool gem;
        const char* call;
        int source;
    } cases[] = {
        {"no drag_kam: no gem", 0, 1, 1, 0, false, "addScore", FromCellPrize},
        {"score", 1, 1, 1, 0, true, "addScore", FromCellPrize},
        {"gold", 1, 1, 1, 1, true, "addGold", FromCellPrize},
        {"spec as phoenixes", 1, 1, 1, 2, true, "addGold", GoldFromFeather},
        {"time", 1, 1, 1, 3, true, "addTime", TimeFromCellPrize},
        {"coins shown, not paid yet", 1, 1, 1, 4, true, "showPrizeText", FromCellPrize},
        {"base 0 always pays", 1, 1, 0, 1, true, "addGold", FromCellPrize},
        {"chance 0 never pays", 1, 0, 1, 1, true, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::freshStart();
        SetUp();
        // Grade -1 stands for a monolith already broken, so awardCellPrize can be called directly
        // without any hits.
        monolith(-1, c.dragKam, c.chance, c.base, c.prizeRow);
        awardCellPrize(3, 4);
        EXPECT_EQ(elementAt(3, 4).kind == KindGem && cellAt(3, 4).occupied, c.gem);
        const std::vector<FieldReport>& all = fieldReportLog().reports;
        if (!c.call) {
            EXPECT_TRUE(all.empty());
        } else {
            ASSERT_EQ(all.size(), 1u);
            EXPECT_EQ(all[0].call, c.call);
            EXPECT_EQ(all[0].source, c.source);
            EXPECT_EQ(all[0].amount, 30);
        }
        // Coins differ from the other prizes: only their text is reported now, while the amount
        // waits in pendingCoinCount.
        const bool coins = c.prizeRow == 4 && c.call;
        EXPECT_EQ(gameField().pendingCoinDrop, coins);
        EXPECT_EQ(gameField().pendingCoinCount, coins ? 30 : 0);
        EXPECT_FALSE(gameField().busy.coinsLanding) << "the rain waits for the knock-off step";
        TearDown();
    }
}

TEST_F(ElementFlightsTest, AReleasedGemOnTheBottomIsCollectedByTheNextPass) {
    // Row 10 is the last row, and a missing cell below makes a higher row act as the bottom too.
    const struct {
        const char* name;
        int row;
        bool holeBelow, due;
    } cases[] = {
        {"in the last row", 10, false, true},
        {"above a hole", 4, true, true},
        {"on a cell", 4, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::freshStart();
        SetUp();
        for (int r = 0; r < kRows; ++r) cellAt(3, r).present = true;
        if (c.holeBelow) cellAt(3, c.row + 1).present = false;
        cellAt(3, c.row).monolithGem = 1;
        // Lowered first, so that only awardCellPrize can have raised it when it is checked.
        gameField().bottomCheckPending = false;
        awardCellPrize(3, c.row);
        EXPECT_EQ(gameField().bottomCheckPending, c.due);
        // Called even when no pass is due: collectAtBottom must itself leave a gem alone that
        // rests on a present cell.
        collectAtBottom(3, c.row);
        EXPECT_EQ(taskSteps(TaskGem), c.due ? 1 : 0);
        TearDown();
    }
}

}  // namespace
}  // namespace field
