#include "field/reshuffle.h"

#include <gtest/gtest.h>

#include "wave_fixture.h"

namespace field {
namespace {

using field_testing::cellAt;
using field_testing::elementAt;

class ReshuffleTest : public field_testing::WaveFixture {};

// Only free colour chips get a new colour; everything held or special stays.
TEST_F(ReshuffleTest, OnlyFreeColourChipsAreRecoloured) {
    struct Case {
        const char* name;
        int kind;
        bool blackShell, feather;
        int lock, grade;
        bool recoloured;
    };
    const Case cases[] = {
        {"plain chip", 2, false, false, 0, -1, true},
        {"stone", KindStone, false, false, 0, -1, false},
        {"gem", KindGem, false, false, 0, -1, false},
        {"bomb", KindBomb, false, false, 0, -1, false},
        {"line bonus", KindLineUD, false, false, 0, -1, false},
        {"black chip", 2, true, false, 0, -1, false},
        {"feathered chip", 2, false, true, 0, -1, false},
        {"locked chip", 2, false, false, 1, -1, false},
        {"chip under a monolith", 2, false, false, 0, 0, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        resetField();
        withNodes(4, 4);
        withNodes(4, 5);  // stands under it: nothing waits at the bottom
        FieldElement& e = elementAt(4, 4);
        e.kind = k.kind;
        e.blackShell = k.blackShell;
        e.feather = k.feather;
        cellAt(4, 4).lockHits = k.lock;
        cellAt(4, 4).monolithGrade = k.grade;
        cellAt(4, 4).inChain = true;
        gameField().knockOnReshuffle = true;
        const zest::NodePtr before = e.node;
        reshuffleChips();
        EXPECT_FALSE(cellAt(4, 4).inChain);
        EXPECT_EQ(e.moving, k.recoloured);
        EXPECT_EQ(e.node != before, k.recoloured);
        EXPECT_TRUE(e.hasElement);
        EXPECT_TRUE(cellAt(4, 4).occupied);
        if (k.recoloured) {
            EXPECT_GE(e.kind, 0);
            EXPECT_LT(e.kind, 3);
            EXPECT_EQ(e.skin, gameField().chipSkins.skin[e.kind]);
            EXPECT_EQ(e.y, -40);  // falls in from above
        } else {
            EXPECT_EQ(e.kind, k.kind);
        }
        EXPECT_FALSE(gameField().knockOnReshuffle);
    }
}

// With one colour in play every chip becomes colour 0; with none either.
TEST_F(ReshuffleTest, WithOneColourEveryChipBecomesColourZero) {
    for (const char* num : {"1", "0"}) {
        SCOPED_TRACE(num);
        runLua(std::string("levels_chips = { L = { num = ") + num + ", skin = { 2, 3, 4 } } }");
        fullField();
        for (FieldElement& e : gameField().elements) {
            e.kind = 2;
            e.moving = false;  // at rest, as a field waiting for the reshuffle is
        }
        reshuffleChips();
        for (const FieldElement& e : gameField().elements) ASSERT_EQ(e.kind, 0);
    }
}

// The reshuffle ends the no-moves state and counts the moves again, which
// may raise it at once; not while an element waits at the bottom.
TEST_F(ReshuffleTest, TheRecountMayRaiseTheNoMovesStateAgain) {
    GameField& f = gameField();
    withNodes(4, 4);
    withNodes(4, 5);
    withNodes(4, 6);
    cellAt(4, 6).lockHits = 1;  // a locked chip joins no reshuffle but may chain
    f.noMovesState = NoMovesState::Announced;
    f.noMovesTimer = 900;
    runLua("levels_chips = { L = { num = 1, skin = { 2 } } }");
    reshuffleChips();
    EXPECT_EQ(f.noMovesState, NoMovesState::None);  // three of colour 0: a move
    EXPECT_EQ(f.noMovesTimer, 0);

    resetField();
    withNodes(4, 4);
    withNodes(4, 5);
    f.noMovesState = NoMovesState::Announced;
    reshuffleChips();
    EXPECT_EQ(f.noMovesState, NoMovesState::Noticed);  // two chips: no move again

    resetField();
    withNodes(4, 9);
    withNodes(4, 10);
    elementAt(4, 10).kind = KindGem;  // waits at the bottom
    f.noMovesState = NoMovesState::Announced;
    reshuffleChips();
    EXPECT_EQ(f.noMovesState, NoMovesState::None);
}

}  // namespace
}  // namespace field
