/*
 * Checks how a hero's power begins: heroFire takes a hero's name and a power level, reads that
 * hero's Lua tuning and writes the outcome into the shared field. Each test lays out chips, stones
 * and other objects, sets the tuning, fires, and then reads the armed cells with their waits.
 * Powers that strike at once choose their cells during the call, while aimed ones just open the
 * aim and wait for the player. Target choice and delays are random within bounds, so the tests
 * check sets, counts and ranges, or lay out fields with one possible answer.
 */
#include "field/hero_fire.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "field_fixture.h"
#include "level/medallion_panel.h"
#include "level/task_panel.h"
#include "level/task_slot.h"
#include "shell/game_config.h"
#include "support/run_headless.h"

namespace field {
namespace {

using field_testing::cellAt;
using field_testing::elementAt;
using field_testing::putElement;
using Cells = std::set<std::pair<int, int>>;  // {column, row}

// Gives the tests a field with known hero state and a Lua configuration they can rewrite. SetUp is
// also called by hand inside loops over cases, so it must be repeatable after freshStart.
class HeroFireTest : public field_testing::FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        GameField& f = gameField();
        // The stage, clock and end delay start at values a fresh power would not have, so a test
        // can tell whether heroFire wrote them or left them alone.
        f.heroStage = HeroStage::Ending;
        f.heroStageClock = 77;
        f.heroEndDelay = 55;
        shell::setGameConfigLua(&lua);
    }
    // The configuration was given the address of this test's Lua state, which must not be used
    // once the test is over.
    void TearDown() override { shell::setGameConfigLua(nullptr); }

    // `g_heroes.<hero>` becomes `table` (a Lua table constructor).
    void tune(const std::string& hero, const std::string& table) {
        // The hero's whole table is replaced, so fields from an earlier call do not linger, while
        // other heroes keep theirs.
        runLua("g_heroes = g_heroes or {}\ng_heroes." + hero + " = " + table + "\n");
    }
    // Kind and skin are set together so that the chip's colour agrees whichever of the two a
    // search compares.
    void chip(int column, int row, int kind = 0) {
        putElement(column, row, kind);
        elementAt(column, row).skin = kind;
    }
    // Chips of kind 0 over the first `n` cells in scan order from row 1.
    void freeChips(int n) {
        // Row 0 stays empty. With 16 columns, 20 chips fill row 1 and the first four cells of row
        // 2, and 40 reach the middle of row 3.
        for (int i = 0; i < n; ++i) chip(i % kColumns, 1 + i / kColumns);
    }
    // Takes the first unused slot and leaves progress at 0 of 5, so the task counts as open. When
    // all slots are in use it does nothing.
    void openTask(int kind, int param = 0) {
        auto& panel = level::G_INT_TASK::panel();
        for (int i = 0; i < level::kTaskSlots; ++i) {
            if (panel.used[i]) continue;
            panel.used[i] = true;
            level::TaskSlot& slot = panel.slots[i];
            slot.kind = kind;
            slot.param = param;
            slot.target = 5;
            slot.progress = 0;
            slot.reached = false;
            slot.finished = false;
            return;
        }
    }
    // Collects the armed cells as a set, so comparisons do not depend on the order in which they
    // were chosen.
    Cells targets() {
        Cells out;
        forEachCellByColumns([&](int c, int r) {
            if (elementAt(c, r).heroTarget) out.insert({c, r});
        });
        return out;
    }
};

// ---- the prologue and the common state ---------------------------------------------

TEST_F(HeroFireTest, EveryCallWithdrawsTheShownHintAndStopsTheIdleShow) {
    // The last two names start no power, which shows that this clean-up runs before the name is
    // looked up.
    for (const char* name : {"zeus", "heracles", "odysseus", "nobody"}) {
        SCOPED_TRACE(name);
        // A case must not inherit the field of the one before, so the state is rebuilt here as the
        // framework does between tests.
        testing_support::freshStart();
        SetUp();
        GameField& f = gameField();
        for (int r = 0; r < 3; ++r) {
            chip(2, r);
            elementAt(2, r).node = std::make_shared<zest::Node>();
            // A running tip effect is needed for the later check: "nofx" then proves that the
            // effect was replaced.
            elementAt(2, r).node->setFx("g_tip");
        }
        HintChain& hint = f.hintChains[4];
        hint = HintChain();
        for (int r = 0; r < 2; ++r) {
            hint.cells[r].used = true;
            hint.cells[r].column = 2;
            hint.cells[r].row = r;
            cellAt(2, r).hintShown = true;
        }
        // A freed entry still naming a cell of the hint, then an entry
        // naming no cell at all.
        hint.cells[2].column = 2;
        // The entry is not marked used, yet its cell must lose the hint mark and the effect too,
        // so the clean-up cannot go by the used flag.
        hint.cells[2].row = 2;
        cellAt(2, 2).hintShown = true;
        // A position of -1 must be skipped before it is used to index the field.
        hint.cells[3].column = -1;
        hint.cells[3].row = -1;
        f.shownHint = 4;
        f.hintShown = true;
        f.blinkStopped = false;
        f.fieldIdle = true;

        heroFire(name, 2);

        EXPECT_FALSE(f.hintShown);
        for (int r = 0; r < 3; ++r) {
            EXPECT_FALSE(cellAt(2, r).hintShown);
            EXPECT_EQ(elementAt(2, r).node->getFx()->name(), "nofx");
            EXPECT_FALSE(hint.cells[r].used);
        }
        EXPECT_TRUE(f.blinkStopped);
        EXPECT_FALSE(f.fieldIdle);
        // The level is stored even when the name is unknown.
        EXPECT_EQ(f.heroPowerLevel, 2);
    }
}

TEST_F(HeroFireTest, ANameWithNoPowerOnTheFieldStartsNothing) {
    // The match is exact and case-sensitive, so "Zeus" is as unknown as an empty name.
    for (const char* name : {"odysseus", "Zeus", "", "hermes"}) {
        SCOPED_TRACE(name);
        testing_support::freshStart();
        SetUp();
        // A code of 0 belongs to none of the powers, so any start would change it.
        gameField().heroCode = 0;
        freeChips(20);
        heroFire(name, 1);
        EXPECT_FALSE(gameField().heroPowerActive);
        // The stage is still the one from SetUp, so an unknown name returns before the common
        // start of a power.
        EXPECT_EQ(gameField().heroCode, 0);
        EXPECT_EQ(gameField().heroStage, HeroStage::Ending);
        EXPECT_TRUE(targets().empty());
    }
}

// One power with the code it must store and whether it waits for the player to aim.
struct StartCase {
    const char* name;
    int code;
    bool aims;
};

TEST_F(HeroFireTest, EveryPowerStartsAimingOrStrikingWithItsEndWait) {
    const StartCase cases[] = {
        {"zeus", 1, false},      {"prometheus", 2, true}, {"athena", 3, false},
        {"poseidon", 4, false},  {"cyclop", 5, false},    {"heracles", 6, true},
        {"aphrodite", 8, false},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::freshStart();
        SetUp();
        // The value is unlike the 55 from SetUp, so the end delay must have come from this hero's
        // own table.
        tune(c.name, "{ fire_lasttimeout = 321 }");
        // The aim reuses the step field of the appearance wave. Old steps would look like
        // distances from a mark centre, so an aimed power has to reset them to -1.
        for (FieldCell& cell : gameField().cells) cell.waveStep = 2;
        heroFire(c.name, 1);
        const GameField& f = gameField();
        EXPECT_TRUE(f.heroPowerActive);
        EXPECT_EQ(f.heroCode, c.code);
        EXPECT_EQ(f.heroStage, c.aims ? HeroStage::Aiming : HeroStage::Striking);
        EXPECT_EQ(f.heroStageClock, 0);
        EXPECT_EQ(f.heroEndDelay, 321);
        // An aimed power waits for the player, with no mark centre yet.
        EXPECT_EQ(f.heroFired, c.aims ? 0 : 1);
        if (c.aims) {
            EXPECT_EQ(cellAt(3, 3).waveStep, -1);
        }
    }
}

TEST_F(HeroFireTest, MissingOrNonNumericTuningReadsAsZero) {
    // The cases cover a missing table, an empty one, wrong types in single fields and in the list,
    // and a number where the table should be. None may raise an error.
    const char* tables[] = {"nil", "{}", "{ fire_num = 'many', fire_lasttimeout = {} }",
                            "{ fire_num = { 'x', 'y', 'z' } }", "7"};
    for (const char* table : tables) {
        SCOPED_TRACE(table);
        testing_support::freshStart();
        SetUp();
        freeChips(30);
        // Gives poseidon something to hit, so an empty target set proves that the shot count was
        // zero.
        putElement(9, 9, KindStone);
        tune("athena", table);
        tune("poseidon", table);
        heroFire("athena", 2);
        EXPECT_EQ(gameField().heroTargetCount, 0);
        EXPECT_EQ(gameField().heroEndDelay, 0);
        heroFire("poseidon", 2);
        EXPECT_TRUE(targets().empty());
        EXPECT_TRUE(gameField().heroPowerActive);
    }
}

// ---- zeus ------------------------------------------------------------------------

struct ZeusCase {
    const char* name;
    int freeChips;
    int share;  // fire_num at level 1, percent
    int pairs;
    int chosen;
};

// The share is a percentage of the free chips, halved and rounded down to pairs: 25 % of 20 is 5
// chips, so 2 pairs and 4 chips. 150 % of 3 is 4.5, so 2 pairs are planned, but the first uses two
// chips and the second lacks a partner.
TEST_F(HeroFireTest, ZeusPairsFreeChipsThatShareTheirWaits) {
    const ZeusCase cases[] = {
        {"20 chips at 25 %", 20, 25, 2, 4},
        {"3 chips at 150 %: the second pair has no partner", 3, 150, 2, 2},
        {"1 chip at 400 %: no pair with one chip", 1, 400, 2, 0},
        {"9 chips at 0 %", 9, 0, 0, 0},
        {"40 chips at 100 %", 40, 100, 20, 40},
    };
    for (const ZeusCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::freshStart();
        SetUp();
        // fire_pause bounds the wait before a pair moves, with the upper end excluded.
        // fire_move_pause supplies the three swap rate values in order: distance, minimum,
        // maximum.
        tune("zeus", "{ fire_num = { " + std::to_string(c.share) +
                         ", 0, 0 }, fire_pause = { 100, 400 }, fire_move_pause = { 62, 1, 3 } }");
        freeChips(c.freeChips);
        // Chips the power may not take.
        chip(0, 8);
        // A shell, a lock and a bomb each rule a chip out. All three stand in row 8, below the
        // reach of freeChips, so the row alone shows whether one was taken.
        elementAt(0, 8).blackShell = true;
        chip(1, 8);
        cellAt(1, 8).lockHits = 1;
        putElement(2, 8, KindBomb);
        heroFire("zeus", 1);
        const GameField& f = gameField();
        // This is the planned number of pairs, which stays as it is when some of them could not be
        // filled.
        EXPECT_EQ(f.heroTargetCount, c.pairs);
        EXPECT_FLOAT_EQ(f.swapRateDistance, 62);
        EXPECT_FLOAT_EQ(f.swapRateMin, 1);
        EXPECT_FLOAT_EQ(f.swapRateMax, 3);
        const Cells chosen = targets();
        EXPECT_EQ(static_cast<int>(chosen.size()), c.chosen);
        // Both chips of a pair carry the same pair number, and grouping by it lets the loop below
        // compare partners.
        std::map<int, std::vector<const FieldElement*>> byPair;
        for (const auto& cell : chosen) {
            const FieldElement& e = elementAt(cell.first, cell.second);
            EXPECT_TRUE(e.swapMark);
            EXPECT_LT(cell.second, 8) << "a chip the power may not take";
            EXPECT_GE(e.heroShot[1], 100);
            EXPECT_LT(e.heroShot[1], 400);
            EXPECT_EQ(e.heroShot[0], 0);
            EXPECT_EQ(e.heroValue, 0);
            byPair[e.swapPair].push_back(&e);
        }
        for (const auto& pair : byPair) {
            // A lone chip with a swap mark would have nothing to change places with, so a pair is
            // armed whole or not at all.
            ASSERT_EQ(pair.second.size(), 2u) << "pair " << pair.first;
            EXPECT_EQ(pair.second[0]->heroShot[1], pair.second[1]->heroShot[1]);
            EXPECT_EQ(pair.second[0]->heroShot[2], pair.second[1]->heroShot[2]);
        }
    }
}

// ---- prometheus and heracles -------------------------------------------------------

TEST_F(HeroFireTest, PrometheusAimsAtOneFourOrSevenCellsWhateverItsTuningSays) {
    // Levels 1 to 3 give 1, 4 and 7 cells. Levels 4 and 0 lie outside that range and leave the
    // count at the 5 set beforehand.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 4}, {3, 7}, {4, 5}, {0, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        testing_support::freshStart();
        SetUp();
        // The nines must be ignored; from this table just the pause is used.
        tune("prometheus", "{ fire_num = { 9, 9, 9, 9 }, fire_pause = 250 }");
        gameField().heroTargetCount = 5;
        // A preview left over from heracles must not stay on while another hero aims.
        gameField().heraclesPreviewShown = true;
        heroFire("prometheus", c.first);
        const GameField& f = gameField();
        EXPECT_EQ(f.heroTargetCount, c.second);
        EXPECT_EQ(f.heroAimPause, 250);
        // The aimed cells are armed with that pause when the player fires.
        EXPECT_EQ(f.heroShotValue, 250);
        EXPECT_FALSE(f.heraclesPreviewShown);
        EXPECT_TRUE(targets().empty());
    }
}

TEST_F(HeroFireTest, HeraclesOpensHisAimWithTheMarkCountOfHisLevel) {
    // fire_num is indexed by level starting at 1, so level 2 takes the 5. The timeout bounds are
    // stored for later, because no cell is armed until the player fires.
    tune("heracles", "{ fire_num = { 3, 5, 7 }, fire_timeout = { 50, 200 } }");
    freeChips(20);
    heroFire("heracles", 2);
    const GameField& f = gameField();
    EXPECT_EQ(f.heroTargetCount, 5);
    EXPECT_EQ(f.heroShotDelayLow, 50);
    EXPECT_EQ(f.heroShotDelayHigh, 200);
    EXPECT_TRUE(f.heraclesPreviewShown);
    EXPECT_EQ(f.heroFired, 0);
    EXPECT_TRUE(targets().empty());
}

// ---- athena ----------------------------------------------------------------------

TEST_F(HeroFireTest, AthenaWithNoOpenTaskGoesForKeysChestsTilesThenFreeChips) {
    // Level 1 has four shots, one for each stage of the search: key, chest, tile and free chip.
    tune("athena", "{ fire_num = { 4, 0, 0 }, fire_pause = 150, fire_timeout = { 100, 300 } }");
    // A key at (5, 5) and a chest at (9, 5), each with a chip below it, a
    // chip on a tile at (2, 2) and free chips in row 9.
    forEachCellByColumns([&](int c, int r) { putElement(c, r, KindStone); });
    putElement(5, 5, KindKey);
    chip(5, 6);
    putElement(9, 5, KindChest);
    chip(9, 6);
    chip(2, 2);
    cellAt(2, 2).tileLayers = 1;
    chip(12, 9);
    heroFire("athena", 1);
    EXPECT_EQ(targets(), Cells({{5, 6}, {9, 6}, {2, 2}, {12, 9}}));
    for (const auto& cell : targets()) {
        const FieldElement& e = elementAt(cell.first, cell.second);
        // Entry 2 holds the fixed pause and entry 1 the random delay from fire_timeout.
        EXPECT_EQ(e.heroShot[2], 150);
        EXPECT_GE(e.heroShot[1], 100);
        EXPECT_LT(e.heroShot[1], 300);
    }
}

TEST_F(HeroFireTest, AthenaShootsTheChipBelowAGemWhoseTaskIsOpen) {
    tune("athena", "{ fire_num = { 1, 0, 0 }, fire_pause = 150, fire_timeout = { 100, 300 } }");
    openTask(level::TaskGem);
    // Forty ordinary chips compete for the single shot, so hitting the one below the gem by luck
    // is unlikely.
    freeChips(40);
    putElement(6, 4, KindGem);
    chip(6, 5, 2);
    heroFire("athena", 1);
    EXPECT_EQ(targets(), Cells({{6, 5}}));
    // The request is withdrawn once a neighbour has been armed; otherwise the same shot would go
    // on to arm others.
    EXPECT_FALSE(gameField().heroTargetWanted);
}

// Each case blocks the cells that the cases before it armed, so the next neighbour in the order
// has to be chosen.
struct NeighbourCase {
    const char* name;
    Cells blocked;  // neighbours of the chest at (6, 4) that hold stones
    std::pair<int, int> armed;
};

TEST_F(HeroFireTest, AthenaTriesTheObjectsNeighboursFromBelowToAbove) {
    // (6, 4) is an even column: the lower neighbours share its row.
    const NeighbourCase cases[] = {
        {"below", {}, {6, 5}},
        {"lower right", {{6, 5}}, {7, 4}},
        {"lower left", {{6, 5}, {7, 4}}, {5, 4}},
        {"upper right", {{6, 5}, {7, 4}, {5, 4}}, {7, 3}},
        {"upper left", {{6, 5}, {7, 4}, {5, 4}, {7, 3}}, {5, 3}},
        {"above", {{6, 5}, {7, 4}, {5, 4}, {7, 3}, {5, 3}}, {6, 3}},
    };
    for (const NeighbourCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::freshStart();
        SetUp();
        tune("athena", "{ fire_num = { 1, 0, 0 }, fire_timeout = { 100, 300 } }");
        // Fills the block around the chest. (5, 5) and (7, 5) get chips too but do not touch an
        // even column's cell at row 4, so arming either would reveal a wrong neighbour table.
        for (int col = 5; col <= 7; ++col)
            for (int r = 3; r <= 5; ++r) chip(col, r);
        putElement(6, 4, KindChest);
        for (const auto& b : c.blocked) putElement(b.first, b.second, KindStone);
        heroFire("athena", 1);
        EXPECT_EQ(targets(), Cells({c.armed}));
    }
}

TEST_F(HeroFireTest, AthenaPassesOverAnObjectWithNoNeighbourToShoot) {
    tune("athena", "{ fire_num = { 1, 0, 0 }, fire_timeout = { 100, 300 } }");
    // A chest walled in by stones, then a free chip elsewhere.
    for (int col = 5; col <= 7; ++col)
        for (int r = 3; r <= 5; ++r) putElement(col, r, KindStone);
    // Replaces the middle stone, which leaves the chest with six stone neighbours. The shot must
    // not be lost on it but move on to the free chip.
    putElement(6, 4, KindChest);
    chip(12, 9);
    heroFire("athena", 1);
    EXPECT_EQ(targets(), Cells({{12, 9}}));
}

// Each case opens one task on the same field and has a single shot, so the armed cell shows which
// phase of the search answered. For an object that cannot be shot itself, such as the stone at (8,
// 3), it is the chip below, here (8, 4).
TEST_F(HeroFireTest, AthenaFollowsTheOpenTasksInOrder) {
    struct Case {
        const char* name;
        int task;
        int param;
        std::pair<int, int> armed;
    };
    // On the field, every other cell absent: a medallion piece at (2, 3), a chip below it; a tiled
    // chip at (4, 8); a stone at (8, 3), a chip below it; a chip of colour
    // 3 at (11, 8); a coin at (13, 8); a phoenix feather chip at (6, 8).
    const Case cases[] = {
        {"medallion", level::TaskMedallion, 0, {2, 4}},
        {"tile", level::TaskTile, 0, {4, 8}},
        {"phoenix", level::TaskPhoenix, 0, {6, 8}},
        {"stone", level::TaskStone, 0, {8, 4}},
        {"chips of colour 3", level::TaskChip, 3, {11, 8}},
        {"coin", level::TaskCoin, 0, {13, 8}},
        // No element is a monolith: the phase finds nothing and the shot
        // goes on to the phases after it, here the tiled chip.
        {"monolith", level::TaskMonolith, 0, {4, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::freshStart();
        SetUp();
        tune("athena", "{ fire_num = { 1, 0, 0 }, fire_timeout = { 100, 300 } }");
        putElement(2, 3, KindMedallionPiece);
        chip(2, 4, 1);
        chip(4, 8, 1);
        cellAt(4, 8).tileLayers = 2;
        putElement(8, 3, KindStone);
        chip(8, 4, 1);
        // The other chips have colour 1, so this is the one match for the colour task.
        chip(11, 8, 3);
        putElement(13, 8, KindCoin);
        chip(6, 8, 1);
        elementAt(6, 8).feather = true;
        // A monolith with a chip on each side.
        cellAt(10, 2).present = true;
        cellAt(10, 2).monolithGrade = 1;
        chip(10, 3, 1);
        chip(9, 2, 1);
        // A medallion is announced by a flag on its own panel rather than by a task slot.
        if (c.task == level::TaskMedallion)
            level::G_MED::panel().hasMedallion = true;
        else
            openTask(c.task, c.param);
        heroFire("athena", 1);
        const Cells armed = targets();
        EXPECT_EQ(armed, Cells({c.armed}));
        // The stones chosen on the way are targets no more.
        EXPECT_FALSE(elementAt(8, 3).heroTarget);
    }
}

// Eight shots meet at most three chips, so the search has to give up when nothing is left instead
// of looking for ever. The planned count stays 8.
TEST_F(HeroFireTest, AthenaWithMoreShotsThanChipsEnds) {
    const std::pair<int, int> cases[] = {{3, 3}, {0, 0}, {1, 1}};  // free chips, armed
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        testing_support::freshStart();
        SetUp();
        tune("athena", "{ fire_num = { 8, 8, 8 }, fire_timeout = { 100, 300 } }");
        freeChips(c.first);
        // The key is tried before the free chips and has no neighbour to arm. It must not keep a
        // target mark of its own, or it would be counted in the set.
        putElement(7, 7, KindKey);  // walled in by absent cells
        heroFire("athena", 3);
        EXPECT_EQ(static_cast<int>(targets().size()), c.second);
        EXPECT_EQ(gameField().heroTargetCount, 8);
        EXPECT_FALSE(elementAt(7, 7).heroTarget);
    }
}

// ---- poseidon and cyclop -----------------------------------------------------------

TEST_F(HeroFireTest, PoseidonArmsStonesAndSkipsTheShotsLeftOver) {
    tune("poseidon", "{ fire_num = { 1, 3, 5 }, fire_timeout = { 200, 600 } }");
    freeChips(20);
    putElement(4, 6, KindStone);
    putElement(9, 6, KindStone);
    // The kind still says stone, so the search must also ask whether the cell is occupied.
    cellAt(9, 6).occupied = false;  // a stone that has gone
    putElement(12, 6, KindStone);
    // Level 2 has three shots for two remaining stones. The third is dropped and does not turn to
    // the chips.
    heroFire("poseidon", 2);
    EXPECT_EQ(targets(), Cells({{4, 6}, {12, 6}}));
    for (const auto& cell : targets()) {
        const FieldElement& e = elementAt(cell.first, cell.second);
        // There is no extra pause for poseidon, unlike athena, whose entry 2 comes from
        // fire_pause.
        EXPECT_EQ(e.heroShot[2], 0);
        EXPECT_GE(e.heroShot[1], 200);
        EXPECT_LT(e.heroShot[1], 600);
    }
}

TEST_F(HeroFireTest, CyclopBreaksMonolithsBeforeLocks) {
    // The first shot takes the monolith and the second the locked chip. At level 3 the third finds
    // nothing, as the mega monolith at (6, 3) is immune.
    const std::pair<int, Cells> cases[] = {
        {1, {{3, 3}}},
        {2, {{3, 3}, {8, 8}}},
        {3, {{3, 3}, {8, 8}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        testing_support::freshStart();
        SetUp();
        tune("cyclop", "{ fire_num = { 1, 2, 3 }, fire_timeout = { 100, 400 } }");
        freeChips(20);
        cellAt(3, 3).present = true;
        cellAt(3, 3).monolithGrade = 2;
        cellAt(6, 3).present = true;
        cellAt(6, 3).monolithGrade = 1;
        cellAt(6, 3).megaMonolith = true;
        chip(8, 8);
        // The lock is what makes this chip a target; the twenty free chips are left alone.
        cellAt(8, 8).lockHits = 2;
        heroFire("cyclop", c.first);
        EXPECT_EQ(targets(), c.second);
    }
}

// ---- aphrodite ---------------------------------------------------------------------

TEST_F(HeroFireTest, AphroditeLeavesFiveFreeChipsUncovered) {
    struct Case {
        int freeChips;
        int coins;
        int count;
    };
    // The count is the smaller of the tuned coins and the free chips less five: 9 chips and 6
    // coins give min(6, 4) = 4. It is not held at zero, so 3 chips give -2 and an empty field
    // gives -5, and code that reads it has to cope with negative values.
    const Case cases[] = {{20, 5, 5}, {9, 6, 4}, {5, 3, 0}, {3, 3, -2}, {0, 8, -5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.freeChips);
        testing_support::freshStart();
        SetUp();
        tune("aphrodite",
             "{ fire_num = { " + std::to_string(c.coins) + " }, fire_timeout = { 200, 600 } }");
        freeChips(c.freeChips);
        // Chips already chosen count as free.
        if (c.freeChips > 0) elementAt(0, 1).heroTarget = true;
        heroFire("aphrodite", 1);
        const GameField& f = gameField();
        EXPECT_EQ(f.heroTargetCount, c.count);
        EXPECT_GE(f.coinRainDelay, 200);
        EXPECT_LT(f.coinRainDelay, 600);
        // The power is active even when no coin will fall, so it still has to run through to its
        // end.
        EXPECT_TRUE(f.heroPowerActive);
    }
}

}  // namespace
}  // namespace field
