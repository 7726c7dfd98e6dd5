// The city map window on the fake platform: its buttons at fixed places
// (view, menu and help along y 100, play, build, back and the signs' buy
// button along y 600), its panels made by the test with 100 ms show and
// 200 ms hide effects, its table, and hit areas that put the lower part of
// the screen under the panels. Sounds are counted by the log lines their
// absence leaves.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "city/city_economy.h"
#include "city/city_scene.h"
#include "city_windows/a3_map.h"
#include "game/level_windows/level_windows_fixture.h"
#include "game/shell/hover_fixture.h"
#include "shell/intersect_areas.h"
#include "shell/player_profile.h"
#include "support/temp_dir.h"

namespace city_windows {
namespace testing_map {

inline const char* const kMapGui = R"(
local function button(name, x, y)
    GUI[name] = { type = 1, name = name, width = 100, height = 40,
                  node_data = { x = x, y = y, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
button("a3_view", 100, 100)
button("a3_menu", 300, 100)
button("a3_help", 500, 100)
button("a3_play", 100, 600)
button("a3_build", 300, 600)
button("a3_back", 500, 600)
button("a3_buy_buy", 700, 600)
for _, panel in ipairs({ "view", "menu", "up", "info", "shop", "gold", "buy" }) do
    FX["a3_show_" .. panel] = { stopflags = 1, lifetime = 100 }
    FX["a3_hide_" .. panel] = { stopflags = 1, lifetime = 200 }
end
FX.a3_but_cover_light2_dis = { stopflags = 1, lifetime = 100 }
FX.a3_but_cover_light2_app = { stopflags = 1, lifetime = 100 }
)";

// Every key the window reads; the purchase cases give each rise its own
// delays: case c starts after c ms, and the city waits 100 * c ms.
inline const char* const kMapTable = R"(
a3_map = {
    add_build_time = 500, info_ctext_dtime = 50, info_ctext_total_time = 1000,
    gold_hide_pos = { 0, -100 }, gold_show_pos = { 0, 0 },
    up_hide_pos = { 0, -200 }, up_show_pos = { 0, 0 },
    shop_hide_pos = { 0, 0 }, shop_show_pos = { 0, 0 },
    up_velmora_pos = { { 11, 1 }, { 12, 2 }, { 13, 3 }, { 14, 4 } },
    up_manicon_pos = { { 21, 1 }, { 22, 2 }, { 23, 3 }, { 24, 4 } },
    up_mannum_pos = { { 31, 1 }, { 32, 2 }, { 33, 3 }, { 34, 4 } },
    up_status1_pos = { 5, 5 }, up_status2_pos = { 6, 6 }, up_progress_pos = { 7, 7 },
    color_button_play_active = { 255, 255, 255, 255 },
    color_button_play_noactive = { 255, 0, 0, 0 },
}
for c = 1, 7 do
    a3_map["info_ctext_build_add_time_" .. c] = { c, 10 + c, 20 + c, 30 + c, 40 + c }
    a3_map["info_ctext_build_add_input_time_" .. c] = 100 * c
end
)";

// The panels' side of the screen: below y 500.
inline const char* const kMapAreas = R"(
a3_map = {
    all_interface_info = { nr = 1, sx = 0, sy = 0, rect = { { 0, 500, 1024, 768 } } },
    all_interface_shop = { nr = 1, sx = 0, sy = 0, rect = { { 0, 500, 1024, 768 } } },
    build_reminder_area = { nr = 1, sx = 0, sy = 0, rect = { { 250, 550, 400, 650 } } },
}
)";

constexpr float kButtonsY = 600;
constexpr float kTopButtonsY = 100;

class MapTest : public level_windows::testing_windows::LevelWindowsTest {
protected:
    void SetUp() override {
        LevelWindowsTest::SetUp();
        useTexts(kMapGui);
        useTables(kMapTable);
        areas.write("intersects.lua", kMapAreas);
        hover_testing::useHoverAreas(areas.path() + "/");
        id = shell::WindowId::A3_MAP;
        // The map comes back from the level named in the base fixture.
        shell::playerProfile().msg_level_due = "level_test";
    }
    void TearDown() override {
        hover_testing::clearSharedConfigDir();
        shell::loadIntersectAreas();
        LevelWindowsTest::TearDown();
    }

    // Opened, with its panels in.
    void openMap() {
        ASSERT_TRUE(A3_MAP::open());
        framesUntil([] { return shell::isNodeFxFinished(nodes().info); });
    }
    static A3_MAP::MapState& map() { return A3_MAP::state(); }
    static A3_MAP::MapNodes& nodes() { return A3_MAP::state().nodes; }

    void mapFrame() { frame(A3_MAP::update, A3_MAP::frame, A3_MAP::render); }
    template <class Done>
    int framesUntil(Done done, int limit = 40) {
        return LevelWindowsTest::framesUntil(A3_MAP::update, A3_MAP::frame, A3_MAP::render, done,
                                             limit);
    }
    void click(float x, float y) { clickAt(x, y, A3_MAP::update, A3_MAP::frame, A3_MAP::render); }
    void pressEscape() { escape(A3_MAP::update, A3_MAP::frame, A3_MAP::render); }
    // Frames with no key until `ms` of frame time have passed.
    void runFor(int ms) {
        for (int t = 0; t < ms; t += 50) {
            keys({});
            mapFrame();
        }
    }

    // From now on every scene node keeps the number of its descriptor's name
    // in its depth, which its copies keep too: `nameOf` reads it back.
    void nameSceneNodes() {
        shell::setSceneNodeMaker([this](const std::string& name) {
            zest::NodePtr n = std::make_shared<testing_support::CountingNode>(&draws[name]);
            n->setZ(static_cast<float>(made.size()));
            made.push_back(name);
            return n;
        });
    }
    std::string nameOf(const zest::NodePtr& n) const {
        if (!n) return "<none>";
        const int i = static_cast<int>(n->getZ());
        return i >= 0 && i < static_cast<int>(made.size()) ? made[i] : "<unnamed>";
    }

    static std::string fxOf(const zest::NodePtr& n) {
        const zest::FxPtr fx = n ? n->getFx() : zest::FxPtr();
        return fx ? fx->name() : "";
    }
    // The times the sound was asked for: without a sound table each one
    // leaves its name in the log.
    int soundsPlayed(const std::string& name) {
        int n = 0;
        for (const std::string& line : platform->logLines)
            n += line.find("sound not found [" + name + "]") != std::string::npos;
        return n;
    }

    testing_support::TempDir areas;
    std::vector<std::string> made;  // the names `nameSceneNodes` has seen
};

}  // namespace testing_map
}  // namespace city_windows
