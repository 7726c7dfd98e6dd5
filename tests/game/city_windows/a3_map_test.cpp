/*
 * Drives the map window through a test fixture: sets up the player profile, the city's economy and
 * the Lua tables, opens the map, then sends clicks, Escape or elapsed time and checks what
 * follows. Much of it concerns two waits, one after a level and one after a purchase, which end by
 * themselves or are cut short by input. The other tests cover opening, the lower and top buttons,
 * the hand-over of mouse input between panels and city, the shop signs and the townsman check.
 * Economy, profile and windows are state shared with the map, so the order of setup against
 * opening matters.
 */
#include "city_windows/a3_map.h"

#include <boost/format.hpp>
#include <optional>

#include "../city/map_message_board.h"
#include "city/building_catalogue.h"
#include "city/celebrations.h"
#include "city/city_hooks.h"
#include "city/map_messages.h"
#include "city/people.h"
#include "city_windows/a31_view.h"
#include "game/shell/open_windows.h"
#include "level_windows/a8_tips.h"
#include "map_fixture.h"
#include "shell/dialog.h"
#include "shell/game_config.h"
#include "shell/transitions.h"
#include "support/run_headless.h"

namespace city_windows {
namespace {

using testing_map::kButtonsY;
using testing_map::kTopButtonsY;
using testing_map::MapTest;
using K = shell::TransitionKind;
using W = shell::WindowId;

// The level's own message, which the map posts when nothing holds it back.
const char* const kLevelMessage =
    "levels_custom_msg = { level_test = { is_msg = true, place_name = 'house', place_num = 1, "
    "msg_name = 'hi' } }";
// Built from the same place, number and message name as kLevelMessage, so the two strings have to
// be changed together.
const char* const kLevelMessagePosted = "house 1 hi 0";

TEST_F(MapTest, TheUpPanelsIconsMoveLeftAsThePeopleCountGrows) {
    struct Case {
        int people, digitClass;
    };
    // The counts sit on both sides of each step: 999 is still class 1 and 1000 is class 2, and so
    // on. From 100000 up the class stays 4, so a seven-digit 2000000 gets no class of its own.
    for (const Case& c : {Case{0, 1}, Case{999, 1}, Case{1000, 2}, Case{9999, 2}, Case{10000, 3},
                          Case{99999, 3}, Case{100000, 4}, Case{2000000, 4}}) {
        SCOPED_TRACE(c.people);
        // Set before the map opens, because opening reads the count to place the icons. The loop
        // opens the map again without a fresh start, so a second opening has to place them anew.
        city::cityEconomy().population = c.people;
        EXPECT_EQ(A3_MAP::digitClass(c.people), c.digitClass);
        ASSERT_TRUE(A3_MAP::open());
        // Entry d of each list, whose x ends in d.
        EXPECT_EQ(nodes().upVelmora->getPosition().x, 10 + c.digitClass);
        EXPECT_EQ(nodes().upManIcon->getPosition().x, 20 + c.digitClass);
        EXPECT_EQ(nodes().upMen->getPosition().x, 30 + c.digitClass);
        // Opening takes over the city's count at once, without counting up to it. Tests that need
        // a lagging panel must therefore change shownPeople after opening.
        EXPECT_EQ(map().shownPeople, c.people);
    }
}

TEST_F(MapTest, OpeningShowsTheMapPanelsAndGivesTheCityItsInput) {
    // Starts from the opposite of what is expected, covered and with the city's input off, so the
    // checks below can only pass if opening changes both.
    shell::setCovered(W::A3_MAP, true);
    city::M_MAP::disableInput();
    // Unlocks building 4 alone; this is what makes shop slot 4 shown further down.
    shell::playerProfile().is_build_open[4] = true;
    city::cityEconomy().population = 42;
    ASSERT_TRUE(A3_MAP::open());
    EXPECT_TRUE(shell::isWindowOpen(W::A3_MAP));
    EXPECT_TRUE(shell::playerProfile().is_play);
    EXPECT_FALSE(shell::isCovered(W::A3_MAP));
    EXPECT_TRUE(city::M_MAP::state().inputEnabled);
    EXPECT_EQ(A3_MAP::panelMode(), A3_MAP::PanelMode::Map);
    // The duration is read from a3_map.add_build_time. It is the time the panels stay away after a
    // purchase, and the timer must not run until one is made.
    EXPECT_EQ(map().buildTimer.duration, 500);
    EXPECT_FALSE(map().buildTimer.running);
    EXPECT_EQ(map().infoTextStep, 50);
    EXPECT_EQ(map().infoTextTotal, 1000);
    // The prefix is exactly eight characters long, so this accepts the show effect of whichever
    // panel it is and rejects a hide effect or none.
    for (const zest::NodePtr& p : {nodes().view, nodes().menu, nodes().up.node, nodes().info})
        EXPECT_EQ(fxOf(p).substr(0, 8), "a3_show_");
    // The shop set waits out of sight.
    EXPECT_EQ(fxOf(nodes().shop.node), "");
    EXPECT_EQ(nodes().gold.node->getPosition().y, -100);
    EXPECT_EQ(soundsPlayed("menu_show"), 1);
    EXPECT_EQ(soundsPlayed("music_map"), 1);
    // The shop, the up panel, the buy popup and the hover texts are made.
    EXPECT_TRUE(map().shopSlots[4].shown);
    EXPECT_EQ(textOf(nodes().upMen), "42");
    EXPECT_TRUE(nodes().buildingPopup);
    EXPECT_FALSE(map().buyPopup.visible);
    // Nothing was bought on the way.
    EXPECT_EQ(shell::playerProfile().stat_build_contract, 0);
    // Opening fills the shop and makes the buy popup, so this guards against either of them
    // counting as a purchase.
    for (bool built : shell::playerProfile().is_map_build) EXPECT_FALSE(built);
}

TEST_F(MapTest, TheMapResultWindowKeepsItsOwnMusic) {
    // The result window has to be open before the map is, since opening is the moment at which the
    // map music is started or left out.
    shell::openWindow(W::A33_MAP_RESULT);
    ASSERT_TRUE(A3_MAP::open());
    EXPECT_EQ(soundsPlayed("music_map"), 0);
}

TEST_F(MapTest, AMissingKeyIsLoggedAndReadAsNothing) {
    // The keys are removed before opening, when they are read. A missing number becomes 0 and a
    // missing position becomes (0, 0), and the map still opens.
    useTables("a3_map.add_build_time = nil; a3_map.up_hide_pos = nil");
    ASSERT_TRUE(A3_MAP::open());
    EXPECT_EQ(map().buildTimer.duration, 0);
    EXPECT_EQ(nodes().up.hidePos.x, 0);
    EXPECT_EQ(nodes().up.hidePos.y, 0);
    // Counts log lines naming either key. Two is one line for each, so logging the same key again
    // on a second read would show as a higher number.
    int logged = 0;
    for (const std::string& line : platform->logLines)
        logged += line.find("[a3_map.add_build_time] not found") != std::string::npos ||
                  line.find("[a3_map.up_hide_pos] not found") != std::string::npos;
    EXPECT_EQ(logged, 2);
}

TEST_F(MapTest, PlayOpensAWaitingMessageOrLeavesForTheLevel) {
    for (bool waiting : {true, false}) {
        SCOPED_TRACE(waiting ? "a message waits" : "no message");
        // The framework has already run SetUp once and will run TearDown once more after the body,
        // so the fixture must bear extra pairs of calls. Each round needs the fresh start, or
        // windows and profile values from the previous round would leak into it.
        testing_support::freshStart();
        SetUp();
        openMap();
        if (waiting) city::M_MSG::post("build", 3, "m", false);
        // A value other than 0, so that the check at the end of the round proves that Play clears
        // it, whether a message opens or the level is entered.
        shell::playerProfile().stat_build_contract = 3;
        // The tables for the celebration have to be in place before startFestival. The "or {}"
        // keeps an existing g_interface, so its other entries are not lost.
        useTables(
            "g_interface = g_interface or {} g_interface.city_celeb = { kite_rect = { {}, {} }, "
            "ribbon_rect = { {}, {} } }");
        city::M_MAP::startFestival();
        ASSERT_TRUE(city::M_MAP::festival().on);
        click(100, kButtonsY);
        // Without a waiting message this holds trivially; with one, it shows that the click took
        // the message off the waiting ones.
        EXPECT_EQ(city::M_MSG::anyActive(), false);  // the message, if any, was opened
        // The festival ends as the city is left for the level.
        EXPECT_EQ(city::M_MAP::festival().on, waiting);
        // Play does one thing per click: a waiting message is opened and the player stays in the
        // city, and only with none waiting does the transition start.
        EXPECT_EQ(shell::isTransitionRunning(), !waiting);
        if (!waiting) {
            EXPECT_EQ(shell::sceneTransition().kind, K::MapToLevel);
        }
        EXPECT_EQ(shell::playerProfile().stat_build_contract, 0);
        TearDown();
    }
}

TEST_F(MapTest, UnderTheFirstBuildTipOnlyTheBuildButtonAnswers) {
    openMap();
    // Gives Play something to open, so the check that a message is still active afterwards means
    // the click was really refused.
    city::M_MSG::post("build", 3, "m", false);
    level_windows::showTip(70);
    ASSERT_TRUE(level_windows::isTipShowing(70));
    // The lower row has Play at x 100 and Build at x 300; the top row has view, menu and help at
    // 100, 300 and 500. The same layout serves the other tests.
    click(100, kButtonsY);     // play
    click(100, kTopButtonsY);  // view
    click(300, kTopButtonsY);  // menu
    click(500, kTopButtonsY);  // help
    pressEscape();
    EXPECT_FALSE(shell::isTransitionRunning());
    EXPECT_TRUE(shell::isWindowClosed(W::A31_VIEW));
    EXPECT_TRUE(shell::isWindowClosed(W::A43_MAP_HELP));
    EXPECT_TRUE(city::M_MSG::anyActive());  // Play opened no message
    // Build comes last because it closes the tip, and the tip is what holds the other buttons
    // back.
    click(300, kButtonsY);                  // build
    // The click only starts the change of panels. The panel mode follows some frames later, which
    // is why other tests run frames until it changes.
    EXPECT_TRUE(map().panelSwitchPending);
    EXPECT_TRUE(level_windows::A8_TIPS::dialog().closing);
}

// A click or Escape during the waits after a level and after a purchase,
// where the map panels stand in view: what the map answers once the wait
// has ended at once.
struct HurryCase {
    const char* what;
    float x, y;  // where the click goes; none for Escape
    bool escape;
    // An empty value means that the input starts no transition and switches to the shop panels
    // instead.
    std::optional<K> transition;  // none: the shop comes
};
// Shared by the wait after a level and the wait after a purchase. The transition for Play holds
// only when no message is waiting, so the first of those tests treats that row differently.
const HurryCase kHurryCases[] = {
    {"menu", 300, kTopButtonsY, false, K::MapToMainMenu},
    {"Escape", 0, 0, true, K::MapToMainMenu},
    {"build", 300, kButtonsY, false, std::nullopt},
    {"play", 100, kButtonsY, false, K::MapToLevel},
};

TEST_F(MapTest, AClickOrEscapeEndsTheWaitAfterALevelAndIsAnswered) {
    for (const HurryCase& c : kHurryCases) {
        SCOPED_TRACE(c.what);
        testing_support::freshStart();
        SetUp();
        // The index is the town status. Were the threshold reached, the new status window would
        // come up at the end of the wait, hold the level's message back and stop the click from
        // being answered.
        shell::gameConfig().chapters[0].townStatusMen2 = 100;  // not reached
        openMap();
        // Started by hand in place of a real return from a level. The 200 run below is half of it,
        // so the timer is still running when the input comes.
        map().postLevelTimer.start(400);
        useTables(kLevelMessage);
        // Nobody clicks: it waits.
        runFor(200);
        EXPECT_TRUE(map().postLevelTimer.running);
        EXPECT_FALSE(testing_city::mapMessagePosted(kLevelMessagePosted));
        if (c.escape)
            pressEscape();
        else
            click(c.x, c.y);
        // One input has two effects: it ends the wait, which posts the level's message, and it is
        // then answered as usual. The branches below check the second effect.
        EXPECT_FALSE(map().postLevelTimer.running);
        if (!c.transition) {
            EXPECT_TRUE(testing_city::mapMessagePosted(kLevelMessagePosted));
            EXPECT_TRUE(map().panelSwitchPending);
        } else if (*c.transition == K::MapToLevel) {
            // The level's message, posted as the wait ended, opens first.
            EXPECT_FALSE(city::M_MSG::anyActive());
            // The message was posted and opened by the same click, so none is left waiting and the
            // level is not entered yet.
            EXPECT_FALSE(shell::isTransitionRunning());
        } else {
            EXPECT_TRUE(testing_city::mapMessagePosted(kLevelMessagePosted));
            ASSERT_TRUE(shell::isTransitionRunning());
            EXPECT_EQ(shell::sceneTransition().kind, *c.transition);
        }
        TearDown();
    }
}

TEST_F(MapTest, AClickThatEndsTheWaitAfterALevelGoesNoFurtherWhenAWindowComesUp) {
    // With the castle ready to grow, ending the wait opens the festival window. The click on the
    // menu button is then used up, and no transition to the main menu may start behind that
    // window.
    city::cityEconomy().castleState = city::CastleUpgradable;
    openMap();
    map().postLevelTimer.start(400);
    click(300, kTopButtonsY);  // menu
    EXPECT_TRUE(shell::isWindowOpen(W::A38_FESTIVAL));
    EXPECT_FALSE(shell::isTransitionRunning());
}

// A click (or Escape) during the count ends the wait with the up panel
// partway up: the city's own count still decides whether the new status
// comes.
TEST_F(MapTest, AWaitAfterALevelCutShortDecidesTheStatusOnTheFinalCount) {
    struct Case {
        const char* what;
        int people;  // the city's count; the panel shows 30, the status needs 40
        bool escape;
        bool status;
    };
    // The outcome must follow the city's count and not the 30 on the panel. Reaching the threshold
    // is enough, so 40 brings the status and 39 does not.
    const Case cases[] = {
        {"a click, the count passes the status", 43, false, true},
        {"Escape, the count passes the status", 43, true, true},
        {"a click, the count reaches the status", 40, false, true},
        {"a click, the count stays below", 39, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::freshStart();
        SetUp();
        shell::gameConfig().chapters[0].townStatusMen2 = 40;
        city::cityEconomy().population = c.people;
        openMap();
        // Must come after openMap, which sets the shown count to the city's own. It leaves the
        // panel below the threshold of 40 when the wait is cut.
        map().shownPeople = 30;
        useTables(kLevelMessage);
        // Far longer than the 100 that runs before the input, so it is the input that ends this
        // wait and not the clock.
        map().postLevelTimer.start(2000);
        runFor(100);
        if (c.escape)
            pressEscape();
        else
            click(600, 300);  // the sky: no button there
        EXPECT_FALSE(map().postLevelTimer.running);
        EXPECT_EQ(shell::isWindowOpen(W::A45_NEW_STATUS), c.status);
        // While the new status window is up, the level's message is kept pending and not posted.
        // Exactly one of the two holds in each case.
        EXPECT_EQ(A3_MAP::levelMessagesPending(), c.status);
        EXPECT_EQ(testing_city::mapMessagePosted(kLevelMessagePosted), !c.status);
        // Both Escape rows bring up the status window, which uses up the key. An Escape row
        // without a new status would leave for the main menu and fail here.
        EXPECT_FALSE(shell::isTransitionRunning());
        TearDown();
    }
}

TEST_F(MapTest, ThePostLevelStepOpensTheFestivalTheNewStatusOrTheMessages) {
    struct Case {
        const char* state;
        int castleState, people;
        W opened;   // or NONE
        bool held;  // the level's messages wait for that window's close
    };
    // In the first row 500 people also pass the threshold of 300, yet only the festival opens, so
    // the castle goes before the status. The last row reaches 300 as well, but status 7 has no
    // next one to offer.
    const Case cases[] = {
        {"the castle can grow", city::CastleUpgradable, 500, W::A38_FESTIVAL, true},
        {"the next status is reached", city::CastleWaiting, 300, W::A45_NEW_STATUS, true},
        {"neither", city::CastleWaiting, 299, W::NONE, false},
        {"the top status", city::CastleWaiting, 300, W::NONE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        testing_support::freshStart();
        SetUp();
        // The case is recognised by its label, so rewording that label would silently turn it into
        // an ordinary status 1 case.
        const bool top = std::string(c.state) == "the top status";
        shell::playerProfile().town_status = top ? 7 : 1;
        shell::gameConfig().chapters[top ? 7 : 1].townStatusMen2 = 300;
        city::cityEconomy().population = c.people;
        city::cityEconomy().castleState = c.castleState;
        openMap();
        useTables(kLevelMessage);
        map().postLevelTimer.start(100);
        runFor(200);
        // Checks both windows in each case, so the one that was not chosen must be closed too.
        // With NONE, both must be.
        for (W w : {W::A38_FESTIVAL, W::A45_NEW_STATUS})
            EXPECT_EQ(shell::isWindowOpen(w), w == c.opened);
        EXPECT_EQ(A3_MAP::levelMessagesPending(), c.held);
        EXPECT_EQ(testing_city::mapMessagePosted(kLevelMessagePosted), !c.held);
        TearDown();
    }
}

TEST_F(MapTest, APurchaseBringsThePanelsBackAndThenTheCitysInput) {
    struct Case {
        const char* rise;
        int food, defence, culture;
        // Also the expected start of the text timing, as the fixture's tables let the number of
        // the case be read back from the values.
        int riseCase;  // 0: none rose
    };
    const Case cases[] = {
        {"food alone", 2, 0, 0, 5},
        {"defence and culture", 0, 1, 4, 4},
        {"nothing rose", 0, -3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rise);
        testing_support::freshStart();
        SetUp();
        openMap();
        // What the confirmation's buy form does with a sign's click.
        A3_MAP::hidePanels();
        city::M_MAP::disableInput();
        A3_MAP::buyBuilding(4);
        city::CityEconomy& e = city::cityEconomy();
        // Changed only after buyBuilding, so the rise is measured against balances noted no later
        // than that call. A fall, such as defence at -3, counts as no rise.
        e.foodBalance += c.food;
        e.defenceBalance += c.defence;
        e.cultureBalance += c.culture;
        // The build timer lasts 500. At 450 the panels are still hidden, and 100 later, at 550,
        // they have come back.
        runFor(450);
        EXPECT_EQ(fxOf(nodes().info), "a3_hide_info");
        EXPECT_FALSE(city::M_MAP::state().inputEnabled);
        runFor(100);
        EXPECT_EQ(fxOf(nodes().info), "a3_show_info");
        EXPECT_EQ(A3_MAP::panelMode(), A3_MAP::PanelMode::Map);
        EXPECT_EQ(map().infoTextTiming.running, c.riseCase != 0);
        if (c.riseCase == 0) {
            // With nothing to count up there is no second wait, and the city's input returns
            // together with the panels.
            EXPECT_TRUE(city::M_MAP::state().inputEnabled);
            EXPECT_FALSE(map().buildInputTimer.running);
        } else {
            EXPECT_EQ(map().infoTextTiming.start, c.riseCase);
            EXPECT_EQ(map().infoTextTiming.culture, 40 + c.riseCase);
            EXPECT_FALSE(city::M_MAP::state().inputEnabled);
            // The second wait grows with the case. For food alone, case 5, the input is still off
            // at 550 + 450 = 1000 after the purchase and on at 1100; for case 4 those times are
            // 900 and 1000.
            runFor(100 * c.riseCase - 50);
            EXPECT_FALSE(city::M_MAP::state().inputEnabled);
            runFor(100);
            EXPECT_TRUE(city::M_MAP::state().inputEnabled);
        }
        TearDown();
    }
}

TEST_F(MapTest, AClickOrEscapeWhileAPurchaseIsCountedEndsTheWaitAndIsAnswered) {
    for (const HurryCase& c : kHurryCases) {
        SCOPED_TRACE(c.what);
        testing_support::freshStart();
        SetUp();
        openMap();
        A3_MAP::hidePanels();
        city::M_MAP::disableInput();
        A3_MAP::buyBuilding(4);
        city::cityEconomy().foodBalance += 2;
        // Past the 500 of the build timer but within the second wait, which for food alone lasts
        // beyond 1000. The input thus meets the map with its panels back and the city's input
        // still off.
        runFor(600);
        ASSERT_TRUE(map().buildInputTimer.running);
        EXPECT_EQ(fxOf(nodes().info), "a3_show_info");
        if (c.escape)
            pressEscape();
        else
            click(c.x, c.y);
        EXPECT_FALSE(map().buildInputTimer.running);
        if (!c.transition) {
            EXPECT_TRUE(map().panelSwitchPending);
        } else {
            // No message is waiting in this test, so Play goes straight to the level, unlike after
            // a level.
            ASSERT_TRUE(shell::isTransitionRunning());
            EXPECT_EQ(shell::sceneTransition().kind, *c.transition);
        }
        TearDown();
    }
}

TEST_F(MapTest, ARiseCaseNamesWhichBalancesRose) {
    struct Case {
        int food, defence, culture, riseCase;
    };
    // Case 1 is all three rising, 2 to 4 are the pairs, 5 to 7 a single balance, and 0 none.
    // Falling balances are treated like unchanged ones.
    for (const Case& c :
         {Case{1, 1, 1, 1}, Case{1, 1, 0, 2}, Case{1, 0, 1, 3}, Case{0, 1, 1, 4}, Case{1, 0, 0, 5},
          Case{0, 1, 0, 6}, Case{0, 0, 1, 7}, Case{0, 0, 0, 0}, Case{-1, 0, -5, 0}}) {
        SCOPED_TRACE(c.riseCase);
        // The first argument holds the balances before, the second those after. Only the
        // difference counts: 10 to 11 is a rise, 10 to 5 is not.
        EXPECT_EQ(A3_MAP::riseCase({10, 10, 10}, {10 + c.food, 10 + c.defence, 10 + c.culture}),
                  c.riseCase);
    }
}

TEST_F(MapTest, EscapeLeavesTheShopForTheMapPanelsAndTheMapForTheMainMenu) {
    openMap();
    click(300, kButtonsY);  // build
    framesUntil([] { return A3_MAP::panelMode() == A3_MAP::PanelMode::Shop; });
    // The mode changes to Shop before the panel has finished coming in, so the effect is waited
    // for separately before Escape is pressed.
    framesUntil([] { return shell::isNodeFxFinished(nodes().shop.node); });
    pressEscape();
    EXPECT_TRUE(map().panelSwitchPending);
    EXPECT_EQ(fxOf(nodes().shop.node), "a3_hide_shop");
    EXPECT_FALSE(map().buyPopup.visible);
    EXPECT_FALSE(shell::isTransitionRunning());
    // What Escape does depends on the panel mode, so the second press has to wait until the map
    // panels are back; it then leaves for the main menu.
    framesUntil([] { return A3_MAP::panelMode() == A3_MAP::PanelMode::Map; });
    EXPECT_EQ(fxOf(nodes().info), "a3_show_info");
    pressEscape();
    EXPECT_EQ(shell::sceneTransition().kind, K::MapToMainMenu);
}

TEST_F(MapTest, ThePanelAreaTakesTheCitysInputOnceAndGivesItBackOnce) {
    openMap();
    // This point lies over the panels, while the same x at y 200 lies over the city. Taking and
    // returning the input happens only on crossing between the two, as mapInputHeld remembers the
    // side.
    platform->mouseX = 600;
    platform->mouseY = 650;
    runFor(50);
    EXPECT_TRUE(map().mapInputHeld);
    EXPECT_FALSE(city::M_MAP::state().inputEnabled);
    // Held already: a window that gives the city its input back meanwhile
    // is not overruled while the mouse stays; the city still does not
    // answer the mouse on the panels, which it asks the map about itself.
    city::M_MAP::enableInput();
    runFor(100);
    EXPECT_TRUE(city::M_MAP::state().inputEnabled);
    EXPECT_TRUE(city::pointerOnPanel());
    shell::setCovered(W::A3_MAP, true);
    EXPECT_FALSE(city::pointerOnPanel()) << "what covers the map holds the mouse itself";
    shell::setCovered(W::A3_MAP, false);
    // Turned off by hand so that the input found on below can only have come from the mouse
    // leaving the panels.
    city::M_MAP::disableInput();
    platform->mouseY = 200;
    runFor(50);
    EXPECT_FALSE(map().mapInputHeld);
    EXPECT_FALSE(city::pointerOnPanel());
    EXPECT_TRUE(city::M_MAP::state().inputEnabled);
    // The hold has ended, so this disabling belongs to someone else. The map must not undo it on
    // later frames, or it would give the city its input under an open window.
    city::M_MAP::disableInput();
    runFor(100);
    EXPECT_FALSE(city::M_MAP::state().inputEnabled);
}

TEST_F(MapTest, ACoveredMapRestsAndCloseNowLeavesTheScene) {
    openMap();
    // The cover alone makes the map ignore the menu button and Escape, although the window stays
    // open.
    shell::setCovered(W::A3_MAP, true);
    click(300, kTopButtonsY);
    pressEscape();
    EXPECT_FALSE(shell::isTransitionRunning());
    shell::setCovered(W::A3_MAP, false);
    A3_MAP::closeNow();
    EXPECT_TRUE(shell::isWindowClosed(W::A3_MAP));
    // Closing has to release the map's effects as well, or they would stay in use after the window
    // is gone.
    EXPECT_EQ(map().effects.usedCount(), 0);
}

TEST_F(MapTest, ViewAndHelpOpenTheirWindows) {
    openMap();
    click(100, kTopButtonsY);
    EXPECT_TRUE(shell::isWindowOpen(W::A31_VIEW));
    EXPECT_TRUE(shell::isCovered(W::A3_MAP));
    // The view window must be closed first, since a covered map does not answer the click on help.
    A31_VIEW::onClosed();
    click(500, kTopButtonsY);
    EXPECT_TRUE(shell::isWindowOpen(W::A43_MAP_HELP));
    // The help alone came over the map.
    EXPECT_EQ(testing_shell::openWindows(),
              testing_shell::windowNumbers({W::A3_MAP, W::A43_MAP_HELP}));
}

TEST_F(MapTest, TheSignsOfTheShopAreLabelledAndMarkedByWhatTheyYield) {
    // Mill II has a text of its own, yet slot 1 must read Upgrade: a second-level building gets
    // the shared word, a first-level one its name.
    useTexts(
        "texts = { a3_map = { a3_shop_upgrade_name = 'Upgrade' },"
        " builds_b = { mill_1 = 'Mill', mill_2 = 'Mill II', area_2 = 'Square II',"
        " zeus_1 = 'Zeus' } }");
    struct Label {
        int id;
        const char* text;
    };
    for (const Label& l :
         {Label{0, "Mill"}, Label{1, "Upgrade"}, Label{23, "Upgrade"}, Label{24, "Zeus"}}) {
        SCOPED_TRACE(l.id);
        EXPECT_EQ(A3_MAP::shopSlotLabel(l.id), l.text);
    }
    struct Icon {
        int food, defence, culture;
        const char* icon;
    };
    // One positive yield gives its own icon and three give the shared one, but two give none. A
    // negative yield is ignored, so -1, 2, 0 is marked as defence.
    for (const Icon& i :
         {Icon{3, 0, 0, "a3_shop_but_icon_food"}, Icon{0, 2, 0, "a3_shop_but_icon_defence"},
          Icon{0, 0, 1, "a3_shop_but_icon_culture"}, Icon{1, 1, 1, "a3_shop_but_icon_multi"},
          Icon{1, 1, 0, nullptr}, Icon{0, 0, 0, nullptr},
          Icon{-1, 2, 0, "a3_shop_but_icon_defence"}}) {
        SCOPED_TRACE(i.icon ? i.icon : "none");
        // The result may be null, and building a std::string from null is undefined, so both sides
        // are turned into empty strings before comparing.
        const char* got = A3_MAP::shopIconName(i.food, i.defence, i.culture);
        EXPECT_EQ(std::string(got ? got : ""), std::string(i.icon ? i.icon : ""));
    }
    ASSERT_TRUE(A3_MAP::open());
    for (int id = 0; id < kShopSlots; ++id) {
        const A3_MAP::ShopSlot& s = map().shopSlots[id];
        EXPECT_EQ(s.id, id);
        EXPECT_EQ(s.name, city::buildingNameFromIndex(id));
        EXPECT_EQ(s.holder->getParent(), nodes().buy.get());
        EXPECT_TRUE(s.button);
        // The profile has no building unlocked here, so the slots are made, named and labelled but
        // stay hidden.
        EXPECT_FALSE(s.shown);
    }
    EXPECT_EQ(textOf(map().shopSlots[1].nameText), "Upgrade");
}

// The word that asks for a click on a townsman waits for one the player can
// click: on the screen (not still walking in from beyond the map's edge),
// off the panels (below y 500 here), out of doors, and of a kind that takes
// a click at all. The hit area "man" stands on the feet, 20 wide and 40
// high: a townsman counts where its middle is.
TEST_F(MapTest, ATownsmanIsInViewOnTheScreenOffThePanelsOutOfDoorsAndClickable) {
    // The new file repeats the map's usual areas next to the one for "man", so that the panels are
    // still found once the hover areas are read from this folder.
    areas.write("intersects.lua",
                std::string(testing_map::kMapAreas) +
                    "map = { man = { nr = 1, sx = 0, sy = 0, rect = { {-10, -40, 20, 40} } } }");
    hover_testing::useHoverAreas(areas.path() + "/");
    useTexts("texts = texts or {} texts.man = { t = { name = 'T', action_mode_1 = 'walks' } }");
    struct Case {
        const char* what;
        const char* key;
        // The feet. The area reaches 40 up from there, so its middle is at (x, y - 20): feet at y
        // 540 put it at 520, over the panels, and x 0 keeps it just on the screen.
        int x, y;
        const char* mode;
        bool inView;
    };
    // The long pause keeps the person on the spot during the check. The indoor variant differs
    // only in its step type, so position cannot explain a different result.
    const char* const pausing = "{ step_1 = { type = 'step_pause', pause = { 9000, 9001 } } }";
    const char* const indoors = "{ step_1 = { type = 'step_nodraw', pause = { 9000, 9001 } } }";
    const int right = zest::engineConfig().screenWidth;
    const Case cases[] = {
        {"on the map", "t", 100, 200, pausing, true},
        {"its middle just on the screen", "t", 0, 200, pausing, true},
        {"beyond the west edge", "t", -15, 200, pausing, false},
        {"beyond the east edge", "t", right + 5, 200, pausing, false},
        {"its feet over the panels", "t", 100, 540, pausing, false},
        {"indoors", "t", 100, 200, indoors, false},
        {"a horse, which takes no click", "man_other_horse_1", 100, 200, pausing, false},
    };
    openMap();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The coordinates are used twice to make a start rectangle of a single point, which takes
        // the chance out of where the person appears.
        const std::string person =
            (boost::format("%1% = { start_pos_rect = { %2%, %3%, %2%, %3% }, add_term = {}, "
                           "ver_modes = { 1 }, mode_1 = %4% }") %
             c.key % c.x % c.y % c.mode)
                .str();
        zest::Lua::State& script = city::M_MAP::peopleScript();
        ASSERT_EQ(luaL_dostring(script.raw(), person.c_str()), 0) << lua_tostring(script.raw(), -1);
        city::M_MAP::state().peopleCount = 1;
        // Loads the script's entry into slot 0, replacing the person of the case before; the reset
        // then puts him at his start for the current profile.
        city::M_MAN::load(0, c.key, script.global(c.key));
        city::M_MAN::resetForProfile(0);
        // Holds for the indoor case too, so a false answer there comes from his being indoors and
        // not from a person who failed to appear.
        ASSERT_TRUE(city::M_MAN::man(0).visible);
        EXPECT_EQ(A3_MAP::townsmanInView(), c.inView);
    }
    city::M_MAP::state().peopleCount = 0;
}

}  // namespace
}  // namespace city_windows
