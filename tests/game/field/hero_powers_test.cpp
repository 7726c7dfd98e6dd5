/*
 * Runs each hero power one updateHeroPowers call at a time and checks the field after a known
 * number of calls. A test places elements, arms them with their waits, puts the power in a stage
 * through running, and then steps it. Stepping alone does not bring a shot down here: a flight
 * counts as landed once its effect has left its pool, so tests clear the pools to let the next
 * step strike. The power, its targets and the pools are global state, which is why tests that loop
 * over cases restart and set up again for each one.
 */
#include "field/hero_powers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "field/field_model.h"
#include "level/heroes_panel.h"
#include "level/interface_controller.h"
#include "shell/heroes.h"
#include "specials_fixture.h"
#include "support/run_headless.h"
#include "z_geometry.h"

namespace field {
namespace {

using field_testing::cellAt;
using field_testing::elementAt;
using field_testing::putElement;

// Milliseconds that one updateHeroPowers call adds to a wait. Waits therefore end on whole steps:
// 100 ms takes 7 of them, since 6 give only 96.
constexpr int kStepMs = 16;

// The helpers that build a scene are static because they write straight into the global field.
// Only goldReports is a member, as it reads what the fixture has recorded.
class HeroPowerTest : public field_testing::SpecialsFixture {
protected:
    // Tests with a case loop call this again by hand after freshStart, so everything a case relies
    // on has to be set here and not once per test. The position checks use the fire_dpos values:
    // athena's -40 is the height her arrow starts at, poseidon's 30 and -60 are the sideways
    // offset and start height of his blob.
    void SetUp() override {
        SpecialsFixture::SetUp();
        GameField& f = gameField();
        // The line bonus test tells a running knock-off by this phase changing to KnockingOff, so
        // it has to start from Idle.
        f.resolutionPhase = ResolutionPhase::Idle;
        runLua(R"(
            g_interface.coin_fly_pause = { 100, 300 }
            g_heroes = { athena = { fire_dpos = { 0, -40 } }, poseidon = { fire_dpos = { 30, -60 } },
                         cyclop = { fire_dpos = { -20, -80 } }, heracles = { fire_dpos = { 10, -70 } },
                         aphrodite = { fire_num = { 4, 6, 8 } } }
        )");
    }

    // The power of `hero` runs in `stage`; it ends `endDelay` ms after its
    // last target.
    static void running(int hero, HeroStage stage = HeroStage::Striking, int endDelay = 0) {
        GameField& f = gameField();
        // The state is written directly, without a firing click. Call this before changing the
        // level or the coin delay, because it resets both. heroTargetCount is left alone, and a
        // test that depends on it sets it itself.
        f.heroPowerActive = true;
        f.heroCode = shell::heroCodeOf(hero);
        f.heroStage = stage;
        f.heroStageClock = 0;
        f.heroEndDelay = endDelay;
        f.heroPowerLevel = 1;
        f.coinRainDelay = 0;
        // Starts as stopped so that a test can see the end of the power release it.
        f.blinkStopped = true;
    }
    // A target of zeus, athena, poseidon or cyclop with its two waits.
    static void armed(int column, int row, int delay, int pause = 0) {
        // The element must already be on the cell, as only its target fields are written here.
        // Slot 1 takes the first wait and slot 2 the second.
        FieldElement& e = elementAt(column, row);
        e.heroTarget = true;
        e.heroShot[0] = 0;
        e.heroShot[1] = delay;
        e.heroShot[2] = pause;
        // Progress of the target. The zeus test reads 2 here while the swapped chips are in flight
        // and 0 again once they have landed.
        e.heroValue = 0;
    }
    // A cell prometheus or heracles aimed at, armed by the firing click.
    static void aimed(int column, int row, int delay, int pause = 0) {
        armed(column, row, delay, pause);
        // This mark belongs to prometheus as well as heracles, whatever its name says. Both powers
        // must have removed it from the elements by the time they end.
        elementAt(column, row).heraclesMark = true;
    }
    // A zeus chip of pair `pair`.
    static void swapTarget(int column, int row, int kind, int pair, int delay, int pause) {
        // The chip goes down first, so the flags land on the new element whatever placing it
        // resets. Two calls with the same pair number make a pair; the cells need not be
        // neighbours.
        chip(column, row, kind);
        armed(column, row, delay, pause);
        elementAt(column, row).swapMark = true;
        elementAt(column, row).swapPair = pair;
    }
    static void steps(int n) {
        for (int i = 0; i < n; ++i) updateHeroPowers();
    }
    // Every shot and flight in the air lands.
    static void landEverything() {
        // This also removes explosions that have just started, so read the pools before calling
        // it, not after.
        level::interfaceEffects().clear();
        gameField().flightEffects.clear();
    }
    // Steps, landing whatever flies, until the power ends: the steps taken,
    // or -1 when it still runs after `limit`.
    static int stepsToEnd(int limit) {
        // Landing comes after the step, so a shot fired in step n strikes in step n + 1. The step
        // that ends the power is included in the result. Callers that only need the power to end
        // check for a result above 0, which the -1 of a stuck power fails.
        for (int n = 1; n <= limit; ++n) {
            updateHeroPowers();
            landEverything();
            if (!gameField().heroPowerActive) return n;
        }
        return -1;
    }
    // A node of its own on the element, so its effects can be read.
    static void withNode(int column, int row) {
        elementAt(column, row).node = std::make_shared<zest::Node>();
    }
    // A missing node and a node without an effect give the same result, so a test that looks for a
    // shake has to call withNode on the element first.
    static std::string fxOf(const zest::NodePtr& node) {
        const zest::FxPtr fx = node ? node->getFx() : nullptr;
        return fx ? fx->name() : std::string();
    }
    // Counts the reports, not the gold in them: one report of 5 gold would still give 1.
    int goldReports() { return static_cast<int>(reports("addGold").size()); }
};

// ---- every power ------------------------------------------------------------

TEST_F(HeroPowerTest, APowerWithNoTargetLeftWaitsItsEndDelayRefillsAndEnds) {
    for (const int hero :
         {shell::HeroZeus, shell::HeroPrometheus, shell::HeroAthena, shell::HeroPoseidon,
          shell::HeroCyclop, shell::HeroHeracles, shell::HeroAphrodite}) {
        SCOPED_TRACE(shell::heroNameFromIndex(hero));
        // The fixture's own SetUp has already run once, so each case restarts the state and pairs
        // its own SetUp and TearDown. Without this, one hero's ended power and refilled column
        // would carry over to the next.
        testing_support::freshStart();
        SetUp();
        // A chip over a gap: the refill lets it fall.
        chip(4, 0);
        // Present but unoccupied is what makes this cell a gap. The chip above it stays up until a
        // refill runs, so its fall shows the exact step of the refill.
        cellAt(4, 1).present = true;
        running(hero, HeroStage::Striking, 100);
        // Aphrodite works from this count and not from armed cells. With a count of 0 she goes to
        // Ending without asking for coins, as the others do when no cell is armed.
        gameField().heroTargetCount = 0;
        // This step only finds that there is no target and changes the stage; it adds nothing to
        // the end wait. The wait of 100 ms then needs seven more steps, 7 * 16 = 112.
        steps(1);
        EXPECT_EQ(gameField().heroStage, HeroStage::Ending);
        steps(6);  // 96 ms of the end wait
        EXPECT_TRUE(gameField().heroPowerActive);
        EXPECT_FALSE(cellAt(4, 1).occupied);
        steps(1);  // 112 ms
        EXPECT_FALSE(gameField().heroPowerActive);
        EXPECT_FALSE(gameField().blinkStopped) << "the idle blink may start again";
        EXPECT_EQ(gameField().heroStage, HeroStage::Ending) << "the stage keeps its value";
        EXPECT_TRUE(cellAt(4, 1).occupied) << "refilled";
        TearDown();
    }
}

TEST_F(HeroPowerTest, AimingPowersWaitForTheShotWhileTheirStageIsZero) {
    for (int hero : {shell::HeroPrometheus, shell::HeroHeracles}) {
        SCOPED_TRACE(shell::heroNameFromIndex(hero));
        testing_support::freshStart();
        SetUp();
        chip(3, 3);
        // Both waits and the end delay are 0, so in the Striking stage this target would be hit
        // within the first steps. Twenty steps without a change show that the stage alone holds
        // the power back.
        aimed(3, 3, 0, 0);
        running(hero, HeroStage::Aiming, 0);
        steps(20);
        EXPECT_TRUE(gameField().heroPowerActive);
        EXPECT_TRUE(cellAt(3, 3).occupied);
        // The sum covers both pools, since a shot goes into the interface effects and prometheus's
        // explosion into the flight effects.
        EXPECT_EQ(level::interfaceEffects().usedCount() + gameField().flightEffects.usedCount(), 0);
        TearDown();
    }
}

// ---- zeus -------------------------------------------------------------------

TEST_F(HeroPowerTest, ZeusPairEndingItsWaitsInOneStepSwapsOnceByTheEarlierChip) {
    GameField& f = gameField();
    f.swapRateDistance = 100;
    f.swapRateMin = 1;
    f.swapRateMax = 2;
    // Zeus ends both waits of 16 ms in a single step, so the second is not added to the first. For
    // athena the same two values take two steps. Both chips are due in the same step here, which
    // is the case where a pair could be swapped twice.
    swapTarget(2, 3, 0, 0, 16, 16);
    swapTarget(2, 4, 1, 0, 16, 16);
    running(shell::HeroZeus);
    steps(1);
    EXPECT_EQ(elementAt(2, 3).kind, 1);
    EXPECT_EQ(elementAt(2, 4).kind, 0);
    // The skin has to follow the kind. In this set-up kind 0 wears skin 2 and kind 1 wears skin 3,
    // so the upper chip goes from 0 and 2 to 1 and 3.
    EXPECT_EQ(elementAt(2, 3).skin, 3);
    EXPECT_EQ(elementAt(2, 4).skin, 2);
    // The first chip to swap moves its partner on to 2 as well. Were the partner left behind, its
    // own waits, ending in this same step, would swap the two back to 0 and 1.
    EXPECT_EQ(elementAt(2, 3).heroValue, 2);
    EXPECT_EQ(elementAt(2, 4).heroValue, 2);
    // The colours are exchanged at once, but the cells stay empty until the flights land, so
    // nothing can treat the chips as resting on the field meanwhile.
    EXPECT_FALSE(cellAt(2, 3).occupied);
    EXPECT_FALSE(elementAt(2, 4).hasElement);
    // The earlier chip's new colour flies first, from its partner's cell.
    EXPECT_EQ(entries(f.flightEffects),
              (std::vector<std::string>{"element_0_3/zeus_padenie", "element_0_2/zeus_padenie"}));
    // swapEffectId is the key of the effect and not its slot, so the slot has to be looked up
    // before the node can be read.
    const int slot = f.flightEffects.slotOfKey(elementAt(2, 3).swapEffectId);
    const zest::FxPtr fx = f.flightEffects.nodeAt(slot)->getFx();
    EXPECT_FLOAT_EQ(fx->getX(), static_cast<float>(cellAt(2, 4).x));
    EXPECT_FLOAT_EQ(fx->getY(), static_cast<float>(cellAt(2, 4).y));

    steps(3);
    EXPECT_EQ(elementAt(2, 3).kind, 1) << "the flight waits";
    EXPECT_FALSE(cellAt(2, 3).occupied);
    // Both swap flights are in this pool, so clearing it lands the two together and one step
    // settles both cells.
    f.flightEffects.clear();
    steps(1);
    for (int row : {3, 4}) {
        SCOPED_TRACE(row);
        const FieldElement& e = elementAt(2, row);
        EXPECT_TRUE(cellAt(2, row).occupied);
        EXPECT_TRUE(e.hasElement);
        EXPECT_FALSE(e.heroTarget);
        EXPECT_FALSE(e.swapMark);
        EXPECT_EQ(e.heroValue, 0);
        // The node has been made again for the new skin; one kept from before the swap would still
        // show the old colour.
        EXPECT_EQ(names.of(e.node), "element_0_" + std::to_string(e.skin));
    }
    // The step that lands the last target does not look for the next stage. Only the following
    // step finds no target and moves to Ending, so an end delay starts one step after the landing.
    EXPECT_EQ(f.heroStage, HeroStage::Striking);
    steps(1);
    EXPECT_EQ(f.heroStage, HeroStage::Ending);
}

TEST_F(HeroPowerTest, ZeusSwapFlightRateFollowsTheDistanceWithinItsLimits) {
    const PixelPos a = cellCentre(0, 0, 5, 2), b = cellCentre(0, 0, 5, 3);
    ASSERT_EQ(zest::intDistance(a.x, a.y, b.x, b.y), 62) << "neighbours of one column";
    // The expected rates match pixels / distance * 2, held between low and high: 62 / 100 * 2 =
    // 1.24, while 62 / 20 * 2 = 6.2 is cut to 2 and 62 / 200 * 2 = 0.62 is raised to 1. A distance
    // of 0 gives the upper limit instead of a division, and if the limits are 0 too the rate is 1,
    // so a flight still moves.
    const struct {
        float distance, low, high;
        int pixels;
        float rate;
    } cases[] = {{100, 1, 2, 62, 1.24f}, {20, 1, 2, 62, 2.0f}, {200, 1, 2, 62, 1.0f},
                 {100, 1, 2, 100, 2.0f}, {0, 1, 2, 62, 2.0f},  {0, 0, 0, 62, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "{" << c.distance << ", " << c.low << ", " << c.high
                                        << "} over " << c.pixels << " px");
        GameField& f = gameField();
        f.swapRateDistance = c.distance;
        f.swapRateMin = c.low;
        f.swapRateMax = c.high;
        EXPECT_NEAR(swapFlightRate(c.pixels), c.rate, 1e-5);
    }
}

TEST_F(HeroPowerTest, ZeusTargetWhosePartnerHasGoneIsLetGoAndThePowerEnds) {
    // The pair number 3 is the only link between these chips, which are far apart on the field.
    swapTarget(6, 6, 0, 3, 16, 16);
    swapTarget(9, 2, 1, 3, 16, 16);
    elementAt(9, 2).blackShell = true;  // no longer a free chip
    running(shell::HeroZeus, HeroStage::Striking, 32);
    steps(1);
    EXPECT_FALSE(elementAt(6, 6).heroTarget);
    EXPECT_EQ(elementAt(6, 6).kind, 0);
    EXPECT_TRUE(cellAt(6, 6).occupied);
    EXPECT_EQ(gameField().flightEffects.usedCount(), 0);
    // One step finds no target and two of 16 ms fill the end delay of 32, which makes 3. A target
    // still waiting for its lost partner would keep the power going and give -1.
    EXPECT_EQ(stepsToEnd(10), 3);
    EXPECT_FALSE(elementAt(9, 2).heroTarget) << "no target is left behind";
}

TEST_F(HeroPowerTest, ZeusSwapWithAFullFlightPoolLandsAtOnce) {
    GameField& f = gameField();
    // With every slot taken, the two swap flights cannot be stored. The power has to go on without
    // them, as an effect that does not exist can never land.
    for (int i = 0; i < shell::EffectPool::kSlots; ++i) f.flightEffects.play("filler", "");
    swapTarget(1, 1, 0, 0, 16, 16);
    swapTarget(1, 2, 1, 0, 16, 16);
    running(shell::HeroZeus);
    steps(1);
    // A key of -1 means no flight. The next step treats that as already landed and puts both chips
    // back on their cells.
    EXPECT_EQ(elementAt(1, 1).swapEffectId, -1);
    steps(1);
    EXPECT_TRUE(cellAt(1, 1).occupied);
    EXPECT_TRUE(cellAt(1, 2).occupied);
    EXPECT_EQ(elementAt(1, 1).kind, 1);
    EXPECT_EQ(elementAt(1, 2).kind, 0);
}

// ---- prometheus -------------------------------------------------------------

TEST_F(HeroPowerTest, PrometheusExplodesOnceThenStrikesALockedCellEveryPauseUntilItsElementGoes) {
    GameField& f = gameField();
    chip(5, 5);
    cellAt(5, 5).lockHits = 2;
    // The first value of 0 makes the explosion due in the first step. The 100 ms then run from the
    // explosion, and again after each strike.
    aimed(5, 5, 0, 100);
    running(shell::HeroPrometheus, HeroStage::Striking, 1000);
    // Holds the step numbers at which the cell changed. Two strikes show as a lower lockHits; the
    // third leaves lockHits at 0 and shows only by the chip being gone. The limit of 40 steps
    // stops the loop if strikes fail to come.
    std::vector<int> strikes;
    int locks = 2;
    for (int n = 1; n <= 40 && strikes.size() < 3; ++n) {
        steps(1);
        const bool gone = !cellAt(5, 5).occupied;
        if (cellAt(5, 5).lockHits != locks || gone) strikes.push_back(n);
        locks = cellAt(5, 5).lockHits;
    }
    ASSERT_EQ(strikes.size(), 3u);
    EXPECT_EQ(cellAt(5, 5).lockHits, 0);
    EXPECT_FALSE(cellAt(5, 5).occupied) << "the third strike knocks the chip";
    // The first pause counts from the explosion, each later one from the
    // step after the strike before.
    const int pauseSteps = (100 + kStepMs - 1) / kStepMs;
    // A pause of 100 ms rounds up to (100 + 15) / 16 = 7 steps. The explosion is in step 1, so the
    // strikes fall in steps 8, 16 and 24. The later gaps are 8 and not 7 because the step after a
    // strike only restarts the wait.
    EXPECT_EQ(strikes[0], 1 + pauseSteps);
    EXPECT_EQ(strikes[1] - strikes[0], pauseSteps + 1);
    EXPECT_EQ(strikes[2] - strikes[1], pauseSteps + 1);
    // Three strikes but a single explosion: the fireball bursts on arrival and later strikes on
    // the same cell do not repeat it.
    EXPECT_EQ(entriesStartingWith(f.flightEffects,
                                  "g_hero_prometheus_fire_fireball_1_expl/"
                                  "g_hero_prometheus_fire_fireball_expl"),
              1);
    EXPECT_TRUE(f.fireballArrived);
}

TEST_F(HeroPowerTest, PrometheusWaitsForItsFireballToLand) {
    GameField& f = gameField();
    chip(5, 5);
    aimed(5, 5, 0, 16);
    // A stored key whose effect is still in the pool is what counts as a fireball in the air. The
    // other prometheus tests store none, so for them it arrives in the first step.
    f.fireballKey = level::interfaceEffects().playMoving("fireball", "fireball", 0, 0, 10, 10);
    running(shell::HeroPrometheus, HeroStage::Striking, 0);
    // Five steps are 80 ms, far beyond the pause of 16, so only the flying fireball holds the
    // strike back.
    steps(5);
    EXPECT_TRUE(cellAt(5, 5).occupied);
    EXPECT_FALSE(f.fireballArrived);
    level::interfaceEffects().clear();
    // The first of these steps notices the landing and explodes, the second ends the 16 ms pause
    // and strikes.
    steps(2);
    EXPECT_TRUE(f.fireballArrived);
    EXPECT_FALSE(cellAt(5, 5).occupied);
}

TEST_F(HeroPowerTest, PrometheusOnALineBonusEndsWithoutARefillOfItsOwn) {
    GameField& f = gameField();
    putElement(5, 5, KindLineUD);
    chip(5, 7);
    chip(12, 0);  // over a gap: a refill would let it fall
    cellAt(12, 1).present = true;
    aimed(5, 5, 0, 16);
    aimed(5, 7, 0, 160);  // struck later
    // An end delay of 5000 ms would need 313 steps. The power ending within the 12 steps below
    // proves that the delay is skipped once a line bonus has been struck.
    running(shell::HeroPrometheus, HeroStage::Striking, 5000);
    steps(2);
    EXPECT_FALSE(cellAt(5, 5).occupied);
    EXPECT_EQ(f.resolutionPhase, ResolutionPhase::KnockingOff) << "the knock-off runs";
    EXPECT_EQ(taskSteps(TaskBomb), 1) << "counted once, by its firing";
    EXPECT_TRUE(f.heroPowerActive) << "a target is left";
    // The second target is due in step 11, one for the explosion and ten for its 160 ms, so these
    // ten steps, after the two before, reach it and see the power end.
    steps(10);
    EXPECT_FALSE(cellAt(5, 7).occupied);
    EXPECT_FALSE(f.heroPowerActive) << "ended once no target is left, whatever its end delay";
    // The stage falls back to Aiming here, while an ordinary end leaves it at Ending. The refill
    // is left to the knock-off that the bonus has set going.
    EXPECT_EQ(f.heroStage, HeroStage::Aiming);
    EXPECT_FALSE(cellAt(12, 1).occupied) << "no refill of its own";
    for (const FieldElement& e : f.elements) EXPECT_FALSE(e.heraclesMark);
}

TEST_F(HeroPowerTest, PrometheusLetsGoATargetNoStrikeCanChange) {
    // Prometheus strikes a target again after every pause until it goes. This kind survives the
    // strike, so unless its mark is dropped the power would repeat for ever and stepsToEnd would
    // return -1.
    putElement(7, 7, KindPointsBonus);
    aimed(7, 7, 0, 16);
    running(shell::HeroPrometheus, HeroStage::Striking, 0);
    const int n = stepsToEnd(20);
    EXPECT_GT(n, 0) << "the power ends";
    EXPECT_TRUE(cellAt(7, 7).occupied);
    EXPECT_EQ(elementAt(7, 7).kind, KindPointsBonus);
    EXPECT_FALSE(elementAt(7, 7).heraclesMark);
}

// ---- the strike of prometheus and athena, by kind -------------------------------

TEST_F(HeroPowerTest, AStruckElementLeavesByItsKind) {
    // The same element can pay differently by hero: a coin struck by prometheus reports gold once,
    // by athena not at all, yet both advance the coin task by one. A coin bunch is one task step
    // too. The points bonus is the one kind in this table that stays.
    const struct {
        const char* what;
        int hero, kind;
        int chipTask, coinTask, gold, time;
        bool leaves;
    } cases[] = {
        {"prometheus, chip", shell::HeroPrometheus, 1, 1, 0, 0, 0, true},
        {"athena, chip", shell::HeroAthena, 1, 1, 0, 0, 0, true},
        {"prometheus, coin: its gold and one task step", shell::HeroPrometheus, KindCoin, 0, 1, 1,
         0, true},
        {"athena, coin: no gold", shell::HeroAthena, KindCoin, 0, 1, 0, 0, true},
        {"athena, coin bunch", shell::HeroAthena, KindCoinBunch, 0, 1, 0, 0, true},
        {"prometheus, time", shell::HeroPrometheus, KindTimeBonus, 0, 0, 0, 100, true},
        {"athena, points bonus stays", shell::HeroAthena, KindPointsBonus, 0, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::freshStart();
        SetUp();
        if (isChipKind(c.kind))
            chip(8, 4, c.kind);
        else
            putElement(8, 4, c.kind);
        // Prometheus counts his pause from the explosion in step 1 and strikes in step 2. Athena
        // spends 16 + 16 ms before the arrow leaves in step 2 and strikes in step 3. The six steps
        // below cover both.
        if (c.hero == shell::HeroPrometheus)
            aimed(8, 4, 0, 16);
        else
            armed(8, 4, 16, 16);
        // The end delay of 1000 ms outlasts the six steps, so the cell is read as the strike left
        // it, before any refill.
        running(c.hero, HeroStage::Striking, 1000);
        for (int n = 0; n < 6; ++n) {
            steps(1);
            landEverything();
        }
        EXPECT_EQ(cellAt(8, 4).occupied, !c.leaves);
        // An emptied cell must also be flagged as vacated, and a cell whose element stayed must
        // not be.
        EXPECT_EQ(cellAt(8, 4).vacated, c.leaves);
        EXPECT_EQ(taskSteps(TaskChip), c.chipTask);
        EXPECT_EQ(taskSteps(TaskCoin), c.coinTask);
        EXPECT_EQ(goldReports(), c.gold);
        EXPECT_EQ(sumOf("addTime"), c.time);
        TearDown();
    }
}

TEST_F(HeroPowerTest, AStruckFeatherPaysThePhoenixAndATileBreaks) {
    chip(2, 2);
    elementAt(2, 2).feather = true;
    // Two layers, so that one strike taking exactly one layer can be told from a strike that
    // clears the tile.
    cellAt(2, 2).tileLayers = 2;
    armed(2, 2, 16, 16);
    running(shell::HeroAthena, HeroStage::Striking, 1000);
    for (int n = 0; n < 4; ++n) {
        steps(1);
        landEverything();
    }
    EXPECT_FALSE(elementAt(2, 2).feather);
    EXPECT_EQ(taskSteps(TaskPhoenix), 1);
    EXPECT_EQ(cellAt(2, 2).tileLayers, 1);
    EXPECT_EQ(taskSteps(TaskTile), 1);
    // The source entry must not outlast the strike, or a leftover would still mark this cell as
    // hit.
    EXPECT_FALSE(cellAt(2, 2).hitSources[0]);
}

// ---- athena -------------------------------------------------------------------

TEST_F(HeroPowerTest, AthenaShakesHerTargetThenShootsAnArrowFromAboveAtTwentyDegrees) {
    chip(6, 5);
    withNode(6, 5);
    // Unlike zeus, athena runs the two waits one after the other: 32 ms until the shake, then 48
    // ms more until the arrow, so the shot leaves in step 5.
    armed(6, 5, 32, 48);
    running(shell::HeroAthena, HeroStage::Striking, 1000);
    steps(2);
    EXPECT_EQ(fxOf(elementAt(6, 5).node), "Droj_ot_Geroya");
    EXPECT_EQ(level::interfaceEffects().usedCount(), 0);
    steps(3);
    ASSERT_EQ(entries(level::interfaceEffects()),
              std::vector<std::string>{"g_hero_athena_fire/g_hero_athena_fire"});
    const FieldCell& c = cellAt(6, 5);
    // The arrow starts 40 px above the top edge and comes down at 20 degrees, so it has to start
    // to the left by the drop times tan 20. For a cell at y = 360 the drop is 400 and the shift
    // 145.6, cut to 145. The cut happens before the subtraction, which matters for the exact
    // comparison below.
    const float sx = static_cast<float>(c.x - std::trunc((c.y + 40) * std::tan(20 * M_PI / 180)));
    // Each cell has its own shot key, indexed by the cell, so several shots can be in the air and
    // land separately.
    const int key = gameField().heroShotEffectIds[cellIndex(6, 5)];
    const zest::FxPtr fx =
        level::interfaceEffects().nodeAt(level::interfaceEffects().slotOfKey(key))->getFx();
    EXPECT_FLOAT_EQ(fx->getX(), sx);
    EXPECT_FLOAT_EQ(fx->getY(), -40.0f);
    steps(3);
    EXPECT_TRUE(cellAt(6, 5).occupied) << "the arrow is still in the air";
    level::interfaceEffects().clear();
    steps(1);
    EXPECT_FALSE(cellAt(6, 5).occupied);
    // Exactly one entry: the arrow has left the pool and only its explosion remains.
    EXPECT_EQ(entries(level::interfaceEffects()),
              std::vector<std::string>{"g_hero_athena_fire_expl/"});
}

TEST_F(HeroPowerTest, AthenaOnALockHitsTheLockAndPutsTheElementAtRest) {
    chip(6, 5);
    withNode(6, 5);
    cellAt(6, 5).lockHits = 2;
    armed(6, 5, 16, 16);
    running(shell::HeroAthena, HeroStage::Striking, 0);
    // One arrow is one hit, so the lock goes from 2 to 1 and athena lets the target go.
    // Prometheus, by contrast, keeps striking the same cell until it is empty.
    const int n = stepsToEnd(20);
    EXPECT_GT(n, 0);
    EXPECT_EQ(cellAt(6, 5).lockHits, 1);
    EXPECT_TRUE(cellAt(6, 5).occupied);
    // The shake is ended by putting another effect, nofx, on the node. If this were left out, a
    // chip that survives behind its lock would go on shaking after the power.
    EXPECT_EQ(fxOf(elementAt(6, 5).node), "nofx");
}

TEST_F(HeroPowerTest, AShotThePoolCouldNotHoldLandsAtOnce) {
    for (int i = 0; i < shell::EffectPool::kSlots; ++i)
        level::interfaceEffects().play("filler", "");
    chip(6, 5);
    armed(6, 5, 16, 16);
    running(shell::HeroAthena, HeroStage::Striking, 1000);
    // The arrow is due after 16 + 16 ms, so in the second step. It gets no slot, its key is -1,
    // and the step after strikes as if it had landed.
    steps(2);
    EXPECT_EQ(gameField().heroShotEffectIds[cellIndex(6, 5)], -1);
    steps(1);
    EXPECT_FALSE(cellAt(6, 5).occupied);
}

// ---- the shake above a struck cell ---------------------------------------------

TEST_F(HeroPowerTest, ElementsAboveAStruckCellShakeUpToTheFirstBlockerOrPastIt) {
    const struct {
        const char* what;
        int hero;
        bool pastBlocker;
    } cases[] = {{"athena stops at the gap", shell::HeroAthena, false},
                 {"cyclop on a lock passes over it", shell::HeroCyclop, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::freshStart();
        SetUp();
        chip(3, 5);
        // One hit left, so the strike opens the lock and the chip remains. That keeps the struck
        // cell itself from changing what is above it.
        cellAt(3, 5).lockHits = 1;
        armed(3, 5, 16, 16);
        for (int row : {1, 2, 4}) {
            chip(3, row);
            withNode(3, row);
        }
        // The column from the top is chip, chip, gap, chip, struck cell. Row 4 lies before the gap
        // and shakes for both heroes; rows 2 and 1 lie beyond it and tell them apart.
        cellAt(3, 3).present = true;  // an empty cell
        running(c.hero, HeroStage::Striking, 1000);
        for (int n = 0; n < 4; ++n) {
            steps(1);
            landEverything();
        }
        EXPECT_EQ(cellAt(3, 5).lockHits, 0);
        EXPECT_EQ(fxOf(elementAt(3, 4).node), "droj_ot_vzriva");
        const std::string beyond = c.pastBlocker ? "droj_ot_vzriva" : "";
        EXPECT_EQ(fxOf(elementAt(3, 2).node), beyond);
        EXPECT_EQ(fxOf(elementAt(3, 1).node), beyond);
        TearDown();
    }
}

// ---- poseidon and cyclop ----------------------------------------------------------

TEST_F(HeroPowerTest, PoseidonsBlobFallsFromAboveAndDestroysTheStone) {
    putElement(9, 6, KindStone);
    // Poseidon has a single wait and no pause, so the blob leaves in step 2, at 32 ms.
    armed(9, 6, 32);
    running(shell::HeroPoseidon, HeroStage::Striking, 1000);
    steps(2);
    ASSERT_EQ(entries(level::interfaceEffects()),
              std::vector<std::string>{"g_hero_poseidon_fire_blob/g_hero_poseidon_fire_blob"});
    const int key = gameField().heroShotEffectIds[cellIndex(9, 6)];
    const zest::FxPtr fx =
        level::interfaceEffects().nodeAt(level::interfaceEffects().slotOfKey(key))->getFx();
    // The sideways offset is added to the cell's x, but the height is a field position of its own,
    // so a blob starts at -60 whichever row it is aimed at.
    EXPECT_FLOAT_EQ(fx->getX(), static_cast<float>(cellAt(9, 6).x + 30));
    EXPECT_FLOAT_EQ(fx->getY(), -60.0f);
    level::interfaceEffects().clear();
    steps(1);
    EXPECT_FALSE(cellAt(9, 6).occupied);
    EXPECT_FALSE(elementAt(9, 6).hasElement);
    EXPECT_EQ(taskSteps(TaskStone), 1);
    steps(1);
    EXPECT_EQ(gameField().heroStage, HeroStage::Ending);
}

TEST_F(HeroPowerTest, CyclopTakesAMonolithGradePerShotAndTheLastPaysTheCellPrize) {
    GameField& f = gameField();
    chip(4, 4);
    // The grade counts down to -1, which means no monolith, so grade 1 takes two shots: 1 to 0,
    // then 0 to -1. Grade 0 is still a standing monolith.
    cellAt(4, 4).monolithGrade = 1;
    cellAt(4, 4).monolithGem = 2;  // the monolith holds a gem
    armed(4, 4, 16);
    running(shell::HeroCyclop, HeroStage::Striking, 1000);
    steps(1);
    EXPECT_EQ(entries(level::interfaceEffects()),
              std::vector<std::string>{"g_hero_cyclop_fire_fly/g_hero_cyclop_fire_fly"});
    landEverything();
    steps(1);
    EXPECT_EQ(cellAt(4, 4).monolithGrade, 0);
    // Raised already by the first shot, when the grade has changed but the monolith still stands.
    EXPECT_TRUE(f.monolithCheckPending);
    EXPECT_FALSE(cellAt(4, 4).occupied);
    // The gem must stay hidden until the last grade goes, otherwise the prize would be paid a shot
    // too early.
    EXPECT_NE(elementAt(4, 4).kind, KindGem);
    EXPECT_EQ(entries(level::interfaceEffects()),
              std::vector<std::string>{"g_hero_cyclop_fire_expl/g_hero_cyclop_fire_expl"});

    // A shot uses up its target, so the cell is armed again. This is done before the next step,
    // which would otherwise find no target and move the power on to Ending.
    armed(4, 4, 16);  // a second shot at the same monolith
    steps(1);
    landEverything();
    steps(1);
    EXPECT_EQ(cellAt(4, 4).monolithGrade, -1);
    EXPECT_EQ(elementAt(4, 4).kind, KindGem) << "the prize: its gem takes the cell";
    EXPECT_TRUE(cellAt(4, 4).occupied);
}

// ---- heracles --------------------------------------------------------------------

TEST_F(HeroPowerTest, HeraclesKnocksTheAimedChipsWithoutOfferingThemToTheHeroes) {
    level::HeroSlot& slot = level::G_INT_HERO::panel().slots[0];
    const struct {
        const char* what;
        int hero;
        bool offered;
    } cases[] = {{"heracles", shell::HeroHeracles, false},
                 {"prometheus", shell::HeroPrometheus, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::freshStart();
        SetUp();
        slot.active = true;
        slot.rank = 0;
        chip(10, 3, 1);
        // A slot takes chips by skin and not by kind, so the colour is read from the chip just
        // placed.
        slot.chipColour = elementAt(10, 3).skin;
        aimed(10, 3, 16, 16);
        running(c.hero, HeroStage::Striking, 1000);
        for (int n = 0; n < 4 && cellAt(10, 3).occupied; ++n) {
            steps(1);
            // Clears only while the chip is still on its cell. Once it has been knocked the loop
            // ends, so the chip's own flight is left for the checks below.
            if (cellAt(10, 3).occupied) level::interfaceEffects().clear();
        }
        EXPECT_FALSE(cellAt(10, 3).occupied);
        EXPECT_EQ(slot.isChipFlying(), c.offered);
        // The knocked chip goes one way or the other: into the hero's slot when offered, or off
        // the field as a general effect when not. The chip task counts it in both cases.
        EXPECT_EQ(entriesStartingWith(gameField().generalEffects, "element_fly_0_"),
                  c.offered ? 0 : 1);
        EXPECT_EQ(taskSteps(TaskChip), 1);
        TearDown();
    }
}

TEST_F(HeroPowerTest, HeraclesEndsWithTheAimCleanedUp) {
    chip(1, 1);
    chip(1, 2);
    aimed(1, 1, 16);
    aimed(1, 2, 48);
    // Stands for the aiming wave having reached this cell, so that the reset to -1 at the end has
    // something to undo.
    cellAt(1, 1).waveStep = 0;
    running(shell::HeroHeracles, HeroStage::Striking, 64);
    // Only the target with the 16 ms wait fires in this step; the other is due at 48 ms, which is
    // why one shot is expected.
    steps(1);
    EXPECT_EQ(entries(level::interfaceEffects()),
              std::vector<std::string>{"g_hero_heracles_fire_fly/g_hero_heracles_fire_fly"});
    const int n = stepsToEnd(30);
    EXPECT_GT(n, 0);
    EXPECT_FALSE(cellAt(1, 1).occupied);
    EXPECT_FALSE(cellAt(1, 2).occupied);
    // Covers the whole field, because a mark or wave step left on any cell would show up in the
    // next aim.
    forEachCellByIndex([&](int i) {
        EXPECT_FALSE(gameField().elements[i].heraclesMark);
        EXPECT_EQ(gameField().cells[i].waveStep, -1);
    });
}

// ---- aphrodite -------------------------------------------------------------------

TEST_F(HeroPowerTest, AphroditeAsksForHerCoinCountAfterHerWait) {
    // The start count only decides whether she asks at all: 1, 3 and even -2 do, 0 goes straight
    // to Ending. The coins match the smaller of fire_num for the level and the free chips less 5:
    // min(4, 7) = 4 for 12 chips, min(6, 3) = 3 for 8, and none for 3 chips.
    const struct {
        int freeChips, level, startCount, coins;
        bool asked;
    } cases[] = {{12, 1, 1, 4, true}, {8, 2, 3, 3, true}, {3, 2, -2, 0, true}, {5, 2, 0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.freeChips << " free chips, level " << c.level
                                        << ", counted " << c.startCount);
        testing_support::freshStart();
        SetUp();
        // Fills column after column from the top, so 12 chips take the 11 rows of column 0 and one
        // cell of column 1.
        for (int i = 0; i < c.freeChips; ++i) chip(i / kRows, i % kRows);
        running(shell::HeroAphrodite, HeroStage::Striking, 1000);
        GameField& f = gameField();
        f.heroPowerLevel = c.level;
        f.heroTargetCount = c.startCount;
        // Set after running, which clears it. The wait of 48 ms is three steps, so two steps must
        // still find her Striking and the third sends the coins.
        f.coinRainDelay = 48;
        steps(2);
        EXPECT_EQ(f.heroStage, c.asked ? HeroStage::Striking : HeroStage::Ending);
        steps(1);
        int coins = 0;
        for (const CoinFlight& flight : f.coinFlights) coins += flight.used ? 1 : 0;
        EXPECT_EQ(coins, c.coins);
        EXPECT_EQ(f.heroStage, HeroStage::Ending);
        // Asking uses up the count, whatever it was, so she cannot ask a second time. Where she
        // did not ask it is untouched.
        EXPECT_EQ(f.heroTargetCount, c.asked ? 0 : c.startCount);
        TearDown();
    }
}

}  // namespace
}  // namespace field
