// The player windows on the fake platform, over the main menu: the list's
// slots down the left and its buttons down the right, the name window's and
// the delete question's buttons along the bottom, every window node with a
// 100 ms appear effect. Players are made with their profile files in the
// test's user folder; the passes of the menu and the three windows run in
// the shell's order, frame by frame.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "city/city_scene.h"
#include "frontend/a16_player_name.h"
#include "frontend/a17_player_delete.h"
#include "frontend/a9_player_list.h"
#include "frontend_fixture.h"
#include "shell/player_profile.h"
#include "z_sound.h"

namespace frontend {
namespace testing_front {

inline const char* const kPlayersGui = R"(
local function button(name, x, y)
    GUI[name] = { type = 1, name = name, width = 100, height = 40,
                  node_data = { x = x, y = y, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
local function menu(name, items)
    GUI[name] = { type = 6, node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
    for i, item in ipairs(items) do GUI[name][i] = item end
end
NODES = NODES or {}
NODES.test_caption = { type = 4, font = "plain20", text = "" }
for k = 1, 6 do
    button("a9_slot_" .. k, 100, 50 * k)
    GUI["a9_slot_" .. k].normal_text = "test_caption"
end
for i, name in ipairs({ "a9_add", "a9_rename", "a9_delete", "a9_ok", "a9_cancel" }) do
    button(name, 500, 50 + 60 * i)
end
menu("a9_player", { "a9_add", "a9_rename", "a9_delete", "a9_ok", "a9_cancel" })
GUI.a16_name = { type = 5, name = "a16_name", width = 200, height = 40, max_width = 180,
                 node_data = { x = 300, y = 450, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
button("a16_ok", 300, 500)
button("a16_cancel", 450, 500)
menu("a16_player_add", { "a16_name", "a16_ok", "a16_cancel" })
menu("a16_player_rename", { "a16_name", "a16_ok", "a16_cancel" })
button("a17_yes", 300, 600)
button("a17_no", 450, 600)
menu("a17_player_delete", { "a17_yes", "a17_no" })
texts.a16_player_add = { player_default = "Player" }
)";

// Where the buttons are.
constexpr float kSlotX = 100;
inline float slotY(int k) { return 50.f * (k + 1); }
constexpr float kListButtonsX = 500;
constexpr float kAddY = 110, kRenameY = 170, kDeleteY = 230, kOkY = 290, kCancelY = 350;
constexpr float kNameOkX = 300, kNameCancelX = 450, kNameButtonsY = 500;
constexpr float kYesX = 300, kNoX = 450, kDeleteButtonsY = 600;

// A player as the tests make it: its name, profile file, uin and the
// options its profile carries.
struct TestPlayer {
    std::string name;
    int file;
    int uin;
    int soundVolume = 50;
    int musicVolume = 50;
    bool systemCursor = true;
    bool playing = false;  // a game in progress
};

// Three players with options of their own.
inline const TestPlayer kAnn = {"Ann", 0, 1, 80, 90, true};
inline const TestPlayer kBob = {"Bob", 1, 2, 20, 30, false};
inline const TestPlayer kCid = {"Cid", 3, 5, 40, 40, true};

class PlayersTest : public FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        // Cases run one after another in one test start from no files.
        for (const auto& f : std::filesystem::directory_iterator(userDir.path()))
            std::filesystem::remove_all(f.path());
        useTexts(kPlayersGui);
        for (const char* name : {"a9_win", "a16_add_win", "a16_rename_win", "a17_win"})
            appearFx.insert(name);
        // The city is not built here: its objects only count the resets.
        for (int o = 0; o < static_cast<int>(city::CityObject::Count); ++o)
            city::M_MAP::hooks(static_cast<city::CityObject>(o)).resetForProfile = [] {};
        city::M_MAP::hooks(city::CityObject::Houses).resetForProfile = [this] { ++cityResets; };
        shell::setDefaultPlayerList();
    }

    // The players in slots 0.., each profile written; `active` is loaded.
    void makePlayers(const std::vector<TestPlayer>& players, int active) {
        shell::setDefaultPlayerList();
        int nextUin = 1;
        for (std::size_t k = 0; k < players.size(); ++k) {
            const TestPlayer& p = players[k];
            shell::playerList().is_live[k] = true;
            shell::playerList().name[k] = p.name;
            shell::playerList().slot[k] = p.file;
            shell::playerList().active_num = static_cast<int>(k);
            shell::playerProfile() = shell::PlayerProfile();
            shell::playerProfile().uin = p.uin;
            shell::playerProfile().is_play = p.playing;
            shell::gameOptions().soundVolume = p.soundVolume;
            shell::gameOptions().musicVolume = p.musicVolume;
            shell::gameOptions().isCursorSystem = p.systemCursor;
            shell::writeProfile();
            nextUin = std::max(nextUin, p.uin + 1);
        }
        shell::playerList().next_uin = nextUin;
        shell::playerList().active_num = active;
        if (active >= 0) shell::readProfile();
    }

    // One frame of the menu's and the player windows' passes, in the shell's
    // order.
    void passes() {
        using W = shell::WindowId;
        struct Steps {
            W id;
            shell::DialogHandlers h;
        };
        const auto handlers = shell::dialogHandlers;
        const Steps windows[] = {
            {W::A2_MAIN_MENU, {A2_MAIN_MENU::update, A2_MAIN_MENU::frame, A2_MAIN_MENU::render}},
            {W::A9_PLAYER_LIST, handlers(W::A9_PLAYER_LIST)},
            {W::A16_PLAYER_NAME, handlers(W::A16_PLAYER_NAME)},
            {W::A17_PLAYER_DELETE, handlers(W::A17_PLAYER_DELETE)},
        };
        for (const Steps& s : windows)
            if (shell::isWindowOpen(s.id)) s.h.update();
        for (const Steps& s : windows)
            if (shell::isWindowOpen(s.id)) s.h.frame();
        for (const Steps& s : windows)
            if (shell::isWindowOpen(s.id)) s.h.render();
    }
    // Frames without a key until `done` (or 40 frames).
    template <class Done>
    void passesUntil(Done done) {
        for (int n = 0; n < 40 && !done(); ++n) {
            keys({});
            passes();
        }
    }
    // Until no player window is appearing, closing or opening.
    void settle() {
        passesUntil([] {
            for (const shell::Dialog* w : {&A9_PLAYER_LIST::dialog(), &A16_PLAYER_NAME::dialog(),
                                           &A17_PLAYER_DELETE::dialog()})
                if (shell::isWindowOpen(w->id) && (w->appearing || w->closing)) return false;
            return true;
        });
    }
    void click(float x, float y) {
        platform->mouseX = x;
        platform->mouseY = y;
        keys({});
        passes();
        keys({1});
        passes();
        keys({});
        passes();
        settle();
    }
    void pressEscape() {
        keys({27});
        passes();
        keys({});
        passes();
        settle();
    }
    // The menu with the list opened by its player button, live.
    void openListFromMenu() {
        A2_MAIN_MENU::open(MenuEntrance::Elsewhere);
        A2_MAIN_MENU::onPlayer();
        settle();
    }
    static std::string slotText(int k) {
        return textOf(A9_PLAYER_LIST::slotButton(k)->normalText());
    }
    static bool open(shell::WindowId id) { return shell::isWindowOpen(id); }
    // The file's text; "" when there is none.
    std::string userFile(const std::string& name) const {
        std::ifstream in(userDir.file(name));
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static int groupVolume(int group) {
        return zest::SoundManager::instance().soundGroupVolume(group);
    }

    int cityResets = 0;
};

}  // namespace testing_front
}  // namespace frontend
