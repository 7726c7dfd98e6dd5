// The windows that still stand in for the next screens keep no player: each
// asks for its way back or on by itself, and the transitions route the way
// back by where the window was entered from.
#include "frontend/standins_front.h"
#include "frontend_fixture.h"
#include "shell/player_profile.h"
#include "shell/transitions.h"
#include "support/run_headless.h"

namespace frontend {
namespace {

using testing_front::FrontendTest;
using K = shell::TransitionKind;

TEST_F(FrontendTest, TheHallLeadsBackToWhereItWasEnteredFromOnAClick) {
    struct Case {
        HallEntrance entry;
        K wayBack;
    };
    const Case cases[] = {{HallEntrance::MainMenu, K::TreasuresToMainMenu},
                          {HallEntrance::CityMap, K::TreasuresToMap},
                          {HallEntrance::Level, K::TreasuresToLevel},
                          {HallEntrance::Castle, K::TreasuresToCastle},
                          {HallEntrance::HeroWall, K::TreasuresBackToWall},
                          {HallEntrance::InGameMenu, K::TreasuresToInGameMenu}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.entry));
        TearDown();
        testing_support::freshStart();
        SetUp();
        frontend::HallEntry() = c.entry;
        frontend::A25_TREASURES::open();
        keys({1});
        keys({});
        frontend::A25_TREASURES::update();
        EXPECT_EQ(shell::sceneTransition().kind, c.wayBack);
    }
    TearDown();
    testing_support::freshStart();
    SetUp();
    frontend::HallWallLink() = true;
    frontend::A25_TREASURES::open();
    keys({27});
    keys({});
    frontend::A25_TREASURES::update();
    EXPECT_EQ(shell::sceneTransition().kind, K::TreasuresLinkBackToWall);
}

TEST_F(FrontendTest, TheComicsAskForTheirWayOnInTheirFirstFrame) {
    for (const char* script : {"intro", "final"}) {
        SCOPED_TRACE(script);
        TearDown();
        testing_support::freshStart();
        SetUp();
        frontend::A23_COMICS::open(script);
        EXPECT_FALSE(shell::isTransitionRunning());
        frontend::A23_COMICS::update();
        EXPECT_EQ(shell::sceneTransition().kind, std::string(script) == "intro"
                                                     ? K::IntroComicToLoading
                                                     : K::FinalComicToMainMenu);
    }
}

}  // namespace
}  // namespace frontend
