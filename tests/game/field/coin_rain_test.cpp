/*
 * Coins are dropped on a field of free chips, and the tests check how many start, which chips they
 * choose and what blocks them. A drop marks each chosen chip as a target, takes a flight record,
 * starts an effect and queues a delayed sound; landing later turns the chosen chips into coins.
 * The number of free chips has to be set up first, since five of them are held back from every
 * drop.
 */
#include "field/coin_rain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/bottom_collection.h"
#include "field/field_model.h"
#include "specials_fixture.h"
#include "support/run_headless.h"

namespace field {
namespace {

using field_testing::cellAt;
using field_testing::elementAt;

class CoinRainTest : public field_testing::SpecialsFixture {
protected:
    void SetUp() override {
        SpecialsFixture::SetUp();
        // The pause is written after the base set-up because it goes into a table that must
        // already exist. The two values are the shortest and longest wait in milliseconds.
        runLua("g_interface.coin_fly_pause = { 100, 300 }");
    }
    // `n` free chips down the columns from (0, 0).
    void freeChips(int n) {
        for (int i = 0; i < n; ++i) chip(i / kRows, i % kRows);
    }
    static int coinsInTheAir() {
        int n = 0;
        for (const CoinFlight& c : gameField().coinFlights) n += c.used ? 1 : 0;
        return n;
    }
    static int chosenChips() {
        int n = 0;
        for (const FieldElement& e : gameField().elements) n += e.heroTarget ? 1 : 0;
        return n;
    }
};

TEST_F(CoinRainTest, FiveFreeChipsAlwaysStayUncovered) {
    const struct {
        // The expected number is the smaller of count and free - 5, and not below 0: 9 free chips
        // with 6 asked give 4 coins, 5 free chips give none.
        int free, count, coins;
    } cases[] = {{20, 6, 6}, {11, 6, 6}, {9, 6, 4}, {5, 6, 0}, {3, 2, 0}, {20, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.free << " free, " << c.count << " asked");
        testing_support::freshStart();
        SetUp();
        freeChips(c.free);
        dropCoinsOnField(0, 0, c.count);
        EXPECT_EQ(coinsInTheAir(), c.coins);
        EXPECT_EQ(chosenChips(), c.coins);
        EXPECT_EQ(gameField().busy.coinsLanding, c.coins > 0);
        // The sounds are not played at once but wait as delayed level calls, so the queue's length
        // counts them.
        EXPECT_EQ(level::levelContext().levelCalls.size(), static_cast<size_t>(c.coins))
            << "one flight sound each";
        TearDown();
    }
}

TEST_F(CoinRainTest, LockedShelledAndChosenChipsAreNotFreeForCoins) {
    freeChips(12);
    cellAt(0, 0).lockHits = 1;
    elementAt(0, 1).blackShell = true;
    elementAt(0, 2).heroTarget = true;  // chosen earlier: counts as free, is not chosen again
    // Of 12 chips the locked and the shelled one drop out, which leaves 10 free and 10 - 5 = 5
    // coins. If the chosen chip did not count as free, there would be only 4.
    dropCoinsOnField(0, 0, 5);
    EXPECT_EQ(coinsInTheAir(), 5);
    for (const CoinFlight& c : gameField().coinFlights) {
        if (!c.used) continue;
        EXPECT_FALSE(c.column == 0 && c.row <= 2) << c.row;
    }
}

TEST_F(CoinRainTest, NothingFallsDuringAnotherHerosPowerButTheCoinHeroRains) {
    GameField& f = gameField();
    freeChips(20);
    f.chainLength = 1;
    f.chain[0] = {true, false, 0, 0};
    cellAt(0, 0).inChain = true;
    f.heroPowerActive = true;
    f.heroCode = 1;
    // The hero check has to come before the chain is cancelled, otherwise a refused drop would
    // still destroy the player's chain.
    dropCoinsOnField(0, 0, 3);
    EXPECT_EQ(coinsInTheAir(), 0);
    EXPECT_TRUE(cellAt(0, 0).inChain) << "not even the chain is cleared";
    f.heroCode = 8;
    dropCoinsOnField(0, 0, 3);
    EXPECT_EQ(coinsInTheAir(), 3);
}

TEST_F(CoinRainTest, AnUnfinishedChainIsCancelled) {
    GameField& f = gameField();
    freeChips(20);
    f.chainLength = 1;
    f.chain[0] = {true, false, 0, 0};
    cellAt(0, 0).inChain = true;
    dropCoinsOnField(0, 0, 3);
    EXPECT_FALSE(cellAt(0, 0).inChain);
}

TEST_F(CoinRainTest, ACoinStartsAboveTheScreenOnASixtyDegreeLine) {
    float x = 0, y = 0;
    coinStart(500, 300, &x, &y);
    // The start is 400 above the target, from y = 300 up to -100. Moving left by 400 / √3, about
    // 230.9, gives the 60 degree slope and x of about 269.
    EXPECT_NEAR(x, 500 - 400 * 0.57735f, 0.01f);
    EXPECT_NEAR(x, 269, 0.5f);
    EXPECT_FLOAT_EQ(y, -100);
}

TEST_F(CoinRainTest, EachCoinWaitsItsPauseAndItsSoundComesWithIt) {
    // Six chips are the fewest that allow a coin: 6 - 5 = 1.
    freeChips(6);
    dropCoinsOnField(0, 0, 1);
    ASSERT_EQ(coinsInTheAir(), 1);
    EXPECT_EQ(entries(gameField().flightEffects),
              std::vector<std::string>({"moneta_fly/moneta_fly"}));
    EXPECT_EQ(soundsPlayed("g_coin_fly"), 0);
    // 0.31 s lies just past the longest pause of 300 ms, so the sound is due whatever pause was
    // drawn.
    level::levelContext().levelCalls.update(0.31f);
    EXPECT_EQ(soundsPlayed("g_coin_fly"), 1) << "after 100 to 300 ms";
}

TEST_F(CoinRainTest, WithEveryFlightRecordBusyTheChipStaysChosen) {
    freeChips(20);
    for (CoinFlight& c : gameField().coinFlights) c.used = true;
    dropCoinsOnField(0, 0, 2);
    // A chip is marked before a flight record is found for it, so the mark stays even when no
    // record is free and no effect starts.
    EXPECT_EQ(chosenChips(), 2);
    EXPECT_TRUE(entries(gameField().flightEffects).empty());
}

TEST_F(CoinRainTest, WithAFullPoolTheCoinsStillLand) {
    GameField& f = gameField();
    // A negative result means that the pool has no slot left, so the loop ends once it is full.
    while (f.flightEffects.playAt("filler", "", 0, 0) >= 0) {
    }
    freeChips(8);
    dropCoinsOnField(0, 0, 3);
    EXPECT_EQ(coinsInTheAir(), 3);
    // One call lands all three coins; a flight without an effect in the pool must not hold up the
    // landing, or the field would stay busy.
    landCoin();
    int coins = 0;
    for (const FieldElement& e : f.elements) coins += e.kind == KindCoin ? 1 : 0;
    EXPECT_EQ(coins, 3);
    EXPECT_FALSE(f.busy.coinsLanding);
}

}  // namespace
}  // namespace field
