// The front end's windows on the fake platform, as the level windows are
// tested: nodes made by the test (counting their draws, effects of 100 ms
// or none), the exit question's and the main menu's buttons at fixed
// places, keys and clicks injected frame by frame.
#pragma once

#include "frontend/a10_exit.h"
#include "frontend/a2_main_menu.h"
#include "game/level_windows/level_windows_fixture.h"
#include "shell/player_list.h"
#include "support/temp_dir.h"
#include "z_userdir.h"

namespace frontend {
namespace testing_front {

// Yes and No side by side; the menu's seven buttons down the right edge.
inline const char* const kFrontGui = R"(
local function button(name, x, y)
    GUI[name] = { type = 1, name = name, width = 100, height = 40,
                  node_data = { x = x, y = y, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
button("a10_yes", 100, 300)
button("a10_no", 300, 300)
GUI.a10_exit = { type = 6, node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
                 "a10_yes", "a10_no" }
for i, name in ipairs({ "a2_player", "a2_play", "a2_options", "a2_treasures", "a2_heroes",
                        "a2_exit", "a2_view" }) do
    button(name, 900, 60 * i)
end
for _, name in ipairs({ "a2_show_main", "a2_show_player", "a2_show_exit", "a2_show_view",
                        "a2_show_logo", "a2_hide_main", "a2_hide_player", "a2_hide_exit",
                        "a2_hide_view", "a2_hide_logo" }) do
    FX[name] = { stopflags = 1, lifetime = 100 }
end
texts = { a2_mainmenu = { player_create = "Make a player", player_change = "Hello %1%" } }
)";

class FrontendTest : public level_windows::testing_windows::LevelWindowsTest {
protected:
    void SetUp() override {
        LevelWindowsTest::SetUp();
        // The player list writes the active profile when it opens.
        zest::setUserFolder(userDir.path());
        useTexts(kFrontGui);
        useTables("a2_mainmenu = { play_blink_pause = 200 }");
        appearFx.insert("a10_win");
        shell::playerList().active_num = 0;
        shell::playerList().is_live[0] = true;
        shell::playerList().name[0] = "Ann";
    }
    void TearDown() override {
        zest::setUserFolder("");
        LevelWindowsTest::TearDown();
    }

    void exitFrame() { frame(shell::dialogHandlers(shell::WindowId::A10_EXIT)); }
    void openExitLive() {
        A2_MAIN_MENU::onExit();
        id = shell::WindowId::A10_EXIT;
        framesUntil(shell::dialogHandlers(shell::WindowId::A10_EXIT),
                    [] { return shell::takesInput(A10_EXIT::dialog()); });
    }
    void clickExit(float x, float y) {
        clickAt(x, y, shell::dialogHandlers(shell::WindowId::A10_EXIT));
    }
    void escapeExit() { escape(shell::dialogHandlers(shell::WindowId::A10_EXIT)); }
    int exitFramesUntilClosed() {
        return framesUntil(shell::dialogHandlers(shell::WindowId::A10_EXIT),
                           [] { return shell::isWindowClosed(shell::WindowId::A10_EXIT); });
    }
    // One frame of the menu's passes.
    void menuFrame() {
        if (shell::isWindowOpen(shell::WindowId::A2_MAIN_MENU)) A2_MAIN_MENU::update();
        if (shell::isWindowOpen(shell::WindowId::A2_MAIN_MENU)) A2_MAIN_MENU::frame();
        if (shell::isWindowOpen(shell::WindowId::A2_MAIN_MENU)) A2_MAIN_MENU::render();
    }
    static std::string panelFx() {
        const zest::FxPtr fx = A2_MAIN_MENU::panel(0)->getFx();
        return fx ? fx->name() : "";
    }
    static bool shown(const char* figure) { return A10_EXIT::figure(figure)->isVisible(); }

    testing_support::TempDir userDir;
};

}  // namespace testing_front
}  // namespace frontend
