#include "field/refill.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "drag_fixture.h"
#include "field/element_flights.h"
#include "field/falling_elements.h"
#include "field/field_model.h"
#include "field/field_step.h"
#include "field/spawn_schedule.h"
#include "field/triggers.h"
#include "level/level_context.h"
#include "level/level_stats.h"
#include "level/timer_panel.h"
#include "shell/node_fx.h"
#include "shell/scene_nodes.h"
#include "support/run_headless.h"
#include "z_fx.h"
#include "z_random.h"

namespace field {
namespace {

using field_testing::cellAt;
using field_testing::elementAt;
using field_testing::putElement;

// The fall, its bounce and the feather's appearance as the demo content
// has them.
const char* const kFallFx = R"({
    nofx = {},
    padenie_el_na_pole = { stopflags = 2, motion = { type = 1 },
        velocity = { type = 2, param = 0, start_value = 300, data = { 0, 2400, 2400 } } },
    padenie_el_na_pole_podskok = { stopflags = 1, lifetime = 160 },
    pero_poyavlenie = { stopflags = 1, lifetime = 300 },
})";

class RefillTest : public field_testing::DragTest {
protected:
    // The element is on its way into its cell from (x, y).
    static void expectFallingFrom(int column, int row, int x, int y) {
        const FieldElement& e = elementAt(column, row);
        EXPECT_TRUE(cellAt(column, row).occupied);
        EXPECT_TRUE(e.hasElement);
        EXPECT_TRUE(e.moving);
        EXPECT_TRUE(e.bouncePending);
        EXPECT_EQ(e.x, x);
        EXPECT_EQ(e.y, y);
        EXPECT_EQ(e.targetX, cellAt(column, row).x);
        EXPECT_EQ(e.targetY, cellAt(column, row).y);
    }
    // A frame of the field, with the element nodes' effects moved on as
    // drawing the field moves them.
    void frameWithNodes() {
        frame();
        for (const FieldElement& e : gameField().elements)
            if (e.hasElement && e.node) e.node->update(false);
    }
    // A new element falls in from above the field.
    static void expectNewFalling(int column, int row) {
        expectFallingFrom(column, row, cellAt(column, row).x, -40);
    }
};

// A chain of three dragged in a full level: its cells are emptied, the four
// elements above fall and close the column up from the bottom, new chips
// fall into the three cells left at its top, and once everything has landed
// the field is full and takes the next chain.
TEST_F(RefillTest, ACommittedChainFallsAwayAndTheFieldIsFullAgain) {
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

    EXPECT_EQ(level::LevelStats::counters().chains, 1);
    EXPECT_EQ(f.resolutionPhase, ResolutionPhase::Idle);
    EXPECT_EQ(f.chainLength, 0);
    EXPECT_FALSE(f.chainStarted);
    EXPECT_TRUE(f.fieldIdle);
    forEachCellByIndex([&](int i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(f.cells[i].inChain);
        if (!f.cells[i].present) return;
        EXPECT_TRUE(f.cells[i].occupied);
        EXPECT_TRUE(f.elements[i].hasElement);
        EXPECT_FALSE(f.elements[i].moving);
    });
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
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

    for (int r = 0; r <= 2; ++r) {
        elementAt(5, r).kind = 1;
        elementAt(5, r).skin = f.chipSkins.skin[1];
    }
    drag({{5, 0}, {5, 1}, {5, 2}});
    EXPECT_EQ(level::LevelStats::counters().chains, 2);
}

// A gem resting on the bottom of its column stays there through the refills
// of later chains: only a cell prize, the end of a trigger's actions or a
// level start ask for the pass that collects resting elements.
TEST_F(RefillTest, AGemRestingOnTheBottomWaitsForAPrizeATriggerOrALevelStart) {
    const struct {
        const char* name;
        void (*raise)();
    } cases[] = {
        {"a cell prize on the gem", [] { awardCellPrize(0, 10); }},
        {"a trigger's actions ending", [] { runTriggerActions(); }},
        // What a level start's fresh field holds.
        {"a level start",
         [] {
             gameField().bottomCheckPending = std::make_unique<GameField>()->bottomCheckPending;
         }},
    };
    const auto chainIn = [](int column) {
        for (int r = 4; r <= 6; ++r) {
            elementAt(column, r).kind = 1;
            elementAt(column, r).skin = gameField().chipSkins.skin[1];
        }
        return std::vector<std::pair<int, int>>{{column, 4}, {column, 5}, {column, 6}};
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        startLevel("");
        settle();  // the level start's own pass is over
        putElement(0, 10, KindGem);
        const auto gemThere = [] { return elementAt(0, 10).kind == KindGem; };

        drag(chainIn(3));
        EXPECT_EQ(level::LevelStats::counters().chains, 1);
        EXPECT_TRUE(gemThere());
        EXPECT_FALSE(gameField().bottomCheckPending);

        c.raise();
        EXPECT_TRUE(gameField().bottomCheckPending);
        drag(chainIn(5));
        EXPECT_FALSE(gemThere());
        TearDown();
    }
}

struct BlockerCase {
    const char* name;
    void (*put)();  // what stands at (0, 1)
    bool passes;
};

// Column 0: a chip at row 0, the case's cell at row 1, rows 2 and 3 empty.
TEST_F(RefillTest, LocksMonolithsTriggersAndClosedDoorsHoldTheColumnUp) {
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
        testing_support::freshStart();
        SetUp();
        setSchedule(SlotChip0, 100, 100);
        emptyColumn(0, 4);
        const NodePtr top = chipAt(0, 0, 0);
        c.put();
        cellAt(0, 2).vacated = cellAt(0, 3).vacated = true;

        refillField();

        if (c.passes) {
            // The chip falls from its cell over the gap to the bottom; new
            // chips fall in from above into the cells left.
            expectFallingFrom(0, 3, cellAt(0, 0).x, cellAt(0, 0).y);
            EXPECT_NE(elementAt(0, 3).node.get(), top.get());
            EXPECT_FALSE(elementAt(0, 0).moving && elementAt(0, 0).y != -40);
            expectNewFalling(0, 2);
            expectNewFalling(0, 0);
        } else {
            EXPECT_EQ(elementAt(0, 0).node.get(), top.get());
            EXPECT_FALSE(elementAt(0, 0).moving);
            EXPECT_TRUE(empty(0, 2));
            EXPECT_TRUE(empty(0, 3));
            EXPECT_FALSE(cellAt(0, 3).vacated);
            // Nothing to spawn, so the schedules stood still.
            EXPECT_EQ(gameField().spawnSchedules[SlotChip0].segmentElapsed, 0);
        }
    }
}

// The falling node is a copy of the upper one that flies from the element's
// start to the lower cell's centre; the landing bounces, then the element
// rests at the centre.
TEST_F(RefillTest, AFallingNodeFliesToItsCellAndBouncesOnLanding) {
    field_testing::ScopedFxTable fxTable(dir, kFallFx);
    ASSERT_TRUE(fxTable.ok());
    setSchedule(SlotChip0, 100, 0);
    emptyColumn(0, 4);
    chipAt(0, 0, 0);
    refillField();
    FieldElement& e = elementAt(0, 3);
    ASSERT_TRUE(e.node);
    const zest::FxPtr fx = e.node->getFx();
    ASSERT_TRUE(fx);
    EXPECT_EQ(fx->name(), "padenie_el_na_pole");
    EXPECT_EQ(fx->startX(), cellAt(0, 0).x);
    EXPECT_EQ(fx->startY(), cellAt(0, 0).y);
    EXPECT_EQ(fx->endX(), cellAt(0, 3).x);
    EXPECT_EQ(fx->endY(), cellAt(0, 3).y);

    int frames = 0;
    float lastY = fx->getY();
    bool bounced = false;
    while (e.moving && frames < 300) {
        frameWithNodes();
        ++frames;
        const zest::FxPtr now = e.node->getFx();
        if (now && now->name() == "padenie_el_na_pole_podskok") bounced = true;
        if (now && now->name() == "padenie_el_na_pole") {
            EXPECT_GE(now->getY(), lastY);  // always downwards
            lastY = now->getY();
        }
    }
    EXPECT_FALSE(e.moving);
    EXPECT_TRUE(bounced);
    EXPECT_FALSE(e.bouncePending);
    EXPECT_TRUE(atCentre(0, 3));
}

// An element moved again while it still falls goes on from where its node
// is; one that has landed (its effect over) starts from its cell's centre.
TEST_F(RefillTest, AnElementStillFallingGoesOnFromWhereItsNodeIs) {
    field_testing::ScopedFxTable fxTable(dir, kFallFx);
    ASSERT_TRUE(fxTable.ok());
    setSchedule(SlotChip0, 100, 0);
    emptyColumn(0, 6);
    chipAt(0, 0, 0);
    refillField();  // falls to row 5
    for (int n = 0; n < 5; ++n) frameWithNodes();
    FieldElement& mid = elementAt(0, 5);
    ASSERT_TRUE(mid.moving);
    const float x = mid.node->getFx()->getX(), y = mid.node->getFx()->getY();
    ASSERT_GT(y, cellAt(0, 0).y);
    ASSERT_LT(y, cellAt(0, 5).y);
    // Row 5 is taken away under it: the chip goes on falling from there.
    cellAt(0, 5).present = true;
    emptyColumn(0, 7);
    cellAt(0, 6).vacated = true;
    refillField();
    expectFallingFrom(0, 6, static_cast<int>(x), static_cast<int>(y));
    EXPECT_EQ(elementAt(0, 6).node->getFx()->startY(), static_cast<int>(y));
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
TEST_F(RefillTest, ACellNoSlotMaySpawnIntoStaysEmptyAndTheMovesAreRecounted) {
    const SpawnCase cases[] = {
        {"room under the cap", "normal", 2, 100, true, true},
        {"cap reached", "normal", 1, 100, false, true},
        {"every weight 0", "normal", 100, 0, false, true},
        {"puzzle", "puzzle", 100, 100, false, false},
    };
    for (const SpawnCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::freshStart();
        SetUp();
        level::levelContext().levelModeName = c.mode;
        setSchedule(SlotChip0, c.cap, c.weight);
        emptyColumn(0, 2);
        chipAt(0, 1, 0);
        level::G_INT_TIMER::panel().turnsLeft = 3;
        gameField().idleTime = 777;

        refillField();

        EXPECT_EQ(!empty(0, 0), c.spawns);
        if (c.spawns) {
            EXPECT_EQ(elementAt(0, 0).kind, 0);
            EXPECT_EQ(elementAt(0, 0).skin, 4);
            expectNewFalling(0, 0);
        }
        EXPECT_EQ(gameField().spawnSchedules[SlotChip0].segmentElapsed, c.schedulesAdvance ? 1 : 0);
        EXPECT_EQ(gameField().idleTime, 0);  // the hint search ran
        // No chain is left, in a puzzle too.
        EXPECT_EQ(gameField().noMovesState, NoMovesState::Noticed);
    }
}

struct LockCase {
    int hits;
    int hitsLeft;
    int lockedElementRow;  // where the locked cell's element ends up
};

// Column 0: a chip of colour 1 at row 0, a chain of colour 0 down rows 1..3
// whose middle cell is locked.
TEST_F(RefillTest, ALockedChainCellLosesOneLockHitAndKeepsItsElement) {
    const LockCase cases[] = {
        {2, 1, 2},  // still locked: nothing falls past it, row 3 stays empty
        {1, 0, 3},  // the lock is gone, so its chip falls to the bottom
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.hits);
        testing_support::freshStart();
        SetUp();
        gameField().chipSkins.count = 2;
        gameField().chipSkins.skin[1] = 5;
        setSchedule(SlotChip0, 100, 100);
        emptyColumn(0, 4);
        chipAt(0, 0, 1);
        chipAt(0, 1, 0);
        const NodePtr locked = chipAt(0, 2, 0);
        chipAt(0, 3, 0);
        cellAt(0, 2).lockHits = c.hits;
        // A move stays on the field, and the no-moves pauses outlast the
        // test, so no reshuffle of a stuck field touches the column.
        for (int r = 0; r < 3; ++r) chipAt(5, r, 1);
        runLua("g_interface.nomoves_pause_1 = 100000; g_interface.nomoves_pause_2 = 100000");

        drag({{0, 1}, {0, 2}, {0, 3}});
        EXPECT_EQ(level::LevelStats::counters().chains, 1);
        const int row = c.lockedElementRow;
        EXPECT_EQ(cellAt(0, 2).lockHits, c.hitsLeft);
        if (c.hitsLeft > 0) {
            EXPECT_TRUE(cellAt(0, 2).lockNode);
            EXPECT_EQ(elementAt(0, 2).node.get(), locked.get());
            EXPECT_TRUE(empty(0, 3));
        }
        EXPECT_EQ(elementAt(0, row).kind, 0);
        EXPECT_TRUE(cellAt(0, row).occupied);
        if (c.hitsLeft == 0) {
            EXPECT_TRUE(atCentre(0, row));
        }
        // The chip above falls into the knocked-off cell right under it.
        EXPECT_EQ(elementAt(0, row - 1).kind, 1);
        EXPECT_EQ(elementAt(0, row - 1).skin, 5);
        EXPECT_FALSE(cellAt(0, 2).inChain);
    }
}

// Each refill moves every schedule on by one pass, however many cells it
// fills; a segment that has run its length hands over to the next.
TEST_F(RefillTest, SchedulesAdvanceOncePerRefillAndTheNextSegmentTakesOver) {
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
    int chestsStanding;  // chests already on the field, out of the column
    bool chestInRow[3];
    bool othersEmpty;  // a cell without a chest stays empty, else takes a chip
};

// A bonus level closes each refill with chests while at most two stand on
// the field (those placed before in the same refill count), up to the chest
// cap; colours cannot get in. The prizes come in the order score, gold,
// spec, time, coins.
TEST_F(RefillTest, ABonusLevelEndsARefillWithChestsUpToTheirCap) {
    const ChestCase cases[] = {
        {5, 0, {true, true, true}, true},
        // The bottom cells come first; the third finds the cap, and nothing
        // but a chest may close a refill.
        {2, 0, {false, true, true}, true},
        // Two stand: one more, then three stand and colours may come again.
        {3, 2, {false, false, true}, false},
        {3, 3, {false, false, false}, false},
    };
    for (const ChestCase& c : cases) {
        SCOPED_TRACE(c.cap * 10 + c.chestsStanding);
        testing_support::freshStart();
        SetUp();
        runLua(
            "levels_chests = { L = { score = {1, 2, 3}, gold = {4, 5, 6}, spec = {7, 8, 9}, "
            "time = {10, 11, 12}, coins = {13, 14, 15} } }");
        level::levelContext().levelModeName = "bonus";
        level::levelContext().levelName = "L";
        setSchedule(SlotChip0, 100, 100);
        setSchedule(SlotChest, c.cap, 0);
        for (int k = 0; k < c.chestsStanding; ++k) putElement(5, k, KindChest);
        emptyColumn(0, 3);

        refillField();

        for (int r = 0; r < 3; ++r) {
            SCOPED_TRACE(r);
            const FieldElement& e = elementAt(0, r);
            if (!c.chestInRow[r]) {
                if (c.othersEmpty) {
                    EXPECT_TRUE(empty(0, r));
                } else {
                    EXPECT_EQ(e.kind, 0);
                }
                continue;
            }
            ASSERT_EQ(e.kind, KindChest);
            EXPECT_EQ(e.skin, -1);
            const int* lists[5] = {e.prizeScore, e.prizeGold, e.prizeSpec, e.prizeTime,
                                   e.prizeCoin};
            for (int p = 0; p < 5; ++p)
                for (int k = 0; k < 3; ++k) EXPECT_EQ(lists[p][k], 3 * p + k + 1) << p << k;
        }
    }
}

// A chest drawn in a level without a chest table holds nothing (and the log
// names the level) instead of stopping the game; a chest that falls keeps
// its own prizes.
TEST_F(RefillTest, AChestWithoutAChestTableIsEmptyAndAFallingChestKeepsItsPrizes) {
    runLua("levels_chests = {}");
    level::levelContext().levelName = "no_chests";
    setSchedule(SlotChest, 5, 100);
    emptyColumn(0, 3);
    putElement(0, 0, KindChest);
    elementAt(0, 0).prizeGold[1] = 42;
    elementAt(0, 0).prizeCoin[2] = 7;

    refillField();

    EXPECT_EQ(elementAt(0, 2).kind, KindChest);
    EXPECT_EQ(elementAt(0, 2).prizeGold[1], 42);
    EXPECT_EQ(elementAt(0, 2).prizeCoin[2], 7);
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(r);
        const FieldElement& e = elementAt(0, r);
        ASSERT_EQ(e.kind, KindChest);
        const int* lists[5] = {e.prizeScore, e.prizeGold, e.prizeSpec, e.prizeTime, e.prizeCoin};
        for (const int* list : lists)
            for (int k = 0; k < 3; ++k) EXPECT_EQ(list[k], 0);
    }
}

struct CarryCase {
    const char* name;
    int kind;
    void (*give)(FieldElement&);
    bool (*kept)(const FieldElement&);
};

// What falls takes what it carries; what only another kind carries is
// dropped, and follow effects go along to the new cell.
TEST_F(RefillTest, AFallingElementTakesWhatItCarries) {
    const CarryCase cases[] = {
        {"stone", KindStone, [](FieldElement& e) { e.stoneVariant = 3; },
         [](const FieldElement& e) { return e.stoneVariant == 3; }},
        {"key", KindKey, [](FieldElement& e) { e.pairNumber = 2; },
         [](const FieldElement& e) { return e.pairNumber == 2; }},
        {"gem", KindGem, [](FieldElement& e) { e.gemNumber = 4; },
         [](const FieldElement& e) { return e.gemNumber == 4; }},
        {"shelled chip", 0, [](FieldElement& e) { e.blackShell = true; },
         [](const FieldElement& e) { return e.blackShell; }},
        {"chip with a key number", 0, [](FieldElement& e) { e.pairNumber = 2; },
         [](const FieldElement& e) { return e.pairNumber == 0; }},
    };
    for (const CarryCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::freshStart();
        SetUp();
        setSchedule(SlotChip0, 100, 0);
        emptyColumn(0, 2);
        putElement(0, 0, c.kind);
        c.give(elementAt(0, 0));
        FollowEffect& follow = gameField().followEffects[0];
        follow.used = true;
        follow.column = 0;
        follow.row = 0;

        refillField();

        EXPECT_EQ(elementAt(0, 1).kind, c.kind);
        EXPECT_TRUE(c.kept(elementAt(0, 1)));
        EXPECT_FALSE(elementAt(0, 0).blackShell);
        EXPECT_FALSE(elementAt(0, 0).hasElement);
        EXPECT_EQ(follow.row, 1);
    }
}

// A feather falls with its chip, as a copy of its node at rest.
TEST_F(RefillTest, AFeatherFallsWithItsChip) {
    field_testing::ScopedFxTable fxTable(dir, kFallFx);
    setSchedule(SlotChip0, 100, 0);
    emptyColumn(0, 2);
    chipAt(0, 0, 0);
    elementAt(0, 0).feather = true;
    elementAt(0, 0).secondNode = std::make_shared<zest::Node>();
    const NodePtr feather = elementAt(0, 0).secondNode;

    refillField();

    EXPECT_TRUE(elementAt(0, 1).feather);
    EXPECT_FALSE(elementAt(0, 0).feather);
    ASSERT_TRUE(elementAt(0, 1).secondNode);
    EXPECT_NE(elementAt(0, 1).secondNode.get(), feather.get());
    ASSERT_TRUE(elementAt(0, 1).secondNode->getFx());
    EXPECT_EQ(elementAt(0, 1).secondNode->getFx()->name(), "nofx");
}

struct FeatherCase {
    int cap;
    int chance;
    int feathers;
};

TEST_F(RefillTest, FeathersSettleOnChipsUpToTheirCap) {
    field_testing::ScopedFxTable fxTable(dir, kFallFx);
    const FeatherCase cases[] = {{2, 100, 2}, {0, 100, 0}, {5, 0, 0}};
    for (const FeatherCase& c : cases) {
        SCOPED_TRACE(c.cap);
        testing_support::freshStart();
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
            EXPECT_FALSE(elementAt(0, r).moving);  // not on the new, falling chip
            ASSERT_TRUE(elementAt(0, r).secondNode);
            EXPECT_EQ(elementAt(0, r).secondNode->getFx()->name(), "pero_poyavlenie");
        }
        EXPECT_EQ(feathers, c.feathers);
    }
}

// The seed whose feather draw (after one spawn draw over a total of 100) is
// exactly `draw`.
std::uint32_t seedForFeatherDraw(int draw) {
    for (std::uint32_t seed = 1; seed < 100000; ++seed) {
        zest::seedRandom(seed);
        zest::randomInRange(0, 100);
        if (zest::randomInRange(0, 101) == draw) return seed;
    }
    return 0;
}

// A feather needs a draw below the chance: a draw equal to it places none.
TEST_F(RefillTest, AFeatherDrawEqualToTheChanceSettlesNoFeather) {
    const std::uint32_t seed = seedForFeatherDraw(50);
    ASSERT_NE(seed, 0u);
    for (int chance : {50, 51}) {
        SCOPED_TRACE(chance);
        testing_support::freshStart();
        SetUp();
        setSchedule(SlotChip0, 100, 100);
        setSchedule(SlotFeather, 5, chance);
        gameField().spawnSchedules[SlotFeather].tries[0] = 1;
        emptyColumn(0, 2);
        chipAt(0, 1, 0);
        zest::seedRandom(seed);

        refillField();

        EXPECT_EQ(elementAt(0, 1).feather, chance == 51);
    }
}

// The refill after effects waits while any pending flight is still in the
// flight pool, frees those that ended, and refills once none is left.
TEST_F(RefillTest, TheRefillAfterEffectsWaitsForEveryPendingFlight) {
    GameField& f = gameField();
    setSchedule(SlotChip0, 100, 100);
    emptyColumn(0, 1);
    const int a =
        f.flightEffects.playClone(std::make_shared<zest::Node>(), "padenie_el_na_pole_podskok");
    const int b =
        f.flightEffects.playClone(std::make_shared<zest::Node>(), "padenie_el_na_pole_podskok");
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    f.pendingFlights[3] = {true, a};
    f.pendingFlights[17] = {true, b};
    f.busy.doorWaitingForRefill = true;

    refillWhenEffectsDone();
    EXPECT_TRUE(f.busy.doorWaitingForRefill);
    EXPECT_TRUE(empty(0, 0));

    f.flightEffects.remove(a);
    refillWhenEffectsDone();
    EXPECT_FALSE(f.pendingFlights[3].used);
    EXPECT_TRUE(f.pendingFlights[17].used);
    EXPECT_TRUE(empty(0, 0));

    f.flightEffects.remove(b);
    refillWhenEffectsDone();
    EXPECT_FALSE(f.pendingFlights[17].used);
    EXPECT_FALSE(f.busy.doorWaitingForRefill);
    expectNewFalling(0, 0);
}

}  // namespace
}  // namespace field
