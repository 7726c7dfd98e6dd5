#include <gtest/gtest.h>

#include <string>

#include "drag_fixture.h"
#include "field/field_model.h"
#include "field/field_step.h"
#include "field/hint_search.h"
#include "level/level_context.h"
#include "level/timer_panel.h"
#include "support/run_headless.h"

namespace field {
namespace {

using field_testing::cellAt;
using field_testing::elementAt;
using field_testing::putElement;

class NoMovesTest : public field_testing::DragTest {};

// A field left without a move shows the no-moves message after the first
// pause, and after the second is reshuffled: each plain chip is replaced by
// one of a random colour falling in (a stone keeps its kind), and the moves
// are counted again; a puzzle forfeits its turns instead.
TEST_F(NoMovesTest, AFieldWithoutAMoveShowsTheMessageThenIsReshuffled) {
    for (const char* mode : {"normal", "puzzle"}) {
        SCOPED_TRACE(mode);
        testing_support::freshStart();
        SetUp();
        runLua("g_interface.nomoves_pause_1 = 100; g_interface.nomoves_pause_2 = 200");
        level::levelContext().levelModeName = mode;
        level::G_INT_TIMER::panel().turnsLeft = 5;  // a puzzle with turns left counts as stuck
        GameField& f = gameField();
        f.chipSkins.count = 3;
        for (int k = 0; k < 3; ++k) f.chipSkins.skin[k] = k;
        // Two rows of alternating colours: no three of one colour touch.
        for (int c = 0; c < 6; ++c) {
            chipAt(c, 0, c % 3);
            chipAt(c, 1, (c + 1) % 3);
        }
        putElement(6, 0, KindStone);
        findHint(HintRecount);
        ASSERT_EQ(f.noMovesState, NoMovesState::Noticed);
        const int shown = f.flightEffects.usedCount();

        for (int n = 0; n < 6; ++n) stepField();  // 96 ms
        EXPECT_EQ(f.noMovesState, NoMovesState::Noticed);
        EXPECT_EQ(f.flightEffects.usedCount(), shown);
        stepField();  // 112 ms: the message
        EXPECT_EQ(f.noMovesState, NoMovesState::Announced);
        EXPECT_EQ(f.flightEffects.usedCount(), shown + 1);
        for (int n = 0; n < 12; ++n) stepField();  // 192 ms after the message
        EXPECT_EQ(f.noMovesState, NoMovesState::Announced);
        EXPECT_EQ(elementAt(0, 0).kind, 0);
        stepField();  // 208 ms
        if (std::string(mode) == "puzzle") {
            EXPECT_EQ(f.noMovesState, NoMovesState::None);
            EXPECT_EQ(level::G_INT_TIMER::panel().turnsLeft, 0);
            EXPECT_EQ(elementAt(0, 0).kind, 0);
            continue;
        }
        // The recount raises the state again only when the new colours
        // leave no move either.
        EXPECT_LE(f.noMovesState, NoMovesState::Noticed);
        EXPECT_GE(f.hintCount, 1);
        EXPECT_EQ(elementAt(6, 0).kind, KindStone);
        EXPECT_FALSE(elementAt(6, 0).moving);
        for (int c = 0; c < 6; ++c)
            for (int r = 0; r < 2; ++r) {
                EXPECT_GE(elementAt(c, r).kind, 0);
                EXPECT_LT(elementAt(c, r).kind, 3);
                EXPECT_EQ(elementAt(c, r).skin, elementAt(c, r).kind);
                EXPECT_TRUE(elementAt(c, r).moving);  // falling in
            }
    }
}

}  // namespace
}  // namespace field
