// The windows that still stand in for the next screens keep no player: each
// asks for its way on by itself.
#include "frontend/standins_front.h"
#include "frontend_fixture.h"
#include "shell/transitions.h"
#include "support/run_headless.h"

namespace frontend {
namespace {

using testing_front::FrontendTest;
using K = shell::TransitionKind;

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
