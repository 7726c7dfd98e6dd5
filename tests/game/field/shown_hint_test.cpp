/*
 * Checks that a single update ends a shown hint whose nodes run no effect: the field's flag, the
 * flags of the hinted cells and the chain's entries are reset together.
 */
#include "field/shown_hint.h"

#include <gtest/gtest.h>

#include "field_fixture.h"

namespace field {
namespace {

using field_testing::cellAt;
using field_testing::putElement;
using ShownHintTest = field_testing::FieldTest;

TEST_F(ShownHintTest, FinishedHintIsClearedInOneStep) {
    GameField& f = gameField();
    for (HintChain& g : f.hintChains)
        for (HintEntry& e : g.cells) e = HintEntry();
    for (int r = 0; r < 3; ++r) {
        putElement(2, r, 0);
        cellAt(2, r).hintShown = true;
        HintEntry& e = f.hintChains[4].cells[r];
        e.used = true;
        e.column = 2;
        e.row = r;
    }
    // The index must name the chain filled above, since the update finds the cells through it.
    f.shownHint = 4;
    f.hintShown = true;
    updateShownHint();  // no effect runs on these nodes: all finished
    EXPECT_FALSE(f.hintShown);
    for (int r = 0; r < 3; ++r) EXPECT_FALSE(cellAt(2, r).hintShown);
    EXPECT_FALSE(f.hintChains[4].cells[0].used);
}

}  // namespace
}  // namespace field
