// The credits: the lines start one pause apart and all again once every
// one has ended, an empty list leaves the logo and the button, a list over
// the limit shows its first lines, and Escape waits for the scroll to open.
#include "frontend/a12_credits.h"

#include <gtest/gtest.h>

#include "scrolls_fixture.h"

namespace frontend {
namespace {

using testing_front::ScrollsTest;
using W = shell::WindowId;

class CreditsTest : public ScrollsTest {
protected:
    static const std::vector<zest::Fx>& fx() { return A12_CREDITS::lineEffects(); }
    // Frames of 50 ms until `ms` of the window's time have passed.
    void runFor(int ms) {
        for (int t = 0; t < ms; t += 50) {
            keys({});
            passAll();
        }
    }
};

TEST_F(CreditsTest, LinesStartAPauseApartAndAllAgainOnceEveryOneHasEnded) {
    A12_CREDITS::open();
    ASSERT_EQ(fx().size(), 3u);
    EXPECT_EQ(A12_CREDITS::lineRounds(), 1);
    runFor(250);
    EXPECT_GT(fx()[0].elapsed(), 0.f);
    EXPECT_EQ(fx()[1].elapsed(), 0.f);
    EXPECT_EQ(fx()[2].elapsed(), 0.f);
    runFor(1000);  // 1250 ms
    EXPECT_TRUE(fx()[0].isFinished());
    EXPECT_GT(fx()[1].elapsed(), 0.f);
    EXPECT_EQ(fx()[2].elapsed(), 0.f);
    runFor(1000);  // 2250 ms
    EXPECT_TRUE(fx()[1].isFinished());
    EXPECT_GT(fx()[2].elapsed(), 0.f);
    EXPECT_EQ(A12_CREDITS::lineRounds(), 1);
    // The third ends at 2500 ms; then all three start together.
    runFor(300);
    EXPECT_EQ(A12_CREDITS::lineRounds(), 2);
    EXPECT_FALSE(fx()[0].isFinished());
    runFor(250);
    EXPECT_GT(fx()[0].elapsed(), 0.f);
    EXPECT_EQ(fx()[1].elapsed(), 0.f);
    EXPECT_EQ(fx()[2].elapsed(), 0.f);
}

TEST_F(CreditsTest, AnEmptyListShowsTheLogoAndTheButtonOnly) {
    useTexts("texts.a12_credits.strings = {}");
    A12_CREDITS::open();
    EXPECT_TRUE(A12_CREDITS::lines().empty());
    EXPECT_EQ(A12_CREDITS::dialog().window->getChildren().size(), 2u);
    untilLive(A12_CREDITS::dialog());
    clickAll(500, 650);
    untilShut(W::A12_CREDITS);
    EXPECT_FALSE(shell::isWindowOpen(W::A12_CREDITS));
}

TEST_F(CreditsTest, ALongListShowsItsFirstHundredLinesWithALogLine) {
    useTexts(
        "texts.a12_credits.strings = {} for i = 1, 130 do texts.a12_credits.strings[i] = 'x' end");
    A12_CREDITS::open();
    EXPECT_EQ(A12_CREDITS::lines().size(), static_cast<std::size_t>(kMaxCreditLines));
    EXPECT_EQ(logged("credits: 130 lines, the first 100 are shown"), 1);
}

TEST_F(CreditsTest, EscapeWaitsForBothUnrollingStepsThenCloses) {
    A12_CREDITS::open();
    int frames = 0;
    // Until the drawing has run the second effect out: from the next frame
    // on the window takes input.
    while (!(A12_CREDITS::dialog().secondAppear &&
             shell::isNodeFxFinished(A12_CREDITS::dialog().window)) &&
           frames < 20) {
        escapeAll();
        ++frames;
        EXPECT_FALSE(A12_CREDITS::dialog().closing);
    }
    EXPECT_GE(frames, 4);  // two effects of 100 ms
    escapeAll();
    EXPECT_TRUE(A12_CREDITS::dialog().closing);
    // The lines run on while the scroll rolls up.
    const float before = fx()[0].elapsed();
    keys({});
    passAll();
    EXPECT_GT(fx()[0].elapsed(), before);
    untilShut(W::A12_CREDITS);
    EXPECT_FALSE(shell::isModalDialogOpen());
}

}  // namespace
}  // namespace frontend
