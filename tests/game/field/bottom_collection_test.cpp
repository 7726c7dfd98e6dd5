/*
 * Places one element on a bare column of cells, runs the bottom collection at its position and
 * checks what left the field, what was paid and which effect began to fly. The last tests fill the
 * flight records by hand and let landCoin, openChest and openDoor finish them. The tests read and
 * write the shared gameField(), so the loops over cases start it afresh before a case and tear it
 * down after it.
 */
#include "field/bottom_collection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/doors_and_chests.h"
#include "field/field_model.h"
#include "specials_fixture.h"
#include "support/run_headless.h"

namespace field {
namespace {

using field_testing::cellAt;
using field_testing::elementAt;
using field_testing::putElement;

class BottomCollectionTest : public field_testing::SpecialsFixture {
protected:
    // A column of present cells from row 0 to 10.
    static void column(int c) {
        // Marks the cells present but puts nothing in them. Row 10 is the last row, which is why
        // most tests place their element there.
        for (int r = 0; r < kRows; ++r) cellAt(c, r).present = true;
    }
};

// Two conditions must both hold: the kind can be collected, and the cell directly below is absent
// or outside the field. A gem at row 4 with a hole at row 5 leaves although rows 6 to 10 are
// present, while a bomb at the same place stays.
TEST_F(BottomCollectionTest, OnlyCollectablesOnTheBottomOfTheirColumnLeave) {
    const struct {
        const char* name;
        int kind, row;
        bool holeBelow, collected;
    } cases[] = {
        {"a gem in the last row", KindGem, 10, false, true},
        {"a gem above a hole, with cells further down", KindGem, 4, true, true},
        {"a gem resting on a cell", KindGem, 4, false, false},
        {"a stone in the last row", KindStone, 10, false, true},
        {"a medallion piece above a hole", KindMedallionPiece, 6, true, true},
        {"a chip in the last row", KindChip0, 10, false, false},
        {"a bomb above a hole", KindBomb, 4, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest has already run SetUp once for the whole test, so the state is rebuilt by hand for
        // the case. It also runs TearDown once more after the body, so TearDown has to bear being
        // called twice in a row.
        testing_support::freshStart();
        SetUp();
        column(3);
        // The hole has to be cut after column(), which would mark the cell present again.
        if (c.holeBelow) cellAt(3, c.row + 1).present = false;
        putElement(3, c.row, c.kind);
        collectAtBottom(3, c.row);
        // The three flags change together: a collected element clears occupied and hasElement and
        // sets vacated, and a refused one leaves all three as they were.
        EXPECT_EQ(!cellAt(3, c.row).occupied, c.collected);
        EXPECT_EQ(!elementAt(3, c.row).hasElement, c.collected);
        EXPECT_EQ(cellAt(3, c.row).vacated, c.collected);
        TearDown();
    }
}

TEST_F(BottomCollectionTest, EachCollectablePaysWhatItHolds) {
    column(3);
    putElement(3, 10, KindGem);
    // Gem number 2 is worth 100 gold here, and the same number comes back as the object of the
    // report.
    elementAt(3, 10).gemNumber = 2;
    collectAtBottom(3, 10);
    const std::vector<FieldReport> gold = reports("addGold");
    // Exactly one report, since a second would mean that the gem was paid twice.
    ASSERT_EQ(gold.size(), 1u);
    EXPECT_EQ(gold[0].source, GoldFromGem);
    EXPECT_EQ(gold[0].amount, 100);
    EXPECT_EQ(gold[0].object, 2) << "the gem's own flight";
    EXPECT_EQ(taskSteps(TaskGem), 1);

    // The medallion panel of a level whose entry names a medallion.
    runLua(
        "levels_med = { L = { name = 'prometheus', num = 0 } } "
        "g_interface.med_prometheus = { textures_id = 0, num_parts = 1 }");
    // The level name and the Lua tables must be in place before load(), which goes from "L" to
    // 'prometheus' and from there to the entry med_prometheus. The assertion on active stops the
    // test early if that lookup fails, as no part could be added then.
    level::levelContext().levelName = "L";
    level::G_MED::load();
    ASSERT_TRUE(level::G_MED::panel().active);
    putElement(3, 10, KindMedallionPiece);
    collectAtBottom(3, 10);
    EXPECT_TRUE(level::G_MED::panel().partAdded);
}

TEST_F(BottomCollectionTest, AStoneAtTheBottomCountsLikeADestroyedStone) {
    column(3);
    putElement(3, 10, KindStone);
    // The variant picks the effect: 3 leads to "kamen_3".
    elementAt(3, 10).stoneVariant = 3;
    collectAtBottom(3, 10);
    EXPECT_EQ(taskSteps(TaskStone), 1);
    EXPECT_EQ(entries(gameField().generalEffects),
              std::vector<std::string>({"kamen_3/kamen_vniz"}));
    EXPECT_EQ(soundsPlayed("g_stone_down"), 1);
}

TEST_F(BottomCollectionTest, AChestOrKeyFliesOutTowardsTheMiddle) {
    const struct {
        const char* name;
        int kind, column;
        const char* flight;
    } cases[] = {
        // Column 3 sits at x 262, column 8 at x 532.
        {"a chest on the left", KindChest, 3, "sunduk_show/sunduk_show_right"},
        {"a chest on the right", KindChest, 8, "sunduk_show/sunduk_show_left"},
        {"a key on the left", KindKey, 3, "rom_klyuch_2/key_show_right"},
        {"a key on the right", KindKey, 8, "rom_klyuch_2/key_show_left"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::freshStart();
        SetUp();
        // Counted as a difference, so that sounds logged by an earlier case can't make up for a
        // missing one.
        const int soundsBefore = soundsPlayed("g_chest_show");
        column(c.column);
        putElement(c.column, 10, c.kind);
        // The pair number must travel with the key into its flight record, because the element
        // itself is gone from the field by then.
        elementAt(c.column, 10).pairNumber = 2;
        // Gives the chest one prize with a weight above zero to draw.
        elementAt(c.column, 10).prizeGold[0] = 1;
        collectAtBottom(c.column, 10);
        EXPECT_EQ(entries(gameField().flightEffects), std::vector<std::string>({c.flight}));
        if (c.kind == KindChest) {
            EXPECT_TRUE(gameField().chestOpening);
            EXPECT_TRUE(gameField().chestFlights[0].used);
            EXPECT_EQ(taskSteps(TaskChest), 1);
        } else {
            EXPECT_TRUE(gameField().busy.keyWaitingForDoor);
            EXPECT_EQ(gameField().keyFlights[0].pairNumber, 2);
        }
        EXPECT_EQ(soundsPlayed("g_chest_show") - soundsBefore, 1);
        TearDown();
    }
}

// A single weight above zero makes the draw certain, so the test needs no control over the random
// numbers. The prize kind is the position in the order score, gold, spec, time, coin: gold is 1
// and coins are 4.
TEST_F(BottomCollectionTest, AChestDrawsItsPrizeByWeightAndWithoutWeightsPaysNothing) {
    const struct {
        const char* name;
        int weights[5];
        int kind, low, high;
    } cases[] = {
        {"only gold", {0, 5, 0, 0, 0}, 1, 20, 30},
        {"only coins", {0, 0, 0, 0, 3}, 4, 50, 60},
        {"no weights", {0, 0, 0, 0, 0}, -1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::freshStart();
        SetUp();
        column(3);
        putElement(3, 10, KindChest);
        FieldElement& e = elementAt(3, 10);
        int* const table[5] = {e.prizeScore, e.prizeGold, e.prizeSpec, e.prizeTime, e.prizeCoin};
        for (int p = 0; p < 5; ++p) {
            // A prize row holds weight, low and high. Gold at p = 1 gets the range 20 to 30, coins
            // at p = 4 get 50 to 60.
            table[p][0] = c.weights[p];
            table[p][1] = 10 * (p + 1);
            table[p][2] = 10 * (p + 2);
        }
        // A stale prize from the record's last use must not survive.
        gameField().chestFlights[0].prizeKind = 2;
        // In the case without weights, kind 2 and low 7 have to turn into -1 and 0, so the record
        // must be written even when nothing is drawn.
        gameField().chestFlights[0].low = 7;
        collectAtBottom(3, 10);
        const ChestFlight& flight = gameField().chestFlights[0];
        EXPECT_EQ(flight.prizeKind, c.kind);
        EXPECT_EQ(flight.low, c.low);
        EXPECT_EQ(flight.high, c.high);
        TearDown();
    }
}

TEST_F(BottomCollectionTest, WithEveryFlightRecordBusyAChestOrKeyLeavesWithoutAward) {
    for (int kind : {KindChest, KindKey}) {
        SCOPED_TRACE(kind);
        testing_support::freshStart();
        SetUp();
        // With no free record there is nowhere to keep the prize or the pair number. The element
        // is still removed, but no flight starts, no task step counts and neither waiting flag is
        // raised, as no flight would come to lower it again.
        for (ChestFlight& r : gameField().chestFlights) r.used = true;
        for (KeyFlight& r : gameField().keyFlights) r.used = true;
        column(3);
        putElement(3, 10, kind);
        collectAtBottom(3, 10);
        EXPECT_FALSE(cellAt(3, 10).occupied) << "it has left the field";
        EXPECT_FALSE(gameField().chestOpening);
        EXPECT_FALSE(gameField().busy.keyWaitingForDoor);
        EXPECT_EQ(taskSteps(TaskChest), 0);
        EXPECT_TRUE(entries(gameField().flightEffects).empty());
        TearDown();
    }
}

TEST_F(BottomCollectionTest, CoinsLandAsTheirFlightsEndAndTheLandingEndsWithTheLast) {
    GameField& f = gameField();
    chip(2, 10);
    chip(4, 10);
    // Both chips are reserved as targets, and landing has to release the reservation.
    elementAt(2, 10).heroTarget = elementAt(4, 10).heroTarget = true;
    f.busy.coinsLanding = true;
    f.coinFlights[0] = {true, -1, 2, 10};  // never started: lands at once
    // playAt returns the handle that the record keeps. landCoin takes the flight as over once that
    // handle is no longer in the pool.
    const int flying = f.flightEffects.playAt("moneta_fly", "", 0, 0);
    f.coinFlights[1] = {true, flying, 4, 10};
    landCoin();
    EXPECT_EQ(elementAt(2, 10).kind, KindCoin);
    EXPECT_EQ(elementAt(2, 10).skin, -1);
    EXPECT_FALSE(elementAt(2, 10).heroTarget);
    EXPECT_EQ(elementAt(4, 10).kind, KindChip0) << "still in the air";
    EXPECT_TRUE(f.busy.coinsLanding);
    EXPECT_EQ(entriesStartingWith(f.flightEffects, "g_moneta_land/"), 1);
    // Removing the effect stands for the end of the flight. The flag coinsLanding drops with this
    // second coin, not with the first.
    f.flightEffects.remove(flying);
    landCoin();
    EXPECT_EQ(elementAt(4, 10).kind, KindCoin);
    EXPECT_FALSE(f.coinFlights[1].used);
    EXPECT_FALSE(f.busy.coinsLanding);
}

TEST_F(BottomCollectionTest, KeyAndChestFlightsEndOnceTheyHaveSlowedOrGone) {
    GameField& f = gameField();
    f.chestOpening = true;
    f.busy.keyWaitingForDoor = true;
    f.chestFlights[0] = {true, -1, 0, 0, 0};  // its effect has left the pool
    // The key uses record 1 while record 0 stays free, so openDoor must look past the first
    // record.
    f.keyFlights[1] = {true, f.flightEffects.playAt("still", "", 0, 0), 1};  // no effect: still
    openChest();
    openDoor();
    EXPECT_FALSE(f.chestOpening);
    EXPECT_FALSE(f.chestFlights[0].used);
    EXPECT_FALSE(f.busy.keyWaitingForDoor);
    EXPECT_FALSE(f.keyFlights[1].used);
    // The flights themselves are gone; each leaves only its disappearance.
    EXPECT_EQ(entries(f.flightEffects),
              std::vector<std::string>({"sunduk_dis/sunduk_dis", "rom_klyuch_1/key_dis"}));
}

}  // namespace
}  // namespace field
