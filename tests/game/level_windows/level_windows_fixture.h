// The level windows on the fake platform: their GUI elements from a small
// descriptor set, their window and shadow nodes made by the test (they count
// their draws and carry 100 ms effects, or none), keys and clicks injected
// frame by frame, and the three passes of one window run by hand.
#pragma once

#include <gtest/gtest.h>
#include <lauxlib.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "level/interface_controller.h"
#include "level/level_context.h"
#include "shell/dialog.h"
#include "shell/game_config.h"
#include "shell/key_bindings.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"
#include "shell/transitions.h"
#include "shell/window_table.h"
#include "support/counting_node.h"
#include "support/fake_platform.h"
#include "support/run_headless.h"
#include "z_input.h"
#include "z_lua.h"
#include "z_text_node.h"
#include "z_unicode.h"

namespace level_windows {
namespace testing_windows {

using testing_support::CountingNode;

// Buttons at fixed places, 100 x 40; menus list theirs.
inline const char* const kDescriptors = R"(
FX = {}
for _, name in ipairs({ "test_fx", "win_app_scrool", "win_app_scrool2", "win_dis_startlevel",
                        "win_dis_scale", "windows_shadow_disappear_normal", "a35_logo_app",
                        "a35_logo_dis" }) do
    FX[name] = { stopflags = 1, lifetime = 100 }
end
GUI = {}
local function button(name, x, y)
    GUI[name] = { type = 1, name = name, width = 100, height = 40,
                  node_data = { x = x, y = y, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
for _, mode in ipairs({ "normal", "bonus", "puzzle", "med" }) do button("a35_ok_" .. mode, 100, 300) end
for _, layout in ipairs({ "normal", "med", "puzzle" }) do
    button("a36_" .. layout .. "_menu", 100, 100)
    button("a36_" .. layout .. "_restart", 300, 100)
    button("a36_" .. layout .. "_skip", 500, 100)
end
local function menu(name, suffix, items)
    GUI[name] = { type = 6, node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
    for i, item in ipairs(items) do
        button("a4_" .. item .. suffix, 100 + 120 * (i - 1), 500)
        GUI[name][i] = "a4_" .. item .. suffix
    end
end
menu("a4_ingame", "", { "resume", "abort", "options", "treasures", "help" })
menu("a4_ingame_puzzle", "_p", { "resume", "abort", "options", "treasures", "help", "restart" })
)";

class LevelWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(luaL_dostring(zest::Lua::State::instance().raw(), kDescriptors), 0);
        shell::setGameConfigLua(&config);
        shell::gameConfig().numsRule1Low = 2;
        shell::gameConfig().numsRule1High = 4;
        shell::gameConfig().numsRule2Low = 5;
        level::levelContext().levelName = "level_test";
        shell::setSceneNodeMaker([this](const std::string& name) {
            zest::NodePtr n = std::make_shared<CountingNode>(&draws[name]);
            // Window nodes whose descriptor gives an appear effect.
            if (appearFx.count(name)) n->setFx("test_fx");
            return n;
        });
        platform->frameDelta = 0.05f;  // 50 ms frames: an effect takes 2 frames
        keys({});
    }
    void TearDown() override {
        shell::setSceneNodeMaker(nullptr);
        shell::setGameConfigLua(nullptr);
    }

    // The game's state back to a fresh start, for one case of a table.
    void startAfresh() {
        TearDown();
        testing_support::freshStart();
        SetUp();
    }
    // The scene switch of `kind` run to its end (the test's curtains have
    // no effect).
    static void runTransition(shell::TransitionKind kind) {
        ASSERT_TRUE(shell::requestTransition(kind));
        for (int i = 0; i < 10 && shell::isTransitionRunning(); ++i) shell::stepTransition();
        ASSERT_FALSE(shell::isTransitionRunning());
    }

    void useTables(const std::string& text) {
        ASSERT_EQ(luaL_dostring(config.raw(), text.c_str()), 0) << text;
    }
    static void useTexts(const std::string& text) {
        ASSERT_EQ(luaL_dostring(zest::Lua::State::instance().raw(), text.c_str()), 0) << text;
    }

    // One frame of input with exactly these keys held.
    void keys(std::initializer_list<int> held) {
        for (bool& k : platform->keys) k = false;
        for (int k : held) platform->keys[k] = true;
        zest::updateInput();
    }
    // One frame of the window's passes, in the shell's order.
    void frame(bool (*update)(), bool (*frameStep)(), bool (*render)()) {
        if (shell::isWindowOpen(id)) update();
        if (shell::isWindowOpen(id)) frameStep();
        if (shell::isWindowOpen(id)) render();
    }
    // Frames with no key until `done` or `limit` frames.
    template <class Done>
    int framesUntil(bool (*update)(), bool (*frameStep)(), bool (*render)(), Done done,
                    int limit = 20) {
        int n = 0;
        while (!done() && n < limit) {
            keys({});
            frame(update, frameStep, render);
            ++n;
        }
        return n;
    }
    // Escape pressed and let go: released in the frame the passes run.
    void escape(bool (*update)(), bool (*frameStep)(), bool (*render)()) {
        keys({27});
        keys({});
        frame(update, frameStep, render);
    }
    // The same with a dialog's handlers.
    void frame(const shell::DialogHandlers& h) { frame(h.update, h.frame, h.render); }
    template <class Done>
    int framesUntil(const shell::DialogHandlers& h, Done done, int limit = 20) {
        return framesUntil(h.update, h.frame, h.render, done, limit);
    }
    void escape(const shell::DialogHandlers& h) { escape(h.update, h.frame, h.render); }
    void clickAt(float x, float y, const shell::DialogHandlers& h) {
        clickAt(x, y, h.update, h.frame, h.render);
    }
    // A click at (x, y): the mouse rests there a frame, then the button goes
    // down, then up.
    void clickAt(float x, float y, bool (*update)(), bool (*frameStep)(), bool (*render)()) {
        platform->mouseX = x;
        platform->mouseY = y;
        keys({});
        frame(update, frameStep, render);
        keys({1});
        frame(update, frameStep, render);
        keys({});
        frame(update, frameStep, render);
    }

    static std::string textOf(const zest::NodePtr& node) {
        auto text = std::dynamic_pointer_cast<zest::TextNode>(node);
        return text ? zest::toNarrow(text->getWideText()) : std::string("<no text node>");
    }

    testing_support::ScopedFakePlatform platform;
    zest::Lua::State config;
    // Draws per node name; the nodes keep pointers into it, so it is never
    // cleared, only zeroed.
    std::map<std::string, int> draws;
    std::set<std::string> appearFx = {"a36_win_normal", "a36_win_med", "a36_win_puzzle", "a4_win"};
    shell::WindowId id = shell::WindowId::NONE;
};

}  // namespace testing_windows
}  // namespace level_windows
