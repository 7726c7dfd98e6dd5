#include "field/combo_elements.h"

#include <gtest/gtest.h>

#include "field/hint_search.h"
#include "wave_fixture.h"
#include "z_geometry.h"

namespace field {
namespace {

using field_testing::cellAt;
using field_testing::elementAt;

class ComboElementsTest : public field_testing::WaveFixture {
protected:
    // Three chips of colour `kind` down column `column` (rows 3 to 5).
    static void column3(int column, int kind) {
        for (int r = 3; r <= 5; ++r) {
            withNodes(column, r);
            elementAt(column, r).kind = kind;
            elementAt(column, r).skin = gameField().chipSkins.skin[kind];
        }
    }
    static void combo(int column, int row) {
        withNodes(column, row);
        elementAt(column, row).kind = KindCombo;
        elementAt(column, row).skin = -1;
    }
    static bool candidatesCleared() {
        for (const HintChain& chain : gameField().hintChains)
            for (const HintEntry& entry : chain.cells)
                if (entry.used) return false;
        for (const FieldCell& c : gameField().cells)
            if (c.hintMark) return false;
        return true;
    }
};

// The chain beside a combo element is knocked: each cell hit 15 ms per pixel
// from the combo element, and the refill waits for the last hit.
TEST_F(ComboElementsTest, AChainBesideAComboElementIsKnockedByDistance) {
    column3(3, 0);
    combo(3, 6);
    cellAt(3, 3).inChain = true;  // already marked: not struck again
    knockComboElement();
    GameField& f = gameField();
    const int times[][2] = {{5, 930}, {4, 1860}, {3, 2790}};
    for (const auto& t : times) {
        SCOPED_TRACE(t[0]);
        const FieldCell& c = cellAt(3, t[0]);
        EXPECT_EQ(elementAt(3, t[0]).hitTimes[0], t[1]);
        EXPECT_TRUE(c.hitSources[0]);
        EXPECT_TRUE(c.inChain);
        EXPECT_TRUE(c.comboHit);
        EXPECT_EQ(c.struck, t[0] != 3);
    }
    EXPECT_EQ(f.comboDelay, 2790);
    EXPECT_EQ(f.comboDelayClock, 0);
    EXPECT_TRUE(f.comboKnocked);
    EXPECT_EQ(f.resolutionPhase, ResolutionPhase::KnockingOff);
    EXPECT_EQ(f.hitClock, 0);
    // The combo element leaves with its tile hit, task step and effects.
    EXPECT_FALSE(elementAt(3, 6).hasElement);
    EXPECT_FALSE(cellAt(3, 6).occupied);
    EXPECT_TRUE(cellAt(3, 6).vacated);
    EXPECT_FALSE(cellAt(3, 6).hitSources[0]);
    ASSERT_EQ(reports("addTask").size(), 1u);
    EXPECT_EQ(reports("addTask")[0].source, TaskCombo);
    EXPECT_TRUE(poolHas(f.generalEffects, "spr_pri_sbit_kombo"));
    EXPECT_TRUE(poolHas(f.generalEffects, "sbitiy_kombo"));
    EXPECT_TRUE(candidatesCleared());
    EXPECT_FALSE(f.comboSearchFlag);
}

// Two combo elements by two chains: both chains go in the first one's pass,
// and both combo elements leave in the same call.
TEST_F(ComboElementsTest, TwoComboElementsByTwoChainsBothLeaveInOneCall) {
    column3(3, 0);
    column3(10, 1);
    combo(3, 6);
    combo(10, 6);
    knockComboElement();
    for (int column : {3, 10}) {
        SCOPED_TRACE(column);
        EXPECT_FALSE(elementAt(column, 6).hasElement);
        for (int r = 3; r <= 5; ++r) EXPECT_TRUE(cellAt(column, r).inChain);
    }
    EXPECT_EQ(reports("addTask").size(), 2u);
    // Timed from the first combo element, and knocked once only.
    const int far =
        zest::intDistance(cellAt(3, 6).x, cellAt(3, 6).y, cellAt(10, 5).x, cellAt(10, 5).y);
    EXPECT_EQ(elementAt(10, 5).hitTimes[0], far * kComboHitMsPerPixel);
    EXPECT_EQ(elementAt(10, 5).hitTimes[1], -1);
    EXPECT_EQ(elementAt(3, 5).hitTimes[1], -1);
}

// A combo element that touches no chain stays; the candidate chains are
// cleared all the same.
TEST_F(ComboElementsTest, ALoneComboElementStays) {
    column3(3, 0);
    combo(8, 8);
    knockComboElement();
    EXPECT_TRUE(elementAt(8, 8).hasElement);
    EXPECT_FALSE(gameField().comboKnocked);
    EXPECT_FALSE(cellAt(3, 4).inChain);
    EXPECT_EQ(gameField().resolutionPhase, ResolutionPhase::Idle);
    EXPECT_TRUE(candidatesCleared());
    EXPECT_TRUE(reports("addTask").empty());
}

// The clearing stops at the first unused chain and each chain at its first
// unused entry, freeing the cells' marks on the way.
TEST_F(ComboElementsTest, ClearingTheCandidatesFreesTheirCells) {
    GameField& f = gameField();
    for (int g = 0; g < 2; ++g) {
        HintEntry& e = f.hintChains[g].cells[0];
        e.used = e.expanded = true;
        e.column = g;
        e.row = 1;
        cellAt(g, 1).hintMark = true;
    }
    f.hintChains[3].cells[0].used = true;  // after a free chain: not reached
    clearCandidateChains();
    EXPECT_FALSE(f.hintChains[0].cells[0].used);
    EXPECT_FALSE(f.hintChains[1].cells[0].expanded);
    EXPECT_FALSE(cellAt(1, 1).hintMark);
    EXPECT_TRUE(f.hintChains[3].cells[0].used);
}

}  // namespace
}  // namespace field
