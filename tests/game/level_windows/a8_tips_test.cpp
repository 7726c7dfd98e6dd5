/*
 * Opens the tip window and steps it frame by frame to check where the window and its arrows stand,
 * what may close it, and what it changes in the map, the level and the player's profile meanwhile.
 * A test alters a tip's design first, then shows it, lets frames pass and sends a click or escape.
 * Closing takes time too: a `closing` flag goes up first, and the window counts as open until its
 * closing frames have run. Profile, map input and draw counts outlast a close, so the looping
 * tests that use them set them anew each round.
 */
#include "level_windows/a8_tips.h"

#include "city/city_scene.h"
#include "frontend/trophy_book.h"
#include "tips_fixture.h"

namespace level_windows {
namespace {

using testing_windows::TipsTest;
namespace tips = A8_TIPS;

constexpr int kTip = 2;
constexpr int kBuildReminder = 90;

class TipWindowTest : public TipsTest {
protected:
    static zest::PointF windowAt() { return positionOf(tips::dialog().window); }
    // Frames until `ms` have passed since the open (50 ms each), the left
    // button held down or not.
    void waitUntil(int ms, bool held = false) {
        // Time passes only through frames, so this sends one 50 ms frame at a time: from 0,
        // `waitUntil(500)` runs ten. A call with a time already reached runs none.
        while (shownMs < ms) {
            if (held)
                keys({1});
            else
                keys({});
            tipFrame();
            shownMs += 50;
        }
    }
    // A click is a press and a release in separate frames, since the window acts on the release.
    // Each half costs 50 ms of the count.
    void press() {
        keys({1});
        tipFrame();
        shownMs += 50;
    }
    void release() {
        keys({});
        tipFrame();
        shownMs += 50;
    }
    // Counts only the frames sent by the three helpers above. Frames run by `untilLive` or a bare
    // `tipFrame` are not in it, so the real time since the open can be longer, and a second
    // `showTip` does not set it back.
    int shownMs = 0;
};

TEST_F(TipWindowTest, AnArrowTurnsFromItsTargetByTheScreensThirdsAndItsMiddle) {
    struct Case {
        int x, y, direction;
    };
    // The boxes about the middle win over the thirds: (340, 354) lies in the left column's middle
    // row, which would give 2, but the box from 340 to 511 across and 354 to 383 down gives 1. One
    // pixel outside, (339, 360) gives 2 again. The middle column has its own split, between 333
    // and 334 down, instead of the rows' thirds.
    const Case cases[] = {
        {100, 100, 1},
        {500, 370, 1},
        {600, 400, 6},
        {500, 600, 8},
        // The thirds: 341 and 682 across, 256 and 512 down.
        {340, 255, 1},
        {340, 256, 2},
        {340, 511, 2},
        {340, 512, 3},
        {341, 100, 7},
        {681, 333, 7},
        {681, 334, 8},
        {682, 255, 4},
        {682, 256, 5},
        {1023, 767, 6},
        // The boxes about the middle.
        {340, 354, 1},
        {511, 383, 1},
        {512, 354, 4},
        {683, 383, 4},
        {340, 384, 3},
        {511, 413, 3},
        {512, 384, 6},
        {683, 413, 6},
        {339, 360, 2},
        {684, 360, 5},
        {500, 414, 8},
        {500, 353, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((boost::format("(%1%, %2%)") % c.x % c.y).str());
        EXPECT_EQ(tipArrowDirection(c.x, c.y), c.direction);
    }
    // Direction 0 stands for no direction and has no node; a tip with fixed arrows reports it.
    EXPECT_EQ(tipArrowNode(1), "a8_arrow_lu");
    EXPECT_EQ(tipArrowNode(6), "a8_arrow_rd");
    EXPECT_EQ(tipArrowNode(8), "a8_arrow_d");
    EXPECT_EQ(tipArrowNode(0), "");
}

TEST_F(TipWindowTest, ATargetedArrowStandsOnItsTargetWithTheWindowOffsetByItsDirection) {
    struct Case {
        float x, y;
        int direction;
        const char* node;
    };
    for (const Case& c : {Case{100, 100, 1, "a8_arrow_lu"}, Case{500, 370, 1, "a8_arrow_lu"},
                          Case{600, 400, 6, "a8_arrow_rd"}, Case{500, 600, 8, "a8_arrow_d"}}) {
        SCOPED_TRACE(c.node);
        // Two cases share `a8_arrow_lu`, so its count must start at 0 each round for the single
        // draw below to be this round's.
        draws[c.node] = 0;
        showTipAt(kTip, c.x, c.y);
        EXPECT_EQ(tips::arrowDirection(), c.direction);
        ASSERT_EQ(tips::arrowCount(), 1);
        EXPECT_EQ(positionOf(tips::arrow(0)).x, c.x);
        EXPECT_EQ(positionOf(tips::arrow(0)).y, c.y);
        // The window's offset grows with the direction, which shows that the right entry was
        // picked: a target at (600, 400) has direction 6 and puts the window at (660, 1000).
        EXPECT_EQ(windowAt().x, c.x + 10 * c.direction);
        EXPECT_EQ(windowAt().y, c.y + 100 * c.direction);
        tipFrame();
        EXPECT_EQ(draws[c.node], 1);
        closeByEscape();
    }
}

TEST_F(TipWindowTest, WithoutATargetTheArrowPointsAtTheTipsDefaultAndFixedModesIgnoreTargets) {
    showTip(kTip);
    EXPECT_EQ(tips::arrowDirection(), 4);  // (700, 100)
    EXPECT_EQ(positionOf(tips::arrow(0)).x, 700);
    EXPECT_EQ(windowAt().x, 740);
    closeByEscape();

    // Mode 0 shows no arrow and takes the window's place from `pos_win`, so the target (100, 100)
    // moves nothing.
    setTip(kTip, "arrow_mode = 0, pos_win = { 300, 250 }");
    showTipAt(kTip, 100, 100);
    EXPECT_EQ(tips::arrowCount(), 0);
    EXPECT_EQ(windowAt().x, 300);
    EXPECT_EQ(windowAt().y, 250);
    closeByEscape();

    // Mode 2 places one arrow for each entry of `pos_arrows` and pairs it with the node of the
    // same index in `arrow_node`. The window again stands at `pos_win`.
    setTip(kTip,
           "arrow_mode = 2, pos_win = { 320, 260 }, pos_arrows = { { 10, 20 }, { 30, 40 } }, "
           "arrow_node = { 'a8_arrow_u', 'a8_arrow_l' }");
    draws["a8_arrow_u"] = draws["a8_arrow_l"] = 0;
    showTipAt(kTip, 100, 100);
    ASSERT_EQ(tips::arrowCount(), 2);
    EXPECT_EQ(tips::arrowDirection(), 0);
    EXPECT_EQ(positionOf(tips::arrow(1)).x, 30);
    EXPECT_EQ(positionOf(tips::arrow(1)).y, 40);
    EXPECT_EQ(windowAt().x, 320);
    tipFrame();
    EXPECT_EQ(draws["a8_arrow_u"], 1);
    EXPECT_EQ(draws["a8_arrow_l"], 1);
}

TEST_F(TipWindowTest, FixedArrowsStopAtTenWithALogLine) {
    std::string positions;
    // Twelve entries are two above the limit; the log line must name both the number listed and
    // the number shown.
    for (int i = 0; i < 12; ++i) positions += "{ 1, 1 }, ";
    setTip(kTip, "arrow_mode = 2, pos_arrows = { " + positions + "}");
    showTip(kTip);
    EXPECT_EQ(tips::arrowCount(), kMaxTipArrows);
    EXPECT_TRUE(platform->logged("tip [TIP_G_ZEUS_INFO] lists 12 arrows; the first 10 are shown"));
}

TEST_F(TipWindowTest, AClickClosesOnlyWhenPressedAfterTheClickTime) {
    showTip(kTip);
    waitUntil(500);
    press();  // before the click time: does not count
    // The button stays down past the click time, so the release comes late but its press came at
    // 500 ms. The press decides: this click is dropped, and only the fresh press and release after
    // it close the window.
    waitUntil(1100, true);
    release();
    EXPECT_FALSE(tips::dialog().closing);
    press();
    EXPECT_FALSE(tips::dialog().closing);
    release();
    EXPECT_TRUE(tips::dialog().closing);
}

TEST_F(TipWindowTest, TheBuildReminderIgnoresClicksButNotEscapeOrItsOkButton) {
    showTip(kBuildReminder);
    waitUntil(1500);
    press();
    release();
    EXPECT_FALSE(tips::dialog().closing);
    const zest::NodeData& ok = tips::okButton()->getWorld();
    clickAt(ok.x, ok.y, shell::dialogHandlers(shell::WindowId::A8_TIPS));
    EXPECT_TRUE(tips::dialog().closing);
    // The click only starts the closing; the window must be gone before the same tip is shown
    // again.
    framesUntil(shell::dialogHandlers(shell::WindowId::A8_TIPS), [] { return !isTipWindowOpen(); });
    showTip(kBuildReminder);
    closeByEscape();
    EXPECT_FALSE(isTipWindowOpen());
}

TEST_F(TipWindowTest, ClicksCountOnlyWhereTheDesignAllowsThem) {
    useTables("a8_tips.common.is_close_by_click = false");
    showTip(kTip);
    waitUntil(1500);
    press();
    release();
    EXPECT_FALSE(tips::dialog().closing);
}

TEST_F(TipWindowTest, ATipThatWaitsForThePlayerClosesOnlyWhenTheProgramSays) {
    setTip(kTip, "close_mode = 1");
    showTip(kTip);
    EXPECT_FALSE(tips::okButton());
    // Escape does nothing while the window appears, so it must be live first; otherwise the test
    // would pass without `close_mode` having any part in it.
    untilLive();
    escape(shell::dialogHandlers(shell::WindowId::A8_TIPS));
    waitUntil(1500);
    press();
    release();
    EXPECT_FALSE(tips::dialog().closing);
    tips::beginClose();
    framesUntil(shell::dialogHandlers(shell::WindowId::A8_TIPS), [] { return !isTipWindowOpen(); });
    EXPECT_FALSE(isTipWindowOpen());
    EXPECT_FALSE(shell::playerProfile().is_tip[kTip]);
}

TEST_F(TipWindowTest, NothingClosesTheWindowWhileItAppears) {
    showTip(kTip);
    // Sent straight after the open, with no frame between, while the window is still appearing.
    escape(shell::dialogHandlers(shell::WindowId::A8_TIPS));
    EXPECT_FALSE(tips::dialog().closing);
}

TEST_F(TipWindowTest, AClosedTipCountsAsShownUnlessItIsShownAlways) {
    struct Case {
        bool showAlways;
        bool stillToShow;
    };
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.showAlways);
        setTip(kTip, c.showAlways ? "is_show_always = true" : "is_show_always = false");
        // True means the tip is still to be shown. It is set before the open so that a false
        // afterwards can only come from the close.
        shell::playerProfile().is_tip[kTip] = true;
        showTip(kTip);
        closeByEscape();
        EXPECT_EQ(shell::playerProfile().is_tip[kTip], c.stillToShow);
    }
}

TEST_F(TipWindowTest, TheMapInputGoesOffAtTheOpenAndComesBackUnlessAMessageIsOpen) {
    struct Case {
        bool messageOpen;
        bool inputBack;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.messageOpen);
        // The round with a message leaves the input off, so each round switches it on itself and
        // does not lean on the order of the cases.
        city::M_MAP::enableInput();
        if (c.messageOpen) shell::openWindow(shell::WindowId::A40_MESSAGE);
        showTip(kTip);
        EXPECT_FALSE(city::M_MAP::state().inputEnabled);
        closeByEscape();
        EXPECT_EQ(city::M_MAP::state().inputEnabled, c.inputBack);
        shell::closeWindow(shell::WindowId::A40_MESSAGE);
    }
}

TEST_F(TipWindowTest, TheLevelClockStandsWhileTheWindowIsOpen) {
    showTip(kTip);
    EXPECT_TRUE(level::G_INT_TIMER::panel().clockPaused);
    untilLive();
    EXPECT_TRUE(level::G_INT_TIMER::panel().clockPaused);
    closeByEscape();
    EXPECT_FALSE(level::G_INT_TIMER::panel().clockPaused);
}

TEST_F(TipWindowTest, OverTheLevelTheChainBeingDrawnIsLetGoExceptInBonusLevels) {
    struct Case {
        const char* mode;
        int markedAfter;
    };
    // The level screen has to be open under the tip, as the chain is let go only over a level.
    shell::openWindow(shell::WindowId::LEVEL_SCREEN);
    for (const Case& c : {Case{"normal", 0}, Case{"bonus", 3}}) {
        SCOPED_TRACE(c.mode);
        level::levelContext().levelModeName = c.mode;
        // Set in each round, since the normal level's open brings it down to 0.
        field::gameField().markedCount = 3;
        showTip(kTip);
        EXPECT_EQ(field::gameField().markedCount, c.markedAfter);
        closeByEscape();
    }
    shell::closeWindow(shell::WindowId::LEVEL_SCREEN);
}

TEST_F(TipWindowTest, TheOkButtonCloses) {
    showTip(kTip);
    untilLive();
    const zest::NodeData& ok = tips::okButton()->getWorld();
    clickAt(ok.x, ok.y, shell::dialogHandlers(shell::WindowId::A8_TIPS));
    EXPECT_TRUE(tips::dialog().closing);
    // A closing tip still counts as showing; that ends only when the window is gone.
    EXPECT_TRUE(isTipShowing(kTip));
    framesUntil(shell::dialogHandlers(shell::WindowId::A8_TIPS), [] { return !isTipWindowOpen(); });
    EXPECT_FALSE(isTipShowing(kTip));
}

TEST_F(TipWindowTest, TheWindowHoldsTheMentorAndTheContentAndItsArrowsFadeInAndOut) {
    showTip(kTip);
    const std::vector<zest::NodePtr>& children = tips::dialog().window->getChildren();
    // Stops the test before `children[0]` is read from too short a list.
    ASSERT_GE(children.size(), 3u);
    EXPECT_EQ(positionOf(children[0]).x, -40);  // the mentor
    EXPECT_FALSE(tips::extraContainer());
    EXPECT_TRUE(tips::arrow(0)->getFx());
    untilLive();
    tips::beginClose();
    EXPECT_TRUE(tips::dialog().window->getFx());
    // The arrows carry an effect of their own beside the window's, and closing must start that one
    // too.
    EXPECT_FALSE(tips::arrow(0)->getFx()->isFinished());
}

TEST_F(TipWindowTest, TheExtraNodePlaysItsEffectInALoopWithAFreshCopyEachTime) {
    setTip(kTip, "add_node = { 'a8_extra', 'extra_loop' }");
    showTip(kTip);
    const zest::NodePtr container = tips::extraContainer();
    ASSERT_TRUE(container);
    ASSERT_EQ(container->getChildCount(), 1);
    const zest::NodePtr first = container->getChild(0);
    // Three frames make 150 ms, past the end of the 100 ms loop, so the container must hold a new
    // child, and still only one.
    tipFrame();
    tipFrame();
    tipFrame();  // the 100 ms loop has run out and starts again
    ASSERT_EQ(container->getChildCount(), 1);
    EXPECT_NE(container->getChild(0), first);
    EXPECT_FALSE(container->getFx()->isFinished());
    EXPECT_EQ(tips::dialog().window->getChildren().back(), container);
}

TEST_F(TipWindowTest, AnExtraNodeWithoutEffectStandsStill) {
    setTip(kTip, "add_node = { 'a8_extra', '' }");
    showTip(kTip);
    const zest::NodePtr first = tips::extraContainer()->getChild(0);
    // Five frames make 250 ms, more than two rounds of the loop in the test above, yet the child
    // stays the same node.
    for (int i = 0; i < 5; ++i) tipFrame();
    EXPECT_EQ(tips::extraContainer()->getChild(0), first);
}

// The trophy waits for the hero wall, where it goes a second after.
TEST_F(TipWindowTest, ClosingThePlayerTipChecksTheHeroWallsFirstTrophy) {
    namespace B = frontend::TrophyBook;
    showTip(TipPlayer);
    EXPECT_FALSE(B::isQueued(shell::TrophyId::WallPlayerTip));
    closeByEscape();
    ASSERT_EQ(B::book().pendingCount, 1);
    EXPECT_EQ(B::book().pendingIds[0], shell::TrophyId::WallPlayerTip);
    EXPECT_EQ(B::book().pendingContexts[0], shell::TrophyContext::HeroWall);
    EXPECT_EQ(B::book().pendingDelays[0], 1000);
    // Owned, it is not checked again.
    B::book().pendingCount = 0;
    // Entry 0 is this trophy's place in the profile. The queue is emptied just before, as the
    // first close left one entry in it that would hide whether the second adds another.
    shell::playerProfile().is_trophy[0] = true;
    showTip(TipPlayer);
    closeByEscape();
    EXPECT_EQ(B::book().pendingCount, 0);
}

}  // namespace
}  // namespace level_windows
