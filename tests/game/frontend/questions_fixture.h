// The question and confirmation windows on the fake platform: their menus'
// buttons in a row along y 400 (first at x 100, then every 200), their
// window nodes with 100 ms appear effects, and the dialogs' passes run in
// the shell's orders with the main menu below them.
#pragma once

#include "city/city_scene.h"
#include "frontend/a11_confirm.h"
#include "frontend/a15_continue.h"
#include "frontend/a20_difficulty.h"
#include "frontend/a22_quit_confirm.h"
#include "frontend_fixture.h"
#include "level_windows/a14_abort.h"
#include "wall/a42_wall_message.h"

namespace frontend {
namespace testing_front {

inline const char* const kQuestionsGui = R"(
local function button(name, x, y)
    GUI[name] = { type = 1, name = name, width = 100, height = 40,
                  node_data = { x = x, y = y, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
local function menu(name, items)
    GUI[name] = { type = 6, node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
    for i, item in ipairs(items) do
        button(item, 100 + 200 * (i - 1), 400)
        GUI[name][i] = item
    end
end
menu("a11_restart", { "a11_restart_ok" })
menu("a11_wallpaper_confirm", { "a11_yes", "a11_no" })
menu("a11_wallpaper_set", { "a11_ok" })
menu("a11_continue_newgame", { "a11_newgame_yes", "a11_newgame_no" })
menu("a11_castle_max", { "a11_castlemax_ok" })
menu("a14_abort", { "a14_yes", "a14_no" })
menu("a15_continue", { "a15_new", "a15_con" })
menu("a15_newlap", { "a15_yes", "a15_no" })
menu("a20_dif", { "a20_dif_1", "a20_dif_2", "a20_dif_3" })
FX.win_dis_angle = { stopflags = 1, lifetime = 100 }
)";

// The x of the menu's button `index` (0 first).
inline float buttonX(int index) { return 100.f + 200.f * index; }
constexpr float kButtonY = 400;

class QuestionsTest : public FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        useTexts(kQuestionsGui);
        for (const char* name :
             {"a11_win_restart", "a11_win_wallpaper_confirm", "a11_win_wallpaper_set",
              "a11_win_continue_newgame", "a11_win_castle_max", "a14_win", "a15_win",
              "a15_win_newlap", "a20_win"})
            appearFx.insert(name);
        // The city rebuilt for the profile: its houses count it; the building
        // slots, not loaded here, stay out of it.
        city::M_MAP::hooks(city::CityObject::Houses).resetForProfile = [this] { ++cityResets; };
        city::M_MAP::hooks(city::CityObject::Slots).resetForProfile = nullptr;
    }

    struct Steps {
        shell::WindowId id;
        shell::DialogHandlers h;
    };
    // The dialogs in the shell's update order (the main menu first); the
    // render order draws the difficulty over the confirmation.
    static std::vector<Steps> dialogs() {
        using W = shell::WindowId;
        const auto handlers = shell::dialogHandlers;
        return {
            {W::A2_MAIN_MENU, {A2_MAIN_MENU::update, A2_MAIN_MENU::frame, A2_MAIN_MENU::render}},
            {W::A14_ABORT, handlers(W::A14_ABORT)},
            {W::A15_CONTINUE, handlers(W::A15_CONTINUE)},
            {W::A20_DIFFICULTY, handlers(W::A20_DIFFICULTY)},
            {W::A11_CONFIRM, handlers(W::A11_CONFIRM)}};
    }
    // One frame of every open dialog's passes; no input during a scene change.
    void pass() {
        const std::vector<Steps> all = dialogs();
        if (!shell::isTransitionBusy())
            for (const Steps& s : all)
                if (shell::isUpdateEnabled(s.id)) s.h.update();
        for (const Steps& s : all)
            if (shell::isFrameEnabled(s.id)) s.h.frame();
        for (const Steps& s : all)
            if (shell::isRenderEnabled(s.id)) s.h.render();
    }
    template <class Done>
    int passUntil(Done done, int limit = 20) {
        int n = 0;
        while (!done() && n < limit) {
            keys({});
            pass();
            ++n;
        }
        return n;
    }
    void untilLive(const shell::Dialog& w) {
        passUntil([&w] { return shell::takesInput(w); });
    }
    void untilClosed(shell::WindowId id) {
        passUntil([id] { return shell::isWindowClosed(id); });
    }
    void click(int index) {
        platform->mouseX = buttonX(index);
        platform->mouseY = kButtonY;
        keys({});
        pass();
        keys({1});
        pass();
        keys({});
        pass();
    }
    void pressEscape() {
        keys({27});
        keys({});
        pass();
    }
    // The times the sound was asked for: without a sound table each one
    // leaves its name in the log.
    int soundsPlayed(const std::string& name) { return logged("sound not found [" + name + "]"); }
    int anySoundPlayed() { return logged("sound not found ["); }
    int logged(const std::string& text) {
        int n = 0;
        for (const std::string& line : platform->logLines)
            n += line.find(text) != std::string::npos;
        return n;
    }

    // The continue question over the main menu, live.
    void openContinueLive(ContinueForm form = ContinueForm::Continue) {
        A2_MAIN_MENU::open(MenuEntrance::Loading);
        A15_CONTINUE::open(form);
        untilLive(A15_CONTINUE::dialog());
    }

    int cityResets = 0;
};

}  // namespace testing_front
}  // namespace frontend
