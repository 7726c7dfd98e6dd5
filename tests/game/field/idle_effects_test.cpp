#include "field/idle_effects.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "field/blink_wave.h"
#include "field/falling_elements.h"
#include "field/field_reports.h"
#include "field_fixture.h"
#include "shell/game_config.h"
#include "support/run_headless.h"

namespace field {
namespace {

using field_testing::cellAt;
using field_testing::elementAt;
using field_testing::putElement;

const char* const kIdleConfig = R"(
g_interface = {
    tip_tile_num = { 20, 10, 5 },
    tip_tile_wavepause = { 3000, 5000, 8000 },
    tip_tile_flash_time = 1500,
    tip_tile_flashnum = 6,
}
)";

class IdleEffectsTest : public field_testing::FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        shell::setGameConfigLua(&lua);
        runLua(kIdleConfig);
        tileTaskOpen = true;
        fieldReportLog().hasOpenTask = [this](int kind, int) {
            return kind == TaskTile && tileTaskOpen;
        };
        platform->frameDelta = 0.016f;
    }
    void TearDown() override { shell::setGameConfigLua(nullptr); }
    // A plain chip of skin `skin` at rest.
    static void chip(int column, int row, int skin = 3) {
        putElement(column, row, 0);
        elementAt(column, row).skin = skin;
        elementAt(column, row).node = std::make_shared<zest::Node>();
    }
    // `n` tile cells, rows outermost from (0, 0).
    static void tiles(int n) {
        for (int i = 0; i < n; ++i) {
            FieldCell& c = cellAt(i % kColumns, i / kColumns);
            c.present = true;
            c.tileLayers = 1;
        }
    }
    bool tileTaskOpen = true;
};

struct NoChipCase {
    const char* name;
    void (*put)();
};

// Neither the idle blink nor a feather finds a free colour chip: shelled,
// special, falling or locked chips and empty cells do not count (falling and
// locked ones do blink, but carry no feather).
TEST_F(IdleEffectsTest, WithoutAFreeChipNothingBlinksAndNoFeatherSettles) {
    const NoChipCase cases[] = {
        {"an empty field", [] {}},
        {"a shelled chip",
         [] {
             chip(2, 2);
             elementAt(2, 2).blackShell = true;
         }},
        {"a bomb and a stone",
         [] {
             putElement(2, 2, KindBomb);
             putElement(3, 3, KindStone);
         }},
        {"an absent cell's chip",
         [] {
             chip(2, 2);
             cellAt(2, 2).present = false;
         }},
    };
    for (const NoChipCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::freshStart();
        SetUp();
        c.put();
        pickBlinkingChips();
        EXPECT_EQ(gameField().blinkEffects.usedCount(), 0);
        showFeather();
        EXPECT_EQ(gameField().generalEffects.usedCount(), 0);
        for (const FieldElement& e : gameField().elements) EXPECT_FALSE(e.feather);
    }
}

TEST_F(IdleEffectsTest, AFeatherSettlesOnlyOnAChipAtRestWithoutLockOrFeather) {
    chip(1, 1);
    elementAt(1, 1).moving = true;
    chip(2, 2);
    cellAt(2, 2).lockHits = 1;
    chip(3, 3);
    elementAt(3, 3).feather = true;
    chip(4, 4);
    for (int n = 0; n < 5; ++n) showFeather();
    EXPECT_FALSE(elementAt(1, 1).feather);
    EXPECT_FALSE(elementAt(2, 2).feather);
    EXPECT_TRUE(elementAt(4, 4).feather);
    ASSERT_TRUE(elementAt(4, 4).secondNode);
    const zest::hgeVector p = elementAt(4, 4).secondNode->getPosition();
    EXPECT_EQ(p.x, cellAt(4, 4).x);
    EXPECT_EQ(p.y, cellAt(4, 4).y);
    // The glow where it appeared, once.
    EXPECT_EQ(gameField().generalEffects.usedCount(), 1);
}

TEST_F(IdleEffectsTest, OneRandomFreeChipBlinksPerCall) {
    chip(1, 1, 5);
    elementAt(1, 1).blackShell = true;
    chip(6, 2, 7);
    pickBlinkingChips();
    ASSERT_EQ(gameField().blinkEffects.usedCount(), 1);
    const NodePtr node = gameField().blinkEffects.nodeAt(0);
    ASSERT_TRUE(node && node->getFx());
    EXPECT_EQ(node->getFx()->name(), "mig_el");
    EXPECT_EQ(node->getFx()->startX(), cellAt(6, 2).x);
    EXPECT_EQ(node->getFx()->startY(), cellAt(6, 2).y);
}

struct WaveCase {
    const char* name;
    void (*change)(FieldElement&, FieldCell&);
    bool blinks;
};

// A chip waits its delay, then blinks and leaves the wave; a chip under the
// mouse, one that turned into something else, lost its cell or got a shell
// leaves without blinking. With none left the wave is armed again.
TEST_F(IdleEffectsTest, TheBlinkWaveLetsEachFreeChipBlinkAfterItsDelay) {
    const WaveCase cases[] = {
        {"a free chip", [](FieldElement&, FieldCell&) {}, true},
        {"hovered", [](FieldElement& e, FieldCell&) { e.hovered = true; }, false},
        {"now a bomb", [](FieldElement& e, FieldCell&) { e.kind = KindBomb; }, false},
        {"fell out", [](FieldElement&, FieldCell& c) { c.occupied = false; }, false},
        {"shelled", [](FieldElement& e, FieldCell&) { e.blackShell = true; }, false},
    };
    for (const WaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::freshStart();
        SetUp();
        GameField& f = gameField();
        chip(0, 0, 5);
        chip(2, 0, -1);  // a chip without a skin blinks as the plain mark
        startBlinkWave();
        f.blinkWaveArmed = false;
        c.change(elementAt(0, 0), cellAt(0, 0));
        const int delay = elementAt(2, 0).blinkDelay;  // 5 ms a pixel, 108 px
        ASSERT_EQ(delay, 5 * 108);

        updateBlinkTimers();  // 16 ms: the chip at the corner is due at once
        EXPECT_FALSE(elementAt(0, 0).blinkFlag);
        EXPECT_EQ(elementAt(0, 0).hoverBlinkKey >= 0, c.blinks);
        EXPECT_EQ(f.blinkEffects.usedCount(), c.blinks ? 1 : 0);
        EXPECT_TRUE(elementAt(2, 0).blinkFlag);
        EXPECT_FALSE(f.blinkWaveArmed);

        for (int t = 16; t + 16 < delay; t += 16) updateBlinkTimers();
        EXPECT_TRUE(elementAt(2, 0).blinkFlag);
        updateBlinkTimers();
        EXPECT_FALSE(elementAt(2, 0).blinkFlag);
        EXPECT_GE(elementAt(2, 0).hoverBlinkKey, 0);
        EXPECT_TRUE(f.blinkWaveArmed);
        EXPECT_EQ(f.blinkWaveClock, 0);
    }
}

struct PauseCase {
    int tileCount;
    bool taskOpen;
    int pause;
    int waveNodes;   // "mig_tile"
    int flashNodes;  // "mig_tile_flash"
};

// The pause until the next flash by the tiles left, and a wave or a flash of
// all at once; without a tile task the tiles wave every first pause.
TEST_F(IdleEffectsTest, TipTilesFlashAfterAPauseSetByTheTilesLeft) {
    const PauseCase cases[] = {
        {30, true, 3000, 30, 0},  {15, true, 5000, 15, 0}, {7, true, 8000, 7, 0},
        {4, true, 1500, 0, 4},    {0, true, 1500, 0, 0},   {4, false, 3000, 4, 0},
        {30, false, 3000, 30, 0},
    };
    for (const PauseCase& c : cases) {
        SCOPED_TRACE(c.tileCount * 10 + c.taskOpen);
        testing_support::freshStart();
        SetUp();
        tileTaskOpen = c.taskOpen;
        tiles(c.tileCount);
        flashTipTiles();
        GameField& f = gameField();
        EXPECT_EQ(f.tipTileWavePause, c.pause);
        int wave = 0, flash = 0;
        for (int s = 0; s < f.fieldWaveEffects.usedCount(); ++s) {
            const NodePtr node = f.fieldWaveEffects.nodeAt(s);
            if (!node || !node->getFx()) continue;
            if (node->getFx()->name() == "mig_tile") ++wave;
            if (node->getFx()->name() == "mig_tile_flash") ++flash;
        }
        EXPECT_EQ(wave, c.waveNodes);
        EXPECT_EQ(flash, c.flashNodes);
    }
}

// In a wave each tile holds still 4 ms for every pixel it lies from the
// tile the wave starts at: 200 px away, 800 ms later.
TEST_F(IdleEffectsTest, ATileWaveReachesATile200PixelsAwayAfter800Ms) {
    field_testing::ScopedFxTable fxTable(dir, "{ mig_tile = { stopflags = 1, lifetime = 2000 } }");
    ASSERT_TRUE(fxTable.ok());
    tileTaskOpen = false;
    tiles(2);
    cellAt(0, 0).x = 100;
    cellAt(0, 0).y = 100;
    cellAt(1, 0).x = 220;
    cellAt(1, 0).y = 260;  // 120 right, 160 down: 200 px
    flashTipTiles();
    GameField& f = gameField();
    zest::FxPtr fx[2];
    for (int s = 0; s < 2; ++s) {
        ASSERT_TRUE(f.fieldWaveEffects.nodeAt(s));
        fx[s] = f.fieldWaveEffects.nodeAt(s)->getFx();
        ASSERT_TRUE(fx[s]);
    }
    for (zest::FxPtr& e : fx) e->update(0.79f);
    const bool firstIsOrigin = fx[0]->elapsed() > 0;
    const zest::FxPtr origin = firstIsOrigin ? fx[0] : fx[1];
    const zest::FxPtr far = firstIsOrigin ? fx[1] : fx[0];
    EXPECT_NEAR(origin->elapsed(), 0.79f, 1e-4);
    EXPECT_EQ(far->elapsed(), 0.0f);
    for (zest::FxPtr& e : fx) e->update(0.02f);
    EXPECT_GT(far->elapsed(), 0.0f);
}

// A full effect pool leaves the cells it has no room for without a flash.
TEST_F(IdleEffectsTest, AFullPoolSkipsTheTilesItHasNoRoomFor) {
    tileTaskOpen = false;
    tiles(3);
    GameField& f = gameField();
    while (f.fieldWaveEffects.playClone(std::make_shared<zest::Node>(), "") >= 0) {
    }
    flashTipTiles();
    EXPECT_EQ(f.fieldWaveEffects.usedCount(), shell::EffectPool::kSlots);
    EXPECT_EQ(f.tipTileWavePause, 3000);
}

}  // namespace
}  // namespace field
