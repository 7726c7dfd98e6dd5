// The city map with the windows that follow a level over it: the message,
// new-people, festival, map result and new town status windows, their
// buttons at fixed places, their texts and tables, and the gameplay log in a
// folder of the test's own.
#pragma once

#include <string>

#include "../city/map_message_board.h"
#include "city/map_messages.h"
#include "level/level_context.h"
#include "map_fixture.h"
#include "shell/game_config.h"
#include "support/temp_dir.h"
#include "z_userdir.h"

namespace city_windows {
namespace testing_after_level {

constexpr float kWindowOkX = 900, kWindowOkY = 700;

inline const char* const kAfterLevelGui = R"(
local function button(name, x, y)
    GUI[name] = { type = 1, name = name, width = 100, height = 40,
                  node_data = { x = x, y = y, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
for _, name in ipairs({ "a40_play", "a40_ok", "a39_ok", "a38_ok", "a45_ok", "a33_ok" }) do
    button(name, 900, 700)
end
texts = texts or {}
texts.a39_newman = { num_man = "%1% new people" }
texts.a45_newstatus = { status_name_2 = "Town", status_name_8 = "Capital",
                        mill_1 = "The %1% can be built", stadium_1 = "The %1% waits" }
texts.builds = { mill_1 = "Mill", stadium_1 = "Stadium" }
)";

// The people timings: with new people the sequence starts after 1 ms and the
// map waits 300 ms; without, after 2 ms and 100 ms.
inline const char* const kAfterLevelTables = R"(
a3_map.info_ctext_man_plus_time = { 1, 11, 21, 31, 41 }
a3_map.info_ctext_man_null_time = { 2, 12, 22, 32, 42 }
a3_map.info_ctext_man_plus_input_time = 300
a3_map.info_ctext_man_null_input_time = 100
g_interface = {
    chapter_0 = { build_open = { 0, 10 } },
    chapter_1 = { build_open = { 0, 2, 14 }, gold_nominal = 20000 },
    chapter_7 = { build_open = { 27 }, gold_nominal = 1000 },
}
levels_build_msg = { chapter_0 = { 2, 5 } }
m_common = { mill_1 = { needres = { gold = 500 } }, barn_1 = { needres = { gold = 700 } },
             stadium_1 = { needres = { gold = 900 } }, lighthouse_1 = { needres = { gold = 100 } },
             msg_pause_add = 1500 }
a33_mapresult = { block_time = { 100, 1000, 1000, 1000, 1000 }, vanish_time = 150 }
for c = 1, 8 do
    local r = { food_n_gold = {}, defence_n_gold = {}, culture_n_gold = {} }
    for k = 1, 5 do
        r.food_n_gold[k] = { 100, 101 }
        r.defence_n_gold[k] = { -50, 0 }
        r.culture_n_gold[k] = { 0, 1 }
    end
    a33_mapresult["chapter_" .. c .. "_res_n"] = r
end
)";

class AfterLevelTest : public testing_map::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        useTexts(kAfterLevelGui);
        useTables(kAfterLevelTables);
        zest::setUserFolder(logDir.path());
        shell::debugFlags().is_gamelog = true;
        shell::gameConfig().chapters[0].med_parts = 2;
        level::levelContext().levelMen = 0;
    }
    void TearDown() override {
        zest::setUserFolder("");
        shell::debugFlags().is_gamelog = false;
        MapTest::TearDown();
    }
    std::string gameplayLog() { return logDir.read("gameplay.log"); }
    static int posts() { return static_cast<int>(testing_city::mapMessages().size()); }

    // A dialog's passes until it takes input.
    void untilLive(shell::WindowId w, const shell::Dialog& d) {
        LevelWindowsTest::framesUntil(shell::dialogHandlers(w), [&d] { return !d.appearing; });
    }

    testing_support::TempDir logDir;
};

}  // namespace testing_after_level
}  // namespace city_windows
