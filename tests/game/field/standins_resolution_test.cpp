#include "field/standins_resolution.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "field/chain_input.h"
#include "field/field_model.h"
#include "field/field_step.h"
#include "field/hint_search.h"
#include "field/spawn_schedule.h"
#include "game/level/task_panel_testing.h"
#include "level/level_context.h"
#include "level/standins_panels.h"
#include "level_fixture.h"
#include "shell/key_bindings.h"
#include "z_input.h"

namespace field {
namespace {

using field_testing::cellAt;
using field_testing::elementAt;
using field_testing::putElement;

// The field as the demo level runs it: the field's input, then its step.
class ResolutionTest : public field_testing::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        shell::bindKeys();
        field_testing::readyForInput();
        GameField& f = gameField();
        f.noMovesState = 0;
        for (RefillEntry& e : f.refillList) e = RefillEntry();
        for (FollowEffect& e : f.followEffects) e = FollowEffect();
        level::task_testing::oneTask(true);
        level::G_INT_TIMER::turnsLeft = 0;
        // One colour in play, worn as skin 4.
        f.chipSkins.count = 1;
        f.chipSkins.skin[0] = 4;
        platform->frameDelta = 0.016f;
        frame();
        frame();
        // The empty field of the first frames counted no move; the tests
        // build their own before anything is reshuffled.
        f.noMovesState = 0;
        f.noMovesTimer = 0;
    }

    void frame() {
        zest::updateInput();
        handleFieldInput();
        stepField();
    }
    // Holds the button through the cells in turn, then lets go.
    void drag(const std::vector<std::pair<int, int>>& cells) {
        for (const auto& cell : cells) {
            platform->mouseX = static_cast<float>(cellAt(cell.first, cell.second).x);
            platform->mouseY = static_cast<float>(cellAt(cell.first, cell.second).y);
            platform->keys[1] = true;
            frame();
        }
        platform->keys[1] = false;
        frame();
        settle();
    }
    // Frames until the chain is knocked off, the field refilled and at rest.
    void settle() {
        const GameField& f = gameField();
        for (int n = 0; n < 20 && (f.resolutionPhase != 3 || f.afterRefillPending); ++n) frame();
        frame();
    }

    // Cells of `column` from row 0 to `rows` - 1 present and empty.
    static void emptyColumn(int column, int rows) {
        for (int r = 0; r < rows; ++r) cellAt(column, r).present = true;
    }
    // A chip of colour `kind` with a node of its own, so its way can be followed.
    static NodePtr chipAt(int column, int row, int kind) {
        putElement(column, row, kind);
        FieldElement& e = elementAt(column, row);
        e.skin = kind + 4;
        e.node = std::make_shared<zest::Node>();
        return e.node;
    }
    static void setSchedule(int slot, int cap, int weight) {
        SpawnSchedule& s = gameField().spawnSchedules[slot];
        s.segmentCount = 1;
        s.cap = cap;
        s.low[0] = 100;
        s.high[0] = 101;
        s.weight[0] = weight;
        s.segmentLength = 100;
    }
    static bool empty(int column, int row) {
        return !cellAt(column, row).occupied && !elementAt(column, row).hasElement;
    }
    static bool atCentre(int column, int row) {
        const NodePtr& node = elementAt(column, row).node;
        if (!node) return false;
        const zest::hgeVector p = node->getPosition();
        return p.x == cellAt(column, row).x && p.y == cellAt(column, row).y;
    }
};

// A chain of three dragged in a full level: its cells are emptied, the four
// elements above close the column up from the bottom, and new chips fill the
// three cells left at its top; the field takes the next chain.
TEST_F(ResolutionTest, ACommittedChainFallsAwayAndTheFieldIsFullAgain) {
    startLevel("");
    GameField& f = gameField();
    for (int r = 4; r <= 6; ++r) {
        elementAt(3, r).kind = 0;
        elementAt(3, r).skin = f.chipSkins.skin[0];
    }
    NodePtr above[4];
    int aboveKind[4];
    for (int r = 0; r < 4; ++r) {
        above[r] = elementAt(3, r).node;
        aboveKind[r] = elementAt(3, r).kind;
    }

    drag({{3, 4}, {3, 5}, {3, 6}});

    EXPECT_EQ(chainRecords().chains, 1);
    EXPECT_EQ(f.resolutionPhase, 3);
    EXPECT_EQ(f.chainLength, 0);
    EXPECT_EQ(f.markedCount, 0);
    EXPECT_FALSE(f.chainStarted);
    EXPECT_TRUE(f.fieldIdle);
    for (int i = 0; i < kCellCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(f.cells[i].inChain);
        if (!f.cells[i].present) continue;
        EXPECT_TRUE(f.cells[i].occupied);
        EXPECT_TRUE(f.elements[i].hasElement);
    }
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(elementAt(3, r + 3).node.get(), above[r].get());
        EXPECT_EQ(elementAt(3, r + 3).kind, aboveKind[r]);
        EXPECT_TRUE(atCentre(3, r + 3));
    }
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        const FieldElement& e = elementAt(3, r);
        EXPECT_TRUE(e.kind >= 0 && e.kind < 3) << e.kind;  // the level spawns only its colours
        EXPECT_EQ(e.skin, f.chipSkins.skin[e.kind]);
        for (const NodePtr& old : above) EXPECT_NE(e.node.get(), old.get());
        EXPECT_TRUE(atCentre(3, r));
    }

    // The next chain is taken as usual.
    for (int r = 0; r <= 2; ++r) {
        elementAt(5, r).kind = 1;
        elementAt(5, r).skin = f.chipSkins.skin[1];
    }
    drag({{5, 0}, {5, 1}, {5, 2}});
    EXPECT_EQ(chainRecords().chains, 2);
}

struct BlockerCase {
    const char* name;
    void (*put)();  // what stands at (0, 1)
    bool passes;
};

// Column 0: a chip at row 0, the case's cell at row 1, rows 2 and 3 empty.
TEST_F(ResolutionTest, LocksMonolithsTriggersAndClosedDoorsHoldTheColumnUp) {
    const BlockerCase cases[] = {
        {"lock",
         [] {
             chipAt(0, 1, 0);
             cellAt(0, 1).lockHits = 1;
         },
         false},
        {"monolith", [] { cellAt(0, 1).monolithGrade = 0; }, false},
        {"trigger", [] { putElement(0, 1, KindTrigger); }, false},
        {"closed door",
         [] {
             putElement(0, 1, KindDoor);
             elementAt(0, 1).pairNumber = 2;
         },
         false},
        {"open door", [] { putElement(0, 1, KindDoor); }, true},
        {"absent cell", [] { cellAt(0, 1).present = false; }, true},
    };
    for (const BlockerCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setSchedule(SlotChip0, 100, 100);
        emptyColumn(0, 4);
        const NodePtr top = chipAt(0, 0, 0);
        c.put();
        cellAt(0, 2).vacated = cellAt(0, 3).vacated = true;

        refillField();

        if (c.passes) {
            EXPECT_EQ(elementAt(0, 3).node.get(), top.get());
            EXPECT_TRUE(cellAt(0, 3).occupied);
            EXPECT_TRUE(cellAt(0, 2).occupied);  // new, through the gap
            EXPECT_TRUE(cellAt(0, 0).occupied);
            EXPECT_NE(elementAt(0, 0).node.get(), top.get());
        } else {
            EXPECT_EQ(elementAt(0, 0).node.get(), top.get());
            EXPECT_TRUE(empty(0, 2));
            EXPECT_TRUE(empty(0, 3));
            EXPECT_FALSE(cellAt(0, 3).vacated);
            // Nothing to spawn, so the schedules stood still.
            EXPECT_EQ(gameField().spawnSchedules[SlotChip0].segmentElapsed, 0);
        }
    }
}

struct SpawnCase {
    const char* name;
    const char* mode;
    int cap;
    int weight;
    bool spawns;
    bool schedulesAdvance;
};

// Column 0: row 0 empty, row 1 a chip of colour 0; the spawn has one cell.
TEST_F(ResolutionTest, ACellNoSlotMaySpawnIntoStaysEmptyAndTheMovesAreRecounted) {
    const SpawnCase cases[] = {
        {"room under the cap", "normal", 2, 100, true, true},
        {"cap reached", "normal", 1, 100, false, true},
        {"every weight 0", "normal", 100, 0, false, true},
        {"puzzle", "puzzle", 100, 100, false, false},
    };
    for (const SpawnCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        level::levelContext.levelModeName = c.mode;
        setSchedule(SlotChip0, c.cap, c.weight);
        emptyColumn(0, 2);
        chipAt(0, 1, 0);
        level::G_INT_TIMER::turnsLeft = 3;
        gameField().idleTime = 777;

        refillField();

        EXPECT_EQ(!empty(0, 0), c.spawns);
        if (c.spawns) {
            EXPECT_EQ(elementAt(0, 0).kind, 0);
            EXPECT_EQ(elementAt(0, 0).skin, 4);
            EXPECT_TRUE(atCentre(0, 0));
        }
        EXPECT_EQ(gameField().spawnSchedules[SlotChip0].segmentElapsed, c.schedulesAdvance ? 1 : 0);
        EXPECT_EQ(gameField().idleTime, 0);      // the hint search ran
        EXPECT_EQ(gameField().noMovesState, 1);  // no chain left, in a puzzle too
    }
}

struct LockCase {
    int hits;
    int hitsLeft;
    int lockedElementRow;  // where the locked cell's element ends up
};

// Column 0: a chip of colour 1 at row 0, a chain of colour 0 down rows 1..3
// whose middle cell is locked.
TEST_F(ResolutionTest, ALockedChainCellLosesOneLockHitAndKeepsItsElement) {
    const LockCase cases[] = {
        {2, 1, 2},  // still locked: nothing falls past it, row 3 stays empty
        {1, 0, 3},  // the lock is gone, so its chip falls to the bottom
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.hits);
        SetUp();
        gameField().chipSkins.count = 2;
        gameField().chipSkins.skin[1] = 5;
        setSchedule(SlotChip0, 100, 100);
        emptyColumn(0, 4);
        const NodePtr top = chipAt(0, 0, 1);
        chipAt(0, 1, 0);
        const NodePtr locked = chipAt(0, 2, 0);
        chipAt(0, 3, 0);
        cellAt(0, 2).lockHits = c.hits;
        // A move stays on the field, so no recolouring of a stuck field
        // touches the column.
        for (int r = 0; r < 3; ++r) chipAt(5, r, 1);

        drag({{0, 1}, {0, 2}, {0, 3}});
        EXPECT_EQ(chainRecords().chains, 1);
        const int row = c.lockedElementRow;
        EXPECT_EQ(cellAt(0, 2).lockHits, c.hitsLeft);
        if (c.hitsLeft > 0) {
            EXPECT_TRUE(cellAt(0, 2).lockNode);
        }
        EXPECT_EQ(elementAt(0, row).node.get(), locked.get());
        EXPECT_EQ(elementAt(0, row).kind, 0);
        EXPECT_TRUE(cellAt(0, row).occupied);
        // The chip above falls into the knocked-off cell right under it.
        EXPECT_EQ(elementAt(0, row - 1).node.get(), top.get());
        if (c.hitsLeft > 0) {
            EXPECT_TRUE(empty(0, 3));
        }
        EXPECT_FALSE(cellAt(0, 2).inChain);
    }
}

// Each refill moves every schedule on by one pass, however many cells it
// fills; a segment that has run its length hands over to the next.
TEST_F(ResolutionTest, SchedulesAdvanceOncePerRefillAndTheNextSegmentTakesOver) {
    GameField& f = gameField();
    f.chipSkins.count = 2;
    f.chipSkins.skin[1] = 5;
    // Colour 0 for one refill, then colour 1 for one.
    SpawnSchedule& first = f.spawnSchedules[SlotChip0];
    SpawnSchedule& second = f.spawnSchedules[SlotChip0 + 1];
    first = second = SpawnSchedule();
    first.segmentCount = second.segmentCount = 2;
    first.cap = second.cap = 100;
    first.low[1] = second.low[1] = 1;
    first.high[1] = second.high[1] = 2;
    first.weight[0] = second.weight[1] = 100;
    first.segmentLength = second.segmentLength = 1;
    emptyColumn(0, 3);

    refillField();
    for (int r = 0; r < 3; ++r) EXPECT_EQ(elementAt(0, r).kind, 0) << r;
    for (int s = 0; s < kSpawnSlots; ++s) EXPECT_EQ(f.spawnSchedules[s].segmentElapsed, 1) << s;
    EXPECT_EQ(first.segment, 0);

    refillField();  // a full column: nothing to spawn, nothing moves on
    EXPECT_EQ(first.segmentElapsed, 1);

    for (int r = 0; r < 3; ++r) {
        cellAt(0, r).occupied = false;
        elementAt(0, r).hasElement = false;
    }
    refillField();
    for (int r = 0; r < 3; ++r) EXPECT_EQ(elementAt(0, r).kind, 1) << r;
    EXPECT_EQ(first.segment, 1);
    EXPECT_EQ(second.segment, 1);
    EXPECT_EQ(first.segmentElapsed, 1);
}

struct ChestCase {
    int cap;
    bool chestInRow[3];
};

// A bonus level closes each refill with chests while at most two stand on the
// field, up to the chest cap; colours cannot get in.
TEST_F(ResolutionTest, ABonusLevelEndsARefillWithChestsUpToTheirCap) {
    const ChestCase cases[] = {
        {5, {true, true, true}},
        {2, {false, true, true}},  // the bottom cells come first; the third finds the cap
    };
    for (const ChestCase& c : cases) {
        SCOPED_TRACE(c.cap);
        SetUp();
        runLua(
            "levels_chests = { L = { score = {1, 2, 3}, gold = {4, 5, 6}, spec = {7, 8, 9}, "
            "time = {10, 11, 12}, coins = {13, 14, 15} } }");
        level::levelContext.levelModeName = "bonus";
        setSchedule(SlotChip0, 100, 100);
        setSchedule(SlotChest, c.cap, 0);
        emptyColumn(0, 3);

        refillField();

        for (int r = 0; r < 3; ++r) {
            SCOPED_TRACE(r);
            if (!c.chestInRow[r]) {
                EXPECT_TRUE(empty(0, r));
                continue;
            }
            const FieldElement& e = elementAt(0, r);
            ASSERT_EQ(e.kind, KindChest);
            EXPECT_EQ(e.skin, -1);
            EXPECT_EQ(e.prizeScore[0], 1);
            EXPECT_EQ(e.prizeGold[1], 5);
            EXPECT_EQ(e.prizeSpec[2], 9);
            EXPECT_EQ(e.prizeTime[0], 10);
            EXPECT_EQ(e.prizeCoin[2], 15);
        }
    }
}

struct FeatherCase {
    int cap;
    int chance;
    int feathers;
};

TEST_F(ResolutionTest, FeathersSettleOnChipsUpToTheirCap) {
    const FeatherCase cases[] = {{2, 100, 2}, {0, 100, 0}, {5, 0, 0}};
    for (const FeatherCase& c : cases) {
        SCOPED_TRACE(c.cap);
        SetUp();
        setSchedule(SlotChip0, 100, 100);
        setSchedule(SlotFeather, c.cap, c.chance);
        gameField().spawnSchedules[SlotFeather].tries[0] = 30;
        emptyColumn(0, 6);
        for (int r = 1; r < 6; ++r) chipAt(0, r, 0);

        refillField();

        int feathers = 0;
        for (int r = 0; r < 6; ++r) {
            if (!elementAt(0, r).feather) continue;
            ++feathers;
            EXPECT_TRUE(elementAt(0, r).secondNode);
        }
        EXPECT_EQ(feathers, c.feathers);
    }
}

}  // namespace
}  // namespace field

namespace field {
namespace {

// A field left without a move shows the no-moves message after the first
// pause, and after the second is reshuffled: each plain chip is replaced by
// one of a random colour falling in (a stone keeps its kind), and the moves
// are counted again; a puzzle forfeits its turns instead.
TEST_F(ResolutionTest, AFieldWithoutAMoveShowsTheMessageThenIsReshuffled) {
    for (const char* mode : {"normal", "puzzle"}) {
        SCOPED_TRACE(mode);
        SetUp();
        runLua("g_interface.nomoves_pause_1 = 100; g_interface.nomoves_pause_2 = 200");
        level::levelContext.levelModeName = mode;
        level::G_INT_TIMER::turnsLeft = 5;  // a puzzle with turns left counts as stuck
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
        ASSERT_EQ(f.noMovesState, 1);
        const int shown = f.flightEffects.usedCount();

        for (int n = 0; n < 6; ++n) stepField();  // 96 ms
        EXPECT_EQ(f.noMovesState, 1);
        EXPECT_EQ(f.flightEffects.usedCount(), shown);
        stepField();  // 112 ms: the message
        EXPECT_EQ(f.noMovesState, 2);
        EXPECT_EQ(f.flightEffects.usedCount(), shown + 1);
        for (int n = 0; n < 12; ++n) stepField();  // 192 ms after the message
        EXPECT_EQ(f.noMovesState, 2);
        EXPECT_EQ(elementAt(0, 0).kind, 0);
        stepField();  // 208 ms
        if (std::string(mode) == "puzzle") {
            EXPECT_EQ(f.noMovesState, 0);
            EXPECT_EQ(level::G_INT_TIMER::turnsLeft, 0);
            EXPECT_EQ(elementAt(0, 0).kind, 0);
            continue;
        }
        // The recount raises the state again only when the new colours
        // leave no move either.
        EXPECT_LE(f.noMovesState, 1);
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
