/*
 * Checks how rebuildFieldBorder turns the present cells into border pieces, fades pieces that are
 * no longer needed, and colours them from the background's Lua file. A piece belongs to one side
 * of a cell and is stored in that cell's element. The tests mark cells present, rebuild, and look
 * at the pieces and at the border effect pool, which stays empty unless a piece disappears. The
 * two arguments of a rebuild name the cell from which fades are timed.
 */
#include "field/field_border.h"

#include <gtest/gtest.h>

#include <string>

#include "field/hex_neighbours.h"
#include "field_fixture.h"
#include "level/level_context.h"
#include "platform/system.h"

namespace field {
namespace {

using field_testing::cellAt;
using field_testing::elementAt;

// Runs in a temporary directory, because the background file is looked up by a relative path. The
// file starts out empty, so there is no border colour until a test writes one.
class FieldBorderTest : public field_testing::FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        previousDir = zest::platform::currentDir();
        ASSERT_TRUE(zest::platform::changeDir(dir.path()));
        dir.write("config_gamedata/g_back/g_back_test.lua", "");
        level::levelContext().backgroundKey = "g_back_test";
        gameField().borderEffects.reset(7);
    }
    // The old directory is restored here, while the temporary one still exists; that one is a
    // fixture member and goes only when the fixture is destroyed.
    void TearDown() override { zest::platform::changeDir(previousDir); }

    static int pieces(int column, int row) {
        int n = 0;
        for (bool b : elementAt(column, row).borderPresent) n += b ? 1 : 0;
        return n;
    }

    std::string previousDir;
};

TEST_F(FieldBorderTest, LoneCellHasSixPieces) {
    cellAt(5, 5).present = true;
    rebuildFieldBorder(0, 0);
    EXPECT_EQ(pieces(5, 5), 6);
    // Besides the piece, each side needs a variant from 1 to 3 and a detail node attached as the
    // piece's first child.
    for (int k = 0; k < kHexDirections; ++k) {
        EXPECT_TRUE(elementAt(5, 5).borderNodes[k]) << k;
        EXPECT_GE(elementAt(5, 5).borderVariants[k], 1);
        EXPECT_LE(elementAt(5, 5).borderVariants[k], 3);
        ASSERT_TRUE(elementAt(5, 5).borderDetailNodes[k]);
        EXPECT_EQ(elementAt(5, 5).borderNodes[k]->getChild(0),
                  elementAt(5, 5).borderDetailNodes[k]);
    }
    EXPECT_EQ(gameField().borderEffects.usedCount(), 0);
}

TEST_F(FieldBorderTest, FullFieldHasOnlyItsOuterRing) {
    forEachCellByIndex([&](int i) { gameField().cells[i].present = true; });
    rebuildFieldBorder(0, 0);
    int total = 0;
    forEachCellByColumns([&](int c, int r) {
        for (int k = 0; k < kHexDirections; ++k) {
            // hexNeighbour gives a negative column for a neighbour outside the grid. With all
            // cells present, those are the only sides left open.
            const bool offGrid = hexNeighbour(c, r, static_cast<HexDirection>(k)).column < 0;
            EXPECT_EQ(elementAt(c, r).borderPresent[k], offGrid) << c << "," << r << " " << k;
            total += offGrid ? 1 : 0;
        }
    });
    EXPECT_GT(total, 0);
}

TEST_F(FieldBorderTest, RebuildingTwiceChangesNothing) {
    for (int c = 3; c < 8; ++c)
        for (int r = 2; r < 6; ++r) cellAt(c, r).present = true;
    rebuildFieldBorder(0, 0);
    // The copies keep the node pointers, so the comparison below shows that the second rebuild
    // reuses the very same nodes instead of making equal ones.
    FieldElement before[kCellCount];
    forEachCellByIndex([&](int i) { before[i] = gameField().elements[i]; });
    // A different source cell is passed on purpose: with no cell changed it must have no effect.
    rebuildFieldBorder(4, 4);
    forEachCellByIndex([&](int i) {
        for (int k = 0; k < kHexDirections; ++k) {
            const FieldElement& e = gameField().elements[i];
            EXPECT_EQ(e.borderPresent[k], before[i].borderPresent[k]);
            EXPECT_EQ(e.borderVariants[k], before[i].borderVariants[k]);
            EXPECT_EQ(e.borderNodes[k], before[i].borderNodes[k]);
        }
    });
    EXPECT_EQ(gameField().borderEffects.usedCount(), 0);
}

TEST_F(FieldBorderTest, RemovedCellOpensItsNeighboursSides) {
    forEachCellByIndex([&](int i) { gameField().cells[i].present = true; });
    rebuildFieldBorder(0, 0);
    cellAt(6, 5).present = false;
    rebuildFieldBorder(6, 5);
    for (int k = 0; k < kHexDirections; ++k) {
        const CellPos n = hexNeighbour(6, 5, static_cast<HexDirection>(k));
        // The opposite side is three steps round the hexagon: side 0 faces side 3, and side 4
        // faces (4 + 3) % 6 = 1.
        const int facing = (k + 3) % kHexDirections;
        EXPECT_TRUE(elementAt(n.column, n.row).borderPresent[facing]) << k;
    }
}

TEST_F(FieldBorderTest, NewNeighbourFadesThePieceFromTheSource) {
    // Supplies a short fade descriptor for this test only; the previous FX table returns when the
    // object goes out of scope.
    field_testing::ScopedFxTable fxTable(
        dir, "{ ugasanie_bordyura = { stopflags = 1, lifetime = 600 } }");
    ASSERT_TRUE(fxTable.ok());
    cellAt(5, 5).present = true;
    rebuildFieldBorder(0, 0);
    // The new cell lies directly below, so both cells lose the side they share and keep five. Only
    // the upper one had a piece there to fade.
    cellAt(5, 6).present = true;
    rebuildFieldBorder(5, 6);
    EXPECT_FALSE(elementAt(5, 5).borderPresent[HexD]);
    EXPECT_EQ(pieces(5, 5), 5);
    EXPECT_EQ(pieces(5, 6), 5);
    const shell::EffectPool& pool = gameField().borderEffects;
    ASSERT_EQ(pool.usedCount(), 1);
    const NodePtr fading = pool.nodeAt(pool.slotOfKey(1));
    ASSERT_TRUE(fading);
    EXPECT_FLOAT_EQ(fading->getFx()->startX(), static_cast<float>(cellAt(5, 5).x));
    EXPECT_FLOAT_EQ(fading->getFx()->startY(), static_cast<float>(cellAt(5, 5).y));
    // The two centres are 62 px apart: the fade holds still for 2620 ms.
    EXPECT_EQ(borderFadeDelayMs(62), 2620);
    zest::FxPtr fx = fading->getFx();
    // 2.61 s is still inside the delay of 2.62 s, so the effect has not advanced; another 0.02 s
    // takes it past the end.
    fx->update(2.61f);
    EXPECT_FLOAT_EQ(fx->elapsed(), 0.0f);
    fx->update(0.02f);
    EXPECT_GT(fx->elapsed(), 0.0f);
}

TEST_F(FieldBorderTest, FadeDelayGrowsWithDistance) {
    // The delay is 2500 ms plus 1.95 ms per pixel: 100 px add 195 and 1000 px add 1950. For 62 px
    // the 120.9 is cut to 120.
    EXPECT_EQ(borderFadeDelayMs(0), 2500);
    EXPECT_EQ(borderFadeDelayMs(100), 2695);
    EXPECT_EQ(borderFadeDelayMs(1000), 4450);
}

TEST_F(FieldBorderTest, ColourComesFromTheBackgroundFile) {
    // The four numbers run alpha, red, green, blue, so this is opaque red.
    dir.write("config_gamedata/g_back/g_back_test.lua", "border_color = { 255, 255, 0, 0 }");
    const zest::Color c = readBorderColour();
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 0.0f);
    cellAt(2, 2).present = true;
    rebuildFieldBorder(0, 0);
    EXPECT_FLOAT_EQ(elementAt(2, 2).borderDetailNodes[0]->getColor().g, 0.0f);
}

TEST_F(FieldBorderTest, MissingColourGivesOpaqueWhite) {
    // One key has a file without the colour, the other has no file; both must fall back to the
    // same white.
    for (const char* key : {"g_back_test", "g_back_missing"}) {
        level::levelContext().backgroundKey = key;
        const zest::Color c = readBorderColour();
        EXPECT_FLOAT_EQ(c.a, 1.0f) << key;
        EXPECT_FLOAT_EQ(c.r, 1.0f) << key;
        EXPECT_FLOAT_EQ(c.g, 1.0f) << key;
        EXPECT_FLOAT_EQ(c.b, 1.0f) << key;
    }
    EXPECT_TRUE(platform->logged("no border_color in"));
}

}  // namespace
}  // namespace field
