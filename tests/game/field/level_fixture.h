// A level on the test's own Lua states: the game configuration in the
// fixture's state, the level file in a state of the level's own, as the level
// flow leaves them before the field is reset.
#pragma once

#include <memory>
#include <string>

#include "field/level_loader.h"
#include "field_fixture.h"
#include "game/level/task_panel_testing.h"
#include "level/level_context.h"
#include "level/medallion_panel.h"
#include "level/timer_panel.h"
#include "shell/game_config.h"

namespace field_testing {

// Colours 4, 9, 4: skin 4 is worn by slots 0 and 2.
const char* const kLevelConfig = R"(
g_interface = { effect_chip_flash_time = { 100, 200 }, tip_tile_wavepause = { 3000 },
                score_chain = {} }
levels_startxy = { L = { 100, 50 } }
levels_chips = { L = { num = 3, skin = { 4, 9, 4 } } }
levels_ver = { L = {} }
levels_hints_time = { L = 5000 }
)";

// Every cell a plain cell.
const char* const kAllPlain = R"(
tiles = {}
for r = 0, 10 do
    local row = {}
    for c = 1, 16 do row[c] = 1 end
    tiles["yy_" .. r] = row
end
)";

class LevelTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        shell::setGameConfigLua(&lua);
        runLua(kLevelConfig);
        level::LevelContext& c = level::levelContext();
        c.levelName = "L";
        level::task_testing::oneTask(true);
        level::G_INT_TIMER::panel().turnsLeft = 0;
    }
    void TearDown() override { shell::setGameConfigLua(nullptr); }

    // Lua run before each level's own text.
    std::string prelude;

    // Runs the level file `text` in a fresh level state (without resetting).
    void runLevelFile(const std::string& text) {
        level::levelContext().levelScript.reset(new zest::Lua::State());
        ASSERT_EQ(level::levelContext().levelScript->doFile(dir.write("level.lua", text)), 0);
    }
    // A level of plain cells plus `extra` Lua (predefined_element, tile
    // changes), reset as at a level start.
    void startLevel(const std::string& extra) {
        runLevelFile(std::string(kAllPlain) + prelude + extra);
        field::resetFieldForLevel();
    }
};

}  // namespace field_testing
