// The options and the scroll windows over them (credits, statistics, final)
// on the fake platform: the options' menu with its two sliders, four
// switches and two buttons, the scroll windows' ok buttons, 100 ms effects
// on every window node and the logos, the lines of the credits, and the
// windows' passes run in the shell's orders.
#pragma once

#include <string>
#include <vector>

#include "frontend/a11_confirm.h"
#include "frontend/a12_credits.h"
#include "frontend/a24_statistics.h"
#include "frontend/a47_final.h"
#include "frontend/a5_options.h"
#include "platform/system.h"
#include "questions_fixture.h"
#include "shell/game_config.h"
#include "shell/gameplay_log.h"
#include "z_sound.h"

namespace frontend {
namespace testing_front {

// Ok of the options at (100, 600) and credits at (300, 600); each scroll
// window's ok at (500, 650).
inline const char* const kScrollsGui = R"(
local function button(name, x, y)
    GUI[name] = { type = 1, name = name, width = 100, height = 40,
                  node_data = { x = x, y = y, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
local nd = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } }
button("a5_ok", 100, 600)
button("a5_credits", 300, 600)
button("a5_knob", 0, 0)
button("a5_left", 0, 0)
button("a5_right", 0, 0)
for i, name in ipairs({ "a5_music", "a5_sound" }) do
    GUI[name] = { type = 3, name = name, node_data = { x = 200, y = 100 * i, hscale = 1, vscale = 1,
                  color = { 255, 255, 255, 255 } }, width = 200, height = 30, button = "a5_knob",
                  min_value = 0, max_value = 100 }
end
for _, name in ipairs({ "a5_cursor", "a5_fullscreen", "a5_quality", "a5_tip" }) do
    GUI[name] = { type = 2, name = name, node_data = nd, width = 200, height = 40,
                  button_left = { "a5_left", nd }, button_right = { "a5_right", nd },
                  caption = { "first", "second" } }
end
GUI.a5_options = { type = 6, node_data = nd, "a5_music", "a5_sound", "a5_cursor", "a5_fullscreen",
                   "a5_quality", "a5_tip", "a5_credits", "a5_ok" }
for _, w in ipairs({ "a12", "a24", "a47" }) do button(w .. "_ok", 500, 650) end
FX.a12_string = { stopflags = 1, lifetime = 500 }
texts = texts or {}
texts.a12_credits = { strings = { "one", "two", "three" } }
texts.a47_final = { text = "The end" }
)";

// Tests of the options and the scroll windows build on the question fixture, adding their own
// menus, effects and pass loop. A test opens a window, waits with untilLive, acts through clickAll
// or escapeAll and waits again with untilShut. These helpers run passAll, as the base's pass()
// does not step the options or the scroll windows. The waits give up quietly at their limit, so a
// test has to check for itself the state it wanted.
class ScrollsTest : public QuestionsTest {
protected:
    void SetUp() override {
        QuestionsTest::SetUp();
        useTexts(kScrollsGui);
        useTables("a12_credits = { string_pause = 1000 }");
        for (const char* name : {"a5_win", "a12_win_normal", "a24_win_normal", "a47_win_normal",
                                 "a12_win_logo", "a24_win_logo", "a47_win_logo"})
            appearFx.insert(name);
        shell::debugFlags().is_gamelog = true;
    }

    // One frame of every open window's passes in the shell's orders.
    void passAll() {
        using W = shell::WindowId;
        // steps is filled in this order and read by the same index, so a window added here gets
        // its handlers without a second list to change.
        const W order[] = {W::A2_MAIN_MENU,   W::A4_INGAME, W::A5_OPTIONS, W::A12_CREDITS,
                           W::A24_STATISTICS, W::A47_FINAL, W::A11_CONFIRM};
        std::vector<shell::DialogHandlers> steps;
        for (W id : order)
            steps.push_back(id == W::A2_MAIN_MENU
                                ? shell::DialogHandlers{A2_MAIN_MENU::update, A2_MAIN_MENU::frame,
                                                        A2_MAIN_MENU::render}
                                : shell::dialogHandlers(id));
        // One kind of pass runs through all the windows before the next kind begins: updates, then
        // frames, then renders.
        for (int pass = 0; pass < 3; ++pass)
            for (std::size_t i = 0; i < steps.size(); ++i) {
                // Asked again before each handler, so a window shut during the updates gets no
                // frame or render in the same call, while one opened there already gets both.
                if (!shell::isWindowOpen(order[i])) continue;
                const shell::DialogHandlers& h = steps[i];
                (pass == 0 ? h.update : pass == 1 ? h.frame : h.render)();
            }
    }
    // The condition is tested before each frame: one that holds at the start gives 0 and runs
    // nothing. A result equal to limit may mean that the last frame met it or that it was never
    // met.
    template <class Done>
    int passAllUntil(Done done, int limit = 40) {
        int n = 0;
        while (!done() && n < limit) {
            keys({});
            passAll();
            ++n;
        }
        return n;
    }
    // No pass runs between the press and the release; the windows step once, after both.
    void escapeAll() {
        keys({27});
        keys({});
        passAll();
    }
    // Hovering, pressing and releasing get a pass each, in that order. The base's click() reaches
    // just the row at y 400, while these buttons stand at 600 and 650.
    void clickAll(float x, float y) {
        platform->mouseX = x;
        platform->mouseY = y;
        keys({});
        passAll();
        keys({1});
        passAll();
        keys({});
        passAll();
    }
    // Hides the base's method of the same name. The base's own helpers, such as openContinueLive,
    // still call theirs and so run pass().
    void untilLive(const shell::Dialog& d) {
        passAllUntil([&d] { return shell::takesInput(d); });
    }
    void untilShut(shell::WindowId id) {
        passAllUntil([id] { return !shell::isWindowOpen(id); });
    }
    // A log file that does not exist yet reads as an empty string, so a test can compare before
    // anything was written.
    std::string gameplayLog() const {
        return zest::platform::fileExists(userDir.file("gameplay.log"))
                   ? userDir.read("gameplay.log")
                   : std::string();
    }
    // Read from the sound manager itself, so a test sees the volume in force and not the slider's
    // value.
    static int groupVolume(int group) {
        return zest::SoundManager::instance().soundGroupVolume(group);
    }
};

}  // namespace testing_front
}  // namespace frontend
