// The refill's content: the idle effects' timing, the nodes and effects of
// the refill and the idle effects, the demo levels' schedules, and a demo
// level that closes a knocked chain with falling elements.
#include <gtest/gtest.h>

#include <string>

#include "field/chain_input.h"
#include "field/field_model.h"
#include "field/field_render.h"
#include "field/field_step.h"
#include "field/field_waves.h"
#include "field_fixture.h"
#include "game/shell/field_chains.h"
#include "level/level_context.h"
#include "level/level_stats.h"
#include "level_by_name.h"
#include "shell/game_config.h"
#include "shell/key_bindings.h"
#include "z_input.h"
#include "z_lua.h"

namespace field {
namespace {

using RefillContentTest = field_testing::FieldTest;

TEST_F(RefillContentTest, TheIdleEffectsTimingIsSet) {
    ASSERT_EQ(lua.doFile(std::string(TAVOLIA_SOURCE_DATA_DIR) + "/z_game.lua"), 0);
    zest::Lua::StackValue g = lua.global("g_interface");
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(g["tip_tile_num"][i].toInt(), 0);
        EXPECT_GT(g["tip_tile_wavepause"][i].toInt(), 0);
        if (i > 1) {
            EXPECT_LT(g["tip_tile_num"][i].toInt(), g["tip_tile_num"][i - 1].toInt());
        }
    }
    EXPECT_GT(g["tip_tile_flash_time"].toInt(), 0);
    EXPECT_GT(g["tip_tile_flashnum"].toInt(), 0);
}

TEST_F(RefillContentTest, EveryNodeIsDescribedAndEveryEffectEnds) {
    field_testing::DemoContent content(lua);
    ASSERT_TRUE(content.ok());
    zest::Lua::State& engine = zest::Lua::State::instance();
    for (int s = 0; s <= 14; ++s)
        EXPECT_TRUE(engine.global("NODES")["mig_el_" + std::to_string(s)].isTable()) << s;
    for (const char* node :
         {"mig_el_20", "mig_tile", "mig_tile_flash", "pero", "pero_poyavlenie_rom"})
        EXPECT_TRUE(engine.global("NODES")[node].isTable()) << node;
    for (const char* fx :
         {"mig_el", "mig_tile", "mig_tile_flash", "pero_poyavlenie", "pero_poyavlenie_rom",
          "padenie_el_na_pole", "padenie_el_na_pole_podskok"}) {
        SCOPED_TRACE(fx);
        zest::Lua::StackValue e = engine.global("FX")[fx];
        ASSERT_TRUE(e.isTable());
        const int stop = e["stopflags"].toInt();
        EXPECT_TRUE((stop == 1 && e["lifetime"].toInt() > 0) ||
                    (stop == 2 && e["motion"].isTable()));
    }
}

// A bonus level closes every refill with chests: without a chest schedule
// of a cap of 3 or more the last cells of each refill would stay empty, and
// its chests need the level's chest table.
TEST_F(RefillContentTest, EveryBonusLevelHasChestsToCloseItsRefills) {
    ASSERT_EQ(lua.doFile(std::string(TAVOLIA_SOURCE_DATA_DIR) + "/z_game.lua"), 0);
    int bonusLevels = 0;
    zest::Lua::StackValue modes = lua.global("levels_mode");
    for (const std::string& level : modes.keys()) {
        if (modes[level]["name"].toString() != "bonus") continue;
        ++bonusLevels;
        SCOPED_TRACE(level);
        zest::Lua::StackValue chests = lua.global("levels_ver")[level]["sunduk"];
        ASSERT_TRUE(chests.isTable());
        EXPECT_GE(chests[2].toInt(), 3);
        zest::Lua::StackValue prizes = lua.global("levels_chests")[level];
        ASSERT_TRUE(prizes.isTable());
        for (const char* kind : {"score", "gold", "spec", "time", "coins"})
            EXPECT_TRUE(prizes[kind].isTable() && prizes[kind].length() == 3) << kind;
    }
    EXPECT_GE(bonusLevels, 1);
}

// The second level brings feathers, black chips, line bonuses, bombs and
// stones; the first stays gentle but has feathers too.
TEST_F(RefillContentTest, TheFirstLevelsSchedulesBringTheirElements) {
    ASSERT_EQ(lua.doFile(std::string(TAVOLIA_SOURCE_DATA_DIR) + "/z_game.lua"), 0);
    zest::Lua::StackValue two = lua.global("levels_ver")["level_0_basic_02"];
    for (const char* key : {"pero", "cernaya_fishka", "bon_global", "bomba", "mega_bomba", "kamen"})
        EXPECT_TRUE(two[key].isTable()) << key;
    zest::Lua::StackValue one = lua.global("levels_ver")["level_0_basic_01"];
    EXPECT_TRUE(one["pero"].isTable());
    EXPECT_FALSE(one["cernaya_fishka"].isTable());
    EXPECT_FALSE(one["bomba"].isTable());
}

// The second demo level, run frame by frame: a chain is dragged, its
// column closes with falling elements and new ones drop in; after a few
// hundred frames everything has landed in its cell, the field is full again
// and reports itself settled.
TEST_F(RefillContentTest, AKnockedChainOfTheSecondLevelClosesWithFallingElements) {
    field_testing::DemoContent content(lua);
    ASSERT_TRUE(content.ok());
    field_testing::TexturesInUse textures;
    ASSERT_TRUE(field_testing::startLevelByName("level_0_basic_02"));
    platform->frameDelta = 0.016f;
    startFieldAppearance();
    GameField& f = gameField();
    for (int n = 0; n < 400 && !f.busy.fieldShown; ++n) {
        stepField();
        level::levelContext().levelCalls.update();
        renderField();
        platform->quads.clear();  // read by nobody; held, they would pile up
    }
    ASSERT_TRUE(f.busy.fieldShown);
    field_testing::readyForInput();
    int present = 0;
    forEachCellByIndex(
        [&](int i) { present += f.cells[i].present && f.cells[i].monolithGrade < 0 ? 1 : 0; });
    auto occupied = [&f] {
        int n = 0;
        forEachCellByIndex([&](int i) { n += f.cells[i].present && f.cells[i].occupied; });
        return n;
    };
    platform->frameDelta = 0.016f;
    auto frame = [&] {
        zest::updateInput();
        level::LevelStats::update();
        handleFieldInput();
        stepField();
        renderField();
        platform->quads.clear();
    };
    // The level's own elements land first.
    for (int n = 0; n < 200; ++n) frame();
    const int full = occupied();
    const std::vector<CellPos> chain = shell::game_run_testing::findChain();
    ASSERT_EQ(chain.size(), 3u);
    for (const CellPos& p : chain) {
        platform->mouseX = static_cast<float>(f.cell(p.column, p.row).x);
        platform->mouseY = static_cast<float>(f.cell(p.column, p.row).y);
        platform->keys[1] = true;
        frame();
    }
    platform->keys[1] = false;
    frame();
    ASSERT_EQ(level::LevelStats::counters().chains, 1);

    bool sawFalling = false;
    for (int n = 0; n < 400; ++n) {
        frame();
        for (const FieldElement& e : f.elements)
            sawFalling = sawFalling || (e.hasElement && e.moving);
    }
    EXPECT_TRUE(sawFalling);
    EXPECT_GE(occupied(), full);
    EXPECT_LE(full, present);
    EXPECT_TRUE(level::LevelStats::isFieldSettled());
    for (int i = 0; i < kCellCount; ++i) {
        const FieldCell& c = f.cells[i];
        const FieldElement& e = f.elements[i];
        if (!c.present || !c.occupied) continue;
        SCOPED_TRACE(i);
        EXPECT_FALSE(e.moving);
        ASSERT_TRUE(e.node);
        EXPECT_EQ(e.node->getPosition().x, c.x);
        EXPECT_EQ(e.node->getPosition().y, c.y);
    }
}

}  // namespace
}  // namespace field
