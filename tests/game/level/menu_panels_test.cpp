/*
 * Feeds mouse and key input to the menu, view and top-line panels and checks the windows they open
 * and what they hide. The panels act on state shared by the whole level: the field, the timer
 * panel's clock, the task slots and the level context. The fixture therefore brings these to rest
 * before each test. A frame runs input before drawing, and drawing places the buttons' hit areas,
 * so a button can be clicked only after it has been drawn.
 */
#include "level/menu_panels.h"

#include <gtest/gtest.h>
#include <lauxlib.h>

#include <functional>
#include <string>
#include <vector>

#include "field/field_model.h"
#include "game/frontend/awaiting_award.h"
#include "game/level/task_panel_testing.h"
#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level/level_stats.h"
#include "level/task_panel.h"
#include "level/timer_panel.h"
#include "shell/game_config.h"
#include "shell/key_bindings.h"
#include "shell/player_profile.h"
#include "shell/trophy_ids.h"
#include "shell/window_table.h"
#include "support/fake_platform.h"
#include "support/run_headless.h"
#include "z_input.h"
#include "z_lua.h"
#include "z_unicode.h"

namespace level {
namespace {

using shell::WindowId;

// The three buttons, 40 x 20 each, at y 700: menu at x 100, help at 200,
// view at 300.
const char* const kMenuButtons = R"(
local function at(x, y) return { x = x, y = y, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } end
local function button(x) return { type = 1, node_data = at(x, 700), width = 40, height = 20,
    normal_visual = 'empty', cover_visual = 'empty', pressed_visual = 'empty' } end
NODES = { empty = { type = 0 }, nt_g_int_up_text = { type = 4, text = '' } }
GUI = { g_menu = button(100), g_help = button(200), g_view = button(300) }
texts = { g_int_common = { normal_mode = 'Normal', bonus_mode = 'Bonus', puzzle_mode = 'Puzzle',
                           med_mode = 'Medallion', up_text = 'C%1% L%2% %3%' } }
)";

// Loads the three panels from small Lua tables and drives them as the interface would. The buttons
// and texts are in the engine's Lua state, the debug switch in the config state.
class MenuPanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(luaL_dostring(zest::Lua::State::instance().raw(), kMenuButtons), 0);
        ASSERT_EQ(luaL_dostring(config.raw(), "debug = { gamefield_up_panel = true }"), 0);
        shell::setGameConfigLua(&config);
        levelContext().levelName = "L";
        // Without tasks the level counts as idle. An unfinished task would keep the view button
        // from working.
        task_testing::noTasks();
        // Set by hand, as no field is loaded here; the view button has to turn it off and on.
        field::gameField().busy.fieldShown = true;
        // Comes last, because the panels read the Lua tables while they load, the top line's debug
        // switch among them.
        loadPanels();
    }
    // The config pointer must not outlive the fixture's Lua state.
    void TearDown() override { shell::setGameConfigLua(nullptr); }

    void loadPanels() {
        G_INT_MENU::load();
        G_INT_VIEW::load();
        G_INT_UP::load();
    }
    // One frame of the panels' input, as the interface runs it.
    void frame(float x, float y, int key, bool down) {
        platform->mouseX = x;
        platform->mouseY = y;
        // Key 0 means that no key changes: only the mouse moves, and keys already held stay held.
        if (key > 0) platform->keys[key] = down;
        zest::updateInput();
        G_INT_MENU::input();
        G_INT_VIEW::input();
        // Drawing places the buttons' hit areas.
        G_INT_MENU::render();
        G_INT_VIEW::render();
    }
    // The mouse over (x, y), the left button pressed and let go.
    void clickAt(float x, float y) {
        // A button takes the place it was drawn at in the frame before.
        frame(x, y, 0, false);
        // The first frame draws the buttons and so places their hit areas; from this one on the
        // mouse can be over them.
        frame(x, y, 0, false);
        frame(x, y, 1, true);
        frame(x, y, 1, false);
    }
    // The mouse stands at (600, 300), far from the buttons at y 700, so only the key, or mouse
    // button 2 for a right click, can have an effect.
    void press(int key) {
        frame(600, 300, key, true);
        frame(600, 300, key, false);
    }
    static std::string fxName(const zest::NodePtr& node) {
        return node && node->getFx() ? node->getFx()->name() : std::string();
    }
    // Everything the view button switches must change together: the panel's own flag, the field,
    // the clock, and the effects on the menu and the top line. The field and the clock are on
    // exactly when the interface is shown.
    void expectHidden(bool hidden) {
        EXPECT_EQ(G_INT_VIEW::panel().interfaceHidden, hidden);
        EXPECT_EQ(field::gameField().busy.fieldShown, !hidden);
        EXPECT_EQ(G_INT_TIMER::panel().clockRunning, !hidden);
        EXPECT_EQ(fxName(G_INT_MENU::panel().main), hidden ? "g_int_menu_hide" : "g_int_menu_show");
        EXPECT_EQ(fxName(G_INT_UP::panel().main), hidden ? "g_int_up_hide" : "g_int_up_show");
    }

    testing_support::ScopedFakePlatform platform;
    zest::Lua::State config;
};

TEST_F(MenuPanelsTest, TheMenuButtonAndEscapeOpenTheMenuTheHelpButtonTheHelp) {
    clickAt(100, 700);
    EXPECT_TRUE(shell::isWindowOpen(WindowId::A4_INGAME));
    EXPECT_TRUE(levelContext().levelPaused);
    // Closed before the next step, since a window still open from the click would pass for one
    // opened by Escape.
    shell::closeWindow(WindowId::A4_INGAME);
    press(27);
    EXPECT_TRUE(shell::isWindowOpen(WindowId::A4_INGAME));
    shell::closeWindow(WindowId::A4_INGAME);
    clickAt(200, 700);
    EXPECT_TRUE(shell::isWindowOpen(WindowId::A44_GAME_HELP));
    EXPECT_FALSE(shell::isWindowOpen(WindowId::A4_INGAME));
}

// The view button hides the interface and the field and stops the clock;
// a click (even on the menu button), a right click or Escape shows them
// again and starts the clock, also when it had not run before, and opens no
// menu.
TEST_F(MenuPanelsTest, TheViewButtonHidesEverythingUntilTheNextClickOrEscape) {
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"a click on the menu button", [this] { clickAt(100, 700); }},
        {"a right click", [this] { press(2); }},
        {"Escape", [this] { press(27); }},
    };
    // The cases share the same panels, so each must end with the interface shown for the next one
    // to start properly.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The clock is stopped beforehand, so finding it running at the end shows that it is
        // started, not put back to what it was.
        G_INT_TIMER::panel().clockRunning = false;
        clickAt(300, 700);
        expectHidden(true);
        c.act();
        expectHidden(false);
        // The click that brings the interface back is used up by that: it lands on the menu button
        // and still must not open the menu or pause the level.
        EXPECT_FALSE(shell::isWindowOpen(WindowId::A4_INGAME));
        EXPECT_FALSE(levelContext().levelPaused);
    }
}

TEST_F(MenuPanelsTest, TheViewButtonRestsUnlessTheLevelIsIdleAndNoEndIsRequested) {
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    // Each case sets one condition on an otherwise idle level, so each has to hold the button back
    // by itself.
    const Case cases[] = {
        {"a chain resolves", [] { LevelStats::fieldSettled() = false; }},
        {"a fly-in runs", [] { G_INT_TIMER::panel().flightsBusy = true; }},
        {"a task completes",
         [] {
             // The slot is then marked unfinished, which is the state the button must wait for.
             task_testing::oneTask(false);
             G_INT_TASK::panel().slots[0].finished = false;
         }},
        {"a trophy waits",
         [] { frontend::testing_trophies::awaitAward(shell::TrophyContext::LevelPlay); }},
        {"the win is requested", [] { G_INTERFACE::state().winRequested = true; }},
        {"the failure is requested", [] { G_INTERFACE::state().failureRequested = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The conditions are global state, and one left over would keep the button at rest in the
        // next case, which would then prove nothing. SetUp() is called again by hand to rebuild
        // the idle level, and the condition is made only after it, as SetUp() would undo some of
        // them.
        testing_support::freshStart();
        SetUp();
        c.make();
        clickAt(300, 700);
        EXPECT_FALSE(G_INT_VIEW::panel().interfaceHidden);
        EXPECT_TRUE(field::gameField().busy.fieldShown);
    }
}

// A missing button is said once per load and its panel goes on without it;
// Escape still opens the menu.
TEST_F(MenuPanelsTest, MissingButtonsAreSaidAndDoNotStopThePanels) {
    // Two ways to have no button: g_menu has no entry at all, while g_view has one whose type is 7
    // instead of the fixture's button type 1. Both are reported alike.
    ASSERT_EQ(luaL_dostring(zest::Lua::State::instance().raw(),
                            "GUI.g_menu = nil GUI.g_view = { type = 7 }"),
              0);
    // SetUp() has already loaded the panels with all their buttons, so they must load again to
    // meet the changed tables.
    loadPanels();
    EXPECT_TRUE(platform->logged("menu panel: no button [g_menu]; the panel works without it"));
    EXPECT_TRUE(platform->logged("view panel: no button [g_view]; the panel works without it"));
    EXPECT_EQ(G_INT_MENU::panel().main->getChildCount(), 2);  // the back and the help button
    EXPECT_EQ(G_INT_VIEW::panel().main->getChildCount(), 1);
    // The place where the view button used to be must no longer react.
    clickAt(300, 700);
    EXPECT_FALSE(G_INT_VIEW::panel().interfaceHidden);
    press(27);
    EXPECT_TRUE(shell::isWindowOpen(WindowId::A4_INGAME));
}

TEST_F(MenuPanelsTest, TheTopLineNamesChapterLevelAndModeCountedFromOne) {
    struct Case {
        int chapter, common;
        const char* mode;
        const char* text;
    };
    // Chapter and level come in counted from 0 and are shown counted from 1: chapter 2 and level 6
    // in mode "bonus" fill 'C%1% L%2% %3%' as "C3 L7 Bonus".
    const Case cases[] = {{0, 0, "normal", "C1 L1 Normal"},
                          {2, 6, "bonus", "C3 L7 Bonus"},
                          {1, 0, "puzzle", "C2 L1 Puzzle"},
                          {0, 4, "med", "C1 L5 Medallion"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(G_INT_UP::upText(c.chapter, c.common, c.mode), c.text);
    }
    // The second half checks where load() takes its values from: chapter and level from the
    // player's profile, the mode from the level context.
    shell::playerProfile().chapter = 0;
    shell::playerProfile().level_common = 0;
    levelContext().levelModeName = "normal";
    G_INT_UP::load();
    EXPECT_EQ(zest::toNarrow(G_INT_UP::panel().text->getWideText()), "C1 L1 Normal");
}

// Without the debug switch the line is prepared but never part of what the
// panel draws.
TEST_F(MenuPanelsTest, TheTopLineIsDrawnOnlyWithItsDebugSwitch) {
    // A debug table that is missing altogether counts as switched off, like an explicit false.
    for (const char* debug : {"debug = { gamefield_up_panel = false }", "debug = nil",
                              "debug = { gamefield_up_panel = true }"}) {
        SCOPED_TRACE(debug);
        ASSERT_EQ(luaL_dostring(config.raw(), debug), 0);
        // SetUp() loaded the panel with the switch on, so the first pass also shows that a new
        // load drops the children of the one before.
        G_INT_UP::load();
        const bool on = std::string(debug).find("true") != std::string::npos;
        const std::vector<zest::NodePtr>& children = G_INT_UP::panel().main->getChildren();
        ASSERT_EQ(children.size(), on ? 2u : 0u);
        if (on) {
            // The text is the second child, after the panel's other node.
            EXPECT_EQ(children[1], G_INT_UP::panel().text);
        }
        // Holds in all three cases: the switch decides only whether the text is attached, not
        // whether it is filled in.
        EXPECT_FALSE(G_INT_UP::panel().text->getWideText().empty());
    }
}

}  // namespace
}  // namespace level
