// The trophy book: which checks queue an award, how the queue waits for its
// screens, tips and a quiet field, and the way each award takes to the hall,
// where the trophy becomes the player's.
#include "frontend/trophy_book.h"

#include <gtest/gtest.h>
#include <lauxlib.h>

#include <functional>
#include <string>
#include <vector>

#include "city/city_economy.h"
#include "field/field_model.h"
#include "frontend/a25_treasures.h"
#include "level/heroes_panel.h"
#include "level/level_stats.h"
#include "level_windows/tip_manager.h"
#include "shell/game_config.h"
#include "shell/player_profile.h"
#include "shell/transitions.h"
#include "shell/trophy_ids.h"
#include "shell/window_table.h"
#include "support/fake_platform.h"
#include "support/run_headless.h"
#include "wall/a21_wall.h"
#include "z_lua.h"

namespace frontend {
namespace {

namespace B = TrophyBook;
using K = shell::TransitionKind;
using C = shell::TrophyContext;
using T = shell::TrophyId;

// Trophy number n.
constexpr T trophy(int n) { return static_cast<T>(n); }

constexpr int kFrameMs = 100;

class TrophyBookTest : public ::testing::Test {
protected:
    void SetUp() override {
        shell::setGameConfigLua(&config);
        platform->frameDelta = kFrameMs / 1000.0f;
        // Every threshold 100 unless a test sets it.
        std::string table = "a25_treasures = {";
        for (const char* key : B::kThresholdKeys) table += std::string(key) + " = 100, ";
        useTables(table + "}");
        B::loadThresholds();
    }
    void TearDown() override { shell::setGameConfigLua(nullptr); }

    void useTables(const std::string& text) {
        ASSERT_EQ(luaL_dostring(config.raw(), text.c_str()), 0) << text;
    }
    // Every threshold 0: each condition with one holds.
    void thresholdsZero() {
        useTables("a25_treasures = {}");
        B::loadThresholds();
    }
    // The numbers of the pending trophies, head first.
    static std::vector<int> queue() {
        std::vector<int> numbers;
        for (int i = 0; i < B::book().pendingCount; ++i)
            numbers.push_back(shell::trophyNumber(B::book().pendingIds[i]));
        return numbers;
    }
    // Frames of the screen of `context` until the queue is empty (at most
    // `frames`); the frames it took.
    static int updateUntilEmpty(C context, int frames = 100) {
        for (int i = 1; i <= frames; ++i) {
            B::update(context);
            if (B::book().pendingCount == 0) return i;
        }
        return -1;
    }
    // Runs a requested scene change to its end (curtains without effects
    // finish at once).
    static void finishTransition() {
        for (int i = 0; i < 4 && shell::isTransitionRunning(); ++i) shell::stepTransition();
    }

    testing_support::ScopedFakePlatform platform;
    zest::Lua::State config;
};

TEST_F(TrophyBookTest, ThresholdsAreReadInKeyOrderAndAMissingKeyReadsZero) {
    std::string table = "a25_treasures = {";
    for (int i = 0; i < B::kThresholdCount; ++i)
        if (i != 5)
            table += std::string(B::kThresholdKeys[i]) + " = " + std::to_string(i + 1) + ", ";
    useTables(table + "}");
    B::book().pendingCount = 3;
    B::book().current = 7;
    B::loadThresholds();
    for (int i = 0; i < B::kThresholdCount; ++i)
        EXPECT_EQ(B::book().thresholds[i], i == 5 ? 0 : i + 1);
    EXPECT_EQ(B::book().pendingCount, 0);
    EXPECT_EQ(B::book().current, -1);

    // Without the table every threshold is 0: the chest trophy is earned by
    // the first bonus level, whatever it collected.
    useTables("a25_treasures = nil");
    B::loadThresholds();
    B::check(T::BonusChests1, C::LevelEnd);
    EXPECT_EQ(queue(), std::vector<int>{8});
}

// Each trophy's condition, at and just under what it asks for.
TEST_F(TrophyBookTest, EachTrophyIsQueuedOnlyWhenItsConditionHolds) {
    struct Case {
        const char* what;
        int id;
        std::function<void()> meet;  // leaves the condition just met
        std::function<void()> miss;  // then takes it just away
    };
    shell::PlayerProfile& p = shell::playerProfile();
    level::LevelStats::Counters& c = level::LevelStats::counters();
    const Case cases[] = {
        {"first tip of the player's hero", 0, [] {}, nullptr},
        {"every wall slot completed", 1, [&] { p.heroinfo_state.fill(3); },
         [&] { p.heroinfo_state[7] = 2; }},
        {"castle fully upgraded", 2,
         [&] {
             shell::gameConfig().castleMaxUpgrades = 5;
             p.castle_upgrade = 5;
         },
         [&] { p.castle_upgrade = 4; }},
        {"longest chain", 3, [&] { c.longestChain = 100; }, [&] { c.longestChain = 99; }},
        {"bombs of one chain", 5, [&] { c.mostBombs = 100; }, [&] { c.mostBombs = 99; }},
        {"puzzles won with this level", 7,
         [&] {
             p.stat_puzzle_completed = 99;
             c.puzzleWins = 1;
         },
         [&] { c.puzzleWins = 0; }},
        {"bonus chests of the level", 10, [&] { c.bonusChests = 100; },
         [&] { c.bonusChests = 99; }},
        {"hero-rank streak with this level", 12,
         [&] {
             p.stat_rank_hero_contract = 99;
             c.heroRankWins = 1;
         },
         [&] { c.heroRankWins = 0; }},
        // The level has added its 30 coins to the total already: they count
        // twice.
        {"coins, the level's counted twice", 13,
         [&] {
             p.stat_coins = 70;
             c.coins = 30;
         },
         [&] { p.stat_coins = 69; }},
        {"chips, the level's counted twice", 16,
         [&] {
             p.stat_chips = 60;
             c.chips = 40;
         },
         [&] { c.chips = 39; }},
        {"no-Zeus streak with this level", 18,
         [&] {
             p.stat_zeus_nohelplevel_contract = 99;
             c.noZeusWins = 1;
         },
         [&] { p.stat_zeus_nohelplevel_contract = 98; }},
        {"people of the city's last economy", 21,
         [&] {
             city::cityEconomy().population = 100;
             p.men = 0;
         },
         [&] { city::cityEconomy().population = 99; }},
        {"every building built", 22, [&] { p.is_map_build.fill(true); },
         [&] { p.is_map_build[27] = false; }},
        {"Zeus uses, the level's counted twice", 23,
         [&] {
             p.stat_zeus_help = 90;
             c.zeusUses = 10;
         },
         [&] { c.zeusUses = 9; }},
        {"every other trophy owned", 24,
         [&] {
             p.is_trophy.fill(true);
             p.is_trophy[24] = false;
         },
         [&] { p.is_trophy[0] = false; }},
        {"buildings bought on this stay", 25, [&] { p.stat_build_contract = 100; },
         [&] { p.stat_build_contract = 99; }},
        {"gold", 26, [&] { p.gold = 100; }, [&] { p.gold = 99; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TearDown();
        testing_support::freshStart();
        SetUp();
        k.meet();
        if (k.miss) {
            k.miss();
            B::check(trophy(k.id), C::LevelPlay);
            EXPECT_TRUE(queue().empty());
            k.meet();
        }
        B::check(trophy(k.id), C::LevelPlay);
        EXPECT_EQ(queue(), std::vector<int>{k.id});
    }
}

TEST_F(TrophyBookTest, AChecksQueuesNothingForAnOwnedPendingOrUnknownTrophyOrAFullQueue) {
    thresholdsZero();
    shell::playerProfile().is_trophy[3] = true;
    B::check(T::LongChain, C::LevelPlay);
    B::check(trophy(27), C::LevelPlay);
    B::check(trophy(-1), C::LevelPlay);
    EXPECT_TRUE(queue().empty());

    // A pending award keeps its place, delay and context, and its clock
    // runs on.
    B::check(T::ChainBombs1, C::LevelPlay);
    B::update(C::LevelPlay);
    B::check(T::ChainBombs1, C::CityMap);
    EXPECT_EQ(B::book().pendingContexts[0], C::LevelPlay);
    EXPECT_EQ(B::book().delayTimers[0].elapsed, kFrameMs);

    for (int id : {5, 6, 7, 8, 9, 10, 11, 12, 13}) B::check(trophy(id), C::LevelEnd);
    const std::vector<int> ten = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    EXPECT_EQ(queue(), ten);
    EXPECT_EQ(B::book().pendingDelays[2], 700);
    EXPECT_EQ(B::book().delayTimers[0].duration, 2000);  // the head's
    B::check(T::Coins2, C::LevelPlay);
    EXPECT_EQ(queue(), ten);  // an eleventh is not remembered
    EXPECT_FALSE(B::isQueued(T::Coins2));
    EXPECT_TRUE(B::isQueued(T::Coins1));
    EXPECT_TRUE(B::hasQueuedFor(C::LevelEnd));
    EXPECT_FALSE(B::hasQueuedFor(C::CityMap));
}

// Each screen presents the first of its own awards, in the order they came.
// An award of another screen ahead of them (the wall's, left waiting as the
// player went on) keeps its place and its delay and holds none of them
// back: the map, which takes no input while an award of its own waits,
// would otherwise wait for good.
TEST_F(TrophyBookTest, EachAwardsDelayRunsOnlyInItsOwnScreensFrames) {
    thresholdsZero();
    B::check(T::WallPlayerTip, C::HeroWall);  // 1000 ms
    B::check(T::Gold, C::CityMap);            // 1000 ms, behind it
    B::check(T::People1, C::CityMap);         // 2000 ms, behind both
    // 1000 ms run out only when more than 1000 ms have passed.
    for (int i = 0; i < 10; ++i) B::update(C::CityMap);
    EXPECT_EQ(queue(), (std::vector<int>{0, 26, 19}));
    B::update(C::CityMap);
    EXPECT_EQ(queue(), (std::vector<int>{0, 19}));
    EXPECT_EQ(shell::sceneTransition().kind, K::MapToTreasures);
    EXPECT_EQ(B::book().current, 26);
    // The wall's award has not begun its delay; the map's next has not
    // either: it starts in the map's next frame.
    EXPECT_FALSE(B::book().delayTimers[0].running);
    EXPECT_EQ(B::book().delayTimers[0].elapsed, 0);
    EXPECT_FALSE(B::book().delayTimers[1].running);
    EXPECT_TRUE(B::hasQueuedFor(C::HeroWall));
    shell::resetTransition();
    for (int i = 0; i < 20; ++i) B::update(C::CityMap);
    EXPECT_EQ(queue(), (std::vector<int>{0, 19}));
    B::update(C::CityMap);
    EXPECT_EQ(queue(), std::vector<int>{0});
    EXPECT_FALSE(B::hasQueuedFor(C::CityMap));
    shell::resetTransition();
    // The wall's award waits its whole delay once the wall is back.
    EXPECT_EQ(updateUntilEmpty(C::HeroWall), 11);
    EXPECT_EQ(shell::sceneTransition().kind, K::WallTrophyToTreasures);
    EXPECT_EQ(B::book().current, 0);
}

TEST_F(TrophyBookTest, AHurriedAwardGoesInItsScreensNextFrameAndTheNextWaitsItsOwnDelay) {
    thresholdsZero();
    B::check(T::WallPlayerTip, C::HeroWall);  // 1000 ms
    B::check(T::Gold, C::CityMap);            // 1000 ms, behind it
    B::check(T::People1, C::CityMap);         // 2000 ms, behind both
    // The map's click hurries the map's first award, not the wall's ahead
    // of it, nor a castle's it has none of.
    B::update(C::CityMap);
    B::hurry(C::CityMap);
    B::hurry(C::Castle);
    EXPECT_EQ(queue(), (std::vector<int>{0, 26, 19}));
    EXPECT_FALSE(B::book().delayTimers[0].done);
    B::update(C::CityMap);
    EXPECT_EQ(queue(), (std::vector<int>{0, 19}));
    EXPECT_EQ(shell::sceneTransition().kind, K::MapToTreasures);
    EXPECT_FALSE(B::book().delayTimers[0].running);
    EXPECT_EQ(B::book().delayTimers[0].elapsed, 0);
    shell::resetTransition();
    B::update(C::CityMap);
    EXPECT_EQ(queue(), (std::vector<int>{0, 19}));
    EXPECT_TRUE(B::book().delayTimers[1].running);
    EXPECT_EQ(B::book().delayTimers[1].elapsed, kFrameMs);
    // A click on the wall before its first frame there: the award goes in
    // that first frame.
    B::hurry(C::HeroWall);
    B::update(C::HeroWall);
    EXPECT_EQ(queue(), std::vector<int>{19});
    EXPECT_EQ(shell::sceneTransition().kind, K::WallTrophyToTreasures);
}

TEST_F(TrophyBookTest, EachAwardTakesTheWayToTheHallOfItsScreenAndIsOwnedThere) {
    struct Case {
        int id;
        C context;
        wall::WallEntrance wallOrigin;
        K kind;
        HallEntrance hallEntry;
    };
    using W = wall::WallEntrance;
    using H = HallEntrance;
    // The way back to the wall leaves the hall's entrance as it found it.
    const H unset = static_cast<H>(-1);
    const Case cases[] = {
        {3, C::LevelPlay, W::MainMenu, K::LevelToTreasures, H::Level},
        {23, C::LevelPlay, W::MainMenu, K::LevelToTreasures, H::Level},
        {6, C::LevelEnd, W::MainMenu, K::LevelToTreasures, H::Level},
        {10, C::LevelEnd, W::MainMenu, K::LevelToTreasures, H::Level},
        {17, C::LevelEnd, W::MainMenu, K::LevelToTreasures, H::Level},
        {19, C::CityMap, W::MainMenu, K::MapToTreasures, H::CityMap},
        {25, C::CityMap, W::MainMenu, K::MapToTreasures, H::CityMap},
        {2, C::Castle, W::MainMenu, K::CastleToTreasures, H::Castle},
        {1, C::HeroWall, W::AfterLevel, K::WallTrophyToTreasures, H::HeroWall},
        {0, C::HeroWall, W::TreasuresHall, K::WallTrophyBackToTreasures, unset},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TearDown();
        testing_support::freshStart();
        SetUp();
        thresholdsZero();
        shell::playerProfile().heroinfo_state.fill(3);
        shell::playerProfile().is_map_build.fill(true);
        wall::WallOrigin() = c.wallOrigin;
        A25_TREASURES::HallEntry() = unset;
        B::check(trophy(c.id), c.context);
        ASSERT_EQ(queue(), std::vector<int>{c.id});
        EXPECT_GT(updateUntilEmpty(c.context), 0);
        EXPECT_EQ(shell::sceneTransition().kind, c.kind);
        EXPECT_EQ(B::book().current, c.id);
        finishTransition();
        EXPECT_TRUE(shell::isWindowOpen(shell::WindowId::A25_TREASURES));
        EXPECT_EQ(A25_TREASURES::HallEntry(), c.hallEntry);
        // The hall plays the award: the trophy is the player's at its end.
        EXPECT_TRUE(A25_TREASURES::hall().awardRunning);
        EXPECT_EQ(A25_TREASURES::hall().awardId, c.id);
        EXPECT_FALSE(shell::playerProfile().is_trophy[c.id]);
        EXPECT_EQ(B::book().current, -1);
    }
}

TEST_F(TrophyBookTest, TheLastOtherTrophyLeadsToTrophy24InTheHallWithoutLeavingIt) {
    shell::playerProfile().is_trophy.fill(true);
    shell::playerProfile().is_trophy[24] = false;
    B::check(T::EveryTrophy, C::TreasuresHall);
    EXPECT_EQ(B::book().pendingDelays[0], 2000);
    EXPECT_EQ(updateUntilEmpty(C::TreasuresHall), 21);
    EXPECT_FALSE(shell::isTransitionRunning());
    // The hall plays its award where it stands.
    EXPECT_TRUE(A25_TREASURES::hall().awardRunning);
    EXPECT_EQ(A25_TREASURES::hall().awardId, 24);
    EXPECT_EQ(B::book().current, -1);
}

// What keeps the head from going: it stays the head and goes in the first
// frame after, without a new delay.
TEST_F(TrophyBookTest, AHeadWaitsForTipsAQuietFieldAndAFreeSceneChange) {
    struct Case {
        const char* what;
        int id;
        std::function<void()> hold;
        std::function<void()> release;
        bool currentWhileHeld;
    };
    const Case cases[] = {
        {"the tip window is open", 26, [] { shell::openWindow(shell::WindowId::A8_TIPS); },
         [] { shell::closeWindow(shell::WindowId::A8_TIPS); }, false},
        {"a tip of its screen waits to be shown", 26,
         [this] {
             useTables("a8_tips = { common = { win = { w = {} } }, " +
                       level_windows::TipManager::tipName(level_windows::TipPlayer) +
                       " = { win_name = 'w' } }");
             level_windows::TipManager::loadConfig();
             level_windows::TipManager::setTipCondition([](int, int&, int&) { return true; });
             shell::playerProfile().is_show_tips = true;
             shell::playerProfile().is_tip.fill(true);
             level_windows::TipManager::offerTip(level_windows::TipPlayer,
                                                 level_windows::TipContextCityMap);
             ASSERT_TRUE(level_windows::TipManager::hasPendingTips());
         },
         [] {
             level_windows::TipManager::clearQueue();
             level_windows::TipManager::setTipCondition(nullptr);
         },
         false},
        {"the field is not settled", 3, [] { level::LevelStats::fieldSettled() = false; },
         [] { level::LevelStats::fieldSettled() = true; }, true},
        {"another scene change runs", 26, [] { shell::requestTransition(K::MapToMainMenu); },
         [] { shell::resetTransition(); }, true},
        {"another scene change runs in a level", 13,
         [] { shell::requestTransition(K::RestartLevel); }, [] { shell::resetTransition(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        testing_support::freshStart();
        SetUp();
        thresholdsZero();
        const C context = c.id == 26 ? C::CityMap : C::LevelPlay;
        B::check(trophy(c.id), context);
        c.hold();
        for (int i = 0; i < 40; ++i) B::update(context);
        EXPECT_EQ(queue(), std::vector<int>{c.id});
        EXPECT_EQ(B::book().current, c.currentWhileHeld ? c.id : -1);
        c.release();
        B::update(context);
        EXPECT_TRUE(queue().empty());
        EXPECT_EQ(B::book().current, c.id);
        EXPECT_EQ(shell::sceneTransition().kind,
                  context == C::LevelPlay ? K::LevelToTreasures : K::MapToTreasures);
    }
}

// A tip of another screen comes only when that screen is back (a map tip
// queued as the map was left): it holds no award on the wall, or the wall,
// which takes no input while its award waits, would wait for good.
TEST_F(TrophyBookTest, ATipOfAnotherScreenHoldsNoAward) {
    namespace lw = level_windows;
    useTables("a8_tips = { common = { win = { w = {} } }, " +
              lw::TipManager::tipName(lw::TipPlayer) + " = { win_name = 'w' } }");
    lw::TipManager::loadConfig();
    lw::TipManager::setTipCondition([](int, int&, int&) { return true; });
    shell::playerProfile().is_show_tips = true;
    shell::playerProfile().is_tip.fill(true);
    lw::TipManager::offerTip(lw::TipPlayer, lw::TipContextCityMap);
    ASSERT_TRUE(lw::TipManager::hasPendingTip(lw::TipContextCityMap));
    thresholdsZero();
    B::check(T::WallPlayerTip, C::HeroWall);
    EXPECT_EQ(updateUntilEmpty(C::HeroWall), 11);
    EXPECT_EQ(shell::sceneTransition().kind, K::WallTrophyToTreasures);
    EXPECT_TRUE(lw::TipManager::hasPendingTip(lw::TipContextCityMap));
    lw::TipManager::clearQueue();
    lw::TipManager::setTipCondition(nullptr);
}

// An award earned during play waits while the field moves or a hero acts,
// the chain the player is dragging kept meanwhile; once the field is quiet
// the chain is cancelled and the award leads to the hall.
TEST_F(TrophyBookTest, AnAwardOfLevelPlayCancelsTheChainBeingDraggedOnceTheFieldIsQuiet) {
    thresholdsZero();
    field::GameField& f = field::gameField();
    f.chainLength = 2;
    f.chain[0] = {true, false, 3, 4};
    f.chain[1] = {true, false, 4, 4};
    f.cell(3, 4).inChain = true;
    f.cell(4, 4).inChain = true;
    B::check(T::Chips1, C::LevelPlay);
    level::HeroSlot& hero = level::G_INT_HERO::panel().slots[0];
    const std::function<void(bool)> holds[] = {
        [](bool on) { level::LevelStats::fieldSettled() = !on; },
        [&hero](bool on) { hero.active = hero.firing = on; },
    };
    for (const auto& hold : holds) {
        hold(true);
        updateUntilEmpty(C::LevelPlay, 30);
        EXPECT_EQ(f.chainLength, 2);
        EXPECT_TRUE(f.cell(3, 4).inChain);
        EXPECT_FALSE(shell::isTransitionRunning());
        hold(false);
    }
    B::update(C::LevelPlay);
    EXPECT_EQ(f.chainLength, 0);
    EXPECT_FALSE(f.cell(3, 4).inChain);
    EXPECT_FALSE(f.cell(4, 4).inChain);
    EXPECT_EQ(shell::sceneTransition().kind, K::LevelToTreasures);
    EXPECT_TRUE(shell::isTransitionRunning());
}

}  // namespace
}  // namespace frontend
