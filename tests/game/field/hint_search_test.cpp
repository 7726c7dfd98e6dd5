/*
 * Lays out small boards by hand, runs findHint over them in show or recount mode, and reads the
 * result back from the shared gameField(). A search fills hintChains with groups of touching cells
 * of one colour and sets hintCount. A show then puts one group on display, while a recount may
 * raise the no-moves notice instead. The timer tests drive stepHintTimer, which decides when a
 * hint is due and withdraws one whose effects have ended. Level mode, open tasks and turns left
 * change the outcome, so they are set before the search.
 */
#include "field/hint_search.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "field_fixture.h"
#include "game/level/task_panel_testing.h"
#include "level/level_context.h"
#include "level/timer_panel.h"
#include "z_node.h"

namespace field {
namespace {

using field_testing::cellAt;
using field_testing::elementAt;
using field_testing::putElement;

// Starts each test with three colour slots holding skins 5, 6 and 7, one open task and no turns
// left. putElement takes the slot index as the chip's kind, so kind 1 is the colour of skin 6.
class HintSearchTest : public field_testing::FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        GameField& f = gameField();
        f.chipSkins.count = 3;
        f.chipSkins.skin[0] = 5;
        f.chipSkins.skin[1] = 6;
        f.chipSkins.skin[2] = 7;
        level::task_testing::oneTask(true);
        level::G_INT_TIMER::panel().turnsLeft = 0;
    }

    // Entries of group g in order.
    static std::vector<std::pair<int, int>> groupCells(int g) {
        // Unused entries are skipped but duplicates are kept, so comparing the result checks the
        // order of the search as well as its cells.
        std::vector<std::pair<int, int>> out;
        for (const HintEntry& e : gameField().hintChains[g].cells)
            if (e.used) out.push_back({e.column, e.row});
        return out;
    }
    // A group counts as used when its first entry is. This can differ from hintCount, which is 1
    // after a no-moves notice although no group exists.
    static int usedGroups() {
        int n = 0;
        for (const HintChain& g : gameField().hintChains) n += g.cells[0].used ? 1 : 0;
        return n;
    }
    // Column 0 rows 0..: red red bomb red red; a blue pair to the right of the
    // bomb, at (1, 1) and (1, 2).
    static void bombBetweenReds() {
        putElement(0, 0, 0);
        putElement(0, 1, 0);
        putElement(0, 2, KindBomb);
        putElement(0, 3, 0);
        putElement(0, 4, 0);
        putElement(1, 1, 1);
        putElement(1, 2, 1);
    }
    // Every cell present, colour (column + 2 row) mod 3: no three cells of a
    // colour touch, so the largest cluster has two cells.
    static void noMoves() {
        // Straight neighbours differ, since the colour steps by 1 along a row and by 2 down a
        // column. Only a diagonal step can repeat it: (1, 0) and (2, 1) both get colour 1.
        forEachCellByColumns([&](int c, int r) { putElement(c, r, (c + 2 * r) % 3); });
    }
};

TEST_F(HintSearchTest, FieldWithoutMovesRaisesNoMovesOnARecount) {
    noMoves();
    findHint(HintShow);
    EXPECT_EQ(gameField().hintCount, 0);
    EXPECT_FALSE(gameField().hintShown);
    EXPECT_EQ(gameField().noMovesState, NoMovesState::None);
    // Showing a hint on the same board left the state at None; only the recount raises the notice.
    findHint(HintRecount);
    EXPECT_EQ(gameField().noMovesState, NoMovesState::Noticed);
    EXPECT_EQ(gameField().noMovesTimer, 0);
    EXPECT_EQ(gameField().hintCount, 1);
    EXPECT_EQ(usedGroups(), 0);
}

// In puzzle mode the notice needs both an open task and a turn left. The first two cases each lack
// one of these, the third has both.
TEST_F(HintSearchTest, PuzzleRaisesNoMovesOnlyWithTasksOpenAndTurnsLeft) {
    struct Case {
        bool tasksDone;
        int turns;
        NoMovesState state;
    };
    const Case cases[] = {{true, 5, NoMovesState::None},
                          {false, 0, NoMovesState::None},
                          {false, 5, NoMovesState::Noticed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turns);
        field_testing::blankField();
        gameField().chipSkins.count = 3;
        // Reset by hand so that the state read after the search belongs to this case.
        gameField().noMovesState = NoMovesState::None;
        level::levelContext().levelModeName = "puzzle";
        level::task_testing::oneTask(!c.tasksDone);
        level::G_INT_TIMER::panel().turnsLeft = c.turns;
        noMoves();
        findHint(HintRecount);
        EXPECT_EQ(gameField().noMovesState, c.state);
        EXPECT_EQ(gameField().hintCount, c.state == NoMovesState::Noticed ? 1 : 0);
    }
}

// A bomb passes for either colour, so it links the two red pairs into one group of five and also
// belongs to the blue group. Without it no colour here would have three touching chips.
TEST_F(HintSearchTest, BombJoinsTwoRedPairsAndABluePair) {
    level::levelContext().levelModeName = "bonus";  // the groups stay for inspection
    bombBetweenReds();
    findHint(HintRecount);
    EXPECT_EQ(gameField().hintCount, 2);
    const auto red = groupCells(0);
    const std::vector<std::pair<int, int>> redWanted = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}};
    EXPECT_EQ(red, redWanted);
    // Both blue chips are expanded before the bomb, so it is listed twice.
    const auto blue = groupCells(1);
    const std::vector<std::pair<int, int>> blueWanted = {{1, 1}, {1, 2}, {0, 2}, {0, 2}};
    EXPECT_EQ(blue, blueWanted);
    EXPECT_EQ(gameField().noMovesState, NoMovesState::None);
}

TEST_F(HintSearchTest, TriggerSeedsAGroupOfItsColourSlot) {
    level::levelContext().levelModeName = "bonus";
    putElement(3, 3, KindTrigger);
    // triggerColour holds a skin, not a slot: 6 is found in slot 1, so the trigger gathers the
    // chips of kind 1 below it and leaves the kind 0 chip at (3, 2) out.
    elementAt(3, 3).triggerColour = 6;  // slot 1
    putElement(3, 4, 1);
    putElement(3, 5, 1);
    putElement(3, 2, 0);
    findHint(HintRecount);
    ASSERT_EQ(gameField().hintCount, 1);
    const std::vector<std::pair<int, int>> wanted = {{3, 3}, {3, 4}, {3, 5}};
    EXPECT_EQ(groupCells(0), wanted);
}

TEST_F(HintSearchTest, GroupsHoldEightyFiveEntriesAtMost) {
    level::levelContext().levelModeName = "bonus";
    // A block of 100 touching chips of one colour, which has to split into 85 and 15.
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r) putElement(c, r, 2);
    findHint(HintRecount);
    EXPECT_EQ(groupCells(0).size(), 85u);
    // The cells left over start a group of their own.
    EXPECT_EQ(groupCells(1).size(), 15u);
    EXPECT_EQ(gameField().hintCount, 2);
}

TEST_F(HintSearchTest, BlackChipsAndSmallGroupsSeedNothing) {
    level::levelContext().levelModeName = "bonus";
    putElement(5, 5, 0);
    putElement(5, 6, 0);
    putElement(5, 7, 0);
    // The shell takes the middle chip out of the search, leaving two single reds that do not
    // touch.
    elementAt(5, 6).blackShell = true;
    findHint(HintRecount);
    EXPECT_EQ(usedGroups(), 0);
    // Groups too small to keep must also give back the marks set while they were gathered.
    forEachCellByIndex([&](int i) { EXPECT_FALSE(gameField().cells[i].hintMark) << i; });
}

TEST_F(HintSearchTest, ShowMarksOneGroupAndFreesTheRest) {
    bombBetweenReds();
    findHint(HintShow);
    const GameField& f = gameField();
    ASSERT_TRUE(f.hintShown);
    EXPECT_EQ(usedGroups(), 1);
    // Either group may be chosen, so the test follows shownHint instead of expecting a fixed
    // index. The check for an empty group keeps the loop below from passing without looking at a
    // cell.
    const auto shown = groupCells(f.shownHint);
    ASSERT_FALSE(shown.empty());
    for (const auto& p : shown) {
        EXPECT_TRUE(cellAt(p.first, p.second).hintShown);
        EXPECT_FALSE(cellAt(p.first, p.second).hintMark);
    }
    EXPECT_EQ(f.idleTime, 0);
}

TEST_F(HintSearchTest, HintOnTheDraggedChainIsNotShown) {
    putElement(4, 4, 0);
    putElement(4, 5, 0);
    putElement(4, 6, 0);
    // One held cell is enough to drop the whole group, including the marks on the two cells that
    // are not held.
    cellAt(4, 5).inChain = true;
    findHint(HintShow);
    EXPECT_FALSE(gameField().hintShown);
    EXPECT_EQ(usedGroups(), 0);
    for (int r = 4; r <= 6; ++r) {
        EXPECT_FALSE(cellAt(4, r).hintShown);
        EXPECT_FALSE(cellAt(4, r).hintMark);
    }
}

TEST_F(HintSearchTest, ComboSearchKeepsAllGroups) {
    bombBetweenReds();
    putElement(8, 0, 2);
    putElement(8, 1, 2);
    putElement(8, 2, 2);
    // With this flag set, a show call displays nothing and leaves the groups it found in
    // hintChains.
    gameField().comboSearchFlag = true;
    findHint(HintShow);
    EXPECT_FALSE(gameField().hintShown);
    // Rule 7 passes chips of the colour only: the bomb splits the reds.
    EXPECT_EQ(gameField().hintCount, 1);
    const std::vector<std::pair<int, int>> wanted = {{8, 0}, {8, 1}, {8, 2}};
    EXPECT_EQ(groupCells(0), wanted);
}

TEST_F(HintSearchTest, HintTimerWaitsForTheIdleTimeAndAQuietField) {
    GameField& f = gameField();
    f.hintIdleTime = 1000;
    putElement(4, 4, 0);
    putElement(4, 5, 0);
    putElement(4, 6, 0);
    // 600 of the 1000 needed, so the idle time alone holds the hint back here.
    stepHintTimer(600);
    EXPECT_FALSE(f.hintShown);
    // A held chain or a falling element keeps the hint away however long.
    cellAt(2, 2).present = true;
    cellAt(2, 2).inChain = true;
    stepHintTimer(5000);
    EXPECT_FALSE(f.hintShown);
    cellAt(2, 2).inChain = false;
    elementAt(9, 9).moving = true;
    stepHintTimer(5000);
    EXPECT_FALSE(f.hintShown);
    elementAt(9, 9).moving = false;
    // A set fieldIdle restarts the wait: the step zeroes idleTime and clears the flag, although
    // far more than 1000 has gone by.
    f.fieldIdle = true;
    stepHintTimer(16);
    EXPECT_EQ(f.idleTime, 0);
    EXPECT_FALSE(f.fieldIdle);
}

// A recount frees the group of the hint on show while its cells still play
// "g_tip": they are withdrawn all the same once their effect ends, back at
// their centres without the effect or the mark.
TEST_F(HintSearchTest, AHintFreedByARecountIsWithdrawn) {
    field_testing::ScopedFxTable fxTable(dir, "{ g_tip = { stopflags = 1, lifetime = 300 } }");
    ASSERT_TRUE(fxTable.ok());
    GameField& f = gameField();
    // Far beyond any step taken here, so stepHintTimer cannot start a new hint and hide the
    // withdrawal.
    f.hintIdleTime = 1000000000;
    for (int r = 4; r <= 6; ++r) {
        putElement(4, r, 0);
        elementAt(4, r).node = std::make_shared<zest::Node>();
    }
    findHint(HintShow);
    ASSERT_TRUE(f.hintShown);
    for (int r = 4; r <= 6; ++r) {
        const NodePtr& node = elementAt(4, r).node;
        ASSERT_TRUE(node->getFx());
        ASSERT_FALSE(node->getFx()->isFinished());
        // Where "g_tip" has carried the picture.
        node->setPosition(static_cast<float>(cellAt(4, r).x + 4),
                          static_cast<float>(cellAt(4, r).y - 6));
    }

    // After this no group lists the cells any more; their own hintShown flags are all that still
    // tells the timer what to withdraw.
    findHint(HintRecount);
    EXPECT_EQ(usedGroups(), 0);
    for (int r = 4; r <= 6; ++r) {
        EXPECT_TRUE(cellAt(4, r).hintShown);
        // One long step carries each effect past its lifetime of 300, the condition for the
        // withdrawal in the next timer step.
        elementAt(4, r).node->getFx()->update(1.0f);
    }
    stepHintTimer(16);

    EXPECT_FALSE(f.hintShown);
    for (int r = 4; r <= 6; ++r) {
        SCOPED_TRACE(r);
        EXPECT_FALSE(cellAt(4, r).hintShown);
        const zest::hgeVector p = elementAt(4, r).node->getPosition();
        EXPECT_EQ(p.x, static_cast<float>(cellAt(4, r).x));
        EXPECT_EQ(p.y, static_cast<float>(cellAt(4, r).y));
    }
}

}  // namespace
}  // namespace field
