#include "field/field_waves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "field/field_step.h"
#include "field/hint_search.h"
#include "wave_fixture.h"

namespace field {
namespace {

using field_testing::cellAt;
using field_testing::elementAt;
using field_testing::hexDistance;

class FieldWavesTest : public field_testing::WaveFixture {};

// Seeds in a full field: every cell's delay is its distance to the nearest
// seed in steps, times the wave delay.
TEST_F(FieldWavesTest, EachCellAppearsAtItsDistanceFromTheNearestSeed) {
    struct Case {
        const char* list;
        int seeds[2][2];
        int count;
    };
    const Case cases[] = {
        {"1, 7, 5", {{7, 5}}, 1},
        {"1, 0, 0", {{0, 0}}, 1},
        {"2, 0, 0, 15, 10", {{0, 0}, {15, 10}}, 2},
        {"2, 3, 8, 12, 1", {{3, 8}, {12, 1}}, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.list);
        resetField();
        fullField();
        seeds(k.list, 100);
        buildAppearanceWave();
        EXPECT_TRUE(gameField().appearanceRunning);
        EXPECT_EQ(gameField().waveSeedCount, k.count);
        for (int c = 0; c < kColumns; ++c) {
            for (int r = 0; r < kRows; ++r) {
                int d = 100;
                for (int s = 0; s < k.count; ++s)
                    d = std::min(d, hexDistance(k.seeds[s][0], k.seeds[s][1], c, r));
                ASSERT_EQ(cellAt(c, r).waveStep, d) << c << "," << r;
                ASSERT_EQ(cellAt(c, r).appearDelay, d * 100) << c << "," << r;
            }
        }
    }
}

// The appearance plays "Poyavlenie" on each cell once the wave clock reaches
// its delay; with the last one the field is shown and may blink again.
TEST_F(FieldWavesTest, TheAppearanceShowsTheCellsRingByRingAndThenTheField) {
    fullField();
    gameField().blinkStopped = true;
    gameField().busy.fieldShown = false;
    startFieldAppearance();
    const int lastRing = 9;  // (0, 0) is nine steps from (7, 5)
    for (int ring = 0; ring <= lastRing; ++ring) {
        SCOPED_TRACE(ring);
        gameField().waveClock = ring * 100 + 99;
        updateAppearance();
        for (int c = 0; c < kColumns; ++c) {
            for (int r = 0; r < kRows; ++r) {
                const bool due = hexDistance(7, 5, c, r) <= ring;
                ASSERT_EQ(cellAt(c, r).shown, due) << c << "," << r;
                ASSERT_EQ(fxOf(cellAt(c, r).tileNode), due ? "Poyavlenie" : "") << c << "," << r;
            }
        }
        EXPECT_EQ(gameField().appearanceRunning, ring < lastRing);
        EXPECT_EQ(gameField().busy.fieldShown, ring == lastRing);
    }
    EXPECT_FALSE(gameField().blinkStopped);
    EXPECT_EQ(fxOf(elementAt(0, 0).node), "Poyavlenie");
}

// The closing wave gains the frame time twice per frame: a cell three steps
// from the seed breaks up after 150 ms of 50 ms frames, not 300.
TEST_F(FieldWavesTest, TheClosingWaveRunsAtHalfTheDelay) {
    fullField();
    for (FieldCell& c : gameField().cells) c.shown = true;
    platform->frameDelta = 0.05f;
    startLevelFailedWave();
    EXPECT_TRUE(gameField().levelFailedRunning);
    EXPECT_TRUE(gameField().fieldLost);
    EXPECT_TRUE(cellAt(7, 5).failedWaveDone);
    EXPECT_EQ(fxOf(cellAt(7, 5).tileNode), "Poyavl_LevelFailed");
    const int frames[] = {0, 1, 2, 3};  // frames after the first call: 150, 250, 350 ms
    for (int k : frames) {
        SCOPED_TRACE(k);
        if (k > 0) stepField();
        EXPECT_EQ(cellAt(7, 8).failedWaveDone, k >= 3);  // three steps away
        EXPECT_EQ(cellAt(7, 7).failedWaveDone, k >= 2);
    }
    while (gameField().levelFailedRunning) stepField();
    EXPECT_EQ(fxOf(elementAt(0, 0).node), "Poyavl_LevelFailed");
    EXPECT_FALSE(cellAt(0, 0).failedWaveDone);  // cleared for the next level
    EXPECT_FALSE(gameField().busy.fieldShown);
    EXPECT_TRUE(gameField().fieldLost);
}

// The closing wave drops the chain, the blinks and the field's effects
// before it starts, and a selection node never plays its effect.
TEST_F(FieldWavesTest, TheClosingWaveClearsTheSelectionBlinksAndEffectsFirst) {
    fullField();
    GameField& f = gameField();
    f.busy.fieldShown = true;
    f.resolutionPhase = ResolutionPhase::RefillDue;
    cellAt(3, 3).inChain = true;
    cellAt(3, 3).chainNode = std::make_shared<zest::Node>();
    elementAt(3, 3).arrowShown = true;
    elementAt(4, 4).blinkFlag = true;
    f.generalEffects.play("x", "y");
    f.fieldWaveEffects.play("x", "y");
    f.blinkEffects.play("x", "y");
    f.triggerEffects.play("x", "y");
    seeds("1, 3, 3", 100);
    startLevelFailedWave();
    EXPECT_FALSE(cellAt(3, 3).inChain);
    EXPECT_FALSE(elementAt(3, 3).arrowShown);
    EXPECT_FALSE(elementAt(4, 4).blinkFlag);
    EXPECT_EQ(fxOf(cellAt(3, 3).chainNode), "");
    EXPECT_EQ(
        f.generalEffects.usedCount() + f.fieldWaveEffects.usedCount() + f.blinkEffects.usedCount(),
        0);
    EXPECT_EQ(f.triggerEffects.usedCount(), 1);
    EXPECT_FALSE(f.levelFailedWave[0]);
}

// Hiding drops the chain and the hint on show; showing brings back the
// cells but neither of those.
TEST_F(FieldWavesTest, HidingDropsTheSelectionAndHintAndShowingKeepsThemGone) {
    fullField();
    GameField& f = gameField();
    for (FieldCell& c : f.cells) c.shown = true;
    cellAt(2, 10).shown = false;  // not yet appeared: plays nothing
    f.busy.fieldShown = true;
    cellAt(1, 1).inChain = true;
    elementAt(1, 1).arrowShown = true;
    f.hintShown = true;
    f.shownHint = 2;
    HintEntry& entry = f.hintChains[2].cells[0];
    entry.used = true;
    entry.column = 5;
    entry.row = 6;
    cellAt(5, 6).hintShown = true;
    // A free entry names cell (0, 0) by default; its mark is not the hint's.
    cellAt(0, 0).hintShown = true;

    hideField();
    EXPECT_FALSE(f.busy.fieldShown);
    EXPECT_TRUE(f.blinkStopped);
    EXPECT_FALSE(cellAt(1, 1).inChain);
    EXPECT_FALSE(elementAt(1, 1).arrowShown);
    EXPECT_FALSE(f.hintShown);
    EXPECT_FALSE(cellAt(5, 6).hintShown);
    EXPECT_FALSE(entry.used);
    EXPECT_TRUE(cellAt(0, 0).hintShown);
    EXPECT_EQ(fxOf(cellAt(4, 4).tileNode), "Poyavl_Hide");
    EXPECT_EQ(fxOf(cellAt(2, 10).tileNode), "");

    showField();
    EXPECT_TRUE(f.busy.fieldShown);
    EXPECT_FALSE(f.blinkStopped);
    EXPECT_FALSE(cellAt(1, 1).inChain);
    EXPECT_FALSE(f.hintShown);
    EXPECT_FALSE(cellAt(5, 6).hintShown);
    EXPECT_EQ(fxOf(cellAt(4, 4).tileNode), "Poyavl_Show");
    EXPECT_EQ(fxOf(elementAt(4, 4).node), "Poyavl_Show");
}

// Which nodes of a cell play a wave, and in which order: the selection only
// while marked outside the knock-off.
TEST_F(FieldWavesTest, ACellPlaysOnItsVisibleNodesInTheirOrder) {
    struct Case {
        const char* name;
        bool feather, locked, marked;
        ResolutionPhase phase;
        int grade;
        bool occupied, border;
        const char*
            expected;  // F feather, L lock, T tile, S selection, M monolith, E element, B border
    };
    const ResolutionPhase idle = ResolutionPhase::Idle;
    const ResolutionPhase knocking = ResolutionPhase::KnockingOff;
    const ResolutionPhase refill = ResolutionPhase::RefillDue;
    const Case cases[] = {
        {"plain chip", false, false, false, idle, -1, true, false, "TE"},
        {"feathered, locked, bordered", true, true, false, idle, -1, true, true, "FLTEB"},
        {"marked after the knock-off", false, false, true, refill, -1, true, false, "TSE"},
        {"marked while dragged", false, false, true, idle, -1, true, false, "TSE"},
        {"marked while knocked off", false, false, true, knocking, -1, true, false, "TE"},
        {"monolith", false, false, false, idle, 1, true, false, "TM"},
        {"empty cell", false, false, false, idle, -1, false, false, "T"},
        {"grade below -1", false, false, false, idle, -2, true, false, "T"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        resetField();
        withNodes(4, 4);
        FieldCell& c = cellAt(4, 4);
        FieldElement& e = elementAt(4, 4);
        std::vector<std::pair<char, zest::NodePtr>> nodes = {
            {'F', e.secondNode = std::make_shared<zest::Node>()},
            {'L', c.lockNode = std::make_shared<zest::Node>()},
            {'T', c.tileNode},
            {'S', c.chainNode = std::make_shared<zest::Node>()},
            {'M', c.monolithNode = std::make_shared<zest::Node>()},
            {'E', e.node},
            {'B', e.borderNodes[HexD] = std::make_shared<zest::Node>()}};
        e.feather = k.feather;
        c.lockHits = k.locked ? 2 : 0;
        c.inChain = k.marked;
        gameField().resolutionPhase = k.phase;
        c.monolithGrade = k.grade;
        c.occupied = k.occupied;
        e.borderPresent[HexD] = k.border;
        std::string order;
        forEachWaveNode(4, 4, [&](const zest::NodePtr& node) {
            for (const auto& n : nodes)
                if (n.second == node) order += n.first;
        });
        EXPECT_EQ(order, k.expected);
    }
}

// Present cells no seed can reach (here an island) come one step after the
// last, and a seed off the grid is skipped; each with a warning.
TEST_F(FieldWavesTest, UnreachedCellsComeLastAndSeedsOffTheGridAreSkipped) {
    for (int r = 0; r < 5; ++r) withNodes(0, r);
    withNodes(10, 10);  // an island
    seeds("3, 0, 0, 16, 3, -1, 11", 100);
    buildAppearanceWave();
    EXPECT_EQ(cellAt(0, 4).waveStep, 4);
    EXPECT_EQ(cellAt(10, 10).waveStep, 5);
    EXPECT_EQ(cellAt(10, 10).appearDelay, 500);
    EXPECT_TRUE(platform->logged("wave seed 2 at (16, 3) lies off the field"));
    EXPECT_TRUE(platform->logged("wave seed 3 at (-1, 11) lies off the field"));
    EXPECT_TRUE(platform->logged("level [L]: 1 cell(s) no wave seed reaches"));
    gameField().waveClock = 499;
    updateAppearance();
    EXPECT_TRUE(gameField().appearanceRunning);
    gameField().waveClock = 500;
    updateAppearance();
    EXPECT_FALSE(gameField().appearanceRunning);
    EXPECT_TRUE(cellAt(10, 10).shown);
}

// Every cell starts a build at step 16: a cell 17 steps from the seed still
// gets 17, as no unreached cell passes the wave on. A seed on an absent cell
// spreads nothing.
TEST_F(FieldWavesTest, ACellSeventeenStepsAwayGetsStepSeventeen) {
    for (int r = 0; r < kRows; ++r) withNodes(0, r);      // ten steps down
    for (int c = 1; c < kColumns; ++c) withNodes(c, 10);  // then along the bottom
    seeds("2, 0, 0, 9, 3", 100);                          // (9, 3) is absent
    buildAppearanceWave();
    EXPECT_EQ(cellAt(7, 10).waveStep, 17);
    EXPECT_EQ(cellAt(7, 10).appearDelay, 1700);
    EXPECT_EQ(cellAt(15, 10).waveStep, 25);
    EXPECT_FALSE(platform->logged("no wave seed reaches"));
}

// A wave that ended in its first frame leaves its marks; the next build
// starts from clear ones all the same.
TEST_F(FieldWavesTest, ASecondBuildSpreadsAfterAWaveThatEndedAtOnce) {
    fullField();
    seeds("1, 7, 5", 0);
    startFieldAppearance();
    updateAppearance();
    EXPECT_FALSE(gameField().appearanceRunning);
    seeds("1, 7, 5", 100);
    startLevelFailedWave();
    EXPECT_EQ(cellAt(7, 0).appearDelay, 500);
}

}  // namespace
}  // namespace field
