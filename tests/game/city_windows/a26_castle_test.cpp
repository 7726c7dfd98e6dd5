// The castle screen: the window its castle state puts over it, the build of a
// chosen part in its two stages, parts that replace others, what it draws by
// depth code, its ways back and what it leaves the city when it closes.
#include "city_windows/a26_castle.h"

#include <string>

#include "castle_fixture.h"
#include "city/celebrations.h"
#include "frontend/trophy_book.h"
#include "shell/transitions.h"
#include "support/run_headless.h"

namespace city_windows {
namespace {

using testing_castle::CastleTest;
using K = shell::TransitionKind;
using W = shell::WindowId;

TEST_F(CastleTest, EachCastleStateOpensExactlyItsWindowAndTheCastleWaitsForIt) {
    const struct {
        int state;
        W opens;
    } cases[] = {{city::CastleWaiting, W::A34_PEOPLE},
                 {city::CastleUpgradable, W::A27_CASTLE_UPGRADE},
                 {city::CastleComplete, W::A11_CONFIRM}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // The framework has already run SetUp for this test, so each case first tears that down
        // and then builds the castle anew; the last SetUp is matched by the framework's own
        // TearDown. Without this a window left open by one state would count against the next.
        TearDown();
        testing_support::freshStart();
        SetUp();
        openCastle(c.state);
        // All three windows are looked at for each state, so a second one opened beside the right
        // one fails as well.
        for (W w : {W::A34_PEOPLE, W::A27_CASTLE_UPGRADE, W::A11_CONFIRM})
            EXPECT_EQ(shell::isWindowOpen(w), w == c.opens) << shell::windowNumber(w);
        EXPECT_TRUE(A26_CASTLE::busy());
        EXPECT_EQ(upgradeWindowOpened(), c.opens == W::A27_CASTLE_UPGRADE);
        runFor(300);
        // The castle is still busy with the window over it, so its ok must not start a way back.
        clickOn(100, 700);  // the castle's ok
        EXPECT_FALSE(shell::isTransitionRunning());
    }
    // Once the people window has gone the castle answers Escape.
    TearDown();
    testing_support::freshStart();
    SetUp();
    openCastle(city::CastleWaiting);
    runFor(300);
    pressEscape();
    // The first Escape goes to the people window, which takes some ticks to leave. Only after that
    // is the castle no longer busy, and the second Escape leads to the map.
    ticksUntil([] { return !shell::isWindowOpen(W::A34_PEOPLE); });
    EXPECT_FALSE(A26_CASTLE::busy());
    EXPECT_FALSE(shell::isTransitionRunning());
    pressEscape();
    EXPECT_EQ(shell::sceneTransition().kind, K::CastleToMap);
}

TEST_F(CastleTest, ABuildShowsThePartThenItsEndAnimationAndFinishesAfterTheSecondPause) {
    struct Case {
        int slot;
        const char* part;
        const char* appear;
        const char* firstSound;
        const char* build;
        int secondPause;
    };
    // The two parts differ in appear effect, first sound, build animation and second pause, so a
    // tree build that took the tower's values would fail here.
    const Case cases[] = {
        {0, "tower", "a26_new_part_appear", "castle_build_1", "build_tower", 300},
        {1, "trees_1", "a26_new_part_trees_appear", "castle_build_1_trees", "build_trees", 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        TearDown();
        testing_support::freshStart();
        SetUp();
        openCastle(city::CastleUpgradable);
        choose(c.slot);
        const shell::PlayerProfile& p = shell::playerProfile();
        // The choice is in the profile at once, before the animation has run: with the upgrade at
        // 0 the name goes to index 0 and the count becomes 1. Leaving in the middle of a build
        // therefore doesn't lose the part.
        EXPECT_EQ(p.castle_name[0], c.part);
        EXPECT_EQ(p.castle_upgrade, 1);
        EXPECT_TRUE(castle().building);
        EXPECT_EQ(castle().buildStage, BuildAnimation);
        EXPECT_EQ(madeCount(c.build), 1);
        ASSERT_FALSE(castle().levels[0].nodes.empty());
        EXPECT_EQ(fxOf(castle().levels[0].nodes[0].node), c.appear);
        EXPECT_TRUE(zest::isSoundPlaying(c.firstSound));
        EXPECT_TRUE(A26_CASTLE::hasCastlePart(c.part));
        // Escape while building does nothing.
        pressEscape();
        EXPECT_FALSE(shell::isTransitionRunning());

        // The first stage has no length checked here; the count of frames starts only once the end
        // animation is on.
        ticksUntil([] { return castle().buildStage == BuildEndAnimation; });
        EXPECT_EQ(madeCount(std::string(c.build) + "_end"), 1);
        EXPECT_TRUE(zest::isSoundPlaying("castle_build_2"));
        const int frames = ticksUntil([] { return !castle().building; });
        // ticksUntil gives the ticks it took, at 50 ms each: 300 ms is 6 ticks and 700 ms is 14,
        // with one tick of leeway either way.
        EXPECT_NEAR(frames * 50, c.secondPause, 50);
        EXPECT_EQ(castle().buildStage, BuildFinished);
    }
}

TEST_F(CastleTest, APartThatReplacesAnotherEmptiesItsLevelButKeepsTheUpgradeCount) {
    shell::PlayerProfile& p = shell::playerProfile();
    p.castle_upgrade = 1;
    p.castle_name[0] = "trees_1";
    openCastle(city::CastleUpgradable);
    EXPECT_TRUE(A26_CASTLE::hasCastlePart("trees_1"));
    EXPECT_EQ(castle().levels[0].nodes.size(), 1u);
    choose(0);  // trees_2, which replaces trees_1
    // The count tells how many builds were made, not how many parts stand. It goes from 1 to 2
    // although only trees_2 is left, and the new part takes index 1 rather than the place of the
    // one it replaced.
    EXPECT_EQ(p.castle_upgrade, 2);
    EXPECT_EQ(p.castle_name[0], "");
    EXPECT_EQ(p.castle_name[1], "trees_2");
    EXPECT_TRUE(castle().levels[0].nodes.empty());
    // The first tree's flowers go with it; the second's come.
    EXPECT_FALSE(A26_CASTLE::hasCastlePart("trees_1"));
    EXPECT_TRUE(A26_CASTLE::hasCastlePart("trees_2"));
}

TEST_F(CastleTest, PartNodesAreDrawnByTheirDepthCodeAndOtherCodesNever) {
    shell::playerProfile().castle_upgrade = 1;
    shell::playerProfile().castle_name[0] = "tower";
    openCastle(city::CastleWaiting);
    tick();
    // These four nodes have to be drawn at least once in the single tick; the two below belong to
    // the same part but must stay at no draws at all.
    for (const char* drawn : {"tower_back", "tower_mid", "tower_front", "tower_row"})
        EXPECT_GT(draws[drawn], 0) << drawn;
    EXPECT_EQ(draws["tower_lost"], 0);
    EXPECT_EQ(draws["tower_below"], 0);
}

TEST_F(CastleTest, TheCastleWaysBackFollowItsOriginAndTheChoice) {
    struct Case {
        CastleEntrance from;
        int state;
        K kind;
    };
    // After a build the way back depends on where the player came from. From the city map it also
    // depends on the build: with one it leads to the map's view, without one to the plain map.
    const Case cases[] = {{CastleEntrance::MainMenu, city::CastleUpgradable, K::CastleToMainMenu},
                          {CastleEntrance::CityMap, city::CastleUpgradable, K::CastleToMapView},
                          {CastleEntrance::CityMap, city::CastleWaiting, K::CastleToMap}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        TearDown();
        testing_support::freshStart();
        SetUp();
        openCastle(c.state, c.from);
        // The ok answers only when the castle is free, so each road first waits out what holds it:
        // the build after a choice, or the people window that the waiting state puts up.
        if (c.state == city::CastleUpgradable) {
            choose(0);
            ticksUntil([] { return !castle().building; });
        } else {
            runFor(300);
            clickOn(500, 600);  // the people window's ok
            ticksUntil([] { return !A26_CASTLE::busy(); });
        }
        clickOn(100, 700);
        EXPECT_EQ(shell::sceneTransition().kind, c.kind);
    }
}

TEST_F(CastleTest, TheBuildThatCompletesTheCastleWaitsForItsTrophyWhichAClickBringsOn) {
    for (const std::string how : {"nobody clicks", "Escape", "a click on Ok"}) {
        SCOPED_TRACE(how);
        TearDown();
        testing_support::freshStart();
        SetUp();
        shell::PlayerProfile& p = shell::playerProfile();
        p.castle_upgrade = 2;
        p.castle_name[0] = "tower";
        p.castle_name[1] = "trees_2";
        openCastle(city::CastleUpgradable);
        choose(0);
        EXPECT_EQ(p.castle_upgrade, 3);
        // The choice alone lifts the count from 2 to 3 and queues the trophy; the build animation
        // is still running then and is waited for only afterwards.
        EXPECT_TRUE(frontend::TrophyBook::isQueued(shell::TrophyId::CastleCompleted));
        ticksUntil([] { return !castle().building; });
        // The award waits 2000 ms with the castle's Ok in view; Escape or a
        // click does not lead back but brings the award on at once.
        if (how == "Escape")
            pressEscape();
        else if (how == "a click on Ok")
            clickOn(100, 700);
        else
            EXPECT_GT(ticksUntil([] { return shell::isTransitionRunning(); }, 400), 10);
        ASSERT_TRUE(shell::isTransitionRunning());
        EXPECT_EQ(shell::sceneTransition().kind, K::CastleToTreasures);
    }
}

TEST_F(CastleTest, ClosingGivesTheCityItsInputAndTellsItsCastleOfTheBuild) {
    for (bool build : {false, true}) {
        SCOPED_TRACE(build);
        TearDown();
        testing_support::freshStart();
        SetUp();
        // The fireworks' area is added before the castle opens, so that the case with a build has
        // it when the map's castle celebrates.
        useTables(
            "g_interface = g_interface or {} "
            "g_interface.castle_celeb = { firework_rect = { 0, 0, 10, 10 } }");
        openCastle(build ? city::CastleUpgradable : city::CastleWaiting, CastleEntrance::MainMenu);
        EXPECT_FALSE(city::M_MAP::state().inputEnabled);
        if (build) choose(0);
        // Closed without waiting for the build to end: the fireworks follow from the choice made,
        // not from a finished animation.
        A26_CASTLE::closeNow();
        EXPECT_TRUE(city::M_MAP::state().inputEnabled);
        EXPECT_FALSE(shell::isWindowOpen(W::A26_CASTLE));
        // The castle on the map takes the new part, and celebrates only a build.
        EXPECT_EQ(city::M_MAP::castleFireworks().active, build);
    }
}

TEST_F(CastleTest, TheAmbientSoundsPlayOnTheirOwnTimes) {
    openCastle(city::CastleWaiting);
    // The two checks, at 150 ms and at 250 ms, bracket the time at which the bird starts.
    runFor(150);
    EXPECT_FALSE(zest::isSoundPlaying("bird"));
    runFor(100);
    EXPECT_TRUE(zest::isSoundPlaying("bird"));
}

TEST_F(CastleTest, CastleDataBeyondItsTablesNeverEndsTheGame) {
    // A part without a table is skipped; an offer naming one opens no choice.
    shell::PlayerProfile& p = shell::playerProfile();
    p.castle_upgrade = 1;
    p.castle_name[0] = "no_such_part";
    // The offer also holds trees_2, which does have a table. One unknown name is enough to drop
    // the whole offer, and the castle must then not stay busy, or the player would wait for a
    // window that never comes.
    useTables("m_castle.upgrades.upgrade_2 = { 'trees_2', 'no_such_part' }");
    openCastle(city::CastleUpgradable);
    EXPECT_TRUE(castle().levels[0].nodes.empty());
    EXPECT_FALSE(shell::isWindowOpen(W::A27_CASTLE_UPGRADE));
    EXPECT_FALSE(upgradeWindowOpened());
    EXPECT_FALSE(A26_CASTLE::busy());
    // More than 20 nodes or 10 removals are cut.
    TearDown();
    testing_support::freshStart();
    SetUp();
    // 25 nodes and 12 removals overshoot both limits, so the sizes checked below can come only
    // from the cuts.
    useTables(
        "m_castle.big = { nodes_big = {}, need_delete = {} } "
        "for i = 1, 25 do m_castle.big.nodes_big[i] = { 'n', 1 } end "
        "for i = 1, 12 do m_castle.big.need_delete[i] = 'x' end");
    shell::playerProfile().castle_upgrade = 1;
    shell::playerProfile().castle_name[0] = "big";
    openCastle(city::CastleWaiting);
    EXPECT_EQ(castle().levels[0].nodes.size(), static_cast<size_t>(kCastlePartNodes));
    EXPECT_EQ(castle().levels[0].removals.size(), static_cast<size_t>(kCastleRemovals));
}

}  // namespace
}  // namespace city_windows
