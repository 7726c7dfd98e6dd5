// The city's people on the small city of the building tests: a people file
// run in the scene's own Lua state, texts for its persons, walking effects,
// and nodes that write their names into `drawn` when they are drawn.
#pragma once

#include <lauxlib.h>

#include <cmath>
#include <string>
#include <vector>

#include "buildings_fixture.h"
#include "city/city_scene.h"
#include "city/depth_draw_list.h"
#include "city/houses.h"
#include "city/people.h"
#include "city/step_scripts.h"
#include "z_core.h"

namespace city_testing {

// `person{...}` fills the keys a person needs that a test leaves out: one
// long pause as mode 1, no presence groups, a start point at (100, 200).
const char* const kPeopleBase = R"lua(
icon_time = { 1000, 2000 }
covertext_time = 500
function pause(a, b) return { type = "step_pause", pause = { a, b } } end
function person(t)
    t.start_pos_rect = t.start_pos_rect or { 100, 200, 100, 200 }
    t.add_term = t.add_term or {}
    t.ver_modes = t.ver_modes or { 1 }
    if t.mode_1 == nil then t.mode_1 = { step_1 = pause(100000, 100001) } end
    return t
end
)lua";

// Walks: 100 px a second to the right, left, or for the goto's end; a fade
// whose alpha is 51 all along.
const char* const kPeopleFx = R"lua(
FX = FX or {}
local function v(s) return { type = 1, param = 0, data = { 0, s, s } } end
FX.t_walk_right = { stopflags = 2, motion = { type = 1 }, pos = { 100, 300, 300, 300 }, velocity = v(100) }
FX.t_walk_left = { stopflags = 2, motion = { type = 1 }, pos = { 300, 300, 100, 300 }, velocity = v(100) }
FX.t_goto = { stopflags = 2, motion = { type = 1 }, pos = { 0, 0, 0, 0 }, velocity = v(100),
    color_a = { type = 1, param = 0, data = { 0, 51, 51 } } }
FX.t_fade = { stopflags = 1, lifetime = 100000, color_a = { type = 1, param = 0, data = { 0, 51, 51 } } }
texts = texts or {}
texts.man = { walker = { name = "Walker", action_mode_1 = "strolls", action_mode_0 = "arrives" },
    all = { name = "All", action_mode_all = "works" } }
)lua";

class PeopleTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        ASSERT_EQ(luaL_dostring(zest::Lua::State::instance().raw(), kPeopleFx), 0)
            << lua_tostring(zest::Lua::State::instance().raw(), -1);
        people(kPeopleBase);
        city::M_MAP::state().moodIconsEnabled = true;
    }
    void people(const std::string& lua) {
        ASSERT_EQ(luaL_dostring(city::M_MAP::peopleScript().raw(), lua.c_str()), 0)
            << lua_tostring(city::M_MAP::peopleScript().raw(), -1);
    }
    // Loads the persons in this order as persons 0, 1, ...
    void load(const std::vector<std::string>& keys) {
        city::M_MAP::state().peopleCount = static_cast<int>(keys.size());
        for (int i = 0; i < static_cast<int>(keys.size()); ++i)
            city::M_MAN::load(i, keys[i], city::M_MAP::peopleScript().global(keys[i]));
    }
    // Loads and refreshes one person `key` defined by `lua` as person 0.
    city::ManRecord& one(const std::string& key, const std::string& lua) {
        people(key + " = person{" + lua + "}");
        load({key});
        city::M_MAN::refresh(0);
        return city::M_MAN::man(0);
    }
    void setFrameMs(int ms) {
        float d = static_cast<float>(ms) / 1000.0f;
        while (static_cast<int>(d * 1000.0f) < ms) d = std::nextafter(d, 1.0f);
        platform->frameDelta = d;
        ASSERT_EQ(zest::getFrameDeltaMs(), ms);
    }
    // One frame of every loaded person at `ms`.
    void frames(int count, int ms) {
        setFrameMs(ms);
        for (int k = 0; k < count; ++k)
            for (int i = 0; i < city::M_MAP::state().peopleCount; ++i) city::M_MAN::frame(i);
    }
    // What the people draw in one render pass, in order.
    std::vector<std::string> drawPeople() {
        drawn.clear();
        for (int i = 0; i < city::M_MAP::state().peopleCount; ++i) city::M_MAN::render(i);
        city::depthDrawList().flush();
        return drawn;
    }
};

}  // namespace city_testing
