/*
 * Checks how the aim of a hero's power picks the chips it marks, on a field the tests fill by
 * hand. A test puts chips down, sets the target count or power level in the game field and calls
 * the marking function for a centre cell. It then reads back the marks on the elements, the wave
 * steps in the cells and the names of the scene nodes asked for. Those names come from a
 * replacement node maker that records each request and hands out a bare node.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "field/hero_targets.h"
#include "field_fixture.h"
#include "shell/scene_nodes.h"
#include "support/run_headless.h"

namespace field {
namespace {

using field_testing::cellAt;
using field_testing::elementAt;
using field_testing::putElement;
using Cells = std::set<std::pair<int, int>>;  // {column, row}

class HeroMarksTest : public field_testing::FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        // The table-driven tests call SetUp again for each case, so names made for one case must
        // not count in the next.
        made.clear();
        shell::setSceneNodeMaker([this](const std::string& name) {
            made.push_back(name);
            return std::make_shared<zest::Node>();
        });
    }
    // The maker captures this, so it has to go before the fixture is destroyed.
    void TearDown() override { shell::setSceneNodeMaker(nullptr); }

    // The node is given here because the tests read its effect after marking.
    void chip(int column, int row, int kind) {
        putElement(column, row, kind);
        elementAt(column, row).node = std::make_shared<zest::Node>();
    }
    Cells marked() {
        Cells out;
        forEachCellByColumns([&](int c, int r) {
            if (elementAt(c, r).heraclesMark) out.insert({c, r});
        });
        return out;
    }
    int madeCount(const std::string& name) {
        return static_cast<int>(std::count(made.begin(), made.end(), name));
    }

    std::vector<std::string> made;  // scene nodes made, by name
};

// The count includes the centre: with 3, at most two other chips are marked.
struct RingCase {
    const char* name;
    Cells chips;  // red chips besides the centre (4, 4)
    int count;    // heroTargetCount
    Cells marks;
};

TEST_F(HeroMarksTest, HeraclesMarksTheNearestChipsOfTheCentresKind) {
    // (4, 4) is an even column: its upper neighbours are (3, 3) and (5, 3).
    const RingCase cases[] = {
        {"a count of 1 still marks a second chip", {{4, 6}, {9, 9}}, 1, {{4, 4}, {4, 6}}},
        {"nearer beats earlier in the scan", {{0, 0}, {4, 6}}, 2, {{4, 4}, {4, 6}}},
        {"one ring: the neighbour order decides", {{3, 3}, {4, 5}}, 2, {{4, 4}, {4, 5}}},
        // Both two rings out: (2, 3) is met from (3, 3), which the scan
        // reaches before (4, 3), the way to (5, 2).
        {"one ring: the scan order decides", {{5, 2}, {2, 3}}, 2, {{4, 4}, {2, 3}}},
        {"far apart, holes between", {{15, 10}, {0, 10}}, 3, {{4, 4}, {0, 10}, {15, 10}}},
        {"the count caps the marks", {{4, 3}, {4, 5}, {3, 4}, {5, 4}}, 3, {{4, 4}, {4, 3}, {5, 4}}},
    };
    for (const RingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest runs SetUp once per test, not per case, so the field and the recorded names are
        // renewed by hand.
        testing_support::freshStart();
        SetUp();
        chip(4, 4, 2);
        for (const auto& p : c.chips) chip(p.first, p.second, 2);
        gameField().heroTargetCount = c.count;
        markHeraclesTarget(4, 4);
        EXPECT_EQ(marked(), c.marks);
        EXPECT_EQ(cellAt(4, 4).waveStep, 0);
        // One such node is made per marked chip, the centre included.
        EXPECT_EQ(madeCount("hercules_sbit"), static_cast<int>(c.marks.size()));
        for (const auto& m : c.marks) {
            EXPECT_EQ(elementAt(m.first, m.second).node->getFx()->name(), "Droj_ot_Geroya");
        }
    }
}

// The count of 7 would take the centre and all six neighbours, so a missing mark comes from the
// chip's own state and not from the cap. Five neighbours each fail for one reason, and only (3, 3)
// is left.
TEST_F(HeroMarksTest, HeraclesPassesOverChipsThePowerCannotTake) {
    chip(4, 4, 2);
    chip(4, 3, 2);
    elementAt(4, 3).blackShell = true;
    chip(5, 3, 2);
    cellAt(5, 3).lockHits = 1;
    chip(5, 4, 2);
    // Grade 0 already counts as a monolith.
    cellAt(5, 4).monolithGrade = 0;
    chip(4, 5, 1);  // another kind
    chip(3, 4, 2);
    cellAt(3, 4).occupied = false;
    chip(3, 3, 2);
    gameField().heroTargetCount = 7;
    markHeraclesTarget(4, 4);
    EXPECT_EQ(marked(), Cells({{4, 4}, {3, 3}}));
}

// With no second chip of kind 3 the count of 5 is never met, so the search runs on until the whole
// field has been stepped through.
TEST_F(HeroMarksTest, HeraclesAloneOfHisKindMarksTheCentreAfterReachingEveryCell) {
    forEachCellByColumns([&](int c, int r) { chip(c, r, 1); });
    chip(7, 5, 3);
    gameField().heroTargetCount = 5;
    markHeraclesTarget(7, 5);
    EXPECT_EQ(marked(), Cells({{7, 5}}));
    forEachCellByColumns([&](int c, int r) {
        SCOPED_TRACE(std::to_string(c) + ", " + std::to_string(r));
        // A cell the search did not reach would hold -1.
        EXPECT_GE(cellAt(c, r).waveStep, 0);
    });
    // The rings count steps over the grid.
    EXPECT_EQ(cellAt(7, 4).waveStep, 1);
    // Straight up the column from row 5 to row 0 is five steps.
    EXPECT_EQ(cellAt(7, 0).waveStep, 5);
    EXPECT_EQ(cellAt(8, 5).waveStep, 1);
}

TEST_F(HeroMarksTest, AMarkMovesWithTheCentreAndTheOldOneGoes) {
    chip(2, 2, 0);
    chip(2, 3, 0);
    chip(9, 8, 0);
    chip(9, 9, 0);
    gameField().heroTargetCount = 2;
    markHeraclesTarget(2, 2);
    EXPECT_EQ(marked(), Cells({{2, 2}, {2, 3}}));
    markHeraclesTarget(9, 9);
    EXPECT_EQ(marked(), Cells({{9, 9}, {9, 8}}));
    EXPECT_EQ(elementAt(2, 3).node->getFx()->name(), "nofx");
    // The second search finds (9, 8) one step away and stops far from (2, 2), so the 0 that cell
    // held as the first centre must have been reset.
    EXPECT_EQ(cellAt(2, 2).waveStep, -1);
}

// The lower half takes the centre, the cell above and the two lower side neighbours; the upper
// half mirrors this with the cell below and the two upper ones. Side rows depend on the column's
// parity: for (4, 4) the lower ones are in row 4, for (7, 4) in row 5.
TEST_F(HeroMarksTest, FireAtLevelTwoBelowTheCentreTakesUpAndBothLowerNeighbours) {
    struct Case {
        const char* name;
        int column;
        bool lower;
        Cells marks;
    };
    // Around each centre a stone sits upper left (even column) or upper
    // right (odd column): the upper half passes it over.
    const Case cases[] = {
        {"even, lower half", 4, true, {{4, 4}, {4, 3}, {5, 4}, {3, 4}}},
        {"even, upper half", 4, false, {{4, 4}, {4, 5}, {5, 3}}},
        {"odd, lower half", 7, true, {{7, 4}, {7, 3}, {8, 5}, {6, 5}}},
        {"odd, upper half", 7, false, {{7, 4}, {7, 5}, {6, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::freshStart();
        SetUp();
        // Rows 3 to 5 of three columns hold every neighbour of the centre for either parity.
        for (int col = c.column - 1; col <= c.column + 1; ++col)
            for (int r = 3; r <= 5; ++r) chip(col, r, 0);
        if (c.column % 2 == 0)
            putElement(3, 3, KindStone);
        else
            putElement(8, 4, KindStone);
        GameField& f = gameField();
        f.heroPowerLevel = 2;
        f.heroLowerHalf = c.lower;
        markFireTargets(c.column, 4);
        EXPECT_EQ(marked(), c.marks);
    }
}

// The look's number is the hits left minus one: 1 hit gives zamok_select_0, 2 hits give
// zamok_select_1. Unlike the heracles search, fire does mark locked chips.
TEST_F(HeroMarksTest, FireOnALockWithOneHitLeftShowsItsLastSelectedLook) {
    chip(4, 4, 0);
    cellAt(4, 4).lockHits = 1;
    chip(4, 5, 0);
    cellAt(4, 5).lockHits = 2;
    GameField& f = gameField();
    f.heroPowerLevel = 3;
    markFireTargets(4, 4);
    EXPECT_EQ(madeCount("zamok_select_0"), 1);
    EXPECT_EQ(madeCount("zamok_select_1"), 1);
    EXPECT_EQ(madeCount("hercules_sbit"), 2);
    // The locked chips keep their own look; the lock shows the aim.
    EXPECT_FALSE(elementAt(4, 4).node->getFx());
}

}  // namespace
}  // namespace field
