// The two windows over the castle: the upgrade choice (its slots, hover
// frame, figures and the choice it stores) and the people window (the
// numbers it shows and how it closes).
#include "castle_fixture.h"
#include "shell/transitions.h"
#include "support/run_headless.h"
#include "z_text_node.h"
#include "z_unicode.h"

namespace city_windows {
namespace {

using testing_castle::CastleTest;
using W = shell::WindowId;
namespace choice = A27_CASTLE_UPGRADE;

// With one upgrade done, the offer is the second upgrade's: choosing slot 0 writes "trees_2" at
// castle_name[1], the old count serving as the index, and the count goes from 1 to 2.
TEST_F(CastleTest, TheChoiceOffersTheNextUpgradesPartsAndOkAtOnceBuildsTheFirst) {
    shell::playerProfile().castle_upgrade = 1;
    openCastle(city::CastleUpgradable);
    EXPECT_EQ(choice::choice().offeredParts[0], "trees_2");
    EXPECT_EQ(choice::choice().offeredParts[1], "wall");
    EXPECT_EQ(madeCount("icon_trees_2"), 1);
    EXPECT_EQ(madeCount("icon_wall"), 1);
    // Escape does nothing, before and after the appear.
    pressEscape();
    choiceReady();
    pressEscape();
    // Leaves time for a close to show: had either Escape been taken, the window would be gone or
    // its closing flag set.
    runFor(200);
    EXPECT_TRUE(shell::isWindowOpen(W::A27_CASTLE_UPGRADE));
    EXPECT_FALSE(choice::dialog().closing);
    choose(0);
    EXPECT_EQ(shell::playerProfile().castle_name[1], "trees_2");
    EXPECT_EQ(shell::playerProfile().castle_upgrade, 2);
    // The choice no longer keeps the castle busy, though the build it started is still running.
    EXPECT_FALSE(A26_CASTLE::busy());
    EXPECT_TRUE(castle().building);
}

TEST_F(CastleTest, TheHoverFrameShowsOnlyOverTheSlotNotSelected) {
    openCastle(city::CastleUpgradable);
    choiceReady();
    const auto& c = choice::choice();
    EXPECT_TRUE(c.selects[0]->isVisible());
    EXPECT_FALSE(c.selects[1]->isVisible());
    platform->mouseX = 300;  // over the selected slot
    platform->mouseY = 300;
    tick();
    tick();
    EXPECT_FALSE(c.cursor->isVisible());
    // Only x changes; y stays at 300, level with both slots.
    platform->mouseX = 700;  // over the other one
    tick();
    tick();
    EXPECT_TRUE(c.cursor->isVisible());
    platform->mouseX = 10;  // away
    tick();
    tick();
    EXPECT_FALSE(c.cursor->isVisible());
    // The frame showed at this x before, but the click makes this slot the selected one, so it
    // must stay hidden here.
    clickOn(700, 300);  // select the second
    EXPECT_EQ(c.selectedSlot, 1);
    EXPECT_TRUE(c.selects[1]->isVisible());
    EXPECT_FALSE(c.selects[0]->isVisible());
    EXPECT_FALSE(c.lights[0]->isVisible());
    EXPECT_FALSE(c.cursor->isVisible());
    choose(1);
    EXPECT_EQ(shell::playerProfile().castle_name[0], "trees_1");
}

TEST_F(CastleTest, TheFiguresComeAfterTheStartPauseAndArePutUpAfreshInTurn) {
    openCastle(city::CastleUpgradable);
    EXPECT_EQ(madeCount("a26_A_greeks_left"), 1);
    // The pair is made at the opening but not drawn until the pause ends, between 350 and 450 ms.
    runFor(350);
    EXPECT_EQ(draws["a26_A_greeks_left"], 0);
    runFor(100);
    EXPECT_GT(draws["a26_A_greeks_left"], 0);
    // Every 300 ms a new pair, first in the second holders, then the first.
    const auto& c = choice::choice();
    // Copied because c is a live reference whose greeks[0] is replaced below; holding the old node
    // also keeps its address from being reused, which the last comparison needs.
    const zest::NodePtr firstPair = c.greeks[0];
    ticksUntil([this] { return madeCount("a26_A_greeks_left") == 2; });
    // The second pair goes into the other holders and leaves the first pair in place; only the
    // third replaces it.
    EXPECT_EQ(c.greeks[0], firstPair);
    EXPECT_EQ(c.greekHolders[2]->getChildren().size(), 1u);
    ticksUntil([this] { return madeCount("a26_A_greeks_left") == 3; });
    EXPECT_NE(c.greeks[0], firstPair);
    // At the close the figures leave.
    choiceReady();
    clickOn(500, 600);
    for (const zest::NodePtr& h : c.greekHolders) EXPECT_EQ(fxOf(h), "a27_greeks_dis");
}

TEST_F(CastleTest, ThePeopleWindowShowsTheNumbersOfItsOpeningAndClosesByEscapeOnceUp) {
    const struct {
        int upgrade;
        const char* need;
    } cases[] = {{0, "30"}, {1, "60"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.upgrade);
        // The framework sets up once per test, so each case ends the previous set-up and makes its
        // own; the framework's final TearDown then matches the last SetUp.
        TearDown();
        testing_support::freshStart();
        SetUp();
        shell::playerProfile().castle_upgrade = c.upgrade;
        city::cityEconomy().population = 21;
        openCastle(city::CastleWaiting);
        const auto& w = A34_PEOPLE::window();
        EXPECT_EQ(zest::toNarrow(w.present->getWideText()), "21");
        EXPECT_EQ(zest::toNarrow(w.needed->getWideText()), c.need);
        // Changed while the window is open: it must go on showing 21, the number read at its
        // opening.
        city::cityEconomy().population = 40;
        pressEscape();  // still appearing
        runFor(200);
        EXPECT_EQ(zest::toNarrow(w.present->getWideText()), "21");
        EXPECT_TRUE(shell::isWindowOpen(W::A34_PEOPLE));
        EXPECT_FALSE(A34_PEOPLE::dialog().closing);
        pressEscape();
        EXPECT_TRUE(A34_PEOPLE::dialog().closing);
        // The closing flag is set at once, but the window stays open for some ticks more.
        ticksUntil([] { return !shell::isWindowOpen(W::A34_PEOPLE); });
        EXPECT_FALSE(A26_CASTLE::busy());
    }
}

}  // namespace
}  // namespace city_windows
