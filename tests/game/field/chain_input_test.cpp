/*
 * Drives the field by mouse: the helpers set the pointer and the left button on the fake platform,
 * frame() runs the real input update and then the field's input, and the tests read the result
 * from gameField(). Holding the button over cells grows a chain, and letting go commits or cancels
 * it. The derived fixtures change what the mouse means: in the bonus mode a press takes a whole
 * prepared group, and while a hero's power waits, hovering previews the targets and a release
 * fires.
 */
#include "field/chain_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "field/field_model.h"
#include "field/field_step.h"
#include "field/hint_search.h"
#include "field_fixture.h"
#include "game/level/hero_slot_testing.h"
#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level/level_stats.h"
#include "level/menu_panels.h"
#include "shell/game_config.h"
#include "shell/key_bindings.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"
#include "support/run_headless.h"
#include "z_fx.h"
#include "z_input.h"
#include "z_lua.h"

namespace {

using field::gameField;
using field_testing::cellAt;
using field_testing::elementAt;
using field_testing::putElement;

constexpr int kRed = 0;
constexpr int kBlue = 1;

class ChainInputTest : public field_testing::FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        // At 16 ms a frame, time is counted in frames: the hint test holds the button for 20 of
        // them to pass 320 ms.
        platform->frameDelta = 0.016f;
        field_testing::readyForInput();
        field::GameField& f = gameField();
        f.fieldIdle = false;
    }

    // One update of the real input path, then the field's input.
    void frame() {
        // Must come first, so that the field's input sees the pointer and button of this same
        // frame.
        zest::updateInput();
        field::handleFieldInput();
    }
    void pointAt(int column, int row) {
        platform->mouseX = static_cast<float>(cellAt(column, row).x);
        platform->mouseY = static_cast<float>(cellAt(column, row).y);
    }
    // Holds the left button over the cell for one frame.
    void holdOn(int column, int row) {
        // The button stays down afterwards, so several calls in a row make one drag. The chain
        // ends only with letGo().
        pointAt(column, row);
        platform->keys[1] = true;
        frame();
    }
    void letGo() {
        // The pointer isn't moved, so the release happens over the cell visited last.
        platform->keys[1] = false;
        frame();
    }
    // Drags down column 0 through rows 0 .. n - 1 and lets go.
    void dragColumn(int n) {
        for (int r = 0; r < n; ++r) holdOn(0, r);
        letGo();
    }
    // Chips of `kind` in column 0, rows 0 .. n - 1.
    void chipColumn(int n, int kind) {
        for (int r = 0; r < n; ++r) chipAt(0, r, kind);
    }
    void chipAt(int column, int row, int kind) {
        putElement(column, row, kind);
        // The skin differs from the kind on purpose: chainKind takes the kind and chainColour the
        // skin, so a chip of kind 2 must give a chain colour of 5, and mixing up the two shows.
        elementAt(column, row).skin = kind + 3;
    }
    // What the knock-off and the refill leave behind: no chain, ready.
    void finishResolution() {
        // comboCounter and lastComboColour are left alone, since the combo test carries them from
        // one chain to the next.
        field::GameField& f = gameField();
        field::forEachCellByIndex([&](int i) { f.cells[i].inChain = false; });
        for (auto& link : f.chain) link = field::ChainLink();
        f.chainLength = 0;
        f.chainStarted = false;
        f.markedCount = 0;
        f.resolutionPhase = field::ResolutionPhase::Idle;
    }
    // The power of hero `code` waits for its target: no preview yet, shots
    // 10 to 20 ms apart worth 7 each; the hero's slot waits with it.
    void openHeroAim(int code) {
        field::GameField& f = gameField();
        // A waveStep of -1 means that the cell has no place in a preview. The cell under the mouse
        // gets 0 once one is shown.
        for (auto& c : f.cells) c.waveStep = -1;
        f.heroPowerActive = true;
        f.heroCode = code;
        f.heroFired = 0;
        f.heroShotDelayLow = 10;
        f.heroShotDelayHigh = 20;
        f.heroShotValue = 7;
        // The field knows the hero by code and the slot by name. Both must be waiting for the same
        // hero, or the release could not fire the slot.
        aimingHero = shell::heroNameFromIndex(shell::heroIndexOfCode(code));
        level::hero_testing::heroWaitsForTarget(aimingHero);
    }
    std::string aimingHero;
    // Counts the firings of the slot and keeps adding up, whereas gameField().heroFired belongs to
    // one power and is set back to 0 when the aim opens.
    int heroFired() const { return level::hero_testing::timesFired(aimingHero); }
    // Counts the flags on the cells themselves, so that a chain whose length and flags have
    // drifted apart is noticed.
    int cellsInChain() {
        int n = 0;
        for (const auto& c : gameField().cells) n += c.inChain ? 1 : 0;
        return n;
    }
};

struct ReleaseCase {
    const char* name;
    std::vector<int> kinds;  // down column 0
    bool commits;
};

// A chain needs three cells and at least one that brings a colour. Bomb, lightning, bomb is long
// enough but has no colour, so it is cancelled; bomb, red, red passes.
TEST_F(ChainInputTest, ReleaseCommitsThreeWithAColourAndCancelsTheRest) {
    const ReleaseCase cases[] = {
        {"three red", {kRed, kRed, kRed}, true},
        {"two red", {kRed, kRed}, false},
        {"bomb lightning bomb", {field::KindBomb, field::KindLightningD, field::KindBomb}, false},
        {"bomb red red", {field::KindBomb, kRed, kRed}, true},
    };
    for (const ReleaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::freshStart();
        SetUp();
        for (int r = 0; r < static_cast<int>(c.kinds.size()); ++r) chipAt(0, r, c.kinds[r]);
        dragColumn(static_cast<int>(c.kinds.size()));
        field::GameField& f = gameField();
        if (c.commits) {
            EXPECT_EQ(f.resolutionPhase, field::ResolutionPhase::KnockingOff);
            EXPECT_EQ(f.chainLength, static_cast<int>(c.kinds.size()));
            EXPECT_EQ(cellsInChain(), static_cast<int>(c.kinds.size()));
            EXPECT_EQ(level::LevelStats::counters().chains, 1);
            // The committed bomb has fired.
            EXPECT_EQ(elementAt(0, 0).specialFired, c.kinds[0] == field::KindBomb);
            EXPECT_EQ(f.comboCounter, 1);
            EXPECT_TRUE(cellAt(0, 0).hitSources[0]);
            // Handed over to the knock-off: its clock from 0, the chain's own
            // hit due at once, the score still to come.
            EXPECT_EQ(f.hitClock, 0);
            EXPECT_EQ(elementAt(0, 0).hitTimes[0], 0);
            EXPECT_FALSE(cellAt(0, 0).chainFree);
            EXPECT_TRUE(f.chainScorePending);
        } else {
            // A cancel doesn't go straight back to Idle. The chain is emptied at once, and the
            // phase leaves the rest of the clearing to a later step of the field.
            EXPECT_EQ(f.resolutionPhase, field::ResolutionPhase::CleanUpDue);
            EXPECT_EQ(f.chainLength, 0);
            EXPECT_EQ(cellsInChain(), 0);
            EXPECT_EQ(level::LevelStats::counters().chains, 0);
        }
    }
}

TEST_F(ChainInputTest, ChainStartingOnABombTakesTheFirstChipsColour) {
    chipAt(0, 0, field::KindBomb);
    chipAt(0, 1, 2);
    chipAt(0, 2, 4);  // below (0, 1), another colour
    chipAt(1, 1, 2);  // down-right of (0, 1), the same colour
    holdOn(0, 0);
    EXPECT_EQ(gameField().chainKind, field::KindBomb);
    // -1 stands for a colour not yet fixed, so the next chip may be of any colour.
    EXPECT_EQ(gameField().chainColour, -1);
    holdOn(0, 1);
    // The first chip replaces the bomb as the kind of the chain: kind 2, and colour 5 from its
    // skin.
    EXPECT_EQ(gameField().chainKind, 2);
    EXPECT_EQ(gameField().chainColour, 5);
    holdOn(0, 2);
    // The refused chip leaves the end of the chain at (0, 1). That is why (1, 1), a neighbour of
    // that cell, can still join.
    EXPECT_EQ(gameField().chainLength, 2);
    EXPECT_FALSE(cellAt(0, 2).inChain);
    holdOn(1, 1);
    EXPECT_EQ(gameField().chainLength, 3);
    EXPECT_TRUE(cellAt(1, 1).inChain);
    EXPECT_TRUE(gameField().shakeShown);
}

TEST_F(ChainInputTest, SteppingBackToTheSecondCellDropsTheRestAndTheShake) {
    chipColumn(5, kRed);
    for (int r = 0; r < 5; ++r) holdOn(0, r);
    field::GameField& f = gameField();
    ASSERT_EQ(f.chainLength, 5);
    ASSERT_TRUE(f.shakeShown);
    // Goes from row 4 straight to row 1, so three cells have to drop in a single frame and not one
    // per step.
    holdOn(0, 1);
    EXPECT_EQ(f.chainLength, 2);
    EXPECT_EQ(f.markedCount, 2);
    EXPECT_FALSE(f.shakeShown);
    EXPECT_EQ(f.chainEnd.row, 1);
    for (int r = 2; r < 5; ++r) EXPECT_FALSE(cellAt(0, r).inChain) << r;
    // An arrow leads from a cell to the next one in the chain, so the end has none. The new end
    // must lose the arrow it had while row 2 followed it.
    EXPECT_TRUE(elementAt(0, 0).arrowShown);
    EXPECT_FALSE(elementAt(0, 1).arrowShown);
    EXPECT_FALSE(elementAt(0, 2).arrowShown);
    // And the chain grows again from the new end.
    holdOn(0, 2);
    EXPECT_EQ(f.chainLength, 3);
}

TEST_F(ChainInputTest, HoldingOnTheChainEndChangesNothing) {
    chipColumn(3, kRed);
    holdOn(0, 0);
    holdOn(0, 1);
    // A held button repeats the same position frame after frame. This must count neither as a new
    // cell nor as a step back.
    for (int i = 0; i < 3; ++i) holdOn(0, 1);
    field::GameField& f = gameField();
    EXPECT_EQ(f.chainLength, 2);
    EXPECT_EQ(f.markedCount, 2);
    EXPECT_EQ(f.chainEnd.row, 1);
    EXPECT_TRUE(cellAt(0, 0).inChain);
    EXPECT_TRUE(cellAt(0, 1).inChain);
}

TEST_F(ChainInputTest, ASameColouredCellTwoStepsAwayBridgesTheGap) {
    chipColumn(4, kRed);
    holdOn(0, 0);
    holdOn(0, 1);
    // A quick mouse can pass over row 2 between two frames. The cell in between joins first, so
    // the chain keeps its order: row 2 at index 2, row 3 at index 3.
    holdOn(0, 3);
    field::GameField& f = gameField();
    EXPECT_EQ(f.chainLength, 4);
    EXPECT_EQ(f.chain[2].row, 2);
    EXPECT_EQ(f.chain[3].row, 3);
    EXPECT_EQ(f.chainEnd.row, 3);
}

// The record keeps the combo the player was shown: the third chain of one
// colour in a row shows 3.
TEST_F(ChainInputTest, ComboCounterCountsChainsStartingWithTheSameColour) {
    // The old record is removed, so that the 3 checked at the end can only come from these chains.
    shell::playerProfile().stat_max_combo = 0;
    level::LevelStats::init();
    const int colours[] = {kRed, kRed, kRed, kBlue};
    const int expected[] = {1, 2, 3, 1};
    for (int i = 0; i < 4; ++i) {
        chipColumn(3, colours[i]);
        dragColumn(3);
        EXPECT_EQ(gameField().resolutionPhase, field::ResolutionPhase::KnockingOff) << i;
        EXPECT_EQ(gameField().comboCounter, expected[i]) << i;
        // Without this the phase would stay at KnockingOff, and the next drag would be ignored.
        finishResolution();
    }
    EXPECT_EQ(gameField().lastComboColour, kBlue);
    // The blue chain sets the running counter back to 1, but the largest combo keeps the 3 reached
    // before it.
    EXPECT_EQ(level::LevelStats::counters().largestCombo, 3);
    EXPECT_EQ(shell::playerProfile().stat_max_combo, 3);
}

TEST_F(ChainInputTest, ReleaseWhileTheChainResolvesIsIgnored) {
    chipColumn(3, kRed);
    chipAt(1, 3, kRed);
    dragColumn(3);
    field::GameField& f = gameField();
    ASSERT_EQ(f.resolutionPhase, field::ResolutionPhase::KnockingOff);
    // Neither the press nor the release may touch the chain being knocked off: no fourth cell
    // joins, and the chain isn't counted a second time.
    holdOn(1, 3);
    letGo();
    EXPECT_EQ(f.resolutionPhase, field::ResolutionPhase::KnockingOff);
    EXPECT_EQ(f.chainLength, 3);
    EXPECT_EQ(cellsInChain(), 3);
    EXPECT_FALSE(cellAt(1, 3).inChain);
    EXPECT_EQ(level::LevelStats::counters().chains, 1);
}

// Two separate conditions block the input, and each is lifted before the next is tried. The last
// press then starts a chain, which shows that nothing else was in the way. The button is not let
// go in between, so a chain can start from a button already held.
TEST_F(ChainInputTest, NoInputWhileTheFieldIsBusy) {
    chipColumn(3, kRed);
    level::G_INT_VIEW::panel().interfaceHidden = true;
    holdOn(0, 0);
    EXPECT_FALSE(gameField().chainStarted);
    level::G_INT_VIEW::panel().interfaceHidden = false;
    gameField().busy.fieldShown = false;
    holdOn(0, 0);
    EXPECT_FALSE(gameField().chainStarted);
    gameField().busy.fieldShown = true;
    holdOn(0, 0);
    EXPECT_TRUE(gameField().chainStarted);
}

// Without a sound table each sound the input plays leaves its name in the log.
int soundsPlayed(const testing_support::FakePlatform& platform, const std::string& name) {
    int n = 0;
    // The closing bracket belongs to the search, so that "g_select_1" would not also match a
    // longer name such as "g_select_10".
    for (const std::string& line : platform.logLines)
        n += line.find("sound not found [" + name + "]") != std::string::npos ? 1 : 0;
    return n;
}

TEST_F(ChainInputTest, EachNewCellPlaysTheSelectSoundOfItsLengthUpToTheEighth) {
    chipColumn(10, kRed);
    for (int r = 0; r < 10; ++r) holdOn(0, r);
    ASSERT_EQ(gameField().chainLength, 10);
    // The number of the sound is the length of the chain after the cell has joined, held at 8. Ten
    // cells give 1 to 7 once and 8 three times.
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(soundsPlayed(*platform, "g_select_" + std::to_string(n)), 1) << n;
    // The eighth, ninth and tenth cell all play the last one.
    EXPECT_EQ(soundsPlayed(*platform, "g_select_8"), 3);
    EXPECT_EQ(soundsPlayed(*platform, "g_select_9"), 0);
}

TEST_F(ChainInputTest, BridgingAGapTakesTwoCellsWithASoundEach) {
    chipColumn(4, kRed);
    holdOn(0, 0);
    holdOn(0, 1);
    // One frame adds two cells here, and each is announced by its own length: 3 for the cell
    // bridged, 4 for the one under the mouse.
    holdOn(0, 3);
    ASSERT_EQ(gameField().chainLength, 4);
    EXPECT_EQ(soundsPlayed(*platform, "g_select_3"), 1);
    EXPECT_EQ(soundsPlayed(*platform, "g_select_4"), 1);
}

TEST_F(ChainInputTest, AfterACoinBunchAnyColourFollowsAndTheFirstChipFixesIt) {
    chipAt(0, 0, kRed);
    chipAt(0, 1, kRed);
    chipAt(0, 2, field::KindCoinBunch);
    chipAt(0, 3, kBlue);
    chipAt(0, 4, kRed);  // after the blue, red no longer fits
    // The chain opens red, the coin bunch lifts that colour and the blue chip fixes it anew. The
    // red chip in row 4 is therefore refused, and the length stops at 4.
    for (int r = 0; r < 5; ++r) holdOn(0, r);
    field::GameField& f = gameField();
    EXPECT_EQ(f.chainLength, 4);
    EXPECT_TRUE(cellAt(0, 3).inChain);
    EXPECT_FALSE(cellAt(0, 4).inChain);
    EXPECT_EQ(f.chainKind, kBlue);
    // Stepping back onto the coin bunch frees the colour again.
    holdOn(0, 2);
    // Dropping the blue chip must also drop its colour. Otherwise the chain's state would no
    // longer match the cells left in it.
    EXPECT_EQ(f.chainLength, 3);
    holdOn(0, 3);
    EXPECT_EQ(f.chainLength, 4);
}

// A recount frees the group of the hint on show; a press on one of its cells
// still takes the whole hint away, not only the cell pressed.
TEST_F(ChainInputTest, APressOnAHintCellAfterARecountTakesTheWholeHintAway) {
    // A "g_tip" that runs until it is stopped.
    field_testing::ScopedFxTable fxTable(dir, "{ g_tip = { stopflags = 0 } }");
    ASSERT_TRUE(fxTable.ok());
    for (int r = 4; r <= 6; ++r) {
        chipAt(4, r, kRed);
        // Gives the chips a picture for the hint's effect to run on.
        elementAt(4, r).node = std::make_shared<zest::Node>();
    }
    field::findHint(field::HintShow);
    ASSERT_TRUE(gameField().hintShown);
    // The recount frees the group but leaves the hint visible on its cells, so the press can't
    // rely on the group to find the other two.
    field::findHint(field::HintRecount);
    holdOn(4, 4);
    EXPECT_FALSE(gameField().hintShown);
    for (int r = 4; r <= 6; ++r) EXPECT_FALSE(cellAt(4, r).hintShown) << r;
    letGo();
}

TEST_F(ChainInputTest, NoHintWhileTheButtonHoldsAChain) {
    chipColumn(4, kRed);
    field::GameField& f = gameField();
    // The idle limit is 100 ms, and the loop holds the button for 320 ms. A hint would have come
    // in that time if a held chain didn't hold it back.
    f.hintIdleTime = 100;
    holdOn(0, 0);
    for (int i = 0; i < 20; ++i) holdOn(0, 0);  // 320 ms held
    EXPECT_FALSE(f.hintShown);
    EXPECT_EQ(soundsPlayed(*platform, "g_hint"), 0);
    letGo();  // one cell: cancelled
    // The step of the field needs the flash times from the configuration. The pointer is taken
    // back right after the step, so that the later frame runs without this table.
    shell::setGameConfigLua(&lua);
    runLua("g_interface = { effect_chip_flash_time = { 100, 200 } }");
    f.afterRefillPending = false;  // only the cancel to clear
    // Clears what the cancel left behind, since no hint comes until the field is ready again.
    field::stepField();
    shell::setGameConfigLua(nullptr);
    // The test content has no "g_tip" effect, so a shown hint ends at once;
    // its sound tells that it came.
    const int recounts = soundsPlayed(*platform, "g_hint");
    // The same idle time with the button up does bring the hint, so it was the held chain that
    // kept it away.
    frame();
    EXPECT_EQ(soundsPlayed(*platform, "g_hint"), recounts + 1);
}

class BonusCollapseTest : public ChainInputTest {
protected:
    void SetUp() override {
        ChainInputTest::SetUp();
        level::levelContext().levelModeName = "bonus";
        // Set along with the mode name, so that hovering and pressing work on groups instead of
        // drawing a chain.
        gameField().bonusCollapse = true;
        // A group of three down column 0 and a lone chip of no group.
        chipColumn(3, 2);
        chipAt(3, 5, kBlue);
        // Writes the group where the search for hints would put it, in the order of rows 0, 1, 2.
        // The chip at (3, 5) is left out on purpose, as the cell without a group.
        for (int r = 0; r < 3; ++r) {
            field::HintEntry& entry = gameField().hintChains[0].cells[r];
            entry.used = true;
            entry.column = 0;
            entry.row = r;
        }
    }
    // Moves the mouse without touching the button, so this shows a group but commits nothing.
    void hover(int column, int row) {
        pointAt(column, row);
        frame();
    }
    int marked() {
        int n = 0;
        for (const auto& e : gameField().elements) n += e.groupMark ? 1 : 0;
        return n;
    }
};

TEST_F(BonusCollapseTest, HoverShowsTheGroupAndLeavingItPutsItBack) {
    hover(0, 1);
    EXPECT_EQ(marked(), 3);
    // Moving to another cell of the same group keeps the three marks. They must neither vanish nor
    // be lost in a switch from the group to itself.
    hover(0, 2);
    EXPECT_EQ(marked(), 3);
    hover(3, 5);
    EXPECT_EQ(marked(), 0);
    hover(0, 0);
    EXPECT_EQ(marked(), 3);
    hover(8, 8);  // no cell there
    EXPECT_EQ(marked(), 0);
}

TEST_F(BonusCollapseTest, PressCommitsTheWholeGroupAsOneChain) {
    hover(0, 2);
    // The press alone commits; no release follows in this test.
    holdOn(0, 2);
    field::GameField& f = gameField();
    EXPECT_EQ(f.resolutionPhase, field::ResolutionPhase::KnockingOff);
    EXPECT_EQ(f.chainLength, 3);
    EXPECT_EQ(f.chainKind, 2);
    EXPECT_EQ(f.chainColour, 5);
    // The chain follows the order of the group and not the cell pressed: the press was on row 2,
    // yet the chain begins at row 0.
    EXPECT_EQ(f.chain[0].row, 0);
    EXPECT_TRUE(f.chainScorePending);
    EXPECT_EQ(marked(), 0);
    EXPECT_EQ(cellsInChain(), 3);
}

TEST_F(BonusCollapseTest, PressOverACellOfNoGroupIsIgnored) {
    holdOn(3, 5);
    // The release is checked as well, because it must not commit or cancel a chain that was never
    // begun.
    letGo();
    EXPECT_EQ(gameField().resolutionPhase, field::ResolutionPhase::Idle);
    EXPECT_EQ(gameField().chainLength, 0);
    EXPECT_EQ(level::LevelStats::counters().chains, 0);
}

class HeraclesAimTest : public ChainInputTest {
protected:
    void SetUp() override {
        ChainInputTest::SetUp();
        // Three chips for three targets, so the preview can take the whole column. The stone at
        // (5, 5) serves as a place that can't be aimed at.
        for (int r = 2; r < 5; ++r) chipAt(2, r, kRed);
        putElement(5, 5, field::KindStone);
        openHeroAim(6);
        gameField().heroTargetCount = 3;
    }
    int aimed() {
        int n = 0;
        for (const auto& e : gameField().elements) n += e.heraclesMark ? 1 : 0;
        return n;
    }
};

TEST_F(HeraclesAimTest, PreviewHidesWhileHeldAndReleaseOverAChipFires) {
    pointAt(2, 3);
    // The button is up, so this frame shows the preview: three cells marked, with the one under
    // the mouse at step 0.
    frame();
    EXPECT_EQ(aimed(), 3);
    EXPECT_EQ(cellAt(2, 3).waveStep, 0);
    // The press takes the marks away, yet the release still has to find its targets.
    holdOn(2, 3);
    EXPECT_EQ(aimed(), 0);
    letGo();
    EXPECT_EQ(gameField().heroFired, 1);
    EXPECT_EQ(heroFired(), 1);
    // Checked at row 2 while the mouse was over row 3, so the shot reaches the other cells of the
    // preview too. Index 2 holds the value of the shot and index 1 its delay.
    EXPECT_EQ(elementAt(2, 2).heroShot[2], 7);
    EXPECT_GE(elementAt(2, 2).heroShot[1], 10);
    EXPECT_FALSE(cellAt(0, 0).inChain);
}

TEST_F(HeraclesAimTest, ReleaseOverAStoneArmsNothing) {
    holdOn(5, 5);
    letGo();
    EXPECT_EQ(aimed(), 0);
    EXPECT_EQ(gameField().heroFired, 0);
    EXPECT_EQ(heroFired(), 0);
    // A refused release leaves the shot value of a chip elsewhere at 0, so nothing waits to go off
    // later.
    EXPECT_EQ(elementAt(2, 3).heroShot[2], 0);
}

using Cells = std::set<std::pair<int, int>>;  // {column, row}

class PrometheusAimTest : public ChainInputTest {
protected:
    void SetUp() override {
        ChainInputTest::SetUp();
        // Read as integers: -120.7 becomes -120.
        runLua("g_heroes = { prometheus = { fire_dpos = { -120.7, 40 } } }\n");
        shell::setGameConfigLua(&lua);
        // Some tests call SetUp again within one test, so the names from the round before must go.
        made.clear();
        // The maker captures this fixture, so TearDown has to take it out before the fixture is
        // destroyed. Recording the names lets a test count how often a picture was made.
        shell::setSceneNodeMaker([this](const std::string& name) {
            made.push_back(name);
            return std::make_shared<zest::Node>();
        });
        field::GameField& f = gameField();
        // Red chips over columns 2..7 and rows 1..7, each with a picture.
        for (int c = 2; c < 8; ++c) {
            for (int r = 1; r < 8; ++r) {
                chipAt(c, r, kRed);
                elementAt(c, r).node = std::make_shared<zest::Node>();
            }
        }
        openHeroAim(2);
        f.heroPowerLevel = 2;
        // Starts as true, so that a release which launches a fireball can be seen to turn it
        // false.
        f.fireballArrived = true;
        // Emptied last, so that the sound checks see nothing logged during the setup.
        platform->logLines.clear();
    }
    void TearDown() override {
        shell::setSceneNodeMaker(nullptr);
        shell::setGameConfigLua(nullptr);
    }

    // The mouse `dy` pixels below (above, when negative) the cell's centre.
    void pointAt(int column, int row, int dy) {
        // Inside this fixture the version with dy hides the inherited pointAt. The inherited
        // holdOn still uses its own, which aims at the centre of the cell.
        platform->mouseX = static_cast<float>(cellAt(column, row).x);
        platform->mouseY = static_cast<float>(cellAt(column, row).y + dy);
    }
    void hover(int column, int row, int dy) {
        pointAt(column, row, dy);
        frame();
    }
    // Press and let go at the same spot.
    void clickAt(int column, int row, int dy) {
        pointAt(column, row, dy);
        platform->keys[1] = true;
        frame();
        letGo();
    }
    Cells aimed() {
        Cells out;
        field::forEachCellByColumns([&](int c, int r) {
            // The mark named after one hero also carries the preview of this one, so it is what
            // the tests read here.
            if (elementAt(c, r).heraclesMark) out.insert({c, r});
        });
        return out;
    }
    Cells armed() {
        Cells out;
        field::forEachCellByColumns([&](int c, int r) {
            // 7 is the shot value set by openHeroAim, so a cell counts as armed only if the
            // release has written that value into it.
            if (elementAt(c, r).heroShot[2] == 7) out.insert({c, r});
        });
        return out;
    }
    std::string fxOf(int column, int row) {
        const zest::NodePtr& node = elementAt(column, row).node;
        // An empty string means that there is no picture or no effect object. That differs from
        // "nofx", the name found once a preview has been taken away.
        return node && node->getFx() ? node->getFx()->name() : std::string();
    }
    int madeCount(const std::string& name) {
        return static_cast<int>(std::count(made.begin(), made.end(), name));
    }
    zest::FxPtr fireballFx() {
        field::GameField& f = gameField();
        // The field keeps only a key for the fireball. It leads to a slot and from there to the
        // node, and the result is null if the slot has no node.
        const int slot = level::interfaceEffects().slotOfKey(f.fireballKey);
        zest::NodePtr node = level::interfaceEffects().nodeAt(slot);
        return node ? node->getFx() : zest::FxPtr();
    }

    std::vector<std::string> made;  // scene nodes made, by name
};

struct HalfCase {
    const char* name;
    int column;
    int row;
    Cells upper;  // the centre and the three taken from above
    Cells lower;  // ... and from below
};

TEST_F(PrometheusAimTest, CrossingIntoTheOtherHalfOfTheChipRedrawsThePreview) {
    // Neighbouring columns are shifted by half a cell, so the same direction means another row.
    // The upper neighbours of (4, 4) are in row 3, those of (5, 4) in row 4. With the mouse in the
    // upper half the fire takes the cell below and the two upper neighbours; in the lower half it
    // takes the other three.
    const HalfCase cases[] = {
        {"even column", 4, 4, {{4, 4}, {4, 5}, {5, 3}, {3, 3}}, {{4, 4}, {4, 3}, {5, 4}, {3, 4}}},
        {"odd column", 5, 4, {{5, 4}, {5, 5}, {6, 4}, {4, 4}}, {{5, 4}, {5, 3}, {6, 5}, {4, 5}}},
    };
    for (const HalfCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::freshStart();
        SetUp();
        field::GameField& f = gameField();
        hover(c.column, c.row, -10);
        EXPECT_EQ(aimed(), c.upper);
        EXPECT_FALSE(f.heroLowerHalf);
        EXPECT_TRUE(f.heraclesPreviewShown);
        EXPECT_EQ(cellAt(c.column, c.row).waveStep, 0);
        // One mark is made for each of the four cells. The same count after the next hover proves
        // that nothing was redrawn, which a check of the marked cells alone could not show.
        EXPECT_EQ(madeCount("hercules_sbit"), 4);

        // Within the same half the preview stays as it is.
        hover(c.column, c.row, -5);
        EXPECT_EQ(madeCount("hercules_sbit"), 4);

        hover(c.column, c.row, 10);
        EXPECT_EQ(aimed(), c.lower);
        EXPECT_TRUE(f.heroLowerHalf);
        EXPECT_EQ(cellAt(c.column, c.row).waveStep, 0);
        for (const auto& cell : c.lower) {
            EXPECT_EQ(fxOf(cell.first, cell.second), "Droj_ot_Geroya");
            EXPECT_TRUE(elementAt(cell.first, cell.second).markNode);
        }
        for (const auto& cell : c.upper)
            if (!c.lower.count(cell)) {
                // Cells that belong to the old preview but not the new one must lose their shake.
                // The centre is in both, so it is left out of this check.
                EXPECT_EQ(fxOf(cell.first, cell.second), "nofx");
            }

        // The centre line itself belongs to the upper half.
        hover(c.column, c.row, 0);
        EXPECT_EQ(aimed(), c.upper);
        EXPECT_FALSE(f.heroLowerHalf);
    }
}

TEST_F(PrometheusAimTest, NeighboursTheFireCannotBurnStayOutOfThePreview) {
    field::GameField& f = gameField();
    f.heroPowerLevel = 3;
    // Around (4, 4): up a stone, upper right a black chip, lower right a
    // monolith, down a chip under two locks, lower left a time bonus, upper
    // left a coin bunch.
    putElement(4, 3, field::KindStone);
    elementAt(5, 3).blackShell = true;
    // A monolith cell holds no element, so the chip from SetUp has to be taken out before the
    // grade is set.
    elementAt(5, 4) = field::FieldElement();
    cellAt(5, 4).occupied = false;
    cellAt(5, 4).monolithGrade = 1;
    cellAt(4, 5).lockHits = 2;
    putElement(3, 4, field::KindTimeBonus);
    putElement(3, 3, field::KindCoinBunch);
    // Crossing from one half to the other draws the preview twice, even though the cells are the
    // same. That is why the picture of the selected lock is counted twice further down.
    hover(4, 4, 10);
    hover(4, 4, -10);  // both halves: level 3 takes all six either way
    // Seven cells are in reach, and the stone, the black chip and the monolith drop out. The lock,
    // the time bonus and the coin bunch don't protect their cells, so four remain with the centre.
    EXPECT_EQ(aimed(), Cells({{4, 4}, {4, 5}, {3, 4}, {3, 3}}));
    // The locked chip shows its lock selected instead of the shake.
    EXPECT_EQ(madeCount("zamok_select_1"), 2);
    EXPECT_TRUE(cellAt(4, 5).lockNode);
    EXPECT_NE(fxOf(4, 5), "Droj_ot_Geroya");
    EXPECT_TRUE(elementAt(4, 5).markNode);
}

struct NoTargetCase {
    const char* name;
    void (*place)();  // puts the cell at (6, 6)
};

TEST_F(PrometheusAimTest, NoFireTargetUnderTheMouseClearsThePreviewAndArmsNothing) {
    const NoTargetCase cases[] = {
        {"stone", [] { putElement(6, 6, field::KindStone); }},
        {"gem", [] { putElement(6, 6, field::KindGem); }},
        {"monolith",
         [] {
             elementAt(6, 6) = field::FieldElement();
             cellAt(6, 6).occupied = false;
             cellAt(6, 6).monolithGrade = 0;
         }},
        {"chip under a monolith", [] { cellAt(6, 6).monolithGrade = 2; }},
    };
    for (const NoTargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::freshStart();
        SetUp();
        // Has to follow SetUp, which fills (6, 6) with a red chip and would overwrite the
        // obstacle.
        c.place();
        // A valid preview comes first, so that the next hover has something to clear. At power
        // level 2 it covers four cells.
        hover(4, 4, -10);
        ASSERT_EQ(aimed().size(), 4u);
        hover(6, 6, -10);
        EXPECT_TRUE(aimed().empty());
        EXPECT_EQ(cellAt(4, 4).waveStep, -1);
        EXPECT_EQ(fxOf(4, 4), "nofx");
        clickAt(6, 6, -10);
        field::GameField& f = gameField();
        EXPECT_EQ(f.heroFired, 0);
        EXPECT_TRUE(armed().empty());
        EXPECT_EQ(heroFired(), 0);
        EXPECT_EQ(level::interfaceEffects().usedCount(), 0);
        // The aim stays open.
        clickAt(4, 4, -10);
        // The refused click must not use up the power: a click on a good target afterwards still
        // fires.
        EXPECT_EQ(f.heroFired, 1);
    }
}

TEST_F(PrometheusAimTest, ReleaseArmsThePreviewFiresOnceAndLaunchesTheFireball) {
    field::GameField& f = gameField();
    // Gives every element an old value. Arming has to reset it to 0 on the four targets and leave
    // it alone elsewhere, as (4, 5), which only the upper half would take, shows with its 5.
    for (auto& e : f.elements) e.heroValue = 5;
    const Cells lower = {{4, 4}, {4, 3}, {5, 4}, {3, 4}};
    clickAt(4, 4, 10);
    EXPECT_EQ(armed(), lower);
    for (const auto& cell : lower) {
        const field::FieldElement& e = elementAt(cell.first, cell.second);
        EXPECT_EQ(e.heroShot[0], 0);
        EXPECT_GE(e.heroShot[1], 10);
        // The delay is drawn from 10 up to but not including 20, the two limits set by
        // openHeroAim.
        EXPECT_LT(e.heroShot[1], 20);
        EXPECT_EQ(e.heroValue, 0);
    }
    EXPECT_EQ(elementAt(4, 5).heroValue, 5);
    EXPECT_EQ(f.heroFired, 1);
    EXPECT_FALSE(f.heraclesPreviewShown);
    EXPECT_EQ(heroFired(), 1);

    const float x = static_cast<float>(cellAt(4, 4).x);
    const float y = static_cast<float>(cellAt(4, 4).y);
    EXPECT_EQ(f.fireballTargetX, x);
    EXPECT_EQ(f.fireballTargetY, y);
    EXPECT_FALSE(f.fireballArrived);

    EXPECT_EQ(level::interfaceEffects().usedCount(), 1);
    EXPECT_EQ(madeCount("g_hero_prometheus_fire_fireball_2"), 1);
    zest::FxPtr fx = fireballFx();
    ASSERT_TRUE(fx);
    EXPECT_EQ(fx->name(), "g_hero_prometheus_fire_fireball");
    // The configured -120.7 is cut to -120 and added to the target's x, so the fireball starts to
    // the left of its target.
    EXPECT_EQ(fx->startX(), x - 120);
    EXPECT_EQ(fx->startY(), 40);  // a screen height, not an offset from the target
    EXPECT_EQ(fx->endX(), x);
    EXPECT_EQ(fx->endY(), y);

    // Fired: the aim is over, and the chain stays closed while the power runs.
    clickAt(6, 6, -10);
    holdOn(2, 1);
    holdOn(2, 2);
    holdOn(2, 3);
    letGo();
    EXPECT_EQ(heroFired(), 1);
    // Still the one fireball from the first click: the second click launched nothing.
    EXPECT_EQ(level::interfaceEffects().usedCount(), 1);
    EXPECT_EQ(cellsInChain(), 0);
}

TEST_F(PrometheusAimTest, FireballFliesWithoutAHeroesTableInTheConfiguration) {
    // An empty Lua state has no g_heroes table. The fireball must still fly, with 0 in place of
    // both numbers: it starts straight above the target at height 0.
    zest::Lua::State bare;
    shell::setGameConfigLua(&bare);
    clickAt(4, 4, -10);
    EXPECT_EQ(gameField().heroFired, 1);
    zest::FxPtr fx = fireballFx();
    ASSERT_TRUE(fx);
    EXPECT_EQ(fx->startX(), static_cast<float>(cellAt(4, 4).x));
    EXPECT_EQ(fx->startY(), 0);
    // The state is a local of this test, so the configuration must let go of it before it is
    // destroyed.
    shell::setGameConfigLua(nullptr);
}

TEST_F(PrometheusAimTest, ReleaseOutsideTheGridKeepsTheTargetPointFromBefore) {
    field::GameField& f = gameField();
    clickAt(4, 4, -10);
    ASSERT_EQ(f.heroFired, 1);
    // Kept as the reference for the second shot, which has no cell under the mouse to take a
    // target from.
    const float x = f.fireballTargetX;
    const float y = f.fireballTargetY;
    // The next power: a mark that the clearing does not reach (an occupied
    // cell whose element has gone) is still armed by a release far off the
    // field, so the fireball has no grid position under the mouse.
    f.heroFired = 0;
    // The first shot ended the slot's wait. Without this the field would be ready for another
    // power but the slot would not fire.
    level::G_INT_HERO::panel().slots[0].targeting = true;
    for (auto& e : f.elements) e.heraclesMark = false;
    // The cell stays occupied while its element is gone. Clearing the preview passes over it, so
    // the mark set next survives until the release.
    elementAt(6, 6).hasElement = false;
    elementAt(6, 6).heraclesMark = true;
    platform->mouseX = 1500;
    platform->mouseY = 900;
    platform->keys[1] = true;
    frame();
    letGo();
    EXPECT_EQ(f.heroFired, 1);
    // The slot counts both shots, while the field's own count was set back and shows 1.
    EXPECT_EQ(heroFired(), 2);
    EXPECT_EQ(f.fireballTargetX, x);
    EXPECT_EQ(f.fireballTargetY, y);
    zest::FxPtr fx = fireballFx();
    ASSERT_TRUE(fx);
    // Both ends of the flight come from the old target, the start again 120 to its left.
    EXPECT_EQ(fx->endX(), x);
    EXPECT_EQ(fx->startX(), x - 120);
}

struct LevelCase {
    int level;
    int cells;          // -1: not asked
    const char* sound;  // nullptr: none
};

TEST_F(PrometheusAimTest, PowerLevelSetsTheCellsTheFireballAndItsFlightSound) {
    // Level 1 burns the centre alone, level 2 adds three neighbours (1 + 3 = 4) and level 3 all
    // six (1 + 6 = 7). Level 4 still has its own fireball picture but no flight sound.
    const LevelCase cases[] = {
        {1, 1, "g_hero_prometheus_fire_fly_1"},
        {2, 4, "g_hero_prometheus_fire_fly_2"},
        {3, 7, "g_hero_prometheus_fire_fly_3"},
        {4, -1, nullptr},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.level);
        testing_support::freshStart();
        SetUp();
        // Replaces the level 2 from SetUp before the click, as the release reads the level to
        // choose the cells, the picture and the sound.
        gameField().heroPowerLevel = c.level;
        clickAt(4, 4, -10);
        ASSERT_EQ(gameField().heroFired, 1);
        if (c.cells >= 0) {
            EXPECT_EQ(static_cast<int>(armed().size()), c.cells);
        }
        EXPECT_EQ(madeCount("g_hero_prometheus_fire_fireball_" + std::to_string(c.level)), 1);
        if (c.sound) {
            EXPECT_TRUE(platform->logged(std::string("sound not found [") + c.sound + "]"));
        } else {
            // Searches for the name without its number, so that a sound borrowed from another
            // level would be caught too.
            EXPECT_FALSE(platform->logged("g_hero_prometheus_fire_fly"));
        }
    }
}

}  // namespace
