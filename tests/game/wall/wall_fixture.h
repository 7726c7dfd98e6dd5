// The hero wall on the fake platform: its nodes made by the test (counting
// their draws; the wall's effects take 100 ms, two 50 ms frames), its
// buttons and mode list at fixed places, eight slots down the left edge
// with a 40 x 40 hit area each, the trophy book's answers set by the test
// (its checks noted), the puzzle's and its tube's controls, and the wall's
// three passes run by hand.
#pragma once

#include <boost/format.hpp>
#include <string>
#include <utility>
#include <vector>

#include "game/level_windows/level_windows_fixture.h"
#include "game/shell/hover_fixture.h"
#include "level_windows/tip_manager.h"
#include "shell/hover_texts.h"
#include "shell/transitions.h"
#include "shell/window_config.h"
#include "support/run_headless.h"
#include "support/temp_dir.h"
#include "wall/a21_wall.h"
#include "wall/a42_wall_message.h"
#include "wall/game_closed.h"
#include "wall/game_ispy.h"
#include "wall/game_puzzle.h"
#include "wall/pic_open.h"
#include "wall/tube_hero.h"
#include "wall/tube_ispy.h"
#include "wall/tube_puzzle.h"
#include "wall/wall_back.h"
#include "wall/wall_hooks.h"

namespace wall {
namespace testing_wall {

inline const char* const kWallDescriptors = R"(
for _, name in ipairs({ "w_med_open_1", "w_med_open_2", "w_open_hero_closed_dis", "w_tube_show",
                        "w_tube_hide", "w_hero_slot_cover_app", "w_hero_slot_cover_dis",
                        "w_game_effect_light_1", "w_open_hero_effect_1", "w_open_hero_effect_2",
                        "w_game_closed_text_dis", "noalpha", "nofx" }) do
    FX[name] = { stopflags = 1, lifetime = 100 }
end
local function button(name, x, y)
    GUI[name] = { type = 1, name = name, width = 80, height = 30,
                  node_data = { x = x, y = y, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
button("w_tube_hero_back", 100, 700)
button("w_tube_hero_set", 300, 700)
button("w_mode_left", 440, 700)
button("w_mode_right", 560, 700)
GUI.w_tube_hero_mode = { type = 2, name = "w_tube_hero_mode",
                         node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
                         button_left = { "w_mode_left" }, button_right = { "w_mode_right" },
                         caption = { "stretched", "centred", "tiled" } }
texts = texts or {}
texts.hero_names = { num_b = { "Zeus", "Prometheus", "Athena", "Poseidon", "Cyclop", "Heracles",
                               "Odysseus", "Aphrodite", "Player" } }
texts.a21_wall = { tube_hero_slot_close_name = "Locked" }
)";

// Slot s at (50, 100 + 60 s); the tube shows at (0, 0).
inline const char* const kWallTables = R"(
a21_wall = { puzzle_init_draw_pos = { 300, 200 }, ispy_init_draw_pos = { 300, 200 },
             open_hero_med_start_pos = { 512, 900 }, tube_show_pos = { 0, 0 },
             tube_hide_pos = { -300, 0 }, color_set_no_active = { 160, 110, 110, 110 },
             slot_pos = {} }
for s = 1, 8 do a21_wall.slot_pos[s] = { 50, 40 + 60 * s } end
)";

// The picture puzzle and its tube: effects of 100 ms (a flight of 400 ms),
// the tubes' slides that move them 300 pixels in 100 ms, the play button in
// its group at (600, 650), the tube's back and help buttons, the help bar
// (100 wide inside its 120-wide frame), charged in one second; the hover
// texts of the help over the help's area.
inline const char* const kPuzzleDescriptors = R"(
for _, name in ipairs({ "w_puzzle_piece_select", "w_puzzle_piece_close_dis",
                        "w_puzzle_win_full_app", "w_puzzle_button_dis", "w_puzzle_button_app" }) do
    FX[name] = { stopflags = 1, lifetime = 100 }
end
-- A flight of 400 ms at the normal speed; the tubes move in their 100 ms.
FX.w_puzzle_piece_move = { stopflags = 1, lifetime = 400 }
for _, name in ipairs({ "w_tube_show", "w_tube_hide" }) do
    FX[name] = { stopflags = 2, motion = { type = 1 },
                 velocity = { type = 1, param = 0, data = { 0, 3000, 3000 } } }
end
local function button(name, x, y)
    GUI[name] = { type = 1, name = name, width = 80, height = 30,
                  node_data = { x = x, y = y, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
button("w_game_puzzle_start", 0, 0)
button("w_tube_puzzle_back", 150, 650)
button("w_tube_puzzle_help", 400, 650)
local white = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } }
IMAGES = IMAGES or {}
NODES = NODES or {}
IMAGES.w_test_bar_back = { name = "w_test_bar_back", tex = "none", x = 0, y = 0, w = 120, h = 20 }
IMAGES.w_test_bar = { name = "w_test_bar", tex = "none", x = 4, y = 30, w = 100, h = 12 }
NODES.w_button_phelp_loading_1 = { type = 1, image = "w_test_bar_back", node_data = white }
NODES.w_button_phelp_loading_2 = { type = 1, image = "w_test_bar", node_data = white }
)";
inline const char* const kPuzzleTables = R"(
a21_wall.puzzle_color_close = { 255, 100, 100, 100 }
a21_wall.puzzle_color_open = { 255, 255, 255, 255 }
a21_wall.play_button_pos = { 600, 650 }
a21_wall.puzzle_piece_move_pause_len = { 100, 400 }
a21_wall.puzzle_piece_move_pause_k = { 1, 2 }
a21_wall.puzzle_is_help = true
a21_wall.puzzle_help_loading_time = 1000
a21_wall.tube_puzzle_pic_pos = { 900, 100 }
)";
inline const char* const kWallAreas =
    "a21_wall = { hero_slot = { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, "
    "rect = { {-20, -20, 40, 40} } }, "
    "puzzle_help = { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, rect = { {360, 635, 80, 30} } } }";
inline const char* const kWallCoverTexts = R"(
covertext = { a21_wall = { default_node = "hover_caption_popup", default_intersect_group = "a21_wall",
    default_time_wait = 100,
    help_puzzle_loading = { intersect = "puzzle_help", text = "charging" },
    help_puzzle_ready = { intersect = "puzzle_help", text = "ready" } } }
)";

struct FakeBook {
    static bool& queued() {
        static bool q = false;
        return q;
    }
    static int& updates() {
        static int n = 0;
        return n;
    }
    static std::vector<std::pair<shell::TrophyId, shell::TrophyContext>>& checks() {
        static std::vector<std::pair<shell::TrophyId, shell::TrophyContext>> c;
        return c;
    }
};

class WallTest : public level_windows::testing_windows::LevelWindowsTest {
protected:
    void SetUp() override {
        LevelWindowsTest::SetUp();
        id = shell::WindowId::A21_WALL;
        useTexts(kWallDescriptors);
        useTables(kWallTables);
        useTexts(kPuzzleDescriptors);
        useTables(kPuzzleTables);
        areas.write("intersects.lua", kWallAreas);
        areas.write("covertext.lua", kWallCoverTexts);
        hover_testing::useHoverAreas(areas.path() + "/");
        shell::loadCoverTexts();
        savedHooks_ = wallHooks();
        FakeBook::queued() = false;
        FakeBook::updates() = 0;
        FakeBook::checks().clear();
        WallHooks h;
        h.updateTrophies = [](shell::TrophyContext c) {
            if (c == shell::TrophyContext::HeroWall) ++FakeBook::updates();
        };
        h.hasQueuedTrophyFor = [](shell::TrophyContext c) {
            return c == shell::TrophyContext::HeroWall && FakeBook::queued();
        };
        h.checkTrophy = [](shell::TrophyId id, shell::TrophyContext c) {
            FakeBook::checks().push_back({id, c});
        };
        setWallHooks(h);
    }
    void TearDown() override {
        setWallHooks(savedHooks_);
        level_windows::TipManager::setTipCondition(nullptr);
        hover_testing::clearSharedConfigDir();
        shell::loadIntersectAreas();
        shell::loadCoverTexts();
        LevelWindowsTest::TearDown();
    }

    // The wall's passes, then those of its question window while it is
    // open, one frame with these keys held.
    void wallFrame() {
        frame(A21_WALL::update, A21_WALL::frame, A21_WALL::render);
        const shell::DialogHandlers h = shell::dialogHandlers(shell::WindowId::A42_WALL_MESSAGE);
        for (shell::WindowHandler step : {h.update, h.frame, h.render})
            if (shell::isWindowOpen(shell::WindowId::A42_WALL_MESSAGE)) step();
    }
    // Whether the wall's question window stands open in `kind`.
    static bool asks(WallMessageKind kind) {
        return shell::isWindowOpen(shell::WindowId::A42_WALL_MESSAGE) &&
               A42_WALL_MESSAGE::kind() == kind;
    }
    // The question answered by its button (the window then closes with
    // the next frames).
    static void answer(bool yes) {
        ASSERT_TRUE(shell::isWindowOpen(shell::WindowId::A42_WALL_MESSAGE));
        if (yes)
            A42_WALL_MESSAGE::onYes();
        else
            A42_WALL_MESSAGE::onNo();
    }
    void idleFrame() {
        keys({});
        wallFrame();
    }
    void escapeWall() {
        keys({27});
        keys({});
        wallFrame();
    }
    // The mouse rests at (x, y) a frame, then the button goes down, then up.
    void clickWall(float x, float y) {
        platform->mouseX = x;
        platform->mouseY = y;
        keys({});
        wallFrame();
        keys({1});
        wallFrame();
        keys({});
        wallFrame();
    }
    void clickSlot(int slot) { clickWall(50, 40 + 60 * (slot + 1)); }
    template <class Done>
    int wallFramesUntil(Done done, int limit = 200) {
        int n = 0;
        while (!done() && n < limit) {
            idleFrame();
            ++n;
        }
        return n;
    }

    // A wall with these slot states opened from `origin` (the scene switch
    // sets it after the open).
    void openWall(std::initializer_list<int> states, WallEntrance origin, int slot = kNoWallSlot) {
        int s = 0;
        for (int v : states) shell::playerProfile().heroinfo_state[s++] = v;
        A21_WALL::open(slot);
        WallOrigin() = origin;
    }

    // Lets the wall's tips in: the tip table of each, and only they may come.
    void letWallTipsIn() {
        useTables(
            "a8_tips = { common = { win = { w = { win_node = 'a8_win', button_ok = 'a8_ok' } } } "
            "}");
        for (int tip = TipWallPrometheus1; tip <= TipWallPlayer; ++tip)
            useTables((boost::format("a8_tips.%1% = { win_name = 'w', show_pause = 100000 }") %
                       level_windows::TipManager::tipName(tip))
                          .str());
        shell::playerProfile().is_show_tips = true;
        shell::playerProfile().is_tip.fill(true);
        level_windows::TipManager::setTipCondition(
            [](int tip, int&, int&) { return tip >= TipWallPrometheus1 && tip <= TipWallPlayer; });
        level_windows::TipManager::loadConfig();
    }

    static std::string shownName() { return textOf(W_BACK::state().nameText); }
    static std::string fxOf(const zest::NodePtr& node) {
        const zest::FxPtr fx = node ? node->getFx() : nullptr;
        return fx ? fx->name() : "";
    }
    // The centre panel shown now, by its panel's name ("" for none).
    static std::string centrePanel() {
        if (W_GAME_CLOSED::state().shown) return "closed";
        if (W_GAME_PUZZLE::isShown()) return "puzzle";
        if (W_GAME_ISPY::isShown()) return "ispy";
        if (W_PIC_OPEN::isShown()) return "picture";
        return "";
    }

    testing_support::TempDir areas;

private:
    WallHooks savedHooks_;
};

}  // namespace testing_wall
}  // namespace wall
