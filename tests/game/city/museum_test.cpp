/*
 * Drives the museum on the city map through its input handler and its painter, and checks its
 * hover text, lit cover, click and drawing order. The mouse is placed first and the handler run
 * after it, so each step handles one known position. The hover state lives in the museum and
 * carries over from step to step, which lets a test enter, leave and enter again.
 */
#include "city/museum.h"

#include "city_objects_fixture.h"
#include "shell/transitions.h"
#include "support/run_headless.h"

namespace city {
namespace {

using city_testing::CityObjectsTest;
using W = shell::WindowId;
using K = shell::TransitionKind;

class MuseumTest : public CityObjectsTest {
protected:
    void SetUp() override {
        CityObjectsTest::SetUp();
        M_MUSEUM::init();
    }
    // A click takes two such steps at one spot, the first with the button down and the second with
    // it up.
    void hoverAt(float x, float y, bool down = false) {
        mouseAt(x, y, down);
        M_MUSEUM::handleInput();
    }
};

TEST_F(MuseumTest, ItsHoverTextComesWithItAndWithEveryNewPlayer) {
    EXPECT_TRUE(hasMapText("museum"));
    M_MAP::state().hoverTexts.init("map");
    EXPECT_FALSE(hasMapText("museum"));
    M_MUSEUM::reset();
    EXPECT_TRUE(hasMapText("museum"));
}

TEST_F(MuseumTest, ABubbleOverItKeepsItUnlit) {
    mouseAt(375, 150);
    // The mouse must be taken between placing it and handling it. The later hoverAt places it
    // anew, and the same point then lights the museum.
    M_MAP::takeMouse();
    M_MUSEUM::handleInput();
    EXPECT_FALSE(M_MUSEUM::museum().hover.shown);
    hoverAt(375, 150);
    EXPECT_TRUE(M_MUSEUM::museum().hover.shown);
}

TEST_F(MuseumTest, EnteringAgainDuringTheUncoverLightsItAtOnce) {
    hoverAt(320, 150);
    hoverAt(10, 10);
    ASSERT_TRUE(M_MUSEUM::museum().hover.hiding);
    EXPECT_EQ(fxOf("m_museum_mousecover"), "m_mousecover_uncover");
    hoverAt(320, 150);
    EXPECT_TRUE(M_MUSEUM::museum().hover.shown);
    EXPECT_FALSE(M_MUSEUM::museum().hover.hiding);
    EXPECT_EQ(fxOf("m_museum_mousecover"), "m_mousecover_cover");
}

TEST_F(MuseumTest, AClickLeadsToTheTreasuresFromTheMapOrTheMainMenu) {
    const struct {
        W window;
        K kind;
    } cases[] = {{W::A3_MAP, K::MapToTreasures}, {W::A2_MAIN_MENU, K::MainMenuToTreasures}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.window));
        // The first case leaves a transition running, so the second needs a fresh start. The pair
        // also stays balanced with the SetUp and TearDown that gtest itself calls around the body.
        TearDown();
        testing_support::freshStart();
        SetUp();
        shell::openWindow(c.window);
        hoverAt(320, 150, true);
        hoverAt(320, 150, false);
        ASSERT_TRUE(shell::isTransitionRunning());
        EXPECT_EQ(shell::sceneTransition().kind, c.kind);
    }
}

TEST_F(MuseumTest, ItsLightsStandOnRow413AndInFrontAndTheCoverOnlyWhileLit) {
    drawnBy(M_MUSEUM::render);
    EXPECT_EQ(depthDrawList().count(413), 0);
    M_MUSEUM::render();
    EXPECT_EQ(depthDrawList().count(413), 2);
    EXPECT_EQ(depthDrawList().count(DepthDrawList::kRows - 1), 2);  // light 3 and the sparkle
    // Nothing is drawn in the callback, so the names come from the render just above.
    const std::vector<std::string> unlit = drawnBy([] {});
    EXPECT_EQ(unlit, (std::vector<std::string>{"m_museum_main", "m_museum_light1",
                                               "m_museum_light2", "m_museum_light3"}));
    hoverAt(320, 150);
    const std::vector<std::string> lit = drawnBy(M_MUSEUM::render);
    EXPECT_EQ(lit.back(), "m_museum_mousecover");
}

}  // namespace
}  // namespace city
