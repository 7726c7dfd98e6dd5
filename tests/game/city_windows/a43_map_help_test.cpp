// The map help over the city map: its pages in a ring with their counter, the
// limits of its configuration, and the map and city it holds until its close
// has ended.
#include "city_windows/a43_map_help.h"

#include "map_fixture.h"
#include "z_log.h"

namespace city_windows {
namespace {

using testing_map::MapTest;
using W = shell::WindowId;

// A Lua chunk run as the texts. It places three buttons on one row at y 300, gives them 100 by 40
// and full colour, and leaves the counter an empty text node. The counter's pattern takes the page
// first and the number of pages second, so page 1 of 3 reads "1/3".
inline const char* const kHelpGui = R"(
local function button(name, x, y)
    GUI[name] = { type = 1, name = name, width = 100, height = 40,
                  node_data = { x = x, y = y, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
button("a43_ok", 100, 300)
button("a43_next", 300, 300)
button("a43_prev", 500, 300)
NODES = NODES or {}
NODES.nt_a43_counter = { type = 4, font = "none", text = "" }
texts = texts or {}
texts.a43_maphelp = { counter = "%1%/%2%" }
)";

// These repeat the places written in kHelpGui: Ok at 100, next at 300, previous at 500, all at y
// 300. A button moved there has to be moved here too, or press would click beside it.
constexpr float kOkX = 100, kNextX = 300, kPrevX = 500, kButtonY = 300;

// Each test gives its pages with usePages before the help is opened, then turns them with press
// and reads the result back from the counter's text and the page holder's children.
class MapHelpTest : public MapTest {
protected:
    using LevelWindowsTest::framesUntil;
    using MapTest::framesUntil;
    void SetUp() override {
        MapTest::SetUp();
        useTexts(kHelpGui);
    }
    // The argument is pasted behind an assignment, so it has to be a complete Lua table with its
    // braces.
    void usePages(const std::string& table) { useTables("a43_maphelp = " + table); }
    // The map, then the help over it, ready for input.
    void openHelp() {
        // The map has to be open first, since the help lies over it. The wait runs through both
        // appear effects, and the condition is then asserted again, so a help that stays deaf is
        // reported here and not as a wrong page later.
        openMap();
        id = W::A43_MAP_HELP;
        ASSERT_TRUE(A43_MAP_HELP::open());
        framesUntil(h(), [] { return shell::takesInput(A43_MAP_HELP::dialog()); });
        ASSERT_TRUE(shell::takesInput(A43_MAP_HELP::dialog()));
    }
    static shell::DialogHandlers h() { return shell::dialogHandlers(W::A43_MAP_HELP); }
    void press(float x) { clickAt(x, kButtonY, h()); }
    static std::string counter() { return textOf(A43_MAP_HELP::help().counter); }
    // Only the page on show has its nodes in the holder, so this is the size of the current page
    // and not of the whole help.
    static size_t shownNodes() { return A43_MAP_HELP::help().pageHolder->getChildren().size(); }
};

// The pages hold 2, 3 and 1 nodes, so the number shown tells which page is up even without the
// counter. Going back from page 1 crosses the end of the ring at once.
TEST_F(MapHelpTest, ThreePagesTurnInARingBothWaysUnderTheirCounter) {
    usePages("{ max_pages = 3, page = { { 'a', 'b' }, { 'c', 'd', 'e' }, { 'f' } } }");
    openHelp();
    EXPECT_EQ(counter(), "1/3");
    EXPECT_EQ(shownNodes(), 2u);
    press(kPrevX);
    EXPECT_EQ(counter(), "3/3");
    EXPECT_EQ(shownNodes(), 1u);
    // The counter starts at 1 but pageNodes at 0, so the first node of page 3 is [2][0]. The
    // comparison is by pointer: the very node kept for that page is shown, not a copy.
    EXPECT_EQ(A43_MAP_HELP::help().pageHolder->getChildren()[0],
              A43_MAP_HELP::help().pageNodes[2][0]);
    press(kNextX);
    EXPECT_EQ(counter(), "1/3");
    press(kNextX);
    EXPECT_EQ(counter(), "2/3");
    EXPECT_EQ(shownNodes(), 3u);
    // From page 2 the first press reaches page 3 and the second wraps forward to page 1.
    press(kNextX);
    press(kNextX);
    EXPECT_EQ(counter(), "1/3");
}

TEST_F(MapHelpTest, ConfigurationsAtAndBeyondTheLimitsStillGiveARing) {
    struct Case {
        const char* table;
        const char* counter;
        size_t shown;
        bool logged;
    };
    // With max_pages 0 or absent there is still one page, but it is empty even where the table
    // lists nodes for it. An empty first page counts like any other. Beyond the limits 25 pages
    // become 20 and 12 nodes become 10, and only these two cut cases leave a line in the log.
    const Case cases[] = {
        {"{ max_pages = 1, page = { { 'a', 'b' } } }", "1/1", 2, false},
        {"{ max_pages = 2, page = { {}, { 'a' } } }", "1/2", 0, false},
        {"{ max_pages = 0, page = { { 'a' } } }", "1/1", 0, false},
        {"{ page = { { 'a' } } }", "1/1", 0, false},
        {"{ max_pages = 1 }", "1/1", 0, false},
        {"{ max_pages = 25, page = { { 'a' } } }", "1/20", 1, true},
        {"{ max_pages = 1, page = { { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 } } }", "1/1", 10,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        startAfresh();
        useTexts(kHelpGui);
        usePages(c.table);
        // Cleared after the tables are set, so that only lines written while the map and the help
        // open are searched.
        platform->logLines.clear();
        openHelp();
        EXPECT_EQ(counter(), c.counter);
        EXPECT_EQ(shownNodes(), c.shown);
        bool logged = false;
        for (const std::string& line : platform->logLines)
            logged |= line.find("a43_maphelp") != std::string::npos;
        EXPECT_EQ(logged, c.logged);
        // Turning keeps within the pages there are.
        press(kNextX);
        press(kPrevX);
        // One step on and one back cancel out: with 20 pages the counter goes 1, 2, 1, and with a
        // single page both steps wrap onto that same page.
        EXPECT_EQ(counter(), c.counter);
    }
}

TEST_F(MapHelpTest, NothingAnswersBeforeTheSecondAppearHasEnded) {
    usePages("{ max_pages = 2, page = { { 'a' }, { 'b' } } }");
    openMap();
    id = W::A43_MAP_HELP;
    ASSERT_TRUE(A43_MAP_HELP::open());
    const shell::Dialog& d = A43_MAP_HELP::dialog();
    EXPECT_EQ(fxOf(d.window), "win_app_scrool");
    EXPECT_EQ(fxOf(A43_MAP_HELP::help().logo), "a35_logo_app");
    // 100 ms each appear in 50 ms frames; a click takes three frames. Escape
    // and a press on Ok while the second effect runs do nothing, also when
    // the release comes once the effect has run out.
    press(kNextX);
    // The three frames of the click have used up the first 100 ms effect, so the second is now
    // running. The press on next fell into the appear and must not have turned the page, which the
    // counter shows below.
    EXPECT_EQ(fxOf(d.window), "win_app_scrool2");
    platform->mouseX = kOkX;
    platform->mouseY = kButtonY;
    keys({27});
    keys({1});
    frame(h().update, h().frame, h().render);
    EXPECT_TRUE(d.appearing);
    keys({});
    frame(h().update, h().frame, h().render);
    EXPECT_EQ(counter(), "1/2");
    EXPECT_FALSE(d.closing);
    EXPECT_FALSE(d.appearing);
    // The same key that was ignored a moment ago now closes the help, so it was the appear that
    // held it back.
    escape(h());
    EXPECT_TRUE(d.closing);
    EXPECT_EQ(fxOf(d.window), "win_dis_startlevel");
    EXPECT_EQ(fxOf(A43_MAP_HELP::help().logo), "a35_logo_dis");
}

TEST_F(MapHelpTest, TheMapRestsUnderItsPanelsAndTheCityWaitsUntilTheCloseHasEnded) {
    usePages("{ max_pages = 1, page = { { 'a' } } }");
    openHelp();
    EXPECT_TRUE(shell::isCovered(W::A3_MAP));
    // The view button still carries its show effect, so opening the help has not sent the panels
    // away.
    EXPECT_EQ(fxOf(nodes().view), "a3_show_view");  // the map's panels stay
    EXPECT_FALSE(city::M_MAP::state().inputEnabled);
    press(kOkX);
    const shell::Dialog& d = A43_MAP_HELP::dialog();
    ASSERT_TRUE(d.closing);
    // The same two checks as before the click: starting the close gives nothing back while its
    // effect is still running.
    EXPECT_FALSE(city::M_MAP::state().inputEnabled);
    EXPECT_TRUE(shell::isCovered(W::A3_MAP));
    framesUntil(h(), [] { return shell::isWindowClosed(W::A43_MAP_HELP); });
    EXPECT_TRUE(shell::isWindowClosed(W::A43_MAP_HELP));
    EXPECT_TRUE(city::M_MAP::state().inputEnabled);
    EXPECT_FALSE(shell::isCovered(W::A3_MAP));
    EXPECT_EQ(soundsPlayed("win_normal_dis"), 1);
}

}  // namespace
}  // namespace city_windows
