#include "shell/transitions.h"

#include <gtest/gtest.h>
#include <lauxlib.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../city/map_message_board.h"
#include "city/celebrations.h"
#include "city/city_economy.h"
#include "city_windows/a26_castle.h"
#include "city_windows/a31_view.h"
#include "city_windows/a3_map.h"
#include "frontend/a25_treasures.h"
#include "game/shell/open_windows.h"
#include "shell/dialog.h"
#include "shell/game_config.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"
#include "shell/window_table.h"
#include "support/fake_platform.h"
#include "support/run_headless.h"
#include "z_fx.h"
#include "z_lua.h"

namespace shell {
namespace {

using K = TransitionKind;

// A curtain whose effect the test holds and runs by hand.
class CurtainNode : public zest::Node {
public:
    void attach(zest::FxPtr fx) { fx_ = std::move(fx); }
};

class TransitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        made.clear();
        effects.clear();
        ASSERT_EQ(
            luaL_dostring(zest::Lua::State::instance().raw(),
                          "FX = FX or {}; FX.test_curtain = { stopflags = 1, lifetime = 100 }"),
            0);
        setSceneNodeMaker([this](const std::string& name) {
            auto node = std::make_shared<CurtainNode>();
            if (withEffects) {
                zest::FxPtr fx(new zest::Fx("test_curtain", 0, 0, 0, 0));
                node->attach(fx);
                effects[name] = fx;
            }
            // The curtains; the windows a switch opens make their own nodes.
            if (name.compare(0, 6, "trans_") == 0) made.push_back(name);
            return node;
        });
    }
    void TearDown() override { setSceneNodeMaker(nullptr); }
    // Runs the effect of the current curtain to its end.
    void endCurtain() {
        zest::FxPtr fx = sceneTransition().overlay->getFx();
        ASSERT_TRUE(fx);
        while (!fx->isFinished()) fx->update(0.05f);
    }

    testing_support::ScopedFakePlatform platform;
    bool withEffects = true;
    std::vector<std::string> made;
    std::map<std::string, zest::FxPtr> effects;
};

// Every cloud kind: nothing switches while the closing curtain runs; the
// switch happens in the step after its effect ended, the opening curtain
// follows, and the transition ends with that one.
TEST_F(TransitionTest, EachKindSwitchesWhenTheClosingEffectEnds) {
    const TransitionKind kinds[] = {K::LogosToLoading,
                                    K::LogosToIntroComic,
                                    K::LoadingToMainMenu,
                                    K::MainMenuToTreasures,
                                    K::MainMenuToCastle,
                                    K::MainMenuToLevel,
                                    K::MapToLevel,
                                    K::MapToCastle,
                                    K::MapToTreasures,
                                    K::AbortedLevelToMainMenu,
                                    K::ContinueToMap,
                                    K::ContinueToFirstLevel,
                                    K::IntroComicToLoading,
                                    K::FinalComicToMainMenu,
                                    K::SummaryToFinalComic,
                                    K::WallToFinalComic,
                                    K::MainMenuToFinalComic,
                                    K::TreasuresToMainMenu,
                                    K::TreasuresToMap,
                                    K::TreasuresToLevel,
                                    K::TreasuresToInGameMenu,
                                    K::TreasuresToStatistics,
                                    K::TreasuresToWall,
                                    K::TreasuresBackToWall,
                                    K::TreasuresLinkBackToWall,
                                    K::TreasuresToCastle,
                                    K::MainMenuToWall,
                                    K::WallToMainMenu,
                                    K::WallBackToTreasures,
                                    K::WallTrophyToTreasures,
                                    K::WallTrophyBackToTreasures,
                                    K::WallToMap,
                                    K::CastleToMainMenu,
                                    K::CastleToMap,
                                    K::CastleToMapView,
                                    K::CastleToTreasures,
                                    K::MapToMainMenu,
                                    K::EarlyLevelToMap,
                                    K::LevelToTreasures,
                                    K::FailedLevelToMainMenu,
                                    K::LevelToMap,
                                    K::RestartLevel,
                                    K::LevelToWall,
                                    K::StatisticsToTreasures,
                                    K::InGameMenuToTreasures,
                                    K::Quit};
    for (TransitionKind k : kinds) {
        const int kind = static_cast<int>(k);
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        testing_support::freshStart();
        SetUp();
        openWindow(WindowId::A2_MAIN_MENU);
        requestTransition(k);
        ASSERT_TRUE(isTransitionBusy());
        for (int i = 0; i < 3; ++i) {
            stepTransition();
            sceneTransition().overlay->getFx()->update(0.02f);
        }
        EXPECT_TRUE(isTransitionBusy());
        EXPECT_EQ(testing_shell::openWindows(),
                  testing_shell::windowNumbers({WindowId::A2_MAIN_MENU}));
        endCurtain();
        stepTransition();
        EXPECT_FALSE(isTransitionBusy());
        if (k == K::Quit) {
            EXPECT_FALSE(isTransitionRunning());  // no opening curtain
            EXPECT_EQ(made, std::vector<std::string>{"trans_fadein"});
            continue;
        }
        EXPECT_TRUE(isTransitionRunning());
        ASSERT_EQ(made.size(), 2u);
        EXPECT_EQ(made[1], "trans_cloud_end_3");
        // A menu opened anew without a player asks for one; the wall's way
        // back to the menu brings the city scene up under it.
        const bool switched =
            isWindowClosed(WindowId::A2_MAIN_MENU) || isWindowOpen(WindowId::A9_PLAYER_LIST) ||
            isWindowOpen(WindowId::LEVEL_SCREEN) || isWindowOpen(WindowId::A21_WALL) ||
            isWindowOpen(WindowId::A25_TREASURES) || isWindowOpen(WindowId::M_MAP) ||
            isWindowOpen(WindowId::A23_COMICS) || isWindowOpen(WindowId::A13_LOADING) ||
            isWindowOpen(WindowId::A26_CASTLE) || isWindowOpen(WindowId::A24_STATISTICS);
        EXPECT_TRUE(switched || k == K::LogosToLoading);
        endCurtain();
        stepTransition();
        EXPECT_FALSE(isTransitionRunning());
    }
}

TEST_F(TransitionTest, SwitchesOpenTheMenuTheMapAndTheCityScene) {
    struct Case {
        TransitionKind kind;
        int city;   // the city scene afterwards: 1 open, 0 closed, -1 untouched
        bool menu;  // the main menu opened anew (without a player it asks for one)
    };
    const std::vector<Case> cases = {
        // The menu opens over the city; without a player it asks for one.
        {K::LoadingToMainMenu, 1, true},
        // A level this content lacks cannot be entered: the game stops, the
        // menu over the city behind its notice, no level screen.
        {K::MainMenuToLevel, 1, true},
        {K::AbortedLevelToMainMenu, 1, true},
        // Back to a level whose screen was only hidden: it is not entered again.
        {K::TreasuresToLevel, -1, false},
        // The map opens over the city scene (no new people to show first).
        {K::WallToMap, 1, false},
        {K::RestartLevel, 1, true},
    };
    for (const Case& c : cases) {
        testing_support::freshStart();
        SetUp();
        // The city stands under the main menu.
        if (c.kind == K::MainMenuToLevel) openWindow(WindowId::M_MAP);
        requestTransition(c.kind);
        endCurtain();
        stepTransition();
        EXPECT_EQ(isWindowOpen(WindowId::A3_MAP), c.kind == K::WallToMap)
            << static_cast<int>(c.kind);
        EXPECT_EQ(isWindowOpen(WindowId::A9_PLAYER_LIST), c.menu) << static_cast<int>(c.kind);
        if (c.menu) {
            EXPECT_FALSE(isWindowOpen(WindowId::LEVEL_SCREEN)) << static_cast<int>(c.kind);
        }
        // The city scene comes up under the menu and the map.
        if (c.city >= 0) {
            EXPECT_EQ(isWindowOpen(WindowId::M_MAP), c.city == 1) << static_cast<int>(c.kind);
        }
    }
}

// The level's messages wait while the new town status opens first on the
// way back to the map; the ways back from the castle, where the festival
// held them, open the new town status the level reached, else post them.
// After a choice the castle leads back to the view, during a festival too;
// a new town status reached waits for the view to give the map back, and
// the hall the player may go to from the view hands it on the same way.
TEST_F(TransitionTest, TheMapsHeldLevelMessagesArePostedByTheWayBack) {
    struct Case {
        const char* road;
        TransitionKind kind;
        bool heldBefore;
        int people;
        bool newStatus;  // opened besides the map
        bool posted, heldAfter;
        bool festival = false;
        bool statusAfterView = false;  // opened once the view has closed
    };
    const Case cases[] = {
        {"continue, the next status reached", K::ContinueToMap, false, 50, true, false, true},
        {"continue, not reached", K::ContinueToMap, false, 49, false, true, false},
        {"the castle, messages held", K::CastleToMap, true, 0, false, true, false},
        {"the castle's view, messages held", K::CastleToMapView, true, 0, false, true, false},
        {"the castle, none held", K::CastleToMap, false, 0, false, false, false},
        {"the castle, messages held, the next status reached", K::CastleToMap, true, 50, true,
         false, true},
        {"the castle, none held, the next status reached", K::CastleToMap, false, 50, false, false,
         false},
        {"after a choice during the festival", K::CastleToMapView, true, 0, false, true, false,
         true},
        {"after a choice during the festival, the next status reached", K::CastleToMapView, true,
         50, false, false, true, true, true},
        {"after a choice, the next status reached", K::CastleToMapView, true, 50, false, false,
         true, false, true},
        {"the hall, messages held, the next status reached", K::TreasuresToMap, true, 50, true,
         false, true},
        {"the hall, messages held", K::TreasuresToMap, true, 0, false, true, false},
        {"the hall, none held, the next status reached", K::TreasuresToMap, false, 50, false, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        testing_support::freshStart();
        SetUp();
        if (c.festival) {
            ASSERT_EQ(luaL_dostring(zest::Lua::State::instance().raw(),
                                    "g_interface = { city_celeb = { kite_rect = { { 0, 0, 9, 9 }, "
                                    "{ 90, 0, 99, 9 } }, ribbon_rect = { { 0, 0, 9, 9 }, "
                                    "{ 90, 0, 99, 9 } } } }"),
                      0);
            city::M_MAP::startFestival();
            luaL_dostring(zest::Lua::State::instance().raw(), "g_interface = nil");
            ASSERT_TRUE(city::M_MAP::festival().on);
        }
        gameConfig().chapters[0].townStatusMen2 = 50;
        city::cityEconomy().population = c.people;
        city_windows::A3_MAP::levelMessagesPending() = c.heldBefore;
        // The level's own message shows whether the level's messages were posted.
        playerProfile().msg_level_due = "level_test";
        ASSERT_EQ(luaL_dostring(zest::Lua::State::instance().raw(),
                                "levels_custom_msg = { level_test = { is_msg = true, "
                                "place_name = 'house', place_num = 1, msg_name = 'hi' } }"),
                  0);
        requestTransition(c.kind);
        endCurtain();
        stepTransition();
        EXPECT_TRUE(isWindowOpen(WindowId::A3_MAP));
        EXPECT_EQ(isWindowOpen(WindowId::A45_NEW_STATUS), c.newStatus);
        EXPECT_EQ(testing_city::mapMessagePosted("house 1 hi 0"), c.posted);
        EXPECT_EQ(city_windows::A3_MAP::levelMessagesPending(), c.heldAfter);
        EXPECT_EQ(isWindowOpen(WindowId::A31_VIEW), c.kind == K::CastleToMapView);
        EXPECT_EQ(city::M_MAP::festival().on, c.festival);
        if (isWindowOpen(WindowId::A31_VIEW)) {
            // The view's Back: its panel slides away and the map is given back.
            city_windows::A31_VIEW::vanish();
            city_windows::A31_VIEW::frame();
            EXPECT_FALSE(isWindowOpen(WindowId::A31_VIEW));
            EXPECT_EQ(isWindowOpen(WindowId::A45_NEW_STATUS), c.statusAfterView);
            EXPECT_EQ(isCovered(WindowId::A3_MAP), c.statusAfterView);
            EXPECT_EQ(city_windows::A3_MAP::levelMessagesPending(), c.statusAfterView);
            EXPECT_EQ(testing_city::mapMessagePosted("house 1 hi 0"), c.posted);
        }
        luaL_dostring(zest::Lua::State::instance().raw(), "levels_custom_msg = nil");
    }
}

// Leaving the city for the castle or the hall from the view closes the view
// at once: the map gets its panels back without the view's vanish.
TEST_F(TransitionTest, LeavingTheCityFromTheViewGivesTheMapBackWithoutTheVanish) {
    for (TransitionKind kind : {K::MapToCastle, K::MapToTreasures}) {
        SCOPED_TRACE(static_cast<int>(kind));
        testing_support::freshStart();
        SetUp();
        requestTransition(K::CastleToMapView);
        endCurtain();
        stepTransition();
        endCurtain();
        stepTransition();
        ASSERT_TRUE(isWindowOpen(WindowId::A31_VIEW));
        ASSERT_TRUE(shell::isCovered(WindowId::A3_MAP));
        ASSERT_TRUE(requestTransition(kind));
        endCurtain();
        stepTransition();
        EXPECT_TRUE(isWindowClosed(WindowId::A31_VIEW));
        EXPECT_FALSE(shell::isCovered(WindowId::A3_MAP));
        EXPECT_FALSE(city_windows::A31_VIEW::state().vanishing);
    }
}

// At the top town status no new status window opens on the way into the
// map: the level's messages are posted at once.
TEST_F(TransitionTest, ContinuingAtTheTopStatusOpensNoNewStatus) {
    gameConfig().chapters[7].townStatusMen2 = 50;
    playerProfile().town_status = 7;
    city::cityEconomy().population = 500;
    requestTransition(K::ContinueToMap);
    endCurtain();
    stepTransition();
    EXPECT_TRUE(isWindowOpen(WindowId::A3_MAP));
    EXPECT_FALSE(isWindowOpen(WindowId::A45_NEW_STATUS));
    EXPECT_EQ(playerProfile().town_status, 7);
    EXPECT_FALSE(city_windows::A3_MAP::levelMessagesPending());
}

TEST_F(TransitionTest, SwitchesKeepTheOriginsOfTheHallWallAndCastle) {
    requestTransition(K::LevelToTreasures);
    endCurtain();
    stepTransition();
    EXPECT_EQ(frontend::A25_TREASURES::HallEntry(), frontend::HallEntrance::Level);
    EXPECT_TRUE(isWindowClosed(WindowId::LEVEL_SCREEN));
    endCurtain();
    stepTransition();
    requestTransition(K::WallTrophyBackToTreasures);
    endCurtain();
    stepTransition();
    EXPECT_TRUE(frontend::A25_TREASURES::hallOverWall());
    EXPECT_TRUE(isWindowOpen(WindowId::A25_TREASURES));
}

// The castle leads back by where it was entered from; a window that has no
// way back stays where it is.
TEST_F(TransitionTest, TheCastlesWayBackFollowsItsOrigin) {
    struct Case {
        city_windows::CastleEntrance from;
        bool toView;
        TransitionKind kind;
    };
    const Case cases[] = {{city_windows::CastleEntrance::MainMenu, true, K::CastleToMainMenu},
                          {city_windows::CastleEntrance::CityMap, false, K::CastleToMap},
                          {city_windows::CastleEntrance::CityMap, true, K::CastleToMapView}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        testing_support::freshStart();
        SetUp();
        city_windows::CastleOrigin() = c.from;
        city_windows::upgradeWindowOpened() = c.toView;
        requestWayBack(WindowId::A26_CASTLE);
        EXPECT_TRUE(isTransitionRunning());
        EXPECT_EQ(sceneTransition().kind, c.kind);
    }
    testing_support::freshStart();
    SetUp();
    requestWayBack(WindowId::A3_MAP);
    EXPECT_FALSE(isTransitionRunning());
}

TEST_F(TransitionTest, FadeKindsOnlyOpen) {
    for (TransitionKind kind : {K::FadeInLogos, K::FadeInLoading}) {
        testing_support::freshStart();
        SetUp();
        requestTransition(kind);
        EXPECT_FALSE(isTransitionBusy());
        EXPECT_TRUE(isTransitionRunning());
        EXPECT_EQ(made, std::vector<std::string>{"trans_fadeout"});
        endCurtain();
        stepTransition();
        EXPECT_FALSE(isTransitionRunning());
        EXPECT_EQ(testing_shell::openWindows(), std::vector<int>());
    }
}

TEST_F(TransitionTest, ASecondRequestIsIgnored) {
    requestTransition(K::MainMenuToLevel);
    requestTransition(K::Quit);
    EXPECT_EQ(sceneTransition().kind, K::MainMenuToLevel);
    EXPECT_EQ(made.size(), 1u);
    endCurtain();
    stepTransition();
    requestTransition(K::Quit);  // the opening curtain still runs
    EXPECT_EQ(sceneTransition().kind, K::MainMenuToLevel);
}

// A curtain without an effect (no descriptor) counts as finished: the switch
// and the end follow at once instead of never.
TEST_F(TransitionTest, ACurtainWithoutAnEffectNeverHoldsTheGame) {
    withEffects = false;
    openWindow(WindowId::A2_MAIN_MENU);
    requestTransition(K::MainMenuToCastle);
    stepTransition();
    EXPECT_FALSE(isTransitionRunning());
    EXPECT_TRUE(isWindowClosed(WindowId::A2_MAIN_MENU));
    EXPECT_TRUE(isWindowOpen(WindowId::A26_CASTLE));
}

TEST_F(TransitionTest, ResetReturnsToIdleWithoutASwitch) {
    requestTransition(K::MainMenuToLevel);
    EXPECT_TRUE(resetTransition());
    EXPECT_FALSE(isTransitionRunning());
    stepTransition();
    EXPECT_EQ(testing_shell::openWindows(), std::vector<int>());
}

}  // namespace
}  // namespace shell
