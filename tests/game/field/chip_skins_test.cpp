/*
 * Each test writes a level's chip row into Lua, has it read into the field's chip skins, and then
 * checks the table itself, the lookup from a skin back to its colour, or the chips that a fill
 * puts into the grid. The row has to be read before the fill, because the count limits the colours
 * and each chip takes its skin from the table. Cells start out not present, so a test either shows
 * the cells it needs or reaches hidden ones through a trigger's list. Everything works on one
 * shared game field, so filling it twice needs a blank field in between.
 */
#include "field/chip_skins.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "field_fixture.h"

namespace field {
namespace {

using field_testing::cellAt;
using field_testing::elementAt;
using field_testing::FieldTest;
using field_testing::putElement;

class ChipSkinsTest : public FieldTest {
protected:
    void readChips(const std::string& levelRow) {
        // The global is replaced whole on each call, so nothing of an earlier row is left in Lua
        // for the next read.
        runLua("levels_chips = { L = " + levelRow + " }");
        readChipSkins(lua.global("levels_chips")["L"]);
    }
    void presentAll() {
        // The ordinary pass skips cells that are not present, so without this a fill would put no
        // chips into a blank field.
        forEachCellByIndex([&](int i) { gameField().cells[i].present = true; });
    }
};

TEST_F(ChipSkinsTest, ReadsCountAndSkins) {
    struct Case {
        std::string row;
        int count;
        int skin[7];
    };
    const Case cases[] = {
        {"{ num = 3, skin = { 4, 9, 2, 8 } }", 3, {4, 9, 2, 0, 0, 0, 0}},
        {"{ num = 2, skin = { 5 } }", 2, {5, 0, 0, 0, 0, 0, 0}},  // a missing skin is 0
        // More than seven colours are seven: nothing past the skin slots.
        {"{ num = 9, skin = { 1, 2, 3, 4, 5, 6, 7, 8, 9 } }", 7, {1, 2, 3, 4, 5, 6, 7}},
        {"{ num = 0, skin = { 6, 7 } }", 0, {6, 0, 0, 0, 0, 0, 0}},  // the fill still uses slot 0
        {"{ num = -2, skin = { 6 } }", 0, {6, 0, 0, 0, 0, 0, 0}},
        {"{ skin = { 3 } }", 0, {3, 0, 0, 0, 0, 0, 0}},
    };
    // The order of the cases matters: the row that fills all seven slots comes before shorter
    // ones, so their zeros also show that a new read clears the skins of the last one.
    for (const auto& c : cases) {
        readChips(c.row);
        const ChipSkins& s = gameField().chipSkins;
        EXPECT_EQ(s.count, c.count) << c.row;
        // Slots past the count are compared too. In the first case num is 3, so the fourth skin,
        // 8, is dropped and slot 3 reads 0.
        for (int k = 0; k < kColourSlots; ++k)
            EXPECT_EQ(s.skin[k], c.skin[k]) << c.row << " slot " << k;
    }
}

TEST_F(ChipSkinsTest, MissingSkinListIsAnError) {
    runLua("levels_chips = { L = { num = 3 } }");
    EXPECT_THROW(readChipSkins(lua.global("levels_chips")["L"]), zest::Lua::Error);
}

TEST_F(ChipSkinsTest, SkinMapsBackToTheLastMatchingSlot) {
    // Skin 3 stands in slots 0 and 2, and the later one wins. Skin 8 stands in slots 1 and 4, but
    // with num = 4 the slots end at 3.
    readChips("{ num = 4, skin = { 3, 8, 3, 5, 8 } }");
    EXPECT_EQ(colourSlotOfSkin(3), 2);
    EXPECT_EQ(colourSlotOfSkin(5), 3);
    EXPECT_EQ(colourSlotOfSkin(8), 1);  // slot 4 is not in play
    EXPECT_EQ(colourSlotOfSkin(11), -1);
}

TEST_F(ChipSkinsTest, FillLeavesMonolithKeepEmptyAndPredefinedCellsAlone) {
    readChips("{ num = 3, skin = { 4, 9, 2 } }");
    presentAll();
    // Grade 0 already makes a monolith: the cell is present and empty, yet the fill must pass it
    // by.
    cellAt(2, 2).monolithGrade = 0;
    gameField().keepEmpty[cellIndex(3, 3)] = true;
    putElement(4, 4, KindBomb);
    cellAt(5, 5).present = false;
    cellAt(6, 6).lockHits = 2;  // a lock without element gets a chip under it

    fillFieldWithChips();

    EXPECT_FALSE(cellAt(2, 2).occupied);
    EXPECT_FALSE(cellAt(3, 3).occupied);
    EXPECT_FALSE(cellAt(5, 5).occupied);
    EXPECT_EQ(elementAt(4, 4).kind, KindBomb);
    EXPECT_TRUE(cellAt(6, 6).occupied);

    int filled = 0;
    std::set<int> kinds;
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            const FieldCell& cell = cellAt(c, r);
            const FieldElement& e = elementAt(c, r);
            if (!cell.occupied || (c == 4 && r == 4)) continue;
            ++filled;
            kinds.insert(e.kind);
            // This is an assertion because the kind is the index into the skin table on the next
            // line; a special kind would read past its end.
            ASSERT_TRUE(isChipKind(e.kind));
            EXPECT_EQ(e.skin, gameField().chipSkins.skin[e.kind]);
            EXPECT_EQ(e.x, cell.x);
            EXPECT_EQ(e.targetY, cell.y);
            EXPECT_TRUE(e.hasElement);
            EXPECT_EQ(e.hitTimes[0], -1);
            EXPECT_EQ(e.hitTimes[kHitSlots - 1], -1);
            EXPECT_EQ(e.heroAim[1], -1);
        }
    }
    // The four cells left out are the three that stay empty, (2, 2), (3, 3) and (5, 5), and the
    // bomb at (4, 4), which the loop skips.
    EXPECT_EQ(filled, kCellCount - 4);
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2}));
}

TEST_F(ChipSkinsTest, ChipCountDecidesTheColours) {
    struct Case {
        std::string row;
        std::set<int> kinds;
    };
    const Case cases[] = {
        {"{ num = 1, skin = { 7 } }", {0}},
        {"{ num = 0, skin = { 7 } }", {0}},
        // Clamped to seven: no special kind ever comes out of the fill.
        {"{ num = 12, skin = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 } }", {0, 1, 2, 3, 4, 5, 6}},
    };
    for (const auto& c : cases) {
        // The fill leaves occupied cells alone, so without blanking the last case would still find
        // the chips of the first, all of kind 0.
        field_testing::blankField();
        readChips(c.row);
        presentAll();
        fillFieldWithChips();
        std::set<int> kinds;
        forEachCellByIndex([&](int i) {
            kinds.insert(gameField().elements[i].kind);
            EXPECT_EQ(gameField().elements[i].skin,
                      gameField().chipSkins.skin[gameField().elements[i].kind]);
        });
        EXPECT_EQ(kinds, c.kinds) << c.row;
    }
}

TEST_F(ChipSkinsTest, RevealingTriggerGetsChipsForItsHiddenCells) {
    readChips("{ num = 2, skin = { 4, 9 } }");
    cellAt(0, 0).present = true;
    putElement(1, 0, KindTrigger);
    FieldElement& t = elementAt(1, 0);
    // Effect 1 is the one that makes the fill look at the trigger's cell list; the next test uses
    // 2 and expects the listed cell to stay empty.
    t.triggerEffect = 1;
    // Hidden plain cell, hidden monolith cell, a present cell, and entries off the grid.
    const int columns[] = {7, 8, 0, -1, 16, 9};
    // Columns and rows pair up by index: (7, 1), (8, 1), (0, 0), (-1, -1), (16, 3) and (9, 11).
    // The last three must be skipped before they are turned into a cell index.
    const int rows[] = {1, 1, 0, -1, 3, 11};
    t.triggerCellCount = 6;
    for (int j = 0; j < 6; ++j) {
        t.triggerCellColumn[j] = columns[j];
        t.triggerCellRow[j] = rows[j];
    }
    cellAt(8, 1).monolithGrade = 1;

    fillFieldWithChips();

    EXPECT_TRUE(cellAt(7, 1).occupied);
    // The chip is laid in advance and the cell itself stays hidden; filling must not reveal it.
    EXPECT_FALSE(cellAt(7, 1).present);
    EXPECT_FALSE(cellAt(8, 1).occupied);
    EXPECT_TRUE(cellAt(0, 0).occupied);  // by the ordinary pass
    EXPECT_EQ(elementAt(1, 0).kind, KindTrigger);
}

TEST_F(ChipSkinsTest, TriggerThatDoesNotHideLeavesItsCellsAlone) {
    readChips("{ num = 2, skin = { 4, 9 } }");
    putElement(1, 0, KindTrigger);
    FieldElement& t = elementAt(1, 0);
    t.triggerEffect = 2;
    t.triggerCellCount = 1;
    t.triggerCellColumn[0] = 7;
    t.triggerCellRow[0] = 1;
    fillFieldWithChips();
    EXPECT_FALSE(cellAt(7, 1).occupied);
}

TEST_F(ChipSkinsTest, TriggerCellCountAboveTheListIsBounded) {
    readChips("{ num = 2, skin = { 4, 9 } }");
    putElement(1, 0, KindTrigger);
    FieldElement& t = elementAt(1, 0);
    t.triggerEffect = 1;
    // The count is far larger than the list, so a loop that trusted it would run off the end of
    // both arrays.
    t.triggerCellCount = 5000;
    // One entry per cell is written, each naming (3, 3). That cell is not present, so its chip can
    // come only from the trigger's list and not from the ordinary pass.
    forEachCellByIndex([&](int j) {
        t.triggerCellColumn[j] = 3;
        t.triggerCellRow[j] = 3;
    });
    fillFieldWithChips();
    EXPECT_TRUE(cellAt(3, 3).occupied);
}

}  // namespace
}  // namespace field
