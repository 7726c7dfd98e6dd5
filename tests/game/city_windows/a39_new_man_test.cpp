// The economy refresh after a level, the new-people window before it and the
// festival window that leads to the castle.
#include "city_windows/a39_new_man.h"

#include <algorithm>
#include <boost/format.hpp>

#include "after_level_fixture.h"
#include "city/celebrations.h"
#include "city/city_economy.h"
#include "city_windows/a38_festival.h"
#include "city_windows/a3_map.h"
#include "shell/player_profile.h"
#include "shell/transitions.h"
#include "support/run_headless.h"

namespace city_windows {
namespace {

using testing_after_level::AfterLevelTest;
using K = shell::TransitionKind;
using W = shell::WindowId;

// A39_NEW_MAN::open() either shows the window and leaves the refresh to its closing, or shows
// nothing and refreshes at once. Both ways must end in the same map state, which the checks after
// the if block compare.
TEST_F(AfterLevelTest, TheNewPeopleShowInTheFirstLevelsOnlyAndTheRefreshFollowsTheirClose) {
    struct Case {
        const char* when;
        int chapter, levelCommon, men;
        // The first is the debug switch to set, the second whether the window is expected to open.
        bool flag, window;
        int wait;  // the post-level timer's duration
    };
    // The window needs chapter 0 and a level below 3, or the debug switch; having no new people
    // overrules even the switch. That last case also gets the shorter wait, 100 instead of 300.
    const Case cases[] = {
        {"chapter 0, level 2", 0, 2, 25, false, true, 300},
        {"chapter 0, level 3", 0, 3, 25, false, false, 300},
        {"chapter 1", 1, 1, 25, false, false, 300},
        {"chapter 1, the debug switch", 1, 5, 25, true, true, 300},
        {"no people, the debug switch", 0, 1, 0, true, false, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        testing_support::freshStart();
        SetUp();
        openMap();
        shell::playerProfile().chapter = c.chapter;
        shell::playerProfile().level_common = c.levelCommon;
        level::levelContext().levelMen = c.men;
        shell::debugFlags().is_newman_window = c.flag;
        // Input is switched off first so that finding it on at the end proves the refresh did it.
        city::M_MAP::disableInput();
        // True is expected even in the cases that open no window, so the return value does not
        // tell whether one is shown.
        ASSERT_TRUE(A39_NEW_MAN::open());
        EXPECT_EQ(shell::isWindowOpen(W::A39_NEW_MAN), c.window);
        // Exactly one of the two holds after opening: the window is up, or the timer already runs.
        EXPECT_EQ(map().postLevelTimer.running, !c.window);
        if (c.window) {
            EXPECT_EQ(textOf(A39_NEW_MAN::window().number), "25 new people");
            EXPECT_FALSE(A39_NEW_MAN::window().ok->isVisible());
            EXPECT_TRUE(shell::isCovered(W::A3_MAP));
            EXPECT_EQ(soundsPlayed("menu_hide"), 0);  // the map's panels stay
            EXPECT_FALSE(city::M_MAP::state().inputEnabled);
            // The click is sent only once the dialog has finished appearing. Until the window
            // closes the timer must stay still, however many frames pass.
            untilLive(W::A39_NEW_MAN, A39_NEW_MAN::dialog());
            EXPECT_FALSE(map().postLevelTimer.running);
            clickAt(10, 10, shell::dialogHandlers(W::A39_NEW_MAN));  // anywhere
            EXPECT_TRUE(A39_NEW_MAN::dialog().closing);
            LevelWindowsTest::framesUntil(shell::dialogHandlers(W::A39_NEW_MAN),
                                          [] { return !shell::isWindowOpen(W::A39_NEW_MAN); });
            EXPECT_FALSE(shell::isCovered(W::A3_MAP));
        }
        EXPECT_TRUE(map().postLevelTimer.running);
        EXPECT_EQ(map().postLevelTimer.duration, c.wait);
        // The start and culture values tell the two sets of timings apart: 1 and 41 when people
        // came, 2 and 42 when none did.
        EXPECT_EQ(map().infoTextTiming.start, c.men > 0 ? 1 : 2);
        EXPECT_EQ(map().infoTextTiming.culture, c.men > 0 ? 41 : 42);
        EXPECT_TRUE(city::M_MAP::state().inputEnabled);
        // The switch is cleared by hand so that it cannot carry over into the next case or test.
        shell::debugFlags().is_newman_window = false;
        TearDown();
    }
}

TEST_F(AfterLevelTest, TheRefreshWritesTheEconomyToTheGameplayLog) {
    openMap();
    shell::playerProfile().men = 30;
    // The three deductions differ, so a mix-up between food, defence and culture would show in the
    // logged line.
    shell::playerProfile().food_dec = 4;
    shell::playerProfile().defence_dec = 5;
    shell::playerProfile().culture_dec = 6;
    refreshCityEconomy();
    const city::CityEconomy& e = city::cityEconomy();
    EXPECT_EQ(e.population, 30);
    // Only the people and the deductions are fixed here; production and balance are read back from
    // the economy, and each bracket reads production, minus deduction, equals balance.
    const std::string expected =
        (boost::format("========== A3 MAP. man = 30, food = (%1%-4=%2%), defence = (%3%-5=%4%), "
                       "culture = (%5%-6=%6%) ==========\n") %
         e.foodProduction % e.foodBalance % e.defenceProduction % e.defenceBalance %
         e.cultureProduction % e.cultureBalance)
            .str() +
        std::string(69, '=') + "\n\n";
    // The whole log is compared, so opening the map must write nothing to it and the refresh must
    // write this block just once.
    EXPECT_EQ(gameplayLog(), expected);
}

TEST_F(AfterLevelTest, TheFestivalSlidesThePanelsOutAndEscapeAsksForTheCastleAtOnce) {
    openMap();
    useTables("g_interface.city_celeb = { kite_rect = { {}, {} }, ribbon_rect = { {}, {} } }");
    ASSERT_TRUE(A38_FESTIVAL::open());
    EXPECT_TRUE(city::M_MAP::festival().on);
    // Unlike the new-people window, the festival sends the map's panels away as it opens.
    EXPECT_EQ(fxOf(nodes().info), "a3_hide_info");
    EXPECT_TRUE(shell::isCovered(W::A3_MAP));
    EXPECT_EQ(soundsPlayed("festival_app"), 1);
    // Escape while it appears does nothing.
    LevelWindowsTest::escape(shell::dialogHandlers(W::A38_FESTIVAL));
    EXPECT_FALSE(shell::isTransitionRunning());
    untilLive(W::A38_FESTIVAL, A38_FESTIVAL::dialog());
    // The same key that was ignored during the appearance now works, because the dialog is live.
    LevelWindowsTest::escape(shell::dialogHandlers(W::A38_FESTIVAL));
    ASSERT_TRUE(shell::isTransitionRunning());
    EXPECT_EQ(shell::sceneTransition().kind, K::MapToCastle);
    EXPECT_TRUE(A38_FESTIVAL::dialog().closing);
    // The transition starts while the festival is still closing, so for some frames both are
    // active.
    EXPECT_TRUE(shell::isWindowOpen(W::A38_FESTIVAL));
    LevelWindowsTest::framesUntil(shell::dialogHandlers(W::A38_FESTIVAL),
                                  [] { return !shell::isWindowOpen(W::A38_FESTIVAL); });
    // The map stays covered until the festival window has really gone.
    EXPECT_FALSE(shell::isCovered(W::A3_MAP));
    EXPECT_EQ(soundsPlayed("menu_show"), 1);  // the panels stay out: only the map's open
}

}  // namespace
}  // namespace city_windows
