// The continue and difficulty questions.
#include "questions_fixture.h"
#include "support/run_headless.h"

namespace frontend {
namespace {

using testing_front::QuestionsTest;
using W = shell::WindowId;
using K = shell::TransitionKind;

// Each case sets chapter and level_common, answers continue and reads which transition was asked
// for; the window is then closed by hand so that its hold on the main menu can be checked too.
TEST_F(QuestionsTest, ContinueGoesStraightIntoTheFirstLevelOnlyBeforeAnyProgress) {
    struct Case {
        int chapter, levelCommon;
        K kind;
    };
    // Either counter above zero is enough for the map: {0, 1} and {1, 0} raise one at a time, so a
    // condition that looked at only one of them would fail here.
    const Case cases[] = {{0, 0, K::ContinueToFirstLevel},
                          {0, 1, K::ContinueToMap},
                          {1, 0, K::ContinueToMap},
                          {3, 7, K::ContinueToMap}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.chapter << ", " << c.levelCommon);
        // googletest runs SetUp and TearDown once per test, not per loop pass, so each case
        // repeats them itself. The last SetUp is paired with the framework's own TearDown.
        TearDown();
        testing_support::freshStart();
        SetUp();
        shell::playerProfile().chapter = c.chapter;
        shell::playerProfile().level_common = c.levelCommon;
        openContinueLive();
        click(1);  // continue
        EXPECT_EQ(shell::sceneTransition().kind, c.kind);
        // The scene change closes it.
        EXPECT_TRUE(shell::isWindowOpen(W::A15_CONTINUE));
        // Continue asks for the transition without starting the window's own close, so the cover
        // and the modal state are still to be released by closeNow below.
        EXPECT_FALSE(A15_CONTINUE::dialog().closing);
        A15_CONTINUE::closeNow();
        EXPECT_FALSE(shell::isCovered(shell::WindowId::A2_MAIN_MENU));
        EXPECT_FALSE(shell::isModalDialogOpen());
    }
}

TEST_F(QuestionsTest, TheNewLapQuestionLeadsToTheNewGameQuestionOrJustCloses) {
    struct Case {
        const char* answer;
        int button;  // -1: Escape
        bool closes;
    };
    // The fixture is not rebuilt between these cases, so each pass has to leave both questions
    // closed for the next one.
    const Case cases[] = {{"new lap", 0, false}, {"not now", 1, true}, {"Escape", -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        openContinueLive(ContinueForm::NewLap);
        EXPECT_EQ(panelFx(), "a2_hide_main");
        if (c.button < 0)
            pressEscape();
        else
            click(c.button);
        EXPECT_EQ(shell::isWindowOpen(W::A11_CONFIRM), !c.closes);
        // After "new lap" the window is expected to stay unclosed, so this wait must also end
        // without a close.
        untilClosed(W::A15_CONTINUE);
        EXPECT_EQ(shell::isWindowClosed(W::A15_CONTINUE), c.closes);
        EXPECT_FALSE(shell::isTransitionRunning());
        if (c.closes) {
            EXPECT_EQ(panelFx(), "a2_show_main");
            EXPECT_FALSE(shell::isCovered(shell::WindowId::A2_MAIN_MENU));
            EXPECT_FALSE(shell::isModalDialogOpen());
        }
        if (!c.closes) {
            A11_CONFIRM::onClosed();
            A15_CONTINUE::closeNow();
        }
    }
}

// Play's questions answered as a player does: the first button of each
// (new lap or new game, then yes, then the first difficulty). The game they
// start after a won campaign is its next lap; a new game of a campaign
// still running begins the count again.
TEST_F(QuestionsTest, ANewLapChosenThroughThePlayQuestionsCountsItself) {
    struct Case {
        const char* what;
        bool won;
        int lapAfter;
    };
    // Both cases start from lap 2: a won campaign gives 2 + 1 = 3, a running one goes back to 0.
    // An untouched count would stay 2 and fail either way.
    const Case cases[] = {{"new lap", true, 3}, {"new game", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        testing_support::freshStart();
        SetUp();
        shell::PlayerProfile& p = shell::playerProfile();
        p.is_play = true;
        p.is_game_win = c.won;
        p.lap = 2;
        p.chapter = 7;
        A2_MAIN_MENU::open(MenuEntrance::Loading);
        A2_MAIN_MENU::onPlay();
        untilLive(A15_CONTINUE::dialog());
        // The same window serves both questions; is_game_win alone differs between the cases and
        // picks the form.
        EXPECT_EQ(A15_CONTINUE::newLap(), c.won);
        click(0);
        untilLive(A11_CONFIRM::dialog());
        click(0);
        untilLive(A20_DIFFICULTY::dialog());
        EXPECT_EQ(p.lap, 2);  // nothing counted before the choice
        click(0);
        // The transition is read only once the difficulty window has closed, because it starts at
        // the end of that close.
        untilClosed(W::A20_DIFFICULTY);
        EXPECT_EQ(shell::sceneTransition().kind, K::MainMenuToLevel);
        EXPECT_EQ(p.lap, c.lapAfter);
        EXPECT_EQ(p.chapter, 0);
        EXPECT_FALSE(p.is_game_win);
    }
}

TEST_F(QuestionsTest, TheDifficultyIgnoresEscapeAndEachChoiceStartsPlay) {
    for (int choice = 0; choice < 3; ++choice) {
        SCOPED_TRACE(choice);
        TearDown();
        testing_support::freshStart();
        SetUp();
        // 7 is none of the choices 0 to 2, so even choice 0 shows that the click stored its value.
        shell::playerProfile().dif = 7;
        A2_MAIN_MENU::open(MenuEntrance::Loading);
        A2_MAIN_MENU::onPlay();  // no campaign yet
        ASSERT_TRUE(shell::isWindowOpen(W::A20_DIFFICULTY));
        untilLive(A20_DIFFICULTY::dialog());
        pressEscape();
        EXPECT_FALSE(A20_DIFFICULTY::dialog().closing);
        EXPECT_TRUE(A20_DIFFICULTY::choiceMissing());
        click(choice);
        EXPECT_EQ(shell::playerProfile().dif, choice);
        EXPECT_FALSE(shell::isTransitionRunning());  // at the close end
        untilClosed(W::A20_DIFFICULTY);
        EXPECT_EQ(shell::sceneTransition().kind, K::MainMenuToLevel);
        EXPECT_FALSE(shell::isCovered(shell::WindowId::A2_MAIN_MENU));
        EXPECT_FALSE(shell::isModalDialogOpen());
    }
}

}  // namespace
}  // namespace frontend
