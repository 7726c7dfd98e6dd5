/*
 * Keys fly to doors and chests fly to their prize, and these tests check what happens when such a
 * flight arrives. A flight record holds the key of an effect in the upper pool, and each call to
 * open a door or chest looks that effect up: while it is still fast nothing happens, and once it
 * is slow or gone the record is settled and freed. The busy flags have to be set along with the
 * records, as the helpers do, and they fall when the waiting is over. Opened doors leave pending
 * flights behind, while chests report their prize to the level.
 */
#include "field/doors_and_chests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "level/timer_panel.h"
#include "wave_fixture.h"

namespace field {
namespace {

using field_testing::cellAt;
using field_testing::elementAt;

class DoorsAndChestsTest : public field_testing::WaveFixture {
protected:
    void SetUp() override {
        WaveFixture::SetUp();
        // Without the effect table the fast and slow flights would not differ, so the test stops
        // here if it did not load.
        ASSERT_TRUE(fx_.ok());
    }
    // A flight in the upper pool at (x, y), still fast or slowed down.
    static int flight(bool fast, float x = 300, float y = 400) {
        return gameField().flightEffects.playAt("n", fast ? "fast" : "slow", x, y);
    }
    // The effect keeps its key and only its motion changes, so a test can let a flight arrive
    // without running any frames.
    static void slowDown(int key) {
        const shell::EffectPool& pool = gameField().flightEffects;
        pool.nodeAt(pool.slotOfKey(key))->setFx("slow");
    }
    static void keyFlight(int key, int number) {
        KeyFlight& k = gameField().keyFlights[0];
        k.used = true;
        k.effectKey = key;
        k.pairNumber = number;
        // The record alone is not the whole state: this flag says that a key is under way, and it
        // is cleared once the key has been dealt with.
        gameField().busy.keyWaitingForDoor = true;
    }
    // The kind is a parameter, so the same helper also places a key element that shares a door's
    // number.
    static void door(int column, int row, int kind, int number) {
        withNodes(column, row);
        elementAt(column, row).kind = kind;
        elementAt(column, row).pairNumber = number;
    }
    static void chestFlight(int slot, int key, int prize, int low, int high) {
        ChestFlight& c = gameField().chestFlights[slot];
        c.used = true;
        c.effectKey = key;
        c.prizeKind = prize;
        c.low = low;
        c.high = high;
        gameField().chestOpening = true;
    }

private:
    // The two motions lie on either side of the speed at which a flight counts as arrived: 10 is
    // still flying, 3.9 is not.
    field_testing::ScopedFxTable fx_{
        dir,
        "{ fast = { velocity = { type = 1, param = 0, data = { 0, 10, 10 } } }, "
        "slow = { velocity = { type = 1, param = 0, data = { 0, 3.9, 3.9 } } } }"};
};

// One key opens every door of its number once it has slowed down; a key of
// the same number and a door of another stay.
TEST_F(DoorsAndChestsTest, AKeyOpensBothDoorsOfItsNumberOnceItSlowsDown) {
    door(1, 1, KindDoor, 2);
    door(9, 6, KindDoor, 2);
    door(4, 4, KindDoor, 1);
    door(7, 7, KindKey, 2);
    const int key = flight(true);
    keyFlight(key, 2);
    // The key is still fast, so this first call must change nothing, even though both matching
    // doors are there.
    openDoor();
    GameField& f = gameField();
    EXPECT_TRUE(f.busy.keyWaitingForDoor);
    EXPECT_TRUE(elementAt(1, 1).hasElement);

    slowDown(key);
    openDoor();
    EXPECT_FALSE(f.busy.keyWaitingForDoor);
    EXPECT_FALSE(f.keyFlights[0].used);
    for (const auto& p : {std::make_pair(1, 1), std::make_pair(9, 6)}) {
        SCOPED_TRACE(p.first);
        EXPECT_FALSE(elementAt(p.first, p.second).hasElement);
        EXPECT_FALSE(cellAt(p.first, p.second).occupied);
        // The whole element is reset, number included, so that a later key of number 2 cannot
        // match the emptied cell.
        EXPECT_EQ(elementAt(p.first, p.second).kind, 0);
        EXPECT_EQ(elementAt(p.first, p.second).pairNumber, 0);
    }
    EXPECT_TRUE(elementAt(4, 4).hasElement);
    EXPECT_TRUE(elementAt(7, 7).hasElement);
    EXPECT_TRUE(f.busy.doorWaitingForRefill);
    // Each opened door takes one pending entry for its opening effect, which is still playing, so
    // two doors give two entries. The key's own effect is already finished.
    int pending = 0;
    for (const PendingFlight& p : f.pendingFlights) {
        if (!p.used) continue;
        ++pending;
        EXPECT_FALSE(f.flightEffects.isFinished(p.effectKey));
    }
    EXPECT_EQ(pending, 2);
    EXPECT_TRUE(f.flightEffects.isFinished(key));
    EXPECT_TRUE(poolHas(f.flightEffects, "rom_otkriv_dver_2"));
    EXPECT_TRUE(poolHas(f.flightEffects, "key_dis"));
    // The door sound is played once per key, not once per door.
    EXPECT_EQ(soundsPlayed("g_door_open"), 1);
    EXPECT_EQ(soundsPlayed("g_chest_dis"), 1);
}

// A key whose number no door carries just disappears.
TEST_F(DoorsAndChestsTest, AKeyWithoutADoorJustDisappears) {
    door(4, 4, KindDoor, 1);
    // The flight is slow from the start, so the key is dealt with in the first call; number 3
    // matches no door here.
    keyFlight(flight(false), 3);
    openDoor();
    EXPECT_TRUE(elementAt(4, 4).hasElement);
    EXPECT_FALSE(gameField().busy.doorWaitingForRefill);
    EXPECT_FALSE(gameField().busy.keyWaitingForDoor);
    EXPECT_TRUE(poolHas(gameField().flightEffects, "key_dis"));
    EXPECT_EQ(soundsPlayed("g_door_open"), 0);
    EXPECT_EQ(soundsPlayed("g_chest_dis"), 1);
}

// A flight whose effect has left the pool has arrived: the door opens, the
// chest pays.
TEST_F(DoorsAndChestsTest, AFlightThatLeftThePoolHasArrived) {
    door(4, 4, KindDoor, 1);
    const int key = flight(true);
    keyFlight(key, 1);
    // Removing the effect leaves a key that the pool no longer knows. That has to count as
    // arrival, or the record would wait forever.
    gameField().flightEffects.remove(key);
    openDoor();
    EXPECT_FALSE(elementAt(4, 4).hasElement);
    const int chest = flight(true);
    // With low 5 and high 6 the upper end is left out, so the amount is exactly 5 and the sum
    // below is certain.
    chestFlight(0, chest, PrizeGold, 5, 6);
    gameField().flightEffects.remove(chest);
    openChest();
    EXPECT_EQ(sumOf("addGold"), 5);
    EXPECT_FALSE(gameField().chestOpening);
}

// With every pending-flight entry taken, a door stays shut.
TEST_F(DoorsAndChestsTest, ADoorStaysShutWhileEveryPendingEntryIsTaken) {
    door(4, 4, KindDoor, 1);
    // An opened door needs a pending entry for its effect, so with none free the door is left as
    // it was and no door sound is played.
    for (PendingFlight& p : gameField().pendingFlights) p.used = true;
    keyFlight(flight(false), 1);
    openDoor();
    EXPECT_TRUE(elementAt(4, 4).hasElement);
    EXPECT_EQ(soundsPlayed("g_door_open"), 0);
}

// Each prize kind pays where the chest's flight ended.
TEST_F(DoorsAndChestsTest, AChestPaysThePrizeOfItsKind) {
    namespace award = level::G_INT_TIMER;
    struct Case {
        int prize;
        const char* call;  // "" pays nothing
        int source;
        int coins;
    };
    // Coins are not paid at once: their amount is shown as text and kept in the field's coin count
    // for a later drop. The kinds 5 and -1 pay nothing.
    const Case cases[] = {
        {PrizeScore, "addScore", award::kFromBox, 0},
        {PrizeGold, "addGold", award::kFromBox, 0},
        {PrizePhoenix, "addGold", award::kFromPhoenix, 0},
        {PrizeTime, "addTime", award::kTimeBox, 0},
        {PrizeCoins, "showPrizeText", award::kFromBox, 4},
        {5, "", 0, 0},
        {-1, "", 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.prize);
        // The log and both coin fields carry over from one case to the next, so they are cleared
        // before each chest.
        fieldReportLog().reports.clear();
        GameField& f = gameField();
        f.prizeCoinCount = 0;
        f.prizeCoinDrop = false;
        const int key = flight(false, 250, 350);
        // Slot 2 is used with the slots before it free, so the search must not stop at the first
        // unused record. The range 4 to 5 gives exactly 4.
        chestFlight(2, key, k.prize, 4, 5);
        openChest();
        EXPECT_FALSE(f.chestOpening);
        EXPECT_FALSE(f.chestFlights[2].used);
        EXPECT_TRUE(f.flightEffects.isFinished(key));
        const size_t paid = fieldReportLog().reports.size();
        // An unknown kind makes no report, yet the chest is still closed off: the checks around
        // this one demand a freed record, a finished flight and the vanishing effect for every
        // case.
        ASSERT_EQ(paid, std::string(k.call).empty() ? 0u : 1u);
        if (paid) {
            const FieldReport& r = fieldReportLog().reports[0];
            EXPECT_EQ(r.call, k.call);
            EXPECT_EQ(r.source, k.source);
            EXPECT_EQ(r.amount, 4);
            EXPECT_EQ(r.x, 250);
            EXPECT_EQ(r.y, 350);
        }
        EXPECT_EQ(f.prizeCoinCount, k.coins);
        EXPECT_EQ(f.prizeCoinDrop, k.coins > 0);
        EXPECT_TRUE(poolHas(f.flightEffects, "sunduk_dis"));
    }
}

// The amount is drawn from low to high - 1; with high at most low + 1 it is
// low.
TEST_F(DoorsAndChestsTest, AChestAmountLiesFromLowToBelowHigh) {
    const int ranges[][2] = {{10, 20}, {7, 8}, {7, 7}, {9, 3}};
    for (const auto& range : ranges) {
        // The trace packs both bounds into one number: 10 and 20 become 1020.
        SCOPED_TRACE(range[0] * 100 + range[1]);
        // The amount is random, so each range is drawn forty times to give a value outside it a
        // chance to show.
        for (int n = 0; n < 40; ++n) {
            fieldReportLog().reports.clear();
            chestFlight(0, flight(false), PrizeScore, range[0], range[1]);
            openChest();
            const int amount = fieldReportLog().reports.at(0).amount;
            EXPECT_GE(amount, range[0]);
            // For {10, 20} the limit is 19. For {9, 3} high - 1 would be 2, below low, so the
            // larger of the two, 9, is taken.
            EXPECT_LE(amount, std::max(range[0], range[1] - 1));
        }
    }
}

// A chest still flying keeps the opening going; others pay meanwhile.
TEST_F(DoorsAndChestsTest, AChestStillFlyingKeepsTheOpeningGoing) {
    const int fast = flight(true);
    chestFlight(0, fast, PrizeScore, 1, 2);
    // The flying chest is in slot 0 and the arrived one behind it, so a chest that still flies
    // must not end the loop. Amounts 1 and 2 tell the two apart in the sums.
    chestFlight(1, flight(false), PrizeScore, 2, 3);
    openChest();
    EXPECT_TRUE(gameField().chestOpening);
    EXPECT_EQ(sumOf("addScore"), 2);
    slowDown(fast);
    openChest();
    EXPECT_FALSE(gameField().chestOpening);
    // The log was not cleared, so this is 2 from the first call plus 1 now; a chest paid twice
    // would give more.
    EXPECT_EQ(sumOf("addScore"), 3);
    EXPECT_EQ(soundsPlayed("g_chest_prize"), 2);
}

}  // namespace
}  // namespace field
