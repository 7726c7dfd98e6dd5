/*
 * Checks the city's economy in two layers. The first tests call the plain calculations directly
 * with chosen numbers: status levels, the mood icon limit, the castle's state and the worker and
 * production sums. The RecomputeTest cases then go through M_MAP::recomputeEconomy, which gathers
 * its inputs from the player's profile, the loaded buildings and the Lua tables and leaves its
 * result in cityEconomy(). Building flags are set in the profile before loadCity, whereas men,
 * chapter and consumption may change between two recomputes.
 */
#include "city/city_economy.h"

#include <gtest/gtest.h>

#include <random>

#include "buildings_fixture.h"

namespace city {
namespace {

// The five numbers bound the levels 0 to 4. Index 3, here 80, is also the one from which the upper
// bound of level 2 is derived.
const Thresholds kT = {-100, -20, 0, 80, 400};
const int kKept = 9;  // a previous level no range gives

TEST(StatusLevel, BalancesFallIntoTheirRangesInALaterChapter) {
    // 80 / 8 = 10, so level 2 covers 0 to 10 and level 3 covers 11 to 80. Both outer limits, -100
    // and 400, belong to their ranges; one step beyond either gives back the previous level.
    const int bound = levelTwoBound(kT[3], 2);
    EXPECT_EQ(bound, 10);
    const struct {
        int balance, level;
    } cases[] = {{-100, 0}, {-21, 0}, {-20, 1}, {-1, 1},  {0, 2},       {10, 2},
                 {11, 3},   {80, 3},  {81, 4},  {400, 4}, {401, kKept}, {-101, kKept}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balance);
        EXPECT_EQ(statusLevel(c.balance, kT, bound, kKept), c.level);
    }
}

TEST(StatusLevel, LevelTwoIsOnlyZeroAndBelowInTheFirstChapter) {
    // Chapter 0 is the first. Its bound is 0 whatever the table holds, so a balance of 1 is
    // already level 3 here but level 2 in later chapters.
    const int bound = levelTwoBound(kT[3], 0);
    EXPECT_EQ(bound, 0);
    const struct { int balance, level; } cases[] = {{0, 2}, {1, 3}, {10, 3}, {-1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balance);
        EXPECT_EQ(statusLevel(c.balance, kT, bound, kKept), c.level);
    }
}

TEST(StatusLevel, ABalanceOfExactlyT3AboveTheBoundKeepsTheLevel) {
    // With the third threshold at 20 and the bound at 10, level 2 has no room at all. Level 1 ends
    // below 20 and level 3 starts at 21, so 20 itself belongs to no level. Two different previous
    // levels show that the old value is what comes back.
    const Thresholds t = {-100, -20, 20, 80, 400};
    const int bound = levelTwoBound(t[3], 3);
    EXPECT_EQ(bound, 10);
    EXPECT_EQ(statusLevel(20, t, bound, 1), 1);
    EXPECT_EQ(statusLevel(20, t, bound, 4), 4);
    EXPECT_EQ(statusLevel(21, t, bound, 1), 3);
}

TEST(StatusLevel, TheBoundIsAnEighthOfT4NeverBelowZero) {
    const struct {
        int t4, chapter, bound;
    } cases[] = {{-15, 3, 0}, {15, 3, 1}, {80, 1, 10}, {87, 7, 10}, {800, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t4);
        EXPECT_EQ(levelTwoBound(c.t4, c.chapter), c.bound);
    }
}

TEST(MoodIcons, TheLimitIsAShareOfThePeopleOnViewUpToTheMaximum) {
    // 30 percent of 37 people is 11.1, cut to 11. A maximum of 15 leaves that alone, while a
    // maximum of 8 takes over.
    EXPECT_EQ(moodIconLimit(37, 30, 15), 11);
    EXPECT_EQ(moodIconLimit(37, 30, 8), 8);
    EXPECT_EQ(moodIconLimit(0, 30, 8), 0);
}

TEST(CastleState, FollowsTheUpgradesAndThePeopleTheNextOneNeeds) {
    EXPECT_EQ(castleUpgradeState(3, 3, 0, 1000), CastleComplete);
    // More upgrades than the maximum still count as complete, whatever the number of people. Below
    // the maximum, having exactly the people needed is enough.
    EXPECT_EQ(castleUpgradeState(5, 3, 0, 1000), CastleComplete);
    EXPECT_EQ(castleUpgradeState(1, 3, 20, 20), CastleUpgradable);
    EXPECT_EQ(castleUpgradeState(1, 3, 19, 20), CastleWaiting);
}

TEST(ComputeEconomy, WorkersBeyondThePopulationLeaveNobodyFree) {
    CityEconomy e;
    // 2 starting workers and 10 in buildings make 12, which is cut to the 5 people there are.
    e.initManWork = 2;
    EconomyInputs in;
    in.men = 5;
    in.buildingWorkers = 10;
    computeEconomy(e, in);
    EXPECT_EQ(e.workingMen, 5);
    EXPECT_EQ(e.freeMen, 0);
}

TEST(ComputeEconomy, NobodyIsFreeOnceTheCampaignIsOver) {
    CityEconomy e;
    EconomyInputs in;
    in.men = 40;
    in.buildingWorkers = 3;
    computeEconomy(e, in);
    EXPECT_EQ(e.freeMen, 37);
    // The end of the campaign only empties the free count; the 3 workers keep their places.
    in.campaignOver = true;
    computeEconomy(e, in);
    EXPECT_EQ(e.freeMen, 0);
    EXPECT_EQ(e.workingMen, 3);
}

// Random profiles and cities: the sums always hold together.
TEST(ComputeEconomy, InvariantsHoldOverRandomInputs) {
    // The fixed seed repeats the same draws from run to run, and the trace of i names the round
    // that failed.
    std::mt19937 rng(1234);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // Kept across the rounds on purpose of the level rule: a food balance can fall to -250, under
    // the lowest threshold of -100, and then the level of an earlier round stays. It must still
    // lie between 0 and 4.
    CityEconomy e;
    for (int i = 0; i < 2000; ++i) {
        e.initManWork = pick(0, 20);
        e.initFoodInc = pick(0, 10);
        EconomyInputs in;
        in.men = pick(0, 300);
        // Up to 400 workers against at most 300 people, so the cut to the population is exercised
        // too.
        in.buildingWorkers = pick(0, 400);
        in.buildingFood = pick(0, 200);
        in.buildingDefence = pick(0, 200);
        in.buildingCulture = pick(0, 200);
        in.foodDec = pick(0, 250);
        in.defenceDec = pick(0, 250);
        in.cultureDec = pick(0, 250);
        in.campaignOver = pick(0, 9) == 0;
        in.chapter = pick(0, 7);
        in.food = in.defence = in.culture = kT;
        computeEconomy(e, in);
        SCOPED_TRACE(i);
        ASSERT_LE(e.workingMen, e.population);
        if (in.campaignOver)
            ASSERT_EQ(e.freeMen, 0);
        else
            ASSERT_EQ(e.freeMen + e.workingMen, e.population);
        ASSERT_EQ(e.foodBalance, e.foodProduction - in.foodDec);
        ASSERT_EQ(e.defenceBalance, e.defenceProduction - in.defenceDec);
        ASSERT_EQ(e.cultureBalance, e.cultureProduction - in.cultureDec);
        ASSERT_EQ(e.allOk, e.foodBalance >= 0 && e.defenceBalance >= 0 && e.cultureBalance >= 0);
        ASSERT_GE(e.foodLevel, 0);
        ASSERT_LE(e.foodLevel, 4);
    }
}

class RecomputeTest : public city_testing::CityTest {};

TEST_F(RecomputeTest, OnlyBuiltWorkingSlotsCountAndASecondLevelCarriesItsFirst) {
    // The sums expected below start with the configured base of 2 workers and 1 of each product.
    // Barn_1 is built but not working and adds nothing to them.
    shell::PlayerProfile& p = shell::playerProfile();
    p.men = 100;
    p.is_map_build[1] = p.is_map_build_work[1] = true;  // mill_2 alone
    p.is_map_build[2] = true;                           // barn_1, not working
    loadCity();
    M_MAP::recomputeEconomy();
    const CityEconomy& e = cityEconomy();
    // mill_2 (2 workers, 11 food) plus mill_1 (1 worker, 10 food), never built.
    EXPECT_EQ(e.workingMen, 2 + 2 + 1);
    EXPECT_EQ(e.foodProduction, 1 + 11 + 10);
    EXPECT_EQ(e.defenceProduction, 1 + 21 + 20);
    EXPECT_EQ(e.cultureProduction, 1 + 31 + 30);
    EXPECT_EQ(e.population, 100);
    EXPECT_EQ(e.freeMen, 95);
}

TEST_F(RecomputeTest, ABuiltPairCountsOnce) {
    shell::PlayerProfile& p = shell::playerProfile();
    p.men = 100;
    for (int id : {0, 1}) p.is_map_build[id] = p.is_map_build_work[id] = true;
    loadCity();
    M_MAP::recomputeEconomy();
    // Loading clears the first level's own slot when the second is built. Its worker then comes in
    // only through mill_2; counted twice, the total would be 6 instead of 5.
    EXPECT_FALSE(city::buildingSlot(0).isBuilt);
    EXPECT_EQ(cityEconomy().workingMen, 2 + 2 + 1);
}

TEST_F(RecomputeTest, BalancesAndLevelsComeFromTheProfileAndTheChapterTable) {
    shell::PlayerProfile& p = shell::playerProfile();
    loadCity();
    p.chapter = 2;
    // No building is set up here, so production is the starting 1 of each kind and the balances
    // are 1 minus the consumption.
    p.food_dec = 1;      // balance 0: level 2
    p.defence_dec = 0;   // balance 1: level 2 (bound 10)
    p.culture_dec = 30;  // balance -29: level 0
    M_MAP::recomputeEconomy();
    const CityEconomy& e = cityEconomy();
    EXPECT_EQ(e.foodLevel, 2);
    EXPECT_EQ(e.defenceLevel, 2);
    EXPECT_EQ(e.cultureLevel, 0);
    EXPECT_TRUE(e.foodOk);
    EXPECT_FALSE(e.cultureOk);
    EXPECT_FALSE(e.allOk);
    // Out of every range: the levels stay.
    p.food_dec = p.defence_dec = p.culture_dec = 1000;
    M_MAP::recomputeEconomy();
    EXPECT_EQ(e.foodLevel, 2);
    EXPECT_EQ(e.cultureLevel, 0);
}

TEST_F(RecomputeTest, AChapterBeyondTheLastReadsTheLastTable) {
    loadCity();
    // Chapter 7 already reads the last table, and larger numbers stay on it instead of looking for
    // one that does not exist.
    for (int chapter : {7, 9, 1000}) {
        SCOPED_TRACE(chapter);
        Thresholds food{}, defence{}, culture{};
        readThresholds(chapter, food, defence, culture);
        EXPECT_EQ(food, (Thresholds{-1000, -900, -800, -700, 5000}));
        EXPECT_EQ(defence, kT);
    }
    Thresholds food{}, defence{}, culture{};
    // A negative chapter is held at the other end and does not reach the last table.
    readThresholds(-3, food, defence, culture);
    EXPECT_EQ(food, kT);
    shell::playerProfile().chapter = 9;
    // The result also shows which table was used: -849 lies between -900 and -800 there, but under
    // the -100 where kT begins, which would have left the level unchanged.
    shell::playerProfile().food_dec = 850;  // balance -849: level 1 of the last table
    M_MAP::recomputeEconomy();
    EXPECT_EQ(cityEconomy().foodLevel, 1);
}

TEST_F(RecomputeTest, TheMoodIconLimitCountsThePeopleOnViewAfterTheirRefresh) {
    loadCity();
    int refreshed = 0;
    EconomyPeople& people = economyPeople();
    // The number returned by the refresh is the one used for the limit: 30 percent of 37 gives 11,
    // then the lower maximum gives 8.
    people.refreshPeople = [&refreshed] {
        ++refreshed;
        return 37;
    };
    people.simulPerIconsMax = 30;
    people.simulIconsMax = 15;
    M_MAP::recomputeEconomy();
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(people.moodIconLimit, 11);
    people.simulIconsMax = 8;
    M_MAP::recomputeEconomy();
    EXPECT_EQ(people.moodIconLimit, 8);
}

TEST_F(RecomputeTest, TheCastleStateReadsThePeopleTheNextUpgradeNeeds) {
    shell::PlayerProfile& p = shell::playerProfile();
    loadCity();
    const struct {
        int upgrade, men, state;
    } cases[] = {{0, 9, 0}, {0, 10, 1}, {2, 29, 0}, {2, 30, 1}, {3, 0, 2}, {4, 0, 2}};
    for (const auto& c : cases) {
        // Packs both inputs into one number for the trace: upgrade 2 with 29 men reads 229.
        SCOPED_TRACE(c.upgrade * 100 + c.men);
        p.castle_upgrade = c.upgrade;
        p.men = c.men;
        M_MAP::recomputeEconomy();
        EXPECT_EQ(cityEconomy().castleState, c.state);
    }
}

TEST_F(RecomputeTest, TheStartValuesComeFromTheConfigurationOnce) {
    readEconomyBase();
    const CityEconomy& e = cityEconomy();
    EXPECT_EQ(e.initManWork, 2);
    EXPECT_EQ(e.initFoodInc, 1);
    EXPECT_EQ(e.initDefenceInc, 1);
    EXPECT_EQ(e.initCultureInc, 1);
}

}  // namespace
}  // namespace city

namespace city {
namespace {

TEST_F(RecomputeTest, MissingThresholdAndCastleTablesAreLoggedAndReadAsZeros) {
    ASSERT_EQ(luaL_dostring(config.raw(), "m_common.chapter_4_power = nil m_castle = nil"), 0);
    loadCity();
    // Chapters count from 0 in the profile and from 1 in the table names, so chapter 3 looks for
    // chapter_4_power.
    shell::playerProfile().chapter = 3;
    shell::playerProfile().men = 12;
    EXPECT_NO_THROW(M_MAP::recomputeEconomy());
    EXPECT_EQ(cityEconomy().population, 12);
    EXPECT_EQ(cityEconomy().castleState, CastleUpgradable);  // 12 people, none needed
    bool thresholds = false, castle = false;
    for (const std::string& line : platform->logLines) {
        thresholds |= line.find("no table [m_common.chapter_4_power]") != std::string::npos;
        castle |= line.find("no table [m_castle.mantotal_need]") != std::string::npos;
    }
    EXPECT_TRUE(thresholds);
    EXPECT_TRUE(castle);
}

}  // namespace
}  // namespace city
