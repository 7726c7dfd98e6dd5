// The heroes panel on the timer panel's test configuration: a few heroes
// with small, round tunings, the demo content's hit areas and popups, and
// helpers that fly chips, move the mouse and run frames.
#pragma once

#include <gtest/gtest.h>
#include <lauxlib.h>

#include <algorithm>
#include <string>

#include "field/field_model.h"
#include "game/level/timer_fixture.h"
#include "game/shell/hover_fixture.h"
#include "level/heroes_panel.h"
#include "level/menu_panels.h"
#include "shell/hover_popups.h"
#include "shell/intersect_areas.h"
#include "shell/key_bindings.h"
#include "z_input.h"

namespace level {
namespace hero_testing {

namespace H = G_INT_HERO;
namespace T = G_INT_TIMER;
namespace GI = G_INTERFACE;

// Slot 1 stands at (40, 250), slot 2 at (40, 370), slot 3 at (40, 490).
inline const char* const kHeroes = R"(
for s = 1, 3 do
    local y = 250 + (s - 1) * 120
    g_interface['pos_show_hero_slot_' .. s] = { 40, y }
    g_interface['pos_hide_hero_slot_' .. s] = { -60, y }
end
g_heroes.remind_start_after_power = 300
g_heroes.remind_cycle_rank_normal_pause = 1000
g_heroes.remind_cycle_rank_max_pause = 500
local function hero(chip, collect, extra)
    local h = { textures_id = 120, chip = chip, collect = collect, fire_time = 1000 }
    for k, v in pairs(extra or {}) do h[k] = v end
    return h
end
g_heroes.odysseus.textures_id = 120
g_heroes.odysseus.chip = 0
g_heroes.odysseus.collect = { 3, 4, 5 }
g_heroes.odysseus.fire_time = 1000
g_heroes.zeus = hero(1, { 10, 10, 10 })
g_heroes.poseidon = hero(2, { 1, 1, 1 })
g_heroes.cyclop = hero(2, { 1, 1, 1 })
g_heroes.heracles = hero(3, { 1, 1, 1 }, { is_ready = true, ready_cursor = 'cursor_heracles' })
g_heroes.athena = hero(0, { 1, 2, 2 })
levels_hero = { L = { hero_1 = 'odysseus' } }
)";

class HeroSlotTest : public timer_testing::TimerTest {
protected:
    void SetUp() override {
        timer_testing::TimerTest::SetUp();
        run(kHeroes);
        hover_testing::useHoverAreas(TAVOLIA_SOURCE_DATA_DIR "/shared/");
        shell::loadCoverNodes();
        running("normal");
    }

    // The level names these heroes for slots 1 to 3 ("" leaves one empty).
    void heroes(const std::string& h1, const std::string& h2 = "", const std::string& h3 = "") {
        run("levels_hero = { L = { hero_1 = '" + h1 + "', hero_2 = '" + h2 + "', hero_3 = '" + h3 +
            "' } }");
        H::load();
        H::show();
    }
    HeroSlot& slot(int i = 0) { return H::panel().slots[i]; }

    // One frame of the panel's update.
    void frame() { H::update(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // `n` chips of `colour` knocked and landed, one after the other.
    void knock(int colour, int n) {
        for (int i = 0; i < n; ++i) {
            H::offerChipToHeroes(colour, 500, 400);
            landFlights();
            frame();
        }
    }
    // The mouse at (x, y) with the buttons as given, for one frame of the
    // panel's input.
    void mouse(float x, float y, bool left, bool right = false) {
        platform->mouseX = x;
        platform->mouseY = y;
        platform->keys[1] = left;
        platform->keys[2] = right;
        zest::updateInput();
        H::input();
    }
    // A left click on slot `i`: hover, press, release.
    void clickSlot(int i = 0) {
        const float y = 250.0f + 120.0f * static_cast<float>(i);
        mouse(40, y, false);
        mouse(40, y, true);
        mouse(40, y, false);
    }
    void awayFromSlots() { mouse(600, 600, false); }

    bool popupEnabled(const std::string& key) {
        const int i = H::panel().covers.indexOf("g_heroes", key);
        return i >= 0 && H::panel().covers.item(i).isEnabled();
    }
    // The one popup of the hero that may open, "" when none.
    std::string enabledPopup(const std::string& hero) {
        std::string on;
        for (const char* suffix :
             {"_cover_0", "_cover_1", "_cover_2", "_cover_3", "_click", "_click_notarget"})
            if (popupEnabled(hero + suffix)) on += (on.empty() ? "" : ",") + hero + suffix;
        return on;
    }
    int flightsInAir(const HeroSlot& s) const {
        return static_cast<int>(std::count(s.chipFlying.begin(), s.chipFlying.end(), true));
    }
    int cursorsSet(const std::string& name) {
        return logged("cursor descriptor [" + name + "] not found");
    }
};

}  // namespace hero_testing
}  // namespace level
