// The demo content of the field's waves, triggers, doors, chests and combo
// elements: every level comes up in its wave from seeds on its field, the
// effects all end by themselves, and level_0_basic_04 carries what it shows.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "field/field_render.h"
#include "field/field_step.h"
#include "field/field_waves.h"
#include "field/triggers.h"
#include "level/level_stats.h"
#include "level/medallion_panel.h"
#include "level_by_name.h"
#include "resolution_fixture.h"

namespace field {
namespace {

using field_testing::cellAt;
using field_testing::elementAt;

class TriggersContentTest : public field_testing::ResolutionFixture {
protected:
    // The first missing node the run asked for, "" for none.
    std::string missingNode() {
        for (const std::string& line : platform->logLines)
            if (line.find("node [") != std::string::npos &&
                line.find("] not found") != std::string::npos)
                return line;
        return std::string();
    }
    // Frames of 50 ms, drawn as the level screen draws them, until `done`.
    template <typename Done>
    int stepUntil(Done done, int limit) {
        int frames = 0;
        while (!done() && frames < limit) {
            stepField();
            level::levelContext().levelCalls.update();
            renderField();
            platform->quads.clear();  // read by nobody; held, they would pile up
            ++frames;
        }
        return frames;
    }
};

TEST_F(TriggersContentTest, EveryDemoLevelComesUpInItsWave) {
    field_testing::TexturesInUse textures;
    field_testing::DemoContent content(lua);
    ASSERT_TRUE(content.ok());
    platform->frameDelta = 0.05f;
    const int delay = lua.global("levels_fieldappear")["time_do_poyavlenie_tile"].toInt();
    EXPECT_GT(delay, 0);
    for (const std::string& name : lua.global("levels_mode").keys()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(lua.global("levels_fieldappear")[name].isTable());
        // As a level starts: the medallion panel names the piece before the
        // field places it.
        level::levelContext().levelName = name;
        level::G_MED::load();
        ASSERT_TRUE(field_testing::startLevelByName(name));
        startFieldAppearance();
        const GameField& f = gameField();
        ASSERT_GE(f.waveSeedCount, 1);
        int seedsOnField = 0, longest = 0;
        for (const FieldCell& c : f.cells) {
            if (!c.present) continue;
            seedsOnField += c.waveStep == 0 ? 1 : 0;
            longest = std::max(longest, c.waveStep);
        }
        EXPECT_EQ(seedsOnField, f.waveSeedCount);
        stepUntil([] { return !gameField().appearanceRunning; }, 400);
        EXPECT_FALSE(f.appearanceRunning);
        EXPECT_TRUE(f.busy.fieldShown);
        for (const FieldCell& c : f.cells)
            if (c.present) {
                ASSERT_TRUE(c.shown);
            }
        if (name == "level_0_basic_03") {
            EXPECT_GE(longest, 12);  // from a corner
        }
        startLevelFailedWave();
        stepUntil([] { return !gameField().levelFailedRunning; }, 400);
        EXPECT_FALSE(f.levelFailedRunning);
        EXPECT_TRUE(f.fieldLost);
        level::G_MED::leave();
        level::G_MED::panel().active = false;
        field_testing::leaveLevelByName();
    }
    EXPECT_FALSE(platform->logged("no wave seed reaches"));
    EXPECT_FALSE(platform->logged("wave seed"));
    EXPECT_EQ(missingNode(), "");
}

// Every effect the waves, triggers, doors, chests and combo elements play
// has its node and ends by itself.
TEST_F(TriggersContentTest, EveryEffectEndsByItself) {
    field_testing::DemoContent content(lua);
    ASSERT_TRUE(content.ok());
    const char* const effects[] = {
        "Poyavlenie",         "Poyavl_LevelFailed", "Poyavl_Show",
        "Poyavl_Hide",        "rom_triger_load",    "rom_triger_expl",
        "rom_ugasan_trigera", "ojivanie_yacheyki",  "poyavlenie_el_trigera",
        "unichtojen_triger",  "zamena_triger",      "rom_otkriv_dver_1",
        "rom_otkriv_dver_2",  "rom_otkriv_dver_3",  "key_dis",
        "sunduk_dis",         "spr_pri_sbit_kombo", "sbitiy_kombo"};
    zest::Lua::State& engine = zest::Lua::State::instance();
    for (const char* name : effects) {
        SCOPED_TRACE(name);
        zest::Lua::StackValue fx = engine.global("FX")[name];
        ASSERT_TRUE(fx.isTable());
        EXPECT_EQ(fx["stopflags"].toInt() & 1, 1);
        EXPECT_GT(fx["lifetime"].toInt(), 0);
    }
    const char* const nodes[] = {"rom_triger_load",   "rom_triger_expl",    "ojivanie_yacheyki",
                                 "unichtojen_triger", "zamena_triger",      "rom_otkriv_dver",
                                 "rom_klyuch_1",      "rom_klyuch_2",       "rom_klyuch_3",
                                 "sunduk_dis",        "spr_pri_sbit_kombo", "sbitiy_kombo"};
    for (const char* name : nodes) EXPECT_TRUE(engine.global("NODES")[name].isTable()) << name;
    for (const char* sound : {"g_trigger_activate", "g_trigger_cell_action", "g_door_open",
                              "g_chest_dis", "g_chest_prize"})
        EXPECT_TRUE(engine.global("SOUNDS")[sound].isTable()) << sound;
}

// level_0_basic_04: three triggers of the three actions, a key with two
// doors of its number, chests of every prize, a combo element, and combo
// elements and chests in its schedule.
TEST_F(TriggersContentTest, TheFourthLevelCarriesItsTriggersDoorsAndChests) {
    field_testing::DemoContent content(lua);
    ASSERT_TRUE(content.ok());
    ASSERT_TRUE(field_testing::startLevelByName("level_0_basic_04"));
    std::set<int> actions;
    int keys = 0, doors = 0, chests = 0, combos = 0;
    std::set<int> prizes;
    forEachCellByIndex([&](int i) {
        const FieldElement& e = gameField().elements[i];
        if (!gameField().cells[i].occupied && gameField().cells[i].present) return;
        if (e.kind == KindTrigger) actions.insert(e.triggerEffect);
        if (e.kind == KindTrigger && e.triggerEffect == TriggerReplace) {
            EXPECT_EQ(e.triggerProduct, 82);
        }
        keys += e.kind == KindKey && e.pairNumber == 2 ? 1 : 0;
        doors += e.kind == KindDoor && e.pairNumber == 2 ? 1 : 0;
        combos += e.kind == KindCombo ? 1 : 0;
        if (e.kind != KindChest) return;
        ++chests;
        const int* weights[5] = {e.prizeScore, e.prizeGold, e.prizeSpec, e.prizeTime, e.prizeCoin};
        for (int p = 0; p < 5; ++p)
            if (weights[p][0] > 0) prizes.insert(p);
    });
    EXPECT_EQ(actions, (std::set<int>{TriggerRevive, TriggerDestroy, TriggerReplace}));
    EXPECT_EQ(keys, 1);
    EXPECT_EQ(doors, 2);
    EXPECT_GE(chests, 2);
    EXPECT_EQ(prizes.size(), 5u);
    EXPECT_GE(combos, 1);
    for (const char* slot : {"kombo", "sunduk"})
        EXPECT_GT(lua.global("levels_ver")["level_0_basic_04"][slot][2].toInt(), 0) << slot;
    // The revive trigger's row starts hidden.
    for (int column = 4; column <= 11; ++column) EXPECT_FALSE(cellAt(column, 10).present);
}

// The fourth level comes up, a chain through its revive trigger brings the
// hidden row to life, and the field comes to rest.
TEST_F(TriggersContentTest, TheReviveTriggerBringsItsRowToLifeAndTheFieldSettles) {
    field_testing::TexturesInUse textures;
    field_testing::DemoContent content(lua);
    ASSERT_TRUE(content.ok());
    platform->frameDelta = 0.05f;
    ASSERT_TRUE(field_testing::startLevelByName("level_0_basic_04"));
    startFieldAppearance();
    stepUntil([] { return gameField().busy.fieldShown; }, 400);
    ASSERT_FALSE(gameField().appearanceRunning);
    ASSERT_EQ(elementAt(7, 3).kind, KindTrigger);
    gameField().comboCounter = 1;
    handOver({{7, 3}});
    level::LevelStats::fieldSettled() = false;
    const int frames = stepUntil(
        [] {
            const GameField& f = gameField();
            return f.resolutionPhase == ResolutionPhase::Idle && !f.busy.triggerActionPending &&
                   level::LevelStats::fieldSettled();
        },
        600);
    EXPECT_LT(frames, 600);
    for (int column = 4; column <= 11; ++column) {
        SCOPED_TRACE(column);
        EXPECT_TRUE(cellAt(column, 10).present);
        EXPECT_FALSE(elementAt(column, 10).triggerRevealed);
    }
    EXPECT_NE(elementAt(7, 3).kind, KindTrigger);
    EXPECT_EQ(missingNode(), "");
}

}  // namespace
}  // namespace field
