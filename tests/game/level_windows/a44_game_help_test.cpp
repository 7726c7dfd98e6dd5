/*
 * Checks the help book: how pages get unlocked, which of them a tab shows and how the book behaves
 * over the level or over the in-game menu. Page data comes from the Lua table a44_gamehelp, and a
 * flag for each page id in the player profile decides whether the book lists it. Unlocking has to
 * come before the open in these tests, which then click tabs and arrows at fixed places and read
 * the current tab, page and counter. The closing tests run frames until the window is gone,
 * because the pause, the cover on the menu and the textures are released at the end of the effect.
 */
#include "level_windows/a44_game_help.h"

#include "level/level_context.h"
#include "level_windows/a4_ingame.h"
#include "level_windows_fixture.h"
#include "support/run_headless.h"
#include "support/temp_dir.h"
#include "z_texture.h"

namespace level_windows {
namespace {

using testing_windows::LevelWindowsTest;
namespace book = A44_GAME_HELP;
using W = shell::WindowId;

// The book's buttons: the tabs along y 100, ok, next and previous along
// y 300; a page is a picture and a text of its key.
const char* const kDescriptors = R"lua(
FX.a44_active_app = { stopflags = 1, lifetime = 100 }
local function button(name, x, y)
    GUI[name] = { type = 1, name = name, width = 100, height = 40,
                  node_data = { x = x, y = y, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
button("a44_mode_1", 100, 100)
button("a44_mode_2", 220, 100)
button("a44_mode_3", 340, 100)
button("a44_ok", 100, 300)
button("a44_next", 300, 300)
button("a44_prev", 500, 300)
texts = { a44_gamehelp = { counter = "%1%/%2%" } }
)lua";

// Tab 1: the four modes and the coin; tab 2: bomb and tile; tab 3: zeus.
const char* const kBook = R"lua(
a21_wall = { color_set_no_active = { 255, 100, 110, 120 } }
local function tab(keys, levels)
    local t = { max_pages = #keys, order = keys, open_level = levels }
    for _, k in ipairs(keys) do t[k] = { "pic_" .. k, "text_" .. k } end
    return t
end
a44_gamehelp = {
    mode_1 = tab({ "mode_normal", "mode_med", "mode_bonus", "mode_puzzle", "el_coin" },
                 { "l_normal", "l_med", "l_bonus", "l_puzzle", "l_coin" }),
    mode_2 = tab({ "el_bomb", "el_tile" }, { "l_bomb", "l_tile" }),
    mode_3 = tab({ "hero_zeus" }, { "l_zeus" }),
}
)lua";

// Indexed by tab from 0 and equal to the x of a44_mode_1 to a44_mode_3 in the descriptors. The
// marker tests compare against it too, so the two must change together.
constexpr float kTabX[] = {100, 220, 340};

// The book is tested over a running level, so the set-up opens the level screen and marks the
// level as running after the texts and tables are loaded.
class GameHelpTest : public LevelWindowsTest {
protected:
    void SetUp() override {
        LevelWindowsTest::SetUp();
        id = W::A44_GAME_HELP;
        useTexts(kDescriptors);
        useTables(kBook);
        shell::openWindow(W::LEVEL_SCREEN);
        level::levelContext().levelRunning = true;
    }
    // Sets the profile flags directly by page id, without going through a level start. The ids are
    // the positions in the key list of the first test, such as 7 for el_bomb.
    static void unlock(std::initializer_list<HelpPageId> pages) {
        for (HelpPageId p : pages) shell::playerProfile().is_gamehelp[p] = true;
    }
    static shell::DialogHandlers handlers() { return shell::dialogHandlers(W::A44_GAME_HELP); }
    void openLive() {
        book::open();
        framesUntil(handlers(), [] { return shell::takesInput(book::dialog()); });
        // A fatal assert leaves just this helper, not the calling test, so it reports a book that
        // never went live but the test runs on.
        ASSERT_TRUE(shell::takesInput(book::dialog()));
    }
    void clickTab(int tab) { clickAt(kTabX[tab], 100, handlers()); }
    void clickNext() { clickAt(300, 300, handlers()); }
    void clickPrevious() { clickAt(500, 300, handlers()); }
    void clickOk() { clickAt(100, 300, handlers()); }
    void untilClosed() {
        framesUntil(handlers(), [] { return !shell::isWindowOpen(W::A44_GAME_HELP); });
    }
    // The names of the nodes on the page shown, by their draws.
    std::string shownKey() const {
        // A tab without unlocked pages has an empty list while the current page is 0, so the
        // bounds check keeps the index from running past the end.
        const std::vector<HelpPage>& p = book::pages();
        return book::currentPage() < static_cast<int>(p.size())
                   ? p[static_cast<std::size_t>(book::currentPage())].key
                   : std::string();
    }
};

TEST_F(GameHelpTest, EveryKeyHasItsPageAndAnyOtherKeyIsTheFirst) {
    const char* const keys[] = {
        "mode_normal",   "mode_med",       "mode_bonus",      "mode_puzzle",     "el_coin",
        "el_bunch",      "el_lightning",   "el_bomb",         "el_time",         "el_tile",
        "el_gem",        "el_med",         "el_chest",        "el_trigger",      "el_phoenix",
        "el_monolith",   "el_monolithgem", "el_megamonolith", "el_lock",         "el_blackchip",
        "el_stone",      "el_door",        "hero_zeus",       "hero_prometheus", "hero_athena",
        "hero_poseidon", "hero_cyclop",    "hero_heracles",   "hero_odysseus",   "hero_aphrodite"};
    // A key's place in the list is its page id, and the profile flags are indexed by it. Moving a
    // key would attach existing flags to other pages.
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(keys[i]);
        EXPECT_EQ(helpPageIdFromKey(keys[i]), i);
    }
    // Page 0 is also the answer for an unknown key, so a result of 0 does not tell a bad key from
    // mode_normal. Case and trailing spaces count.
    for (const char* other : {"", "el_unknown", "Hero_zeus", "mode_normal "})
        EXPECT_EQ(helpPageIdFromKey(other), 0) << other;
}

TEST_F(GameHelpTest, ALevelStartUnlocksItsPagesForGood) {
    auto& flags = shell::playerProfile().is_gamehelp;
    // A level name is looked up in a tab's open_level, and the key at the same position in order
    // is the page it unlocks: l_bonus is third in tab 1 and gives mode_bonus.
    unlockHelpPages("l_bonus");
    unlockHelpPages("l_tile");
    EXPECT_TRUE(flags[2]);  // mode_bonus
    EXPECT_TRUE(flags[9]);  // el_tile
    int unlocked = 0;
    for (bool f : flags) unlocked += f;
    EXPECT_EQ(unlocked, 2);
    // Another level locks nothing, the same one changes nothing, and the
    // names compare exactly.
    unlockHelpPages("l_zeus");
    // The repeated call adds nothing, and the two names after it match no entry, so the total goes
    // from 2 to 3 for hero_zeus alone.
    unlockHelpPages("l_zeus");
    unlockHelpPages("L_bomb");
    unlockHelpPages("Level_0_basic_01");
    unlocked = 0;
    for (bool f : flags) unlocked += f;
    EXPECT_EQ(unlocked, 3);
    EXPECT_TRUE(flags[2] && flags[9] && flags[22]);
}

TEST_F(GameHelpTest, BrokenTabsReadAsFewerPagesAndAreLoggedOnce) {
    // Tab 1 claims three pages but names two, tab 2 has a level for just the first of its two, and
    // tab 3 is missing. Pairs that are complete still work: l_1 unlocks el_bomb, el_tile and
    // el_gem.
    useTables(R"lua(
        a44_gamehelp = {
            mode_1 = { max_pages = 3, order = { "el_bomb", "el_tile" },
                       open_level = { "l_1", "l_1", "l_1" } },
            mode_2 = { max_pages = 2, order = { "el_gem", "el_lock" }, open_level = { "l_1" } },
        }
    )lua");
    // Three passes over the same broken tables, so a fault that was logged on each pass would be
    // counted three times below.
    for (int i = 0; i < 3; ++i) unlockHelpPages("l_1");
    const auto& flags = shell::playerProfile().is_gamehelp;
    EXPECT_TRUE(flags[7] && flags[9] && flags[10]);
    EXPECT_FALSE(flags[18]);  // its level is missing
    for (const char* fault : {"mode_1.order has 2 entries for 3 pages",
                              "mode_2.open_level has 1 entries for 2 pages", "no tab [mode_3]"}) {
        SCOPED_TRACE(fault);
        int lines = 0;
        for (const std::string& l : platform->logLines) lines += l.find(fault) != std::string::npos;
        EXPECT_EQ(lines, 1);
    }
}

TEST_F(GameHelpTest, LockedPagesAreLeftOutAndTheRestCountedInOrder) {
    unlock({0, 1, 3, 4});  // mode_bonus, the third of five, stays locked
    openLive();
    ASSERT_EQ(book::pageCount(), 4);
    const char* const order[] = {"mode_normal", "mode_med", "mode_puzzle", "el_coin"};
    // Each round checks a page and then moves on, so the fourth click already goes past the last
    // page and wraps to the first.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shownKey(), order[i]);
        EXPECT_EQ(book::counterText(), std::to_string(i + 1) + "/4");
        const auto& nodes = book::pageArea()->getChildren();
        // One node for the picture and one for the text; nodes left from the page before would
        // raise the count.
        EXPECT_EQ(nodes.size(), 2u);
        clickNext();
    }
    EXPECT_EQ(book::counterText(), "1/4");  // next wraps around
    clickPrevious();
    EXPECT_EQ(book::counterText(), "4/4");  // and so does previous
    EXPECT_EQ(shownKey(), "el_coin");
}

TEST_F(GameHelpTest, NextAndPreviousAnswerOnlyWithTwoPagesOrMore) {
    struct Case {
        const char* what;
        std::initializer_list<HelpPageId> pages;
        int count;
        bool live;
    };
    for (const Case& c : {Case{"one page", {0}, 1, false}, Case{"two pages", {0, 4}, 2, true}}) {
        SCOPED_TRACE(c.what);
        // The second case needs a new profile, or the page unlocked in the first would still
        // count. Texts and tables are loaded again after the reset.
        startAfresh();
        useTexts(kDescriptors);
        useTables(kBook);
        unlock(c.pages);
        openLive();
        EXPECT_EQ(book::pageCount(), c.count);
        for (book::Button b : {book::Next, book::Previous}) {
            const zest::Color colour = book::button(b)->getColor();
            if (c.live) {
                EXPECT_FLOAT_EQ(colour.r, 1.f);
            } else {
                // The inactive colour set is 255, 100, 110, 120 with alpha first, so red is
                // 100/255 and blue 120/255. Live buttons keep the full white of their descriptors.
                EXPECT_NEAR(colour.r, 100.f / 255.f, 1e-3);
                EXPECT_NEAR(colour.b, 120.f / 255.f, 1e-3);
            }
        }
        // With two pages the clicks go 0, 1, 0 and then back to 1, as previous wraps from the
        // first page to the last. With one page all three clicks leave it at 0.
        clickNext();
        EXPECT_EQ(book::currentPage(), c.live ? 1 : 0);
        clickNext();
        EXPECT_EQ(book::currentPage(), 0);  // from the second back to the first
        clickPrevious();
        EXPECT_EQ(book::currentPage(), c.live ? 1 : 0);
    }
}

TEST_F(GameHelpTest, AnotherTabShowsItsFirstPageTheCurrentOneDoesNothing) {
    // Two pages for the first tab, two for the second and one for the third, so the counters 1/2
    // and 1/1 tell the tabs apart.
    unlock({0, 1, 7, 9, 22});
    openLive();
    clickNext();
    EXPECT_EQ(book::currentPage(), 1);
    // The book stands on its second page here, so a reload of the tab would show as a jump back to
    // page 0.
    clickTab(0);  // the current tab's button takes no input
    EXPECT_EQ(book::currentPage(), 1);
    clickTab(1);
    EXPECT_EQ(book::currentTab(), 1);
    EXPECT_EQ(book::currentPage(), 0);
    EXPECT_EQ(shownKey(), "el_bomb");
    EXPECT_EQ(book::counterText(), "1/2");
    EXPECT_FLOAT_EQ(book::marker()->getPosition().x, kTabX[1]);
    EXPECT_FLOAT_EQ(book::marker()->getPosition().y, 100.f);
    clickTab(2);
    EXPECT_EQ(shownKey(), "hero_zeus");
    EXPECT_EQ(book::counterText(), "1/1");
    EXPECT_FLOAT_EQ(book::marker()->getPosition().x, kTabX[2]);
}

TEST_F(GameHelpTest, ATabWithoutUnlockedPagesShowsAnEmptyPageAndZeroOfZero) {
    // Both pages belong to the first tab, so the third tab has none to show. The click on next
    // before the change leaves a page index of 1, which must not survive into the empty tab.
    unlock({0, 4});
    openLive();
    clickNext();
    clickTab(2);
    EXPECT_EQ(book::pageCount(), 0);
    EXPECT_EQ(book::counterText(), "0/0");
    EXPECT_TRUE(book::pageArea()->getChildren().empty());
    clickNext();
    clickPrevious();
    EXPECT_EQ(book::counterText(), "0/0");
    book::nextPage();  // even called directly
    book::previousPage();
    EXPECT_EQ(book::counterText(), "0/0");
}

TEST_F(GameHelpTest, TheBookHoldsTwentyPagesOfTenNodesAtMost) {
    // All 25 entries name the same key, so one unlocked flag opens them all and only the page
    // limit can cut the list. That page lists 12 nodes, of which 10 are kept. The other two tabs
    // stay as they were.
    useTables(R"lua(
        local order, levels, t = {}, {}, {}
        for i = 1, 25 do order[i] = "mode_normal"; levels[i] = "l_x" end
        t = { max_pages = 25, order = order, open_level = levels, mode_normal = {} }
        for i = 1, 12 do t.mode_normal[i] = "node_" .. i end
        a44_gamehelp.mode_1 = t
    )lua");
    unlock({0});
    openLive();
    EXPECT_EQ(book::pageCount(), kMaxHelpPages);
    EXPECT_EQ(book::pages()[0].nodes.size(), static_cast<std::size_t>(kMaxHelpPageNodes));
    EXPECT_EQ(book::pageArea()->getChildren().size(), 10u);
    EXPECT_TRUE(platform->logged("max_pages 25"));
    EXPECT_TRUE(platform->logged("lists 12 nodes"));
}

TEST_F(GameHelpTest, OverTheLevelItPausesItAndTheCloseLetsItRun) {
    unlock({0});
    book::open();
    EXPECT_TRUE(level::levelContext().levelPaused);
    EXPECT_TRUE(shell::isModalDialogOpen());
    EXPECT_FALSE(shell::isCovered(W::A4_INGAME));
    // Escape during the appear is not kept for later.
    escape(handlers());
    EXPECT_FALSE(book::dialog().closing);
    framesUntil(handlers(), [] { return shell::takesInput(book::dialog()); });
    EXPECT_FALSE(book::dialog().closing);
    // The counters are zeroed just before a single frame, so a count of 1 means the shadow is
    // drawn once in that frame.
    for (auto& d : draws) d.second = 0;
    frame(handlers());
    EXPECT_EQ(draws["windows_shadow"], 1);
    clickOk();
    EXPECT_TRUE(book::dialog().closing);
    untilClosed();
    EXPECT_FALSE(shell::isWindowOpen(W::A44_GAME_HELP));
    EXPECT_FALSE(level::levelContext().levelPaused);
    EXPECT_FALSE(shell::isModalDialogOpen());
}

TEST_F(GameHelpTest, OverTheMenuItHoldsTheMenuAndLeavesTheLevelPaused) {
    unlock({0});
    id = W::A4_INGAME;  // the fixture's frames run the open window's passes
    A4_INGAME::open();
    framesUntil(shell::dialogHandlers(W::A4_INGAME),
                [] { return shell::takesInput(A4_INGAME::dialog()); });
    // From here the fixture's frames have to run the book's passes, so the id changes before the
    // menu opens it.
    id = W::A44_GAME_HELP;
    A4_INGAME::onHelp();
    EXPECT_TRUE(shell::isCovered(W::A4_INGAME));
    framesUntil(handlers(), [] { return shell::takesInput(book::dialog()); });
    for (auto& d : draws) d.second = 0;
    frame(handlers());
    EXPECT_EQ(draws["windows_shadow"], 0);  // the menu's shadow is enough
    escape(handlers());
    untilClosed();
    EXPECT_FALSE(shell::isCovered(W::A4_INGAME));
    // The close gives input back to the menu. The level stays paused because the menu is still
    // open over it, unlike when the book was opened straight from the level.
    EXPECT_TRUE(shell::takesInput(A4_INGAME::dialog()));
    EXPECT_TRUE(level::levelContext().levelPaused);
    EXPECT_TRUE(shell::isModalDialogOpen());
}

TEST_F(GameHelpTest, TheEndOfTheCloseFreesTheTipsAndTheBooksPictures) {
    lua_State* L = zest::Lua::State::instance().raw();
    testing_support::TempDir dir;
    const std::string file = dir.write("a.png", "picture");
    // The Lua state is shared between tests, so the real TEXTURES table is kept in a global and
    // put back at the end.
    std::string textures = "saved_textures = TEXTURES; TEXTURES = {";
    // One texture for each of the three groups, all from the same file. The long brackets let the
    // path stand in Lua as it is, with no backslash read as an escape.
    for (int group : {8, 35, 44})
        textures += " t" + std::to_string(group) + " = { file = [[" + file +
                    "]], id = " + std::to_string(group) + " },";
    ASSERT_EQ(luaL_dostring(L, (textures + " }").c_str()), 0);
    zest::initTextures();
    for (const char* t : {"t8", "t35", "t44"}) zest::loadTexture(t);
    // Counted after all three loads, so the drop of 2 after the close means two of them were freed
    // and one stayed.
    const size_t before = platform->textures.size();
    unlock({0});
    openLive();
    book::beginClose();
    EXPECT_EQ(platform->textures.size(), before);  // not while it closes
    untilClosed();
    EXPECT_EQ(platform->textures.size(), before - 2);
    // Frees what is left while the test's own TEXTURES table is still in place; the saved table
    // comes back after that.
    zest::freeAllTextures();
    ASSERT_EQ(luaL_dostring(L, "TEXTURES = saved_textures"), 0);
}

TEST_F(GameHelpTest, EachOpenStartsAfreshOnTheFirstPageOfTheFirstTab) {
    // Two pages in the first tab and one in the second. The book is closed on the second tab, so a
    // tab kept from the last time would show 1/1 instead of 1/2.
    unlock({0, 4, 7});
    openLive();
    clickTab(1);
    book::beginClose();
    untilClosed();
    openLive();
    EXPECT_EQ(book::currentTab(), 0);
    EXPECT_EQ(book::currentPage(), 0);
    EXPECT_EQ(book::counterText(), "1/2");
    EXPECT_FLOAT_EQ(book::marker()->getPosition().x, kTabX[0]);
}

TEST_F(GameHelpTest, ANewProfileUnlocksTheOpenPagesByTheirKeys) {
    // The profile reads the game's own configuration.
    useTexts("a44_gamehelp = { open_pages = { 'hero_zeus', 'el_coin' } }");
    shell::initNewProfile(0, true);
    // The table is needed only while the profile is made, so it is removed before the flags are
    // read.
    useTexts("a44_gamehelp = nil");
    const auto& flags = shell::playerProfile().is_gamehelp;
    EXPECT_TRUE(flags[22]);
    EXPECT_TRUE(flags[4]);
    // An unknown key would turn into page 0, so this flag staying off also shows that both keys
    // were recognised.
    EXPECT_FALSE(flags[0]);
}

}  // namespace
}  // namespace level_windows
