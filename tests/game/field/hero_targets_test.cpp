/*
 * Checks how a neighbour cell becomes a hero's target and how the marks of an aim are taken off
 * again. Arming reads a cell from a stored neighbour row and copies the shot settings from the
 * field into its element; clearing walks back over the marks and may make lock nodes again through
 * the scene node maker, which the test replaces to see the names asked for.
 */
#include "field/hero_targets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "field_fixture.h"
#include "shell/scene_nodes.h"

namespace field {
namespace {

using field_testing::cellAt;
using field_testing::elementAt;
using field_testing::putElement;
using HeroTargetsTest = field_testing::FieldTest;

TEST_F(HeroTargetsTest, HeroTargetSkipsStonesAndArmedCells) {
    GameField& f = gameField();
    putElement(4, 4, KindStone);
    putElement(4, 5, 2);
    // The range holds a single value, so a delay drawn from it has to be 200, with the upper bound
    // left out.
    f.heroShotDelayLow = 200;
    f.heroShotDelayHigh = 201;
    f.heroShotValue = 3;
    // armHeroTargetCell takes an index into this row and not a cell, so the row must be filled
    // before the calls.
    f.neighbours.rows[5][0] = CellPos{4, 4};
    f.neighbours.rows[5][1] = CellPos{4, 5};
    f.heroTargetWanted = true;
    armHeroTargetCell(0);
    EXPECT_FALSE(elementAt(4, 4).heroTarget);
    // A refused cell leaves the wish standing, so the next candidate can still take it.
    EXPECT_TRUE(f.heroTargetWanted);
    armHeroTargetCell(1);
    EXPECT_TRUE(elementAt(4, 5).heroTarget);
    EXPECT_EQ(elementAt(4, 5).heroShot[1], 200);
    EXPECT_EQ(elementAt(4, 5).heroShot[2], 3);
    EXPECT_FALSE(f.heroTargetWanted);
    // A value the settings cannot produce, so a second arming would overwrite it with 200 and be
    // noticed.
    elementAt(4, 5).heroShot[1] = 9;
    armHeroTargetCell(1);
    EXPECT_EQ(elementAt(4, 5).heroShot[1], 9);
}

// The chain input's own clearing keeps a marked lock's selected look; the
// previews clear the preview before with the locks made again.
TEST_F(HeroTargetsTest, ClearingMarksRestoresLocksOnlyWhenAsked) {
    std::string made;
    shell::setSceneNodeMaker([&made](const std::string& name) {
        made = name;
        return std::make_shared<zest::Node>();
    });
    for (MarkedLocks locks : {MarkedLocks::Kept, MarkedLocks::Restored}) {
        SCOPED_TRACE(locks == MarkedLocks::Kept ? "kept" : "restored");
        made.clear();
        putElement(3, 3, 1);
        putElement(3, 4, 1);
        cellAt(3, 3).lockHits = 2;
        // Held here so that the later comparison is by identity: the same node kept, or another
        // one in its place.
        const NodePtr selected = std::make_shared<zest::Node>();
        cellAt(3, 3).lockNode = selected;
        elementAt(3, 3).heraclesMark = true;
        elementAt(3, 4).heraclesMark = true;
        cellAt(3, 4).waveStep = 0;
        clearAimMarks(locks);
        EXPECT_FALSE(elementAt(3, 3).heraclesMark);
        EXPECT_FALSE(elementAt(3, 4).heraclesMark);
        EXPECT_EQ(cellAt(3, 4).waveStep, -1);
        if (locks == MarkedLocks::Kept) {
            EXPECT_EQ(cellAt(3, 3).lockNode, selected);
        } else {
            EXPECT_NE(cellAt(3, 3).lockNode, selected);
            EXPECT_EQ(made, "zamok_1");
        }
    }
    // The maker refers to the local string made, so it has to be removed before this test returns.
    shell::setSceneNodeMaker(nullptr);
}

}  // namespace
}  // namespace field
