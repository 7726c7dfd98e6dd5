// The statistics: twelve numbers read once from the profile, the play time
// as hh:mm:ss with the hours in full, no input while the scroll unrolls or
// rolls up, and the two scene changes that pass through it.
#include "frontend/a24_statistics.h"

#include <gtest/gtest.h>

#include "frontend/a25_treasures.h"
#include "scrolls_fixture.h"
#include "z_text_node.h"
#include "z_unicode.h"

namespace frontend {
namespace {

using testing_front::ScrollsTest;
using W = shell::WindowId;

TEST(PlayTime, HoursMinutesAndSecondsWithTheHoursInFull) {
    // Parts of a second are dropped, so 999 ms still reads zero, and a negative time reads zero as
    // well. 3725000 ms is 3725 s, which is 1 h, 2 min and 5 s. Hours are not wrapped at a day or
    // cut to two digits: 445506 s gives 123 h, 45 min and 6 s.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "00:00:00"},        {999, "00:00:00"},         {3725000, "01:02:05"},
        {36000000, "10:00:00"}, {1440000000, "400:00:00"}, {445506000, "123:45:06"},
        {-5, "00:00:00"},
    };
    for (const auto& [ms, text] : cases) EXPECT_EQ(playTimeText(ms), text) << ms;
}

class StatisticsTest : public ScrollsTest {
protected:
    static std::string shown(int i) {
        return zest::toNarrow(A24_STATISTICS::values()[i]->getWideText());
    }
};

TEST_F(StatisticsTest, TheTwelveNumbersAsTheProfileHoldsThem) {
    shell::PlayerProfile& p = shell::playerProfile();
    // Nearly every field gets a value of its own, so two numbers in swapped places would show.
    p.stat_chains = 1;
    p.stat_chests = 2;
    p.stat_chips = 3;
    p.stat_coins = 4;
    p.stat_gold = 5;
    p.stat_heroes = 6;
    p.men = 7;
    p.stat_max_chain = 8;
    p.stat_monoliths = 10;
    p.stat_playtime = 3725000;
    p.score = 12;
    for (int combo : {0, 5}) {
        SCOPED_TRACE(combo);
        // Set before open(), which reads the profile. A combo of 0 must appear as "0" and not as
        // an empty place; the gap at index 8 in the list below stands for this changing value.
        p.stat_max_combo = combo;
        A24_STATISTICS::open();
        const char* const want[] = {"1", "2", "3", "4",  "5",        "6",
                                    "7", "8", "",  "10", "01:02:05", "12"};
        for (int i = 0; i < kStatisticsShown; ++i)
            EXPECT_EQ(shown(i), i == 8 ? std::to_string(combo) : want[i]) << i;
        A24_STATISTICS::closeNow();
    }
}

TEST_F(StatisticsTest, ClicksAndEscapeWaitForTheUnrollingAndNothingAnswersTheClose) {
    shell::openWindow(W::A25_TREASURES);
    A24_STATISTICS::open();
    EXPECT_TRUE(shell::isCovered(W::A25_TREASURES));
    int frames = 0;
    // Until the drawing has run the second effect out: from the next frame
    // on the window takes input.
    while (!(A24_STATISTICS::dialog().secondAppear &&
             shell::isNodeFxFinished(A24_STATISTICS::dialog().window)) &&
           frames < 20) {
        // Escape and clicks take turns so that both are tried during the unrolling, and neither
        // may start the close.
        if (frames % 2)
            escapeAll();
        else
            clickAll(500, 650);
        EXPECT_FALSE(A24_STATISTICS::dialog().closing);
        ++frames;
    }
    EXPECT_TRUE(A24_STATISTICS::dialog().secondAppear);
    clickAll(500, 650);
    ASSERT_TRUE(A24_STATISTICS::dialog().closing);
    EXPECT_EQ(A24_STATISTICS::dialog().window->getFx()->name(), "win_dis_startlevel");
    // The window is already rolling up, so this Escape must not disturb the close, which still has
    // to uncover the hall and clear the modal flag.
    escapeAll();  // nothing more
    untilShut(W::A24_STATISTICS);
    EXPECT_FALSE(shell::isCovered(W::A25_TREASURES));
    EXPECT_FALSE(shell::isModalDialogOpen());
}

TEST_F(StatisticsTest, TheSceneChangesThroughItCloseAndOpenTheHall) {
    shell::openWindow(W::A25_TREASURES);
    runTransition(shell::TransitionKind::TreasuresToStatistics);
    EXPECT_TRUE(shell::isWindowOpen(W::A24_STATISTICS));
    // Unlike a plain open(), which only covers the hall, the scene change closes it. The way back
    // opens it uncovered.
    EXPECT_FALSE(shell::isWindowOpen(W::A25_TREASURES));
    runTransition(shell::TransitionKind::StatisticsToTreasures);
    EXPECT_FALSE(shell::isWindowOpen(W::A24_STATISTICS));
    EXPECT_TRUE(shell::isWindowOpen(W::A25_TREASURES));
    EXPECT_FALSE(shell::isCovered(W::A25_TREASURES));
    EXPECT_FALSE(shell::isModalDialogOpen());
}

}  // namespace
}  // namespace frontend
