// The continue, difficulty and abort questions.
#include "level/level_context.h"
#include "level_windows/a4_ingame.h"
#include "questions_fixture.h"
#include "support/temp_dir.h"
#include "z_userdir.h"

namespace frontend {
namespace {

using testing_front::QuestionsTest;
using W = shell::WindowId;
using K = shell::TransitionKind;

TEST_F(QuestionsTest, ContinueGoesStraightIntoTheFirstLevelOnlyBeforeAnyProgress) {
    struct Case {
        int chapter, levelCommon;
        K kind;
    };
    const Case cases[] = {{0, 0, K::ContinueToFirstLevel},
                          {0, 1, K::ContinueToMap},
                          {1, 0, K::ContinueToMap},
                          {3, 7, K::ContinueToMap}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.chapter << ", " << c.levelCommon);
        shell::resetTransition();
        shell::playerProfile().chapter = c.chapter;
        shell::playerProfile().level_common = c.levelCommon;
        openContinueLive();
        click(1);  // continue
        EXPECT_EQ(shell::sceneTransition().kind, c.kind);
        // The scene change closes it.
        EXPECT_TRUE(shell::isWindowOpen(W::A15_CONTINUE));
        EXPECT_FALSE(A15_CONTINUE::window().closing);
        A15_CONTINUE::closeNow();
        EXPECT_FALSE(mainMenuCovered());
        EXPECT_FALSE(shell::modalFlag());
    }
}

TEST_F(QuestionsTest, TheNewLapQuestionLeadsToTheNewGameQuestionOrJustCloses) {
    struct Case {
        const char* answer;
        int button;  // -1: Escape
        bool closes;
    };
    const Case cases[] = {{"new lap", 0, false}, {"not now", 1, true}, {"Escape", -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        openContinueLive(1);
        EXPECT_EQ(panelFx(), "a2_hide_main");
        if (c.button < 0)
            pressEscape();
        else
            click(c.button);
        EXPECT_EQ(shell::isWindowOpen(W::A11_CONFIRM), !c.closes);
        untilClosed(W::A15_CONTINUE);
        EXPECT_EQ(shell::isWindowClosed(W::A15_CONTINUE), c.closes);
        EXPECT_FALSE(shell::isTransitionRunning());
        if (c.closes) {
            EXPECT_EQ(panelFx(), "a2_show_main");
            EXPECT_FALSE(mainMenuCovered());
            EXPECT_FALSE(shell::modalFlag());
        }
        if (!c.closes) {
            A11_CONFIRM::onClosed();
            A15_CONTINUE::closeNow();
        }
    }
}

TEST_F(QuestionsTest, TheDifficultyIgnoresEscapeAndEachChoiceStartsPlay) {
    for (int choice = 0; choice < 3; ++choice) {
        SCOPED_TRACE(choice);
        shell::resetTransition();
        shell::playerProfile().dif = 7;
        A2_MAIN_MENU::open(13);
        A2_MAIN_MENU::onPlay();  // no campaign yet
        ASSERT_TRUE(shell::isWindowOpen(W::A20_DIFFICULTY));
        untilLive(A20_DIFFICULTY::window());
        pressEscape();
        EXPECT_FALSE(A20_DIFFICULTY::window().closing);
        EXPECT_TRUE(A20_DIFFICULTY::choiceMissing());
        click(choice);
        EXPECT_EQ(shell::playerProfile().dif, choice);
        EXPECT_FALSE(shell::isTransitionRunning());  // at the close end
        untilClosed(W::A20_DIFFICULTY);
        EXPECT_EQ(shell::sceneTransition().kind, K::MainMenuToLevel);
        EXPECT_FALSE(mainMenuCovered());
        EXPECT_FALSE(shell::modalFlag());
    }
}

class AbortTest : public QuestionsTest {
protected:
    void SetUp() override {
        QuestionsTest::SetUp();
        shell::openWindow(W::LEVEL_SCREEN);
        level::levelContext().levelRunning = true;
        level_windows::A4_INGAME::open();
        level_windows::ingameMenuCovered() = false;
    }
    void TearDown() override {
        level_windows::A4_INGAME::closeNow();
        QuestionsTest::TearDown();
    }
};

TEST_F(AbortTest, YesAsksToLeaveLogsAndRollsTheLevelBackBeforeTheSceneChanges) {
    testing_support::TempDir dir;
    zest::setUserFolder(dir.path());
    shell::debugFlags().is_gamelog = true;
    shell::levelStartProfile().gold = 100;
    shell::playerProfile().gold = 180;
    level::levelContext().progressSaved = true;
    A14_ABORT::open();
    EXPECT_TRUE(level_windows::ingameMenuCovered());
    untilLive(A14_ABORT::window());
    click(0);
    EXPECT_EQ(shell::sceneTransition().kind, K::AbortedLevelToMainMenu);
    EXPECT_NE(dir.read("gameplay.log").find("\n##### ABORT GAME #####\n"), std::string::npos);
    EXPECT_EQ(shell::playerProfile().gold, 100);
    // Nothing has switched yet: the level and both windows are still up.
    EXPECT_TRUE(shell::isWindowOpen(W::A14_ABORT));
    EXPECT_TRUE(shell::isWindowOpen(W::A4_INGAME));
    EXPECT_TRUE(shell::isWindowOpen(W::LEVEL_SCREEN));
    zest::setUserFolder("");
    shell::debugFlags().is_gamelog = false;
}

TEST_F(AbortTest, NoOrEscapeGiveTheMenuBackAndTheShadowIsDrawnOverIt) {
    for (bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "No");
        A14_ABORT::open();
        draws["windows_shadow"] = 0;
        untilLive(A14_ABORT::window());
        EXPECT_GT(draws["windows_shadow"], 0);  // over the menu, a dialog too
        const int closeSounds = soundsPlayed("win_small_dis");
        if (byEscape)
            pressEscape();
        else
            click(1);
        EXPECT_EQ(soundsPlayed("win_small_dis"), closeSounds + 1);
        untilClosed(W::A14_ABORT);
        EXPECT_TRUE(shell::isWindowClosed(W::A14_ABORT));
        EXPECT_FALSE(level_windows::ingameMenuCovered());
        EXPECT_TRUE(shell::modalFlag());  // the menu is still open
        EXPECT_FALSE(shell::isTransitionRunning());
    }
}

}  // namespace
}  // namespace frontend
