// The castle, the museum, the trees and the celebrations on the small city of
// `CityTest`: the castle's hit area at 100..200 x 100..200, the museum's at
// 300..400 x 100..200 and a bubble's over the museum at 350..400; their
// hover texts; three castle parts; steady 16 ms frames; the scene's sounds
// recorded; nodes that write their names when drawn.
#pragma once

#include <lauxlib.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "buildings_fixture.h"
#include "city/city_scene.h"
#include "shell/window_table.h"
#include "z_random.h"

namespace city_testing {

const char* const kObjectAreas = R"(
map = {
    castle = { nr = 1, rect = { {100, 100, 100, 100} } },
    museum = { nr = 1, rect = { {300, 100, 100, 100} } },
    bubble = { nr = 1, rect = { {350, 100, 50, 100} } },
}
)";

const char* const kObjectTexts = R"(
covertext = { map = {
    default_node = "popup", default_intersect_group = "map", default_time_wait = 100,
    castle_place = { intersect = "castle", text = "Castle hill" },
    castle = { intersect = "castle", text = "Castle" },
    museum = { intersect = "museum", text = "Museum" },
} }
)";

// Three parts: "keep" of two nodes (one on row 300), "tower" of one, and
// "trees" whose list holds a number, which is skipped.
const char* const kCastleParts = R"(
m_castle.keep = { nodes_small = { { "keep_a", 1 }, { "keep_b", 1300 } } }
m_castle.tower = { nodes_small = { { "tower_a", 2 } } }
m_castle.trees = { nodes_small = { 7, { "trees_a", 1 } } }
)";

class CityObjectsTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        ASSERT_EQ(luaL_dostring(config.raw(), kCastleParts), 0);
        dir.write("intersects.lua", kObjectAreas);
        dir.write("covertext.lua", kObjectTexts);
        hover_testing::useHoverAreas(dir.path() + "/");
        shell::loadCoverTexts();
        city::M_MAP::state().hoverTexts.init("map");
        ASSERT_EQ(luaL_dostring(zest::Lua::State::instance().raw(), R"lua(
FX = FX or {}
FX.m_mousecover_cover = { stopflags = 1, lifetime = 200 }
FX.m_mousecover_uncover = { stopflags = 1, lifetime = 250 }
)lua"),
                  0);
        city::SceneSounds s;
        s.play = [this](const std::string& n, int) { sounds.push_back(n); };
        city::M_MAP::setSounds(s);
        setFrameMs(16);
        zest::seedRandom(7);
    }
    void TearDown() override {
        city::M_MAP::setSounds({});
        CityTest::TearDown();
    }

    void useConfig(const std::string& text) {
        ASSERT_EQ(luaL_dostring(config.raw(), text.c_str()), 0) << text;
    }
    void setFrameMs(int ms) {
        float d = static_cast<float>(ms) / 1000.0f;
        while (static_cast<int>(d * 1000.0f) < ms) d = std::nextafter(d, 1.0f);
        platform->frameDelta = d;
    }
    // The mouse at (x, y), the left button down or up, and a fresh input
    // step of the scene (no object has taken the mouse yet).
    void mouseAt(float x, float y, bool down = false) {
        platform->mouseX = x;
        platform->mouseY = y;
        platform->keys[1] = down;
        zest::updateInput();
        city::M_MAP::state().mouseTaken = false;
    }
    // What one render pass of `render` draws, in order.
    template <class Render>
    std::vector<std::string> drawnBy(Render render) {
        drawn.clear();
        render();
        city::depthDrawList().flush();
        return drawn;
    }
    bool drew(const std::vector<std::string>& list, const std::string& name) const {
        return std::find(list.begin(), list.end(), name) != list.end();
    }
    // The name of the effect the node `name` made last carries ("" for none).
    std::string fxOf(const std::string& name) {
        const zest::FxPtr fx = made[name] ? made[name]->getFx() : zest::FxPtr();
        return fx ? fx->name() : "";
    }
    bool hasMapText(const std::string& name) const {
        const shell::CoverTextManager& t = city::M_MAP::state().hoverTexts;
        for (int i = 0; i < t.count(); ++i)
            if (t.name(i) == name) return true;
        return false;
    }
    int soundsStartingWith(const std::string& prefix) const {
        return static_cast<int>(std::count_if(sounds.begin(), sounds.end(), [&](const auto& s) {
            return s.compare(0, prefix.size(), prefix) == 0;
        }));
    }

    std::vector<std::string> sounds;
};

}  // namespace city_testing
