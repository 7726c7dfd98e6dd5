/*
 * Checks the castle on the city map: its hover text, the parts that stand, the click that leads
 * away, the cover that lights it and the salvo after a build. M_CASTLE::load() reads the profile
 * and the configuration, so both are set before it; setLevel() takes up later changes of the
 * profile without a new load. Input goes through mouseAt() and then handleInput(), and the castle
 * shares the mouse-taken state of M_MAP with other objects of the scene. Drawn node names,
 * castle() and the log show the outcome.
 */
#include "city/castle.h"

#include "city/celebrations.h"
#include "city/museum.h"
#include "city_objects_fixture.h"
#include "shell/transitions.h"
#include "support/run_headless.h"

namespace city {
namespace {

using city_testing::CityObjectsTest;
using W = shell::WindowId;
using K = shell::TransitionKind;

class CastleObjectTest : public CityObjectsTest {
protected:
    std::vector<std::string> castleDrawn() { return drawnBy(M_CASTLE::render); }
    // Counts lines that hold both the word Error and the text, so a test can ask that a bad entry
    // is reported exactly once.
    int errorsAbout(const std::string& text) {
        int n = 0;
        for (const std::string& l : platform->logLines)
            n += l.find("Error") != std::string::npos && l.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(CastleObjectTest, TheHoverTextNamesTheCastleFromTheSecondUpgrade) {
    const struct {
        int upgrade;
        const char* text;
    } cases[] = {{0, "castle_place"}, {1, "castle_place"}, {2, "castle"}, {5, "castle"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.upgrade);
        M_MAP::state().hoverTexts.init("map");
        // Loading at upgrade 0 and raising the count afterwards leaves it to setLevel() to bring
        // the right text, with the other one gone.
        shell::playerProfile().castle_upgrade = 0;
        M_CASTLE::load();
        shell::playerProfile().castle_upgrade = c.upgrade;
        M_CASTLE::setLevel(false);
        const std::string other = std::string(c.text) == "castle" ? "castle_place" : "castle";
        EXPECT_TRUE(hasMapText(c.text));
        EXPECT_FALSE(hasMapText(other));
    }
}

TEST_F(CastleObjectTest, EveryNamedPartBelowTheUpgradeCountStandsByItsDepthMode) {
    shell::PlayerProfile& p = shell::playerProfile();
    p.castle_upgrade = 0;  // the names decide, not the count
    p.castle_name[0] = "keep";
    // Entry 1 stays unnamed: a gap between two parts must not stop the later one.
    p.castle_name[2] = "tower";
    p.castle_name[3] = "trees";  // beyond max_upgrades (3)
    M_CASTLE::load();
    // The test's nodes stand at y 0: the main node and keep_a share the back
    // row, keep_b is on row 300, tower_a in front; the unlit cover is left out.
    EXPECT_EQ(castleDrawn(),
              (std::vector<std::string>{"m_castle_main", "keep_a", "keep_b", "tower_a"}));
}

TEST_F(CastleObjectTest, AProfileNamingNoPartOrABadEntryCostsOnlyThatPart) {
    shell::PlayerProfile& p = shell::playerProfile();
    // The unknown name leaves part 0 without nodes and logs one error, while trees loses just its
    // bad entry and still draws trees_a.
    p.castle_name[0] = "nowhere";
    p.castle_name[1] = "trees";
    ASSERT_NO_THROW(M_CASTLE::load());
    EXPECT_EQ(M_CASTLE::castle().parts[0].count, 0);
    EXPECT_EQ(M_CASTLE::castle().parts[1].count, 1);  // the number is skipped
    EXPECT_EQ(errorsAbout("[nowhere]"), 1);
    const std::vector<std::string> d = castleDrawn();
    EXPECT_TRUE(drew(d, "trees_a"));
}

TEST_F(CastleObjectTest, TooManyUpgradesOrNodesKeepTheFirstWithAnError) {
    shell::gameConfig().castleMaxUpgrades = 60;
    useConfig(
        "m_castle.big = { nodes_small = {} } "
        "for i = 1, 12 do m_castle.big.nodes_small[i] = { 'big_' .. i, 1 } end");
    shell::PlayerProfile& p = shell::playerProfile();
    // Index 49 is the last part that fits, as 60 upgrades are cut to 50. Of the 12 nodes the first
    // 10 stay, big_10 at index 9, and big_11 is reported once.
    p.castle_name[49] = "big";
    M_CASTLE::load();
    EXPECT_EQ(M_CASTLE::castle().upgrades, 50);
    EXPECT_EQ(M_CASTLE::castle().parts[49].count, 10);
    EXPECT_EQ(M_CASTLE::castle().parts[49].entries[9].name, "big_10");
    EXPECT_GE(errorsAbout("max_upgrades"), 1);
    EXPECT_EQ(errorsAbout("[big_11]"), 1);
}

TEST_F(CastleObjectTest, AClickLeadsToTheCastleBehindTheMapFirstThenTheMenu) {
    const struct {
        bool map, menu;
        bool requested;
        K kind;
    } cases[] = {{true, true, true, K::MapToCastle},
                 {true, false, true, K::MapToCastle},
                 {false, true, true, K::MainMenuToCastle},
                 {false, false, false, K::MapToCastle}};
    // With both windows open the map wins. With neither, the castle still takes the mouse and
    // lights up but asks for no transition, so the kind in the last row is not compared.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.map << c.menu);
        TearDown();
        testing_support::freshStart();
        SetUp();
        M_CASTLE::load();
        if (c.map) shell::openWindow(W::A3_MAP);
        if (c.menu) shell::openWindow(W::A2_MAIN_MENU);
        // A click takes two input steps, the press and the release; the transition starts on the
        // second.
        mouseAt(150, 150, true);
        M_CASTLE::handleInput();
        EXPECT_FALSE(shell::isTransitionRunning());  // not on the press
        mouseAt(150, 150, false);
        M_CASTLE::handleInput();
        EXPECT_TRUE(M_MAP::mouseTaken());
        EXPECT_TRUE(M_CASTLE::castle().hover.shown);
        EXPECT_EQ(shell::isTransitionRunning(), c.requested);
        if (c.requested) {
            EXPECT_EQ(shell::sceneTransition().kind, c.kind);
        }
    }
}

TEST_F(CastleObjectTest, AnObjectAskedBeforeTheCastleKeepsItUnlitAndDeaf) {
    M_CASTLE::load();
    shell::openWindow(W::A3_MAP);
    mouseAt(150, 150, true);
    M_MAP::takeMouse();  // a message bubble over the castle
    M_CASTLE::handleInput();
    mouseAt(150, 150, false);
    // Taken again for the release, so that the castle is denied both halves of the click.
    M_MAP::takeMouse();
    M_CASTLE::handleInput();
    EXPECT_FALSE(M_CASTLE::castle().hover.shown);
    EXPECT_FALSE(shell::isTransitionRunning());
}

TEST_F(CastleObjectTest, TheCoverComesGoesAndTheSparkleIsDrawnEveryFrame) {
    M_CASTLE::load();
    mouseAt(10, 10);
    M_CASTLE::handleInput();
    EXPECT_FALSE(drew(castleDrawn(), "m_castle_mousecover"));
    mouseAt(150, 150);
    M_CASTLE::handleInput();
    EXPECT_TRUE(drew(castleDrawn(), "m_castle_mousecover"));
    mouseAt(10, 10);
    M_CASTLE::handleInput();
    EXPECT_TRUE(M_CASTLE::castle().hover.hiding);
    EXPECT_EQ(fxOf("m_castle_mousecover"), "m_mousecover_uncover");
    // While the uncover effect runs, the cover stays hiding and drawn; frame() drops it once the
    // effect has stopped.
    M_CASTLE::frame();
    EXPECT_TRUE(drew(castleDrawn(), "m_castle_mousecover"));
    made["m_castle_mousecover"]->getFx()->stop();
    M_CASTLE::frame();
    EXPECT_FALSE(M_CASTLE::castle().hover.hiding);
    EXPECT_FALSE(drew(castleDrawn(), "m_castle_mousecover"));
    // The sparkle follows the mouse whether or not the castle is lit.
    EXPECT_EQ(M_CASTLE::castle().hover.sparkle->getPosition().x, 10.0f);
}

// A click lights the castle and leads away: the scene that comes back from the
// castle window (or the hall) must not show it still lit while the mouse
// stands elsewhere, nor while the menu over it holds the city's input. Where
// the mouse still is on the building, the next input step lights it again.
TEST_F(CastleObjectTest, TheCoversGoOutWhenTheSceneClosesOrItsInputGoesOff) {
    const struct {
        const char* what;
        void (*off)();
        void (*on)();
    } cases[] = {{"the scene closes", M_MAP::close, M_MAP::open},
                 {"its input goes off", M_MAP::disableInput, M_MAP::enableInput}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        testing_support::freshStart();
        SetUp();
        M_CASTLE::load();
        M_MUSEUM::init();
        // Brings the two buildings into different states at once: the castle is lit, while the
        // museum is entered at (320, 150) and left again, so its uncover is still running when the
        // mouse is back on the castle.
        mouseAt(150, 150);
        M_CASTLE::handleInput();
        mouseAt(320, 150);
        M_MUSEUM::handleInput();
        mouseAt(150, 150);
        M_CASTLE::handleInput();
        M_MUSEUM::handleInput();  // going: its uncover runs
        ASSERT_TRUE(M_CASTLE::castle().hover.shown);
        ASSERT_TRUE(M_MUSEUM::museum().hover.hiding);

        // No frame() runs between this call and the checks, so the covers have to go out within
        // it.
        c.off();
        EXPECT_FALSE(M_CASTLE::castle().hover.shown);
        EXPECT_FALSE(M_CASTLE::castle().hover.hiding);
        EXPECT_FALSE(M_MUSEUM::museum().hover.hiding);
        EXPECT_FALSE(drew(castleDrawn(), "m_castle_mousecover"));
        EXPECT_FALSE(drew(drawnBy(M_MUSEUM::render), "m_museum_mousecover"));

        c.on();
        mouseAt(150, 150);
        M_CASTLE::handleInput();
        EXPECT_TRUE(drew(castleDrawn(), "m_castle_mousecover"));
        // The cover effect, not a leftover uncover, shows that the castle was lit afresh.
        EXPECT_EQ(fxOf("m_castle_mousecover"), "m_mousecover_cover");
    }
}

TEST_F(CastleObjectTest, ClosingTheCastleWindowAfterABuildShowsThePartAndStartsTheSalvo) {
    useConfig("g_interface = { castle_celeb = { firework_rect = { 0, 0, 10, 10 } } }");
    M_CASTLE::load();
    for (bool celebrate : {false, true}) {
        SCOPED_TRACE(celebrate);
        // The name changes after load(), so tower_a appears only if setLevel() reads the profile
        // again. The first round has no name and no salvo, which shows that neither comes by
        // itself.
        shell::playerProfile().castle_name[1] = celebrate ? "tower" : "";
        M_CASTLE::setLevel(celebrate);
        EXPECT_EQ(drew(castleDrawn(), "tower_a"), celebrate);
        EXPECT_EQ(M_MAP::castleFireworks().active, celebrate);
    }
}

}  // namespace
}  // namespace city
