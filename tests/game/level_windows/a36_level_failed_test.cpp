/*
 * Checks the window shown after a lost level: which buttons it offers, what a skip costs and where
 * each button leads. The fixture sets up a chapter in which completing a level moves level_common
 * on by one, so the tests can tell a skipped level from an untouched one by that number. A typical
 * test sets the profile, opens the window for a mode, clicks at a button's fixed place and then
 * reads the profile and the requested scene transition. Mode, skips and campaign place must be set
 * before the window opens.
 */
#include "level_windows/a36_level_failed.h"

#include <string>

#include "level/level_context.h"
#include "level_windows_fixture.h"
#include "shell/game_config.h"
#include "support/run_headless.h"
#include "support/temp_dir.h"
#include "z_userdir.h"

namespace level_windows {
namespace {

using testing_windows::LevelWindowsTest;
namespace failed = A36_LEVEL_FAILED;
using K = shell::TransitionKind;
using V = LevelFailedVariant;

// Buttons of the test descriptors: menu, restart, skip.
constexpr float kMenuX = 100, kRestartX = 300, kSkipX = 500, kButtonsY = 100;

class LevelFailedTest : public LevelWindowsTest {
protected:
    void SetUp() override {
        LevelWindowsTest::SetUp();
        id = shell::WindowId::A36_LEVEL_FAILED;
        useTexts("texts = { a36_levelfailed = { normal_skip_text = 'Skips left: %1%' } }");
        useTables("a21_wall = { color_set_no_active = { 255, 51, 102, 153 } }");
        // A chapter of ten basic levels with a medallion still to find, so a
        // completed level only moves the campaign on by one.
        shell::gameConfig().chapters[0].med_parts = 1;
        shell::gameConfig().chapters[0].basic_levels = 10;
    }
    // The skip count goes into the profile before the open because the window's text shows it. The
    // frames then run until the appear effect is over, so a click that follows reaches a live
    // button.
    void openLive(const char* mode, int skips) {
        level::levelContext().levelModeName = mode;
        shell::playerProfile().skips = skips;
        failed::open();
        framesUntil(shell::dialogHandlers(shell::WindowId::A36_LEVEL_FAILED),
                    [] { return !failed::dialog().appearing; });
    }
    void click(float x) {
        clickAt(x, kButtonsY, shell::dialogHandlers(shell::WindowId::A36_LEVEL_FAILED));
    }
};

TEST_F(LevelFailedTest, TheLayoutFollowsTheModeAndTheCampaignPlace) {
    struct Case {
        const char* mode;
        int chapter, common;
        V variant;
    };
    // In normal mode the skip is missing at levels 0 and 2 of chapter 0 only: level 0 of chapter 1
    // has it. Bonus at 0, 0 has it too, so the exception belongs to the normal mode. An unknown
    // mode gets the normal layout.
    const Case cases[] = {
        {"normal", 0, 0, V::NoSkip}, {"normal", 0, 1, V::Normal}, {"normal", 0, 2, V::NoSkip},
        {"normal", 0, 3, V::Normal}, {"normal", 1, 0, V::Normal}, {"med", 3, 5, V::NoSkip},
        {"puzzle", 0, 0, V::Puzzle}, {"bonus", 0, 0, V::Normal},  {"sideways", 0, 1, V::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.chapter) + " " +
                     std::to_string(c.common));
        EXPECT_EQ(levelFailedVariant(c.mode, c.chapter, c.common), c.variant);
    }
}

TEST_F(LevelFailedTest, OpeningPausesTheLevelAndShowsTheSkipsLeft) {
    // Level 1 of chapter 0 is a place where the normal mode offers the skip; at 0 or 2 the window
    // would open without it.
    shell::playerProfile().level_common = 1;
    openLive("normal", 2);
    EXPECT_TRUE(level::levelContext().levelPaused);
    EXPECT_TRUE(shell::isModalDialogOpen());
    EXPECT_EQ(failed::variant(), V::Normal);
    EXPECT_EQ(textOf(failed::dialog().window->getChild(0)), "Skips left: 2");
    EXPECT_EQ(failed::dialog().window->getChildCount(), 4);  // the text and three buttons
}

TEST_F(LevelFailedTest, WithoutSkipsTheSkipButtonIsTintedAndDead) {
    shell::playerProfile().level_common = 1;
    openLive("normal", 0);
    EXPECT_EQ(textOf(failed::dialog().window->getChild(0)), "Skips left: 0");
    // The inactive colour set lists alpha first: 255, 51, 102, 153 becomes alpha 1.0, red 0.2,
    // green 0.4 and blue 0.6. Child 3 is the skip button, after the text and the two other
    // buttons.
    const zest::Color tint = failed::dialog().window->getChild(3)->getColor();
    EXPECT_NEAR(tint.a, 1.0f, 0.01f);
    EXPECT_NEAR(tint.r, 0.2f, 0.01f);
    EXPECT_NEAR(tint.g, 0.4f, 0.01f);
    EXPECT_NEAR(tint.b, 0.6f, 0.01f);
    click(kSkipX);
    EXPECT_FALSE(shell::isTransitionRunning());
    EXPECT_EQ(shell::playerProfile().skips, 0);
    EXPECT_EQ(shell::playerProfile().level_common, 1);  // not completed
}

TEST_F(LevelFailedTest, SkippingANormalLevelSpendsASkipAndCompletesIt) {
    testing_support::TempDir user;
    zest::setUserFolder(user.path());
    shell::debugFlags().is_gamelog = true;
    level::levelContext().levelName = "level_0_basic_02";
    shell::playerProfile().level_common = 1;
    openLive("normal", 1);
    click(kSkipX);
    EXPECT_EQ(shell::playerProfile().skips, 0);
    EXPECT_EQ(shell::playerProfile().level_common, 2);  // completed: the campaign moved on
    EXPECT_TRUE(shell::isTransitionRunning());
    EXPECT_EQ(shell::sceneTransition().kind, K::LevelToMap);
    // The gameplay log tells a skip from a win, with no rank it never won.
    const std::string log = user.read("gameplay.log");
    // Both lines are wanted, the failure before the skip, so the positions are compared as well as
    // found.
    const std::size_t failedAt = log.find("LEVEL - level_0_basic_02 FAILED, mode: normal");
    const std::size_t skippedAt = log.find("LEVEL - level_0_basic_02 SKIPPED, mode: normal");
    EXPECT_NE(failedAt, std::string::npos) << log;
    EXPECT_NE(skippedAt, std::string::npos) << log;
    EXPECT_LT(failedAt, skippedAt) << log;
    EXPECT_NE(log.find("*** skip normal ***"), std::string::npos) << log;
    EXPECT_EQ(log.find("WIN"), std::string::npos) << log;
    EXPECT_EQ(log.find("RANK"), std::string::npos) << log;
    // The log flag and the user folder are global and would carry over into the next test.
    shell::debugFlags().is_gamelog = false;
    zest::setUserFolder("");
}

TEST_F(LevelFailedTest, APuzzleLevelSkipsForFreeAnyNumberOfTimes) {
    for (int level = 1; level <= 2; ++level) {
        SCOPED_TRACE(level);
        // The first skip leaves a transition running, and that would block the second one, so
        // every round starts from a fresh state.
        TearDown();
        testing_support::freshStart();
        SetUp();
        shell::playerProfile().level_common = level;
        openLive("puzzle", 0);
        click(kSkipX);
        // The profile holds no skips at all, so the count has to stay at 0 and not drop to -1.
        EXPECT_EQ(shell::playerProfile().skips, 0);
        EXPECT_EQ(shell::playerProfile().level_common, level + 1);
        EXPECT_EQ(shell::sceneTransition().kind, K::LevelToMap);
    }
}

TEST_F(LevelFailedTest, ASkipWhileASceneChangeRunsSpendsNothing) {
    shell::playerProfile().level_common = 1;
    openLive("normal", 3);
    // The restart is requested first and onSkip is called directly, without a click. The handler
    // itself has to refuse: otherwise a skip would be spent and the level completed on the way to
    // another scene.
    shell::requestTransition(K::RestartLevel);
    failed::onSkip();
    EXPECT_EQ(shell::playerProfile().skips, 3);
    EXPECT_EQ(shell::playerProfile().level_common, 1);  // not completed
    EXPECT_EQ(shell::sceneTransition().kind, K::RestartLevel);
}

TEST_F(LevelFailedTest, TheButtonsLeadToTheMenuOrTheLevelAgainAndEscapeDoesNothing) {
    struct Case {
        const char* what;
        float x;
        K way;
    };
    for (const Case& c : {Case{"menu", kMenuX, K::FailedLevelToMainMenu},
                          Case{"restart", kRestartX, K::RestartLevel}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        testing_support::freshStart();
        SetUp();
        openLive("med", 5);
        // Escape is pressed before the click, so a transition it started would show up in the next
        // check and not be mistaken for the button's.
        escape(shell::dialogHandlers(shell::WindowId::A36_LEVEL_FAILED));
        EXPECT_FALSE(shell::isTransitionRunning());
        click(c.x);
        ASSERT_TRUE(shell::isTransitionRunning());
        EXPECT_EQ(shell::sceneTransition().kind, c.way);
        EXPECT_EQ(shell::playerProfile().skips, 5);
        // The click only requests the scene change; the pause and the modal state are released
        // when the window closes, which is done by hand here.
        failed::closeNow();
        EXPECT_FALSE(level::levelContext().levelPaused);
        EXPECT_FALSE(shell::isModalDialogOpen());
    }
}

}  // namespace
}  // namespace level_windows
