/*
 * Checks how the field is built from a level's Lua text. Each test hands a fragment to startLevel,
 * which runs it after a grid of plain tiles and the prize helper and then resets the field. The
 * two error tests run a bare file and call the reset themselves. The results are read back from
 * the global field, its cells, elements and counters. Random choices are checked by range, fixed
 * ones by value.
 */
#include "field/level_loader.h"

#include <gtest/gtest.h>

#include <string>

#include "level_fixture.h"

namespace field {
namespace {

using field_testing::cellAt;
using field_testing::elementAt;

// One array holds every count: the low indices are walked by number in one test, the others are
// reached by their Count names.
int counter(int which) { return gameField().counters.value[which]; }

// Chests and monoliths must carry all their prize tables; this fills in the
// missing ones with zeros.
const char* const kPrizes = R"(
function prizes(e)
    for _, k in ipairs({ "score", "gold", "spec", "time", "coin", "ver_priza" }) do
        e[k] = e[k] or { 0, 0, 0 }
    end
    return e
end
)";

// Setting the prelude puts prizes() ahead of each test's own text, so a predefined_element table
// can call it while it is being built.
class LevelLoaderTest : public field_testing::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        prelude = kPrizes;
    }
};

// Lua rows count from 1, so yy_0[1] is column 0. A tile of 1 is a bare cell and 3 is a cell with
// two layers; 0 and -2 both leave no cell, though -2 still stores -1 as its layers.
TEST_F(LevelLoaderTest, TileValuesGiveCellsAndLayers) {
    startLevel("tiles.yy_0[1] = 1; tiles.yy_0[2] = 3; tiles.yy_0[3] = 0; tiles.yy_0[4] = -2");
    EXPECT_TRUE(cellAt(0, 0).present);
    EXPECT_EQ(cellAt(0, 0).tileLayers, 0);
    EXPECT_TRUE(cellAt(1, 0).present);
    EXPECT_EQ(cellAt(1, 0).tileLayers, 2);
    EXPECT_FALSE(cellAt(2, 0).present);
    EXPECT_FALSE(cellAt(3, 0).present);
    EXPECT_EQ(cellAt(3, 0).tileLayers, -1);
    // Only the cell with a layer counts.
    EXPECT_EQ(counter(CountTiledCells), 1);
}

TEST_F(LevelLoaderTest, OriginPlacesCellsAndConfigurationIsRead) {
    startLevel("");
    const GameField& f = gameField();
    EXPECT_EQ(f.originX, 100);
    EXPECT_EQ(f.originY, 50);
    // Column 15, row 10 is the last cell of the 16 by 11 grid; the level's origin is added to its
    // offset within the grid.
    EXPECT_EQ(cellAt(15, 10).x, 100 + 810);
    EXPECT_EQ(cellAt(15, 10).y, 50 + 651);
    EXPECT_EQ(f.hintIdleTime, 5000);
    EXPECT_EQ(f.tipTileWavePause, 3000);
    // The flash period is drawn from the configured pair 100 and 200 with the upper end excluded,
    // so only a range can be checked.
    EXPECT_GE(f.chipFlashPeriod, 100);
    EXPECT_LT(f.chipFlashPeriod, 200);
    EXPECT_GE(f.idleBlinkDelay, 5000);
    EXPECT_LT(f.idleBlinkDelay, 10000);
    EXPECT_EQ(f.resolutionPhase, ResolutionPhase::Idle);
    EXPECT_EQ(f.chainColour, -1);
}

// An element number from 0 up names a skin, while kind holds the slot wearing it. With skins 4, 9,
// 4, element 4 fits slots 0 and 2 and gets 2; element 9 fits only slot 1.
TEST_F(LevelLoaderTest, DuplicateSkinTakesTheHigherSlot) {
    startLevel(R"(predefined_element = {
        { element = 4, pos = { 2, 3 } },
        { element = 9, pos = { 3, 3 } },
    })");
    EXPECT_EQ(elementAt(2, 3).kind, 2);
    EXPECT_EQ(elementAt(2, 3).skin, 4);
    EXPECT_EQ(elementAt(3, 3).kind, 1);
    EXPECT_TRUE(cellAt(2, 3).occupied);
}

// Skin 7 is not among 4, 9, 4, so the entry places nothing and the random fill picks a slot from 0
// to 2. The skin must then agree with that slot.
TEST_F(LevelLoaderTest, ChipOfAnotherSkinLeavesTheCellToTheFill) {
    startLevel("predefined_element = { { element = 7, pos = { 2, 3 } } }");
    const FieldElement& e = elementAt(2, 3);
    ASSERT_TRUE(cellAt(2, 3).occupied);
    EXPECT_GE(e.kind, 0);
    EXPECT_LE(e.kind, 2);
    EXPECT_EQ(e.skin, gameField().chipSkins.skin[e.kind]);
}

// Order in the list decides. A monolith listed after a chip on the same cell is dropped and not
// counted; a chip listed after a monolith joins it, and both stay.
TEST_F(LevelLoaderTest, MonolithAfterAChipIsDroppedBeforeItIsKept) {
    startLevel(R"(predefined_element = {
        { element = 9, pos = { 3, 3 } },
        prizes({ element = 81, pos = { 3, 3 } }),
        prizes({ element = 82, pos = { 4, 4 }, drag_kam = 2, ver_priza = { 30, 70 },
                 score = { 1, 2, 3 }, gold = { 4, 5, 6 } }),
        { element = 9, pos = { 4, 4 } },
    })");
    EXPECT_EQ(cellAt(3, 3).monolithGrade, -1);
    EXPECT_EQ(elementAt(3, 3).kind, 1);
    EXPECT_EQ(cellAt(4, 4).monolithGrade, 1);
    // drag_kam names the gem held inside, which also adds one to the gem count below.
    EXPECT_EQ(cellAt(4, 4).monolithGem, 2);
    EXPECT_TRUE(cellAt(4, 4).occupied);
    const FieldElement& e = elementAt(4, 4);
    EXPECT_EQ(e.kind, 1);
    EXPECT_EQ(e.monolithContent, 4);  // the held gem + 2
    EXPECT_EQ(e.prizeChance[0], 30);
    EXPECT_EQ(e.prizeChance[1], 70);
    EXPECT_EQ(e.prizeScore[2], 3);
    EXPECT_EQ(e.prizeGold[0], 4);
    EXPECT_EQ(counter(CountMonoliths), 1);
    EXPECT_EQ(counter(CountGems), 1);
    EXPECT_EQ(gameField().monolithTotal, 1);
}

TEST_F(LevelLoaderTest, LocksAndMonolithsOverrideEachOther) {
    startLevel(R"(predefined_element = {
        prizes({ element = 81, pos = { 5, 5 } }),
        { element = 93, pos = { 5, 5 } },
        { element = 92, pos = { 6, 6 } },
        prizes({ element = 83, pos = { 6, 6 } }),
    })");
    // The lock removes the monolith; the cell gets a chip under its lock.
    EXPECT_EQ(cellAt(5, 5).monolithGrade, -1);
    // Element 93 gives a lock of three hits.
    EXPECT_EQ(cellAt(5, 5).lockHits, 3);
    EXPECT_TRUE(cellAt(5, 5).occupied);
    // The monolith on an empty cell removes the lock and keeps the fill away.
    EXPECT_EQ(cellAt(6, 6).lockHits, 0);
    EXPECT_EQ(cellAt(6, 6).monolithGrade, 2);
    EXPECT_FALSE(cellAt(6, 6).occupied);
    // Without drag_kam the content is not fixed by the entry, so only its range is checked.
    EXPECT_GE(elementAt(6, 6).monolithContent, 0);
    EXPECT_LE(elementAt(6, 6).monolithContent, 2);
    // Both monoliths were counted as they came.
    EXPECT_EQ(counter(CountMonoliths), 2);
}

// el_vozd uses the same numbering as element, so 19 becomes a stone, while cvet is kept as the
// skin number 9 and not turned into a slot.
TEST_F(LevelLoaderTest, TriggerWithEffectOneHidesItsCellsWhichStillGetChips) {
    startLevel(R"(predefined_element = {
        { element = 46, pos = { 5, 5 }, effect = 1, el_vozd = 19, cvet = 9, kol_el = 2,
          cell = { { 7, 5 }, { 8, 5 } } },
    })");
    const FieldElement& t = elementAt(5, 5);
    EXPECT_EQ(t.kind, KindTrigger);
    EXPECT_EQ(t.triggerProduct, KindStone);
    EXPECT_EQ(t.triggerColour, 9);
    EXPECT_EQ(t.triggerCellCount, 2);
    EXPECT_EQ(t.triggerCellColumn[1], 8);
    // The list holds two cells, so index 2 is the first unused place and reads -1.
    EXPECT_EQ(t.triggerCellColumn[2], -1);
    for (int column : {7, 8}) {
        SCOPED_TRACE(column);
        EXPECT_FALSE(cellAt(column, 5).present);
        EXPECT_TRUE(cellAt(column, 5).shown);
        EXPECT_TRUE(cellAt(column, 5).occupied);
        EXPECT_TRUE(isChipKind(elementAt(column, 5).kind));
    }
}

TEST_F(LevelLoaderTest, LevelWithoutPredefinedElementsIsAllChips) {
    startLevel("tiles.yy_2[3] = 4; tiles.yy_0[1] = 0");
    // Counters 1 to 7 must stay at zero; the tiled-cell count lies outside that range, as it is 1
    // here.
    for (int k = 1; k < 8; ++k) EXPECT_EQ(counter(k), 0) << k;
    EXPECT_EQ(counter(CountTiledCells), 1);
    forEachCellByIndex([&](int i) {
        const FieldCell& c = gameField().cells[i];
        // This return skips just the one absent cell; (0, 0) is checked after the walk.
        if (!c.present) return;
        EXPECT_TRUE(c.occupied) << i;
        EXPECT_TRUE(isChipKind(gameField().elements[i].kind)) << i;
    });
    EXPECT_FALSE(cellAt(0, 0).occupied);
}

// Elements 35, 41 and 15 are placed too but raise none of the counters checked here. Element 84 is
// written without prizes(), so a mega monolith loads without the tables that 81 requires.
TEST_F(LevelLoaderTest, CountersCountWhatTheLevelPlaces) {
    startLevel(R"(predefined_element = {
        { element = 31, pos = { 0, 0 } }, { element = 32, pos = { 1, 0 } },
        { element = 26, pos = { 2, 0 } }, { element = 30, pos = { 3, 0 } },
        { element = 35, pos = { 4, 0 } }, { element = 41, pos = { 5, 0 } },
        { element = 15, pos = { 6, 0 } },
        { element = 18, pos = { 0, 1 }, nom = 3 },
        { element = 19, pos = { 1, 1 } },
        prizes({ element = 40, pos = { 2, 1 }, coin = { 7, 8, 9 } }),
        { element = 99, pos = { 3, 1 } },
        { element = 84, pos = { 4, 1 } },
        { element = 43, pos = { 5, 1 }, tip_dver = 2 },
        { element = 44, pos = { 6, 1 }, tip_dver = 2 },
        { element = 100, pos = { 7, 1 } },
    })");
    EXPECT_EQ(counter(CountSpecials), 4);  // 31, 32, 26 and 30 only
    EXPECT_EQ(counter(CountGems), 1);
    EXPECT_EQ(counter(CountStones), 1);
    EXPECT_EQ(counter(CountChests), 1);
    EXPECT_EQ(counter(CountFeathers), 1);
    EXPECT_EQ(counter(CountMonoliths), 1);
    EXPECT_EQ(counter(CountCombos), 0);
    EXPECT_EQ(elementAt(0, 1).kind, KindGem);
    EXPECT_EQ(elementAt(0, 1).gemNumber, 3);
    EXPECT_EQ(elementAt(1, 1).kind, KindStone);
    EXPECT_GE(elementAt(1, 1).stoneVariant, 0);
    EXPECT_LE(elementAt(1, 1).stoneVariant, 4);
    EXPECT_EQ(elementAt(2, 1).prizeCoin[1], 8);
    EXPECT_TRUE(elementAt(3, 1).feather);
    EXPECT_TRUE(cellAt(4, 1).megaMonolith);
    EXPECT_EQ(cellAt(4, 1).monolithGrade, 0);
    EXPECT_EQ(elementAt(5, 1).pairNumber, 2);
    EXPECT_EQ(elementAt(6, 1).kind, KindDoor);
    // Element 100 marks its cell to be kept empty, so the fill passes it by.
    EXPECT_TRUE(gameField().keepEmpty[cellIndex(7, 1)]);
    EXPECT_FALSE(cellAt(7, 1).occupied);
}

// The skin is the element number less 200: 209 gives skin 9, worn by slot 1, and 207 gives skin 7,
// which no slot wears.
TEST_F(LevelLoaderTest, BlackChipNeedsASkinInPlay) {
    startLevel(R"(predefined_element = {
        { element = 209, pos = { 1, 1 } },
        { element = 207, pos = { 2, 2 } },
    })");
    EXPECT_TRUE(elementAt(1, 1).blackShell);
    EXPECT_EQ(elementAt(1, 1).kind, 1);
    EXPECT_EQ(elementAt(1, 1).skin, 9);
    // Not in play: no shell; the fill gives an ordinary chip.
    EXPECT_FALSE(elementAt(2, 2).blackShell);
    EXPECT_TRUE(cellAt(2, 2).occupied);
}

TEST_F(LevelLoaderTest, MedallionPieceRaisesThePanel) {
    // Set before startLevel, because the whole load, including raising the panel, happens inside
    // that call.
    level::G_MED::panel().pieceNodeName = "med_piece";
    startLevel("predefined_element = { { element = 300, pos = { 4, 4 } } }");
    EXPECT_EQ(elementAt(4, 4).kind, KindMedallionPiece);
    EXPECT_TRUE(cellAt(4, 4).occupied);
    EXPECT_TRUE(level::G_MED::panel().hasMedallion);
}

// Columns run from 0 to 15 and rows from 0 to 10. The monolith at (-1, 0) has no prize tables and
// still raises no error, since an entry off the grid is skipped before they are needed.
TEST_F(LevelLoaderTest, EntriesOffTheGridAreSkippedWithAWarning) {
    startLevel(R"(
        local many = {}
        for j = 1, 300 do many[j] = { j % 16, 3 } end
        predefined_element = {
            { element = 9, pos = { 20, 3 } },
            { element = 81, pos = { -1, 0 } },
            { element = 46, pos = { 1, 1 }, effect = 1, kol_el = 3,
              cell = { { 2, 1 }, { 16, 2 }, { 3, 11 } } },
            { element = 46, pos = { 2, 2 }, effect = 0, kol_el = 300, cell = many },
        })");
    EXPECT_TRUE(platform->logged("(20, 3) lies off the field"));
    EXPECT_TRUE(platform->logged("(16, 2) lies off the field"));
    EXPECT_TRUE(platform->logged("lists 300 cells"));
    EXPECT_EQ(counter(CountMonoliths), 0);
    const FieldElement& t = elementAt(1, 1);
    // Of the three listed cells only (2, 1) is on the grid, so the count is 1, not the 3 given by
    // kol_el.
    EXPECT_EQ(t.triggerCellCount, 1);
    EXPECT_EQ(t.triggerCellColumn[0], 2);
    EXPECT_FALSE(cellAt(2, 1).present);
    // The 300 listed cells are cut to the 176 the grid has. The last one kept, index 175, is Lua
    // entry 176, whose column is 176 % 16 = 0.
    EXPECT_EQ(elementAt(2, 2).triggerCellCount, kCellCount);
    EXPECT_EQ(elementAt(2, 2).triggerCellColumn[175], 176 % 16);
}

TEST_F(LevelLoaderTest, MonolithWithoutItsPrizeTablesIsAnError) {
    // The prelude is left out and the file itself runs without error; the missing tables only
    // matter once the reset reads the entry.
    runLevelFile(std::string(field_testing::kAllPlain) +
                 "predefined_element = { { element = 81, pos = { 1, 1 } } }");
    EXPECT_THROW(resetFieldForLevel(), zest::Lua::Error);
}

TEST_F(LevelLoaderTest, MissingTilesTableIsAnError) {
    runLevelFile("predefined_element = {}");
    EXPECT_THROW(resetFieldForLevel(), zest::Lua::Error);
}

// The field is global and outlives a level, so the second start has to clear locks, monoliths,
// feathers and keep-empty marks left by the first.
TEST_F(LevelLoaderTest, ALaterLevelStartsFromScratch) {
    startLevel(R"(predefined_element = {
        { element = 93, pos = { 5, 5 } }, prizes({ element = 81, pos = { 6, 6 } }),
        { element = 99, pos = { 7, 7 } }, { element = 100, pos = { 8, 8 } } })");
    startLevel("");
    EXPECT_EQ(cellAt(5, 5).lockHits, 0);
    EXPECT_EQ(cellAt(6, 6).monolithGrade, -1);
    EXPECT_FALSE(elementAt(7, 7).feather);
    EXPECT_FALSE(gameField().keepEmpty[cellIndex(8, 8)]);
    EXPECT_TRUE(cellAt(8, 8).occupied);
    EXPECT_EQ(gameField().monolithTotal, 0);
}

}  // namespace
}  // namespace field
