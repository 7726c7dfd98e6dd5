// The content of the field's resolution: the tuning keys the knock-off and
// the field step read, every node and sound they name, effects that end by
// themselves, and a second demo level that shows tiles, locks, monoliths and a
// black chip while the first stays gentle.
#include <gtest/gtest.h>

#include <string>

#include "field/field_model.h"
#include "field_fixture.h"
#include "level_by_name.h"
#include "platform/system.h"
#include "shell/game_config.h"
#include "z_lua.h"

namespace field {
namespace {

using ResolutionContentTest = field_testing::FieldTest;

TEST_F(ResolutionContentTest, TheFieldsTuningKeysAreSet) {
    // The scores checked below come out of this file, so a load that fails ends the test here and
    // not in a row of misleading zeros.
    ASSERT_EQ(lua.doFile(std::string(TAVOLIA_SOURCE_DATA_DIR) + "/z_game.lua"), 0);
    zest::Lua::StackValue g = lua.global("g_interface");
    // Entries 1 to 3 stay unchecked, so they may be zero; from 4 to 15 a missing or zero score
    // fails with its index.
    for (int i = 4; i <= 15; ++i) EXPECT_GT(g["score_chain"][i].toInt(), 0) << i;
    for (const char* key :
         {"score_chain_bonus", "score_chain_tile", "score_lock", "score_flying_bomb",
          "score_element_combo", "score_blackchip", "score_monolith", "score_megamonolith",
          "nomoves_pause_1", "nomoves_pause_2", "tip_monolith_time", "tip_monolith_num",
          "tip_chest_time", "tip_chest_num", "tip_stone_time", "tip_stone_num"}) {
        EXPECT_GT(g[key].toInt(), 0) << key;
    }
    // Equal flash times pass; the first must only not exceed the second.
    EXPECT_LE(g["effect_chip_flash_time"][1].toInt(), g["effect_chip_flash_time"][2].toInt());
}

TEST_F(ResolutionContentTest, EveryNodeAndSoundIsDescribedAndEveryEffectEnds) {
    // The content has to load before the lookups below, which go through the State::instance()
    // tables NODES, FX and SOUNDS.
    field_testing::DemoContent content(lua);
    ASSERT_TRUE(content.ok());
    zest::Lua::State& engine = zest::Lua::State::instance();
    // Layer 0 is included, so a cell without tile layers needs a described node as well.
    for (int layers = 0; layers <= 3; ++layers)
        EXPECT_TRUE(engine.global("NODES")["tile_" + std::to_string(layers)].isTable()) << layers;
    for (int h = 0; h <= 4; ++h)
        EXPECT_TRUE(engine.global("NODES")["zamok_" + std::to_string(h)].isTable()) << h;
    for (const char* node :
         {"rom_poyavl_moneta", "nt_g_int_no_moves", "pokaz_monolit", "pokaz_sunduk", "pokaz_kamen",
          "empty", "monolit_mega", "monolit_2_0", "element_bl_0_4"})
        EXPECT_TRUE(engine.global("NODES")[node].isTable()) << node;
    // A lifetime, or the end of a motion.
    for (const char* fx :
         {"rom_poyavl_moneta", "pokaz_monolit", "pokaz_sunduk", "pokaz_kamen", "padenie_el_na_pole",
          "padenie_el_na_pole_podskok", "tile_break", "nt_g_int_no_moves"}) {
        SCOPED_TRACE(fx);
        zest::Lua::StackValue e = engine.global("FX")[fx];
        // The fields read next need a table, so the first effect without one ends the whole test.
        ASSERT_TRUE(e.isTable());
        const int stop = e["stopflags"].toInt();
        // Flag and data must agree: stopflags 1 with lifetime 0 fails, stopflags 2 without a
        // motion table fails, and so does a value such as 3 even with both present.
        EXPECT_TRUE((stop == 1 && e["lifetime"].toInt() > 0) ||
                    (stop == 2 && e["motion"].isTable()));
    }
    // The loop above only proves that the effect ends; the node needs its own flag as well.
    EXPECT_TRUE(engine.global("NODES")["nt_g_int_no_moves"]["die_with_fx_stop"].toBool());
    for (const char* sound :
         {"g_fall", "g_no_moves", "g_lightning", "g_coin_app", "g_lightning_delete"})
        EXPECT_TRUE(engine.global("SOUNDS")[sound].isTable()) << sound;
}

TEST_F(ResolutionContentTest, LevelTwoShowsTilesLocksMonolithsAndABlackChip) {
    field_testing::DemoContent content(lua);
    ASSERT_TRUE(content.ok());
    struct Counts {
        // The three arrays are indexed with the cell's own value, so their sizes must cover the
        // largest one a level uses: 3 layers, 5 lock hits, grade 2.
        bool tileLayers[4] = {};
        bool lockHits[6] = {};
        bool grades[3] = {};
        int locks = 0, monoliths = 0, blackChips = 0, tiles = 0;
    };
    // Reads the global field as it is at the call, and returns a copy, so `two` stays usable after
    // its level is left.
    auto count = [] {
        Counts n;
        forEachCellByIndex([&](int i) {
            const FieldCell& c = gameField().cells[i];
            if (!c.present) return;
            n.tileLayers[c.tileLayers] = true;
            n.tiles += c.tileLayers > 0 ? 1 : 0;
            if (c.lockHits > 0) {
                n.lockHits[c.lockHits] = true;
                ++n.locks;
            }
            // Grade 0 is a monolith too; only a negative grade means there is none.
            if (c.monolithGrade >= 0) {
                n.grades[c.monolithGrade] = true;
                ++n.monoliths;
            }
            n.blackChips += gameField().elements[i].blackShell ? 1 : 0;
        });
        return n;
    };
    ASSERT_TRUE(field_testing::startLevelByName("level_0_basic_02"));
    const Counts two = count();
    for (int layers = 1; layers <= 3; ++layers) EXPECT_TRUE(two.tileLayers[layers]) << layers;
    // Counts different hit numbers, not locks: two one-hit locks and a three-hit lock make 2 and
    // would fail.
    int lockKinds = 0;
    for (bool b : two.lockHits) lockKinds += b ? 1 : 0;
    EXPECT_GE(lockKinds, 3);
    for (int g = 0; g < 3; ++g) EXPECT_TRUE(two.grades[g]) << g;
    EXPECT_GE(two.blackChips, 1);
    field_testing::leaveLevelByName();

    ASSERT_TRUE(field_testing::startLevelByName("level_0_basic_01"));
    const Counts one = count();
    // The first level stays gentle: nothing locked, no black shells.
    EXPECT_EQ(one.locks + one.blackChips, 0);
}

}  // namespace
}  // namespace field
