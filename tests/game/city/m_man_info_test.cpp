// The person info card over the city: what it covers (the view alone, else
// the city map), the clicks that close it, its shadow, and the person's
// texts and face.
#include "city/m_man_info.h"

#include <optional>

#include "city_windows/a31_view.h"
#include "game/city_windows/map_fixture.h"
#include "game/shell/dialog_below.h"
#include "shell/key_bindings.h"

namespace city {
namespace {

using city_windows::testing_map::MapTest;
using W = shell::WindowId;
namespace A31_VIEW = city_windows::A31_VIEW;

// The ok button covers 100 by 40 from (400, 400), which the clicks below rely on. The effects end
// after their lifetime of 100, so the card's disappearing and the moves of the view's panel come
// to an end within a test.
inline const char* const kCardGui = R"(
GUI.m_man_info_ok = { type = 1, name = "m_man_info_ok", width = 100, height = 40,
                      node_data = { x = 400, y = 400, hscale = 1, vscale = 1,
                                    color = { 255, 255, 255, 255 } } }
GUI.m_man_info = { type = 6, "m_man_info_ok",
                   node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
FX.win_maninfo_dis = { stopflags = 1, lifetime = 100 }
FX.a31_show = { stopflags = 1, lifetime = 100 }
FX.a31_hide = { stopflags = 1, lifetime = 100 }
)";
// Gives the view's small panel separate places for shown and hidden, so that it can move away
// under the card and come back.
inline const char* const kViewTable = R"(
a31_view = { show_time = 300, panel_show_pos = { 300, 700 }, panel_hide_pos = { 300, 900 } }
)";

// Opens the card over the city map, over the view or over another dialog and drives it through its
// own window handlers. Both using lines are needed because a framesUntil declared in MapTest hides
// the inherited one of the same name.
class PersonCardTest : public MapTest {
protected:
    using LevelWindowsTest::framesUntil;
    using MapTest::framesUntil;
    void SetUp() override {
        MapTest::SetUp();
        useTexts(kCardGui);
        useTables(kViewTable);
        appearFx.insert("m_man_info_win");
    }
    static shell::DialogHandlers h() { return shell::dialogHandlers(W::M_MAN_INFO); }
    static shell::Dialog& d() { return M_MAN_INFO::dialog(); }
    // Opens the card and runs frames until its appearing is over, since clicks and Escape do
    // nothing before that. The assertion catches a card that never gets there.
    void openLive() {
        id = W::M_MAN_INFO;
        M_MAN_INFO::open();
        framesUntil(h(), [] { return !d().appearing; });
        ASSERT_FALSE(d().appearing);
    }
    // Closing takes several frames: the closing flag is set at once, but the window counts as
    // closed only when its disappearing has run out.
    void untilClosed() {
        framesUntil(h(), [] { return shell::isWindowClosed(W::M_MAN_INFO); });
        ASSERT_TRUE(shell::isWindowClosed(W::M_MAN_INFO));
    }
};

// The card covers the map and stops its input while it is open, and both must be given back on
// closing. The click at (50, 50) is far from the ok button, which shows that a click anywhere
// closes the card.
TEST_F(PersonCardTest, OverTheMapItsPanelsGoAndComeBackAndTheCityRestsMeanwhile) {
    openMap();
    M_MAP::enableInput();
    openLive();
    EXPECT_TRUE(shell::isCovered(W::A3_MAP));
    EXPECT_EQ(fxOf(nodes().view), "a3_hide_view");
    EXPECT_FALSE(M_MAP::state().inputEnabled);
    EXPECT_TRUE(shell::isModalDialogOpen());
    clickAt(50, 50, h());  // anywhere
    EXPECT_TRUE(d().closing);
    EXPECT_EQ(fxOf(d().window), "win_maninfo_dis");
    EXPECT_EQ(fxOf(d().shadow), "windows_shadow_disappear_normal");
    untilClosed();
    EXPECT_FALSE(shell::isCovered(W::A3_MAP));
    EXPECT_EQ(fxOf(nodes().view), "a3_show_view");
    EXPECT_TRUE(M_MAP::state().inputEnabled);
    EXPECT_FALSE(shell::isModalDialogOpen());
    EXPECT_EQ(soundsPlayed("win_normal_app"), 0);
    EXPECT_EQ(soundsPlayed("win_normal_dis"), 0);
}

// The view already covers the map before the card opens, so the card may cover and uncover only
// the view. Uncovering the map as well would bring its panels back under a view that is still
// open.
TEST_F(PersonCardTest, OverTheViewOnlyItsSmallPanelMovesEvenWithTheMapOpen) {
    openMap();
    ASSERT_TRUE(A31_VIEW::open(city_windows::ViewEntrance::CityMap));
    ASSERT_TRUE(shell::isCovered(W::A3_MAP));
    openLive();
    EXPECT_TRUE(A31_VIEW::viewCovered());
    EXPECT_FALSE(A31_VIEW::state().panelShown);
    escape(h());
    untilClosed();
    EXPECT_FALSE(A31_VIEW::viewCovered());
    EXPECT_TRUE(A31_VIEW::state().panelShown);
    EXPECT_TRUE(shell::isCovered(W::A3_MAP));  // as the view holds it
    EXPECT_EQ(fxOf(nodes().view), "a3_hide_view");
}

// The press and release before open() leave a button release in the very frame in which the card
// first runs. It must not count as a click on the card, or the card would close as soon as it
// opened.
TEST_F(PersonCardTest, TheOpeningReleaseAndClicksDuringTheAppearDoNothing) {
    id = W::M_MAN_INFO;
    keys({1});
    keys({});  // the release that clicked the person
    M_MAN_INFO::open();
    EXPECT_TRUE(M_MAN_INFO::isAppearing());
    frame(h());
    EXPECT_FALSE(d().closing);
    escape(h());
    EXPECT_FALSE(d().closing);
    framesUntil(h(), [] { return !d().appearing; });
    EXPECT_FALSE(M_MAN_INFO::isAppearing());
    clickAt(400, 400, h());  // the ok button
    EXPECT_TRUE(d().closing);
    untilClosed();
    EXPECT_FALSE(M_MAN_INFO::isAppearing());
}

TEST_F(PersonCardTest, EscapeWhenLiveClosesBeforeTheMenuSeesTheFrame) {
    openLive();
    int okClicks = 0;
    auto ok = shell::getMenuItem<zest::Gui::Button>(d().menu, "m_man_info_ok");
    ASSERT_TRUE(ok);
    // Replaces the button's callback with a counter, so a click that reached the menu would be
    // seen even though the card is closing anyway.
    ok->setClickCallback([&okClicks](zest::Gui::Button*) { ++okClicks; });
    platform->mouseX = 420;
    platform->mouseY = 410;
    keys({});
    frame(h());
    // Mouse button and Escape go down together with the mouse at (420, 410), inside the ok button,
    // so their release could both close the card and click the button.
    keys({1, 27});
    frame(h());
    keys({});  // Escape and the button let go in one frame
    frame(h());
    EXPECT_TRUE(d().closing);
    EXPECT_EQ(okClicks, 0);
}

TEST_F(PersonCardTest, NoShadowOverAnotherDialog) {
    struct Case {
        bool modal;
        int shadows;
    };
    for (const Case c : {Case{false, 1}, Case{true, 0}}) {
        SCOPED_TRACE(c.modal);
        // Starting afresh drops what the case before left behind, so the card's items are given
        // again before it opens.
        startAfresh();
        useTexts(kCardGui);
        draws["windows_shadow"] = 0;
        std::optional<testing_shell::DialogBelow> below;
        if (c.modal) below.emplace();
        openLive();
        // Clears the draws made while the card appeared, so the count covers exactly one frame.
        draws["windows_shadow"] = 0;
        frame(h());
        EXPECT_EQ(draws["windows_shadow"], c.shadows);
        escape(h());
        untilClosed();
        // With a dialog below, a modal dialog is still open after the card has gone: closing the
        // card must release only its own hold.
        EXPECT_EQ(shell::isModalDialogOpen(), c.modal);
    }
}

// The card opens with a default face, and showPerson() must take that node out of the window and
// not lay the new one over it.
TEST_F(PersonCardTest, ThePersonsTextsAndFaceReplaceTheDefaults) {
    nameSceneNodes();
    id = W::M_MAN_INFO;
    M_MAN_INFO::open();
    const M_MAN_INFO::Card& c = M_MAN_INFO::card();
    EXPECT_EQ(nameOf(c.face), "m_man_info_face_default");
    M_MAN_INFO::showPerson("Dora", "Bakes bread", "Fine fields.", "face_dora_u");
    EXPECT_EQ(textOf(c.name), "Dora");
    EXPECT_EQ(textOf(c.action), "Bakes bread");
    EXPECT_EQ(textOf(c.opinion), "Fine fields.");
    EXPECT_EQ(nameOf(c.face), "face_dora_u");
    // Counts both names among the window's children: 2 would mean the default face is still there,
    // 0 that the new one was never attached.
    int faces = 0;
    for (const zest::NodePtr& child : d().window->getChildren()) {
        const std::string n = nameOf(child);
        faces += n == "face_dora_u" || n == "m_man_info_face_default";
    }
    EXPECT_EQ(faces, 1);
}

}  // namespace
}  // namespace city
