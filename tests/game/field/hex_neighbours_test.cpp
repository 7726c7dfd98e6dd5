/*
 * Checks which of a cell's six neighbours each rule lets through, and which pixels belong to a
 * cell. neighbourCells writes its answer into a row kept per rule, with column and row -1 for a
 * neighbour that is refused or off the grid, and the tests read it back through neighbourRow. The
 * rules look at the element, its cell and partly at the chain's last link, so those have to be in
 * place before the call. The pixel tests at the end need no field at all.
 */
#include "field/hex_neighbours.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "field_fixture.h"

namespace field {
namespace {

using field_testing::cellAt;
using field_testing::elementAt;
using field_testing::FieldTest;
using field_testing::putElement;

using Six = std::vector<std::pair<int, int>>;

// Copies the row, so a test can keep one answer and compare it after further calls have written to
// the stored rows.
Six rowOf(NeighbourRule rule) {
    Six out;
    const CellPos* row = neighbourRow(rule);
    for (int d = 0; d < kHexDirections; ++d) out.emplace_back(row[d].column, row[d].row);
    return out;
}

// ---- geometry -------------------------------------------------------------------

struct GeometryCase {
    // The order of the six is fixed, clockwise from straight up, and refused neighbours keep their
    // place as -1, -1. The position alone tells the direction.
    int column, row;
    Six expected;  // u, u_r, d_r, d, d_l, u_l
};

// Odd columns sit half a cell lower than even ones, so the side neighbours depend on the column.
// From (4, 5) down-right is (5, 5), in the same row; from (5, 5) it is (6, 6), one row further.
// The corners show the limits of the grid, columns 0 to 15 and rows 0 to 10.
TEST_F(FieldTest, NeighboursOfCornersAndOfEvenAndOddColumns) {
    const GeometryCase cases[] = {
        {0, 0, {{-1, -1}, {-1, -1}, {1, 0}, {0, 1}, {-1, -1}, {-1, -1}}},
        {15, 0, {{-1, -1}, {-1, -1}, {-1, -1}, {15, 1}, {14, 1}, {14, 0}}},
        {15, 10, {{15, 9}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {14, 10}}},
        {0, 10, {{0, 9}, {1, 9}, {1, 10}, {-1, -1}, {-1, -1}, {-1, -1}}},
        {4, 5, {{4, 4}, {5, 4}, {5, 5}, {4, 6}, {3, 5}, {3, 4}}},            // even column
        {5, 5, {{5, 4}, {6, 5}, {6, 6}, {5, 6}, {4, 6}, {4, 5}}},            // odd column
        {1, 10, {{1, 9}, {2, 10}, {-1, -1}, {-1, -1}, {-1, -1}, {0, 10}}},   // odd, bottom
        {14, 0, {{-1, -1}, {-1, -1}, {15, 0}, {14, 1}, {13, 0}, {-1, -1}}},  // even, top
    };
    for (const auto& c : cases) {
        // The field is blank and the colour means nothing here: this rule checks the grid bounds
        // and not what a cell holds.
        neighbourCells(c.column, c.row, 0, RuleGeometry);
        EXPECT_EQ(rowOf(RuleGeometry), c.expected) << "cell " << c.column << "," << c.row;
    }
}

// ---- rules ------------------------------------------------------------------------

// The neighbour under test is the d_r neighbour of the chain end (4, 5): (5, 5).
constexpr int kCol = 5, kRow = 5;

// setUp changes a blank field just before the rule runs. The case passes when the neighbour is
// reported at its own position for kept, or as -1, -1 otherwise.
struct RuleCase {
    std::string what;
    std::function<void()> setUp;
    int colour;
    NeighbourRule rule;
    bool kept;
};

void chip(int colour) { putElement(kCol, kRow, colour); }

// Puts the chain's last link on (4, 5), the cell whose neighbours are asked for. What that link
// holds matters: after a coin bunch the next chip may have another colour, after a bomb it may
// not.
void chainEndingOn(int kind) {
    GameField& f = gameField();
    putElement(4, 5, kind);
    f.chain[0] = ChainLink{true, false, 4, 5};
    f.chainLength = 1;
}

// A trigger stores a skin while the rules are given a colour slot, so the skin has to be looked up
// in the list in play. Skin 11 is at index 2 and matches colour 2. Skin 14 is not in the list, and
// such a trigger is let through for a colour it does not match.
void trigger(int skin) {
    gameField().chipSkins.count = 5;
    const int skins[] = {7, 3, 11, 4, 9};
    for (int k = 0; k < 5; ++k) gameField().chipSkins.skin[k] = skins[k];
    putElement(kCol, kRow, KindTrigger);
    elementAt(kCol, kRow).triggerColour = skin;
}

TEST_F(FieldTest, RulesFilterTheNeighbour) {
    // The colours 10 and 12 stand for a chain with no colour fixed. That accepts a chip or a
    // trigger for the next link, but the two hint rules refuse a chip then, because they need a
    // colour to look for.
    const RuleCase cases[] = {
        {"bomb, colour 3", [] { putElement(kCol, kRow, KindBomb); }, 3, RuleChainNext, true},
        {"coin bunch, colour 3", [] { putElement(kCol, kRow, KindCoinBunch); }, 3, RuleChainNext,
         true},
        {"chip of another colour", [] { chip(2); }, 3, RuleChainNext, false},
        {"chip of the chain's colour", [] { chip(3); }, 3, RuleChainNext, true},
        {"other colour after a coin bunch",
         [] {
             chip(2);
             chainEndingOn(KindCoinBunch);
         },
         3, RuleChainNext, true},
        {"other colour after a bomb",
         [] {
             chip(2);
             chainEndingOn(KindBomb);
         },
         3, RuleChainNext, false},
        {"other colour, bridge rule", [] { chip(2); }, 3, RuleChainBridge, false},
        {"chip, no colour fixed", [] { chip(2); }, 10, RuleChainNext, true},
        {"gem", [] { putElement(kCol, kRow, KindGem); }, 10, RuleChainNext, false},
        {"stone", [] { putElement(kCol, kRow, KindStone); }, 10, RuleChainNext, false},
        {"medallion piece", [] { putElement(kCol, kRow, KindMedallionPiece); }, 10, RuleChainNext,
         false},
        {"chest", [] { putElement(kCol, kRow, KindChest); }, 10, RuleChainNext, false},
        {"key",
         [] {
             chip(3);
             elementAt(kCol, kRow).pairNumber = 1;
         },
         3, RuleChainNext, false},
        {"chip under a monolith",
         [] {
             chip(3);
             cellAt(kCol, kRow).monolithGrade = 0;
         },
         3, RuleChainNext, false},
        {"black chip: left to the input",
         [] {
             chip(3);
             elementAt(kCol, kRow).blackShell = true;
         },
         3, RuleChainNext, true},
        {"empty cell", [] { cellAt(kCol, kRow).present = true; }, 3, RuleChainNext, false},
        {"absent cell",
         [] {
             chip(3);
             cellAt(kCol, kRow).present = false;
         },
         3, RuleChainNext, false},

        {"hint: chip, no colour fixed", [] { chip(2); }, 10, RuleHint, false},
        {"hint: chip of the colour", [] { chip(2); }, 2, RuleHint, true},
        {"hint: bomb", [] { putElement(kCol, kRow, KindBomb); }, 3, RuleHint, true},
        {"hint: black chip",
         [] {
             chip(2);
             elementAt(kCol, kRow).blackShell = true;
         },
         2, RuleHint, false},
        {"hint: other colour after a coin bunch",
         [] {
             chip(2);
             chainEndingOn(KindCoinBunch);
         },
         3, RuleHint, false},

        {"side: empty present cell", [] { cellAt(kCol, kRow).present = true; }, 3, RuleChainSide,
         true},
        {"side: monolith",
         [] {
             cellAt(kCol, kRow).present = true;
             cellAt(kCol, kRow).monolithGrade = 1;
         },
         3, RuleChainSide, true},
        {"side: black chip",
         [] {
             chip(1);
             elementAt(kCol, kRow).blackShell = true;
         },
         3, RuleChainSide, false},
        {"side: door",
         [] {
             putElement(kCol, kRow, KindDoor);
             elementAt(kCol, kRow).pairNumber = 2;
         },
         3, RuleChainSide, false},
        {"special hit: absent", [] {}, 3, RuleSpecialHit, false},
        {"special hit: gem", [] { putElement(kCol, kRow, KindGem); }, 3, RuleSpecialHit, true},

        {"geometry: absent", [] {}, 3, RuleGeometry, true},
        {"combo: combo element", [] { putElement(kCol, kRow, KindCombo); }, 3, RuleCombo, true},
        {"combo: chip", [] { chip(3); }, 3, RuleCombo, false},
        {"combo hint: chip of the colour", [] { chip(3); }, 3, RuleComboHint, true},
        {"combo hint: bomb", [] { putElement(kCol, kRow, KindBomb); }, 3, RuleComboHint, false},
        {"combo hint: no colour fixed", [] { chip(3); }, 10, RuleComboHint, false},
        {"border: empty present", [] { cellAt(kCol, kRow).present = true; }, 3, RuleBorder, true},
        {"border: absent", [] {}, 3, RuleBorder, false},

        // The trigger of skin 11 belongs to slot 2.
        {"trigger, its own colour", [] { trigger(11); }, 2, RuleChainNext, true},
        {"trigger, no colour fixed", [] { trigger(11); }, 12, RuleChainNext, true},
        {"trigger, another colour", [] { trigger(11); }, 4, RuleChainNext, false},
        {"trigger, another colour, hint", [] { trigger(11); }, 4, RuleHint, false},
        {"trigger, its own colour, combo hint", [] { trigger(11); }, 2, RuleComboHint, true},
        {"trigger of a skin not in play", [] { trigger(14); }, 4, RuleChainNext, true},
        {"trigger: key and black not asked",
         [] {
             trigger(11);
             elementAt(kCol, kRow).pairNumber = 1;
             elementAt(kCol, kRow).blackShell = true;
         },
         2, RuleChainNext, true},
        {"trigger under the side rule is a key",
         [] {
             trigger(11);
             elementAt(kCol, kRow).pairNumber = 1;
         },
         2, RuleChainSide, false},
        {"trigger, absent cell",
         [] {
             trigger(11);
             cellAt(kCol, kRow).present = false;
         },
         2, RuleChainNext, false},
    };
    for (const auto& c : cases) {
        // Each case starts from a blank field, because a chain, trigger or monolith from the case
        // before would change what the rule sees.
        field_testing::blankField();
        c.setUp();
        neighbourCells(4, 5, c.colour, c.rule);
        // Only this direction is read. (4, 5) is in an even column, so its down-right neighbour is
        // (5, 5), the cell that the cases fill.
        const CellPos n = neighbourRow(c.rule)[HexDR];
        if (c.kept) {
            EXPECT_EQ(n.column, kCol) << c.what;
            EXPECT_EQ(n.row, kRow) << c.what;
        } else {
            EXPECT_EQ(n.column, -1) << c.what;
            EXPECT_EQ(n.row, -1) << c.what;
        }
    }
}

TEST_F(FieldTest, RulesFilterOddColumnsBySameGeometry) {
    // (5, 5) is odd: its d_r neighbour is (6, 6), u_r is (6, 5).
    putElement(6, 6, 1);
    // The second neighbour has colour 2 and the chain colour 1, so it must be dropped. With the
    // even-column geometry (6, 5) would be down-right and (6, 6) would not be looked at, so a
    // mix-up of the two would fail here.
    putElement(6, 5, 2);
    neighbourCells(5, 5, 1, RuleChainNext);
    EXPECT_EQ(rowOf(RuleChainNext),
              (Six{{-1, -1}, {-1, -1}, {6, 6}, {-1, -1}, {-1, -1}, {-1, -1}}));
}

TEST_F(FieldTest, EachRuleKeepsItsOwnRow) {
    // With the same chip everywhere, only the cell and the rule can make the rows differ.
    forEachCellByColumns([&](int c, int r) { putElement(c, r, 3); });
    neighbourCells(4, 5, 3, RuleChainNext);
    const Six before = rowOf(RuleChainNext);
    // Both the cell and the rule change, so if the rows were shared the first answer would be
    // overwritten. Callers may hold the result of one rule while asking another.
    neighbourCells(0, 0, 3, RuleChainSide);
    EXPECT_EQ(rowOf(RuleChainNext), before);
    EXPECT_EQ(rowOf(RuleChainSide), (Six{{-1, -1}, {-1, -1}, {1, 0}, {0, 1}, {-1, -1}, {-1, -1}}));
}

// ---- hit test and drag assist ---------------------------------------------------------

TEST(HitTestCell, EdgesOfTheHexagon) {
    // The h in the cases matches 70 - 2 * |dx|, the half height of the hexagon at that column: 38
    // at 16, 30 at 20, 2 at 34. A point is inside when |dy| is below h and dy is above -31 and at
    // most 31. So (20, 29) is in and (20, 30) out, and at dx = 35 nothing is left.
    struct Case {
        int dx, dy;
        bool inside;
    };
    const Case cases[] = {
        {0, 0, true},     {15, 30, true},                    // inside the straight middle band
        {16, 0, true},                                       // slanted part, h = 38
        {16, 31, true},                                      // h = 38 but the box caps the height
        {-16, -30, true}, {20, 29, true},                    // h = 30
        {20, 30, false},  {34, 1, true},                     // h = 2
        {34, 2, false},   {-34, -2, false}, {35, 0, false},  // side edges are outside
        {-35, 0, false},  {0, 31, true},                     // bottom edge belongs to the cell
        {0, -31, false},                                     // top edge belongs to the cell above
        {0, 32, false},
    };
    // The centre (300, 200) is arbitrary, as only the offset from it counts.
    for (const auto& c : cases)
        EXPECT_EQ(hitTestCell(300, 200, 300 + c.dx, 200 + c.dy), c.inside) << c.dx << "," << c.dy;
}

TEST(HitTestCell, AdjacentCellsShareNoPointAndLeaveNoGapOnTheColumnLine) {
    // Vertically stacked cells: every point on the line between two centres
    // belongs to exactly one of them.
    const PixelPos upper = cellCentre(0, 0, 4, 3);
    // The centres are 62 px apart, so the middle point is 31 below the upper and 31 above the
    // lower. The bottom edge counts as inside and the top edge does not, which gives that point to
    // the upper cell alone. With both edges in it would have two owners, with both out none.
    const PixelPos lower = cellCentre(0, 0, 4, 4);
    for (int y = upper.y; y <= lower.y; ++y) {
        const int hits = int(hitTestCell(upper.x, upper.y, upper.x, y)) +
                         int(hitTestCell(lower.x, lower.y, lower.x, y));
        EXPECT_EQ(hits, 1) << y;
    }
}

// A distance of 52 is inside and 53 is not. The last case is measured along the diagonal: 38 on
// each axis would pass a limit applied per axis, but the straight distance is over it.
TEST(DragAssist, RadiusIsStrict) {
    EXPECT_TRUE(withinDragAssist(100, 100, 152, 100));
    EXPECT_FALSE(withinDragAssist(100, 100, 153, 100));
    EXPECT_TRUE(withinDragAssist(100, 100, 100, 48));
    EXPECT_FALSE(withinDragAssist(100, 100, 138, 138));  // 53.7 px away
}

}  // namespace
}  // namespace field
