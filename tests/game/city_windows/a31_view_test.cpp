// The view over the city map and the main menu: the panels it hides and gives
// back, the small panel that comes on a move and goes when left alone, its
// close by Back or Escape, and the popups that cover it.
#include "city_windows/a31_view.h"

#include <functional>

#include "city/city_hooks.h"
#include "map_fixture.h"
#include "shell/dialog.h"

namespace city_windows {
namespace {

using testing_map::MapTest;
using W = shell::WindowId;

inline const char* const kViewGui = R"(
GUI.a31_back = { type = 1, name = "a31_back", width = 100, height = 40,
                 node_data = { x = 300, y = 700, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
for _, name in ipairs({ "a31_show", "a31_hide", "a31_vanish" }) do
    FX[name] = { stopflags = 1, lifetime = 100 }
end
)";
inline const char* const kViewTable = R"(
a31_view = { show_time = 300, panel_show_pos = { 300, 700 }, panel_hide_pos = { 300, 900 } }
)";
// The panel's area: the lower left of the screen.
inline const char* const kViewAreas = R"(
a31_view = { main = { nr = 1, sx = 0, sy = 0, rect = { { 0, 600, 500, 168 } } } }
)";

class ViewTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        useTexts(kViewGui);
        useTables(kViewTable);
        areas.write("intersects.lua", std::string(testing_map::kMapAreas) + kViewAreas);
        hover_testing::useHoverAreas(areas.path() + "/");
        moveMouse(800, 100);
    }

    static const A31_VIEW::ViewState& view() { return A31_VIEW::state(); }
    void moveMouse(float x, float y) {
        platform->mouseX = x;
        platform->mouseY = y;
    }
    void viewFrame() {
        if (shell::isWindowOpen(W::A31_VIEW)) A31_VIEW::update();
        if (shell::isWindowOpen(W::A31_VIEW)) A31_VIEW::frame();
        if (shell::isWindowOpen(W::A31_VIEW)) A31_VIEW::render();
    }
    // Frames with no key for `ms` of frame time.
    void viewFor(int ms) {
        for (int t = 0; t < ms; t += 50) {
            keys({});
            viewFrame();
        }
    }
    void viewEscape() {
        keys({27});
        keys({});
        viewFrame();
    }
    // Over the map, the panel in and the mouse away from it.
    void openOverMap() {
        openMap();
        ASSERT_TRUE(A31_VIEW::open(ViewEntrance::CityMap));
        viewFor(100);
    }
    // Left alone until the panel has gone.
    void letPanelHide() {
        viewFor(400);
        ASSERT_FALSE(view().panelShown);
        viewFor(100);
    }
};

TEST_F(ViewTest, OverTheMapItHidesTheMapPanelsAndGivesThemBackAfterItsVanish) {
    openMap();
    city::M_MAP::disableInput();
    ASSERT_TRUE(A31_VIEW::open(ViewEntrance::CityMap));
    EXPECT_TRUE(shell::isWindowOpen(W::A31_VIEW));
    EXPECT_TRUE(shell::isCovered(W::A3_MAP));
    EXPECT_EQ(fxOf(nodes().view), "a3_hide_view");
    EXPECT_EQ(fxOf(view().panel), "a31_show");
    EXPECT_TRUE(view().panelShown);
    EXPECT_TRUE(city::M_MAP::state().inputEnabled);
    // The children in their order: the cloud, Back, the two puffs.
    ASSERT_EQ(view().panel->getChildren().size(), 4u);
    EXPECT_EQ(view().panel->getChildren()[1], view().back);

    viewFor(100);
    moveMouse(300, 700);  // Back
    keys({});
    viewFrame();
    keys({1});
    viewFrame();
    keys({});
    viewFrame();
    EXPECT_TRUE(view().vanishing);
    EXPECT_EQ(fxOf(view().panel), "a31_vanish");
    EXPECT_TRUE(shell::isWindowOpen(W::A31_VIEW));
    viewFor(150);
    EXPECT_TRUE(shell::isWindowClosed(W::A31_VIEW));
    EXPECT_FALSE(shell::isCovered(W::A3_MAP));
    EXPECT_EQ(fxOf(nodes().view), "a3_show_view");
}

TEST_F(ViewTest, OverTheMainMenuItCoversTheMenuAndSlidesItsPanelsOutAndBackIn) {
    ASSERT_TRUE(A31_VIEW::open(ViewEntrance::MainMenu));
    EXPECT_TRUE(shell::isCovered(W::A2_MAIN_MENU));
    EXPECT_FALSE(shell::isCovered(W::A3_MAP));
    EXPECT_EQ(soundsPlayed("menu_hide"), 1);
    viewFor(100);
    viewEscape();
    viewFor(150);
    EXPECT_TRUE(shell::isWindowClosed(W::A31_VIEW));
    EXPECT_FALSE(shell::isCovered(W::A2_MAIN_MENU));
    EXPECT_EQ(soundsPlayed("menu_show"), 1);
}

TEST_F(ViewTest, AJitterOfOnePixelKeepsTheHiddenPanelHiddenAndTwoPixelsShowIt) {
    openOverMap();
    letPanelHide();
    EXPECT_EQ(fxOf(view().panel), "a31_hide");
    struct Step {
        float dx, dy;
        bool shown;
    };
    const Step steps[] = {
        {1, 0, false}, {0, 1, false}, {1.9f, -1, false}, {-1, 1.5f, false}, {2, 0, true}};
    float x = 800, y = 100;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.dx << ", " << s.dy);
        x += s.dx;
        y += s.dy;
        moveMouse(x, y);
        viewFor(50);
        EXPECT_EQ(view().panelShown, s.shown);
    }
    EXPECT_EQ(fxOf(view().panel), "a31_show");
    EXPECT_EQ(view().idleTime, 0);
}

TEST_F(ViewTest, TheTimeOutsideThePanelAddsUpAcrossVisitsAndTheMouseOnItNeverHidesIt) {
    openOverMap();
    viewFor(200);
    EXPECT_EQ(view().idleTime, 200);
    moveMouse(300, 700);  // over the panel: the count stops
    viewFor(1000);
    EXPECT_TRUE(view().panelShown);
    EXPECT_EQ(view().idleTime, 200);
    moveMouse(800, 100);  // away again: it goes on from 200
    viewFor(100);
    EXPECT_TRUE(view().panelShown);
    viewFor(50);
    EXPECT_FALSE(view().panelShown);
    EXPECT_EQ(view().idleTime, 0);
}

// The city under the small panel does not answer the mouse resting on it,
// so a building behind Back never takes its click; everywhere else, and
// wherever the panel is not, the city answers it (but under the map's
// panels, which hold it once the view has given the map back).
TEST_F(ViewTest, TheMouseOnTheShownPanelHoldsTheCityUnderIt) {
    openOverMap();
    struct Step {
        const char* what;
        std::function<void()> act;
        bool viewHolds, cityHolds;
    };
    const Step steps[] = {
        {"beside the panel", [] {}, false, false},
        {"on the panel", [this] { moveMouse(300, 700); }, true, true},
        {"on the panel under a popup over the view",
         [] {
             A31_VIEW::viewCovered() = true;
             A31_VIEW::hidePanel();
         },
         false, false},
        {"on the panel again once the popup has gone",
         [] {
             A31_VIEW::viewCovered() = false;
             A31_VIEW::showPanel();
         },
         true, true},
        {"on the panel's place once it has slid away",
         [this] {
             moveMouse(800, 100);
             viewFor(100);  // the panel's show effect runs out
             letPanelHide();
             moveMouse(300, 700);  // no frame yet: the panel has not come back
         },
         false, false},
        {"on the panel as it slides away for good",
         [this] {
             viewFor(200);
             viewEscape();
         },
         false, false},
        {"where the panel was, on the map's panels, the view closed", [this] { viewFor(150); },
         false, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(A31_VIEW::holdsPointer(), s.viewHolds);
        EXPECT_EQ(city::pointerOnPanel(), s.cityHolds) << "as the city hears it through its hook";
    }
    EXPECT_TRUE(shell::isWindowClosed(W::A31_VIEW));
}

TEST_F(ViewTest, EscapeWhileThePanelIsHiddenClosesFromWhereThePanelIs) {
    openOverMap();
    letPanelHide();
    const zest::hgeVector hidden = view().panel->getPosition();
    viewEscape();
    EXPECT_TRUE(view().vanishing);
    EXPECT_EQ(fxOf(view().panel), "a31_vanish");
    EXPECT_FLOAT_EQ(view().panel->getFx()->getX(), hidden.x);
    viewFor(150);
    EXPECT_TRUE(shell::isWindowClosed(W::A31_VIEW));
    EXPECT_FALSE(shell::isCovered(W::A3_MAP));
}

TEST_F(ViewTest, APopupOverTheViewStopsItsUpdateUntilItHasGone) {
    openOverMap();
    A31_VIEW::viewCovered() = true;
    A31_VIEW::hidePanel();
    viewFor(100);
    moveMouse(500, 300);
    viewEscape();
    viewFor(100);
    EXPECT_FALSE(view().panelShown);
    EXPECT_FALSE(view().vanishing);
    A31_VIEW::viewCovered() = false;
    A31_VIEW::showPanel();
    EXPECT_TRUE(view().panelShown);
    viewEscape();
    EXPECT_TRUE(view().vanishing);
}

// The panel slides as the shipped content's does, from below the screen
// with Back in its middle, along its way at 400 pixels a second, 20 pixels
// a frame, so that a press catches it moving.
class SlidingViewTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        useTexts(R"(
NODES = NODES or {}
NODES.a31_main = { type = 0, node_data = { x = 300, y = 900, hscale = 1, vscale = 1,
                                          color = { 255, 255, 255, 255 } } }
GUI.a31_back = { type = 1, name = "a31_back", width = 100, height = 40,
                 node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
for _, name in ipairs({ "a31_show", "a31_hide", "a31_vanish" }) do
    FX[name] = { stopflags = 2, motion = { type = 1 },
                 velocity = { type = 1, param = 1, data = { 0, 400, 400, 100, 400, 400 } } }
end
)");
    }
    static float panelY() { return view().panel->getPosition().y; }
    // Over the map, the panel in its place at rest, the pointer away.
    void openAtRest() {
        openOverMap();
        for (int i = 0; i < 200 && !shell::isNodeFxFinished(view().panel); ++i) viewFor(50);
        ASSERT_TRUE(view().panelShown);
        ASSERT_FLOAT_EQ(panelY(), 700);
    }
    // Left alone until the panel has slid away, then a move of the pointer
    // brings it back: `frames` frames of its way in.
    void slidingBackIn(int frames) {
        openAtRest();
        for (int i = 0; i < 200 && (view().panelShown || !shell::isNodeFxFinished(view().panel));
             ++i)
            viewFor(50);
        ASSERT_FALSE(view().panelShown);
        ASSERT_FLOAT_EQ(panelY(), 900);
        moveMouse(810, 110);
        viewFor(50 * frames);
        ASSERT_TRUE(view().panelShown);
        ASSERT_FALSE(shell::isNodeFxFinished(view().panel));
    }
    // The left button held through a frame, the pointer where it is.
    void held(int frames) {
        for (int i = 0; i < frames; ++i) {
            keys({1});
            viewFrame();
        }
    }
};

// A press at the foot of the screen on Back as it rises: the panel stops
// under the pointer while the button is held, and the click is Back's.
TEST_F(SlidingViewTest, APressOnBackAsItSlidesInHoldsThePanelUntilTheClickIsAnswered) {
    slidingBackIn(7);
    const zest::Rect drawn = view().back->getHitRect();
    ASSERT_LT(drawn.y1, 760.f) << "Back stands in view";
    ASSERT_GT(drawn.y2, 768.f) << "Back is still on its way";
    const float y = panelY();
    moveMouse((drawn.x1 + drawn.x2) / 2, 766);
    held(4);
    EXPECT_FLOAT_EQ(panelY(), y);
    EXPECT_TRUE(view().back->isCovered());
    keys({});
    viewFrame();
    EXPECT_TRUE(view().vanishing);
}

// Pressed where Back stands once the panel is in, before it has got there:
// the panel is there at once and Back answers the press. The view the
// player leaves this way is the same as by a click on a panel at rest.
TEST_F(SlidingViewTest, APressWhereThePanelSlidesToBringsItThereAndBackAnswers) {
    slidingBackIn(1);
    ASSERT_GT(panelY(), 850.f);
    moveMouse(300, 700);
    keys({1});
    viewFrame();
    EXPECT_FLOAT_EQ(panelY(), 700);
    EXPECT_TRUE(shell::isNodeFxFinished(view().panel));
    keys({});
    viewFrame();
    EXPECT_TRUE(view().vanishing);
}

// Caught by a press on its way out, the panel stays: let go away from Back,
// it slides on in to its place, its time away from the pointer counted
// afresh from there.
TEST_F(SlidingViewTest, APressOnBackAsItSlidesOutKeepsThePanelAndLetGoElsewhereItComesIn) {
    openAtRest();
    viewFor(350);  // the time away from the panel runs out: it slides away
    ASSERT_FALSE(view().panelShown);
    ASSERT_FALSE(shell::isNodeFxFinished(view().panel));
    const zest::Rect drawn = view().back->getHitRect();
    moveMouse((drawn.x1 + drawn.x2) / 2, drawn.y1 + 2);
    held(3);
    EXPECT_TRUE(view().panelShown);
    moveMouse(800, 100);
    held(1);
    keys({});
    viewFrame();
    EXPECT_FALSE(view().vanishing);
    EXPECT_EQ(fxOf(view().panel), "a31_show");
    for (int i = 0; i < 10 && !shell::isNodeFxFinished(view().panel); ++i) viewFor(50);
    EXPECT_FLOAT_EQ(panelY(), 700);
    EXPECT_TRUE(view().panelShown);
    EXPECT_EQ(view().idleTime, 0);
}

TEST_F(ViewTest, TheSceneChangesThatLeaveFromTheViewGiveTheMapItsPanelsAtOnce) {
    openOverMap();
    A31_VIEW::onClosed();
    EXPECT_TRUE(shell::isWindowClosed(W::A31_VIEW));
    EXPECT_FALSE(shell::isCovered(W::A3_MAP));
    EXPECT_FALSE(view().vanishing);
    EXPECT_EQ(fxOf(nodes().view), "a3_show_view");
    EXPECT_TRUE(city::M_MAP::state().inputEnabled);
}

}  // namespace
}  // namespace city_windows
