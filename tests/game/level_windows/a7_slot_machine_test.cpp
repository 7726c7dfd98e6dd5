/*
 * Tests the slot machine that pays the prizes of a puzzle level. The first two tests cover the
 * prize values and the rules of the draw; the others open the summary in puzzle mode, start the
 * machine with a twist and step it in 16 ms frames. Each reel runs at full speed, slows down,
 * catches its target, plays a stop effect and pays. The level is completed, and the ok button
 * shown, only when the machine has finished. The random generator is seeded, so each run deals the
 * same prizes.
 */
#include "level_windows/a7_slot_machine.h"

#include <set>

#include "a7_summary_fixture.h"
#include "support/run_headless.h"

namespace level_windows {
namespace {

using testing_windows::SummaryTest;
namespace summary = A7_LEVEL_SUMMARY;
using Machine = SlotMachine;

// The values stand in the order nothing, men, half the men, gold, half and a quarter of the gold.
// Integer division drops the rest: 7 men give 3 as a half, 10 gold give 2 as a quarter, and a
// single man has a half of 0.
TEST(PuzzlePrizeValues, HalvesAndQuartersTruncate) {
    const struct {
        int men, gold;
        std::array<int, kPuzzlePrizeKinds> values;
    } cases[] = {
        {5, 30, {0, 5, 2, 30, 15, 7}},
        {7, 10, {0, 7, 3, 10, 5, 2}},
        {0, 0, {0, 0, 0, 0, 0, 0}},
        {1, 3, {0, 1, 0, 3, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.men << " / " << c.gold);
        EXPECT_EQ(puzzlePrizeValues(c.men, c.gold), c.values);
    }
}

TEST(ReelTargets, NeverTwoNothingsNorTwoMenAndOnlyNothingOrGoldAfterMen) {
    std::set<int> seen;
    for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
        zest::seedRandom(seed);
        const std::array<int, 3> t = drawReelTargets();
        int nothing = 0, men = 0;
        bool afterMen = false;
        for (int kind : t) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " kind " << kind);
            ASSERT_GE(kind, 0);
            ASSERT_LE(kind, 5);
            seen.insert(kind);
            // Tested before this kind can set afterMen, so the rule binds only the reels after a
            // men prize. Gold and its parts are the kinds from kPrizeGold up.
            EXPECT_TRUE(!afterMen || kind == kPrizeNothing || kind >= kPrizeGold);
            nothing += kind == kPrizeNothing;
            if (kind == kPrizeMen || kind == kPrizeHalfMen) {
                ++men;
                afterMen = true;
            }
        }
        EXPECT_LE(nothing, 1) << seed;
        EXPECT_LE(men, 1) << seed;
    }
    // Without this check a draw that avoided some kinds altogether would also satisfy the rules
    // above.
    EXPECT_EQ(seen.size(), 6u);  // every kind can be drawn
}

class SlotMachineTest : public SummaryTest {
protected:
    // The campaign count starts at 2, so a completion shows as 3. The seed is set last: random
    // numbers used while the window opens and appears then cannot shift the draw of the targets.
    void openPuzzle(std::uint32_t seed) {
        shell::playerProfile().level_common = 2;
        open("puzzle");
        untilLive();
        zest::seedRandom(seed);
    }
    static const Machine& machine() { return summary::machine(); }
    // Frames until the machine has finished; how many.
    int untilFinished(int limit = 2000) {
        int n = 0;
        while (!machine().finished() && n++ < limit) step();
        return n;
    }
};

TEST_F(SlotMachineTest, APuzzleSummaryWaitsForItsMachine) {
    openPuzzle(7);
    EXPECT_EQ(summary::goldTotal(), 0);
    // The puzzle layout has no rows, so the reveal counts as done at once. It is the machine alone
    // that holds back the completion and the way out.
    EXPECT_TRUE(summary::rows().revealDone());
    EXPECT_EQ(shell::playerProfile().level_common, 2);  // not completed yet
    ASSERT_TRUE(summary::okButton());
    EXPECT_FALSE(summary::okButton()->isVisible());
    // The six templates, three covers and 18 symbol holders.
    EXPECT_EQ(madeCount("empty"), 18);
    EXPECT_EQ(madeCount("a7_puzzle_icon_start"), 3);
    EXPECT_EQ(madeCount("a7_puzzle_icon_gold3"), 1);
    EXPECT_EQ(madeCount("a7_button_gem_m2"), 1);
    EXPECT_TRUE(machine().reel(0).symbols[0].node->isVisible());
    EXPECT_FALSE(machine().reel(0).symbols[1].node->isVisible());

    // Escape and ok do nothing before the machine has run.
    escapeFrame();
    summary::leave();
    EXPECT_FALSE(shell::isTransitionRunning());

    clickAt(300, 600, shell::dialogHandlers(shell::WindowId::A7_LEVEL_SUMMARY));  // spin
    ASSERT_TRUE(machine().running());
    EXPECT_EQ(sounds("ls_puzzle_start"), 1);
    EXPECT_EQ(machine().values()[kPrizeMen], 5);
    EXPECT_EQ(machine().values()[kPrizeQuarterGold], 7);
    // While it runs the menu and Escape are not even looked at.
    escapeFrame();
    clickAt(500, 600, shell::dialogHandlers(shell::WindowId::A7_LEVEL_SUMMARY));
    summary::leave();
    EXPECT_FALSE(shell::isTransitionRunning());

    untilFinished();
    ASSERT_TRUE(machine().finished());
    EXPECT_FALSE(machine().running());
    EXPECT_EQ(shell::playerProfile().level_common, 3);  // completed once
    EXPECT_TRUE(summary::okButton()->isVisible());
    EXPECT_EQ(fxName(summary::okButton()), "a7_puzzle_but_app");
    EXPECT_EQ(fxName(summary::twistButton()), "a7_puzzle_but_dis");
    // The frames after the finish must not complete the level again.
    for (int i = 0; i < 20; ++i) step();
    EXPECT_EQ(shell::playerProfile().level_common, 3);
    escapeFrame();
    ASSERT_TRUE(shell::isTransitionRunning());
    // The completion raised the count to 3, past the early levels 1 and 2, so the way out is the
    // plain one to the map.
    EXPECT_EQ(shell::sceneTransition().kind, shell::TransitionKind::LevelToMap);
}

TEST_F(SlotMachineTest, ReelZeroKeepsFullSpeedThenSlowsToItsCatchingSpeed) {
    openPuzzle(11);
    summary::onTwist();
    const Machine::Reel& r = machine().reel(0);
    // Full speed lasts 500 ms. 31 frames make 496 ms, so the speed is still 1.3 and one frame
    // moves the reel by 16 * 1.3 = 20.8. The 32nd frame ends at 512 ms, 12 ms into the slowing,
    // which takes off 0.00035 * 12 = 0.0042.
    for (int n = 1; n <= 31; ++n) step();  // 496 ms
    EXPECT_FLOAT_EQ(r.speed, 1.3f);
    EXPECT_FLOAT_EQ(r.move, 16 * 1.3f);
    step();  // 512 ms
    EXPECT_NEAR(r.speed, 1.3f - 0.00035f * 12, 1e-5);
    // Falling from 1.3 to 0.25 at 0.00035 per ms takes 3000 ms, so the catching speed is reached
    // at 3500 ms. At 3488 ms the speed is still about 0.254; the next frame would pass below 0.25
    // and is held there.
    for (int n = 33; n <= 218; ++n) step();  // 3488 ms
    EXPECT_GT(r.speed, 0.25f);
    EXPECT_FALSE(r.stopping);
    step();  // 3504 ms
    EXPECT_FLOAT_EQ(r.speed, 0.25f);
    EXPECT_TRUE(r.stopping || r.stopped);
    // The covers leave through the bottom of the reel window.
    EXPECT_FALSE(r.cover->isVisible());
}

TEST_F(SlotMachineTest, ACaughtSymbolSnapsToThePayLineAndPaysAfterItsStopEffect) {
    for (std::uint32_t seed : {3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        testing_support::freshStart();
        SetUp();
        openPuzzle(seed);
        summary::onTwist();
        const Machine::Reel& r = machine().reel(0);
        int n = 0;
        while (!r.stopped && n++ < 1000) step();
        ASSERT_TRUE(r.stopped);
        const Machine::Symbol& s = r.symbols[r.stoppedPlace];
        EXPECT_EQ(s.kind, r.target);
        EXPECT_FLOAT_EQ(s.y, -113);
        EXPECT_FLOAT_EQ(s.node->getPosition().y, -113);
        EXPECT_TRUE(s.node->isVisible());
        // Once the reel has stopped the other symbols are hidden, and the caught one stands alone
        // on the pay line.
        for (int j = 0; j < Machine::kPlaces; ++j)
            EXPECT_EQ(r.symbols[j].node->isVisible(), j == r.stoppedPlace) << j;
        EXPECT_EQ(fxName(s.node), "a7_slot_stop");
        const int gold = shell::playerProfile().gold;
        const int men = level::levelContext().levelMen;
        // The 100 ms stop effect: paid in the frame after it has ended.
        int waited = 0;
        while (!r.done && waited++ < 50) step();
        // The 100 ms effect needs seven frames of 16 ms (112 ms) to end, and the payment follows
        // in a later pass; the range allows for where in a frame each step falls.
        EXPECT_GE(waited, 7);
        EXPECT_LE(waited, 9);
        const int value = machine().values()[r.target];
        const bool menPrize = r.target == kPrizeMen || r.target == kPrizeHalfMen;
        // Gold goes straight to the profile, while men are gathered in the level context until the
        // completion hands them on.
        EXPECT_EQ(level::levelContext().levelMen - men, menPrize ? value : 0);
        EXPECT_EQ(shell::playerProfile().gold - gold, menPrize ? 0 : value);
        EXPECT_EQ(fxName(s.node), "nofx");
        TearDown();
    }
}

TEST_F(SlotMachineTest, EveryReelPaysItsTargetAndMenReachTheCityThroughTheCompletion) {
    // Seeds until one machine deals a men prize; the draw is fixed by seed.
    bool menSeen = false;
    for (std::uint32_t seed = 1; seed <= 40 && !menSeen; ++seed) {
        SCOPED_TRACE(seed);
        testing_support::freshStart();
        SetUp();
        openPuzzle(seed);
        const int goldBefore = shell::playerProfile().gold;
        const int statBefore = shell::playerProfile().stat_gold;
        const int menBefore = shell::playerProfile().men;
        summary::onTwist();
        untilFinished();
        ASSERT_TRUE(machine().finished());
        int gold = 0, men = 0;
        for (int r = 0; r < Machine::kReels; ++r) {
            // Men and gold are summed apart from the targets and the value table, which gives the
            // expected totals independently of what was paid.
            const int t = machine().reel(r).target;
            (t == kPrizeMen || t == kPrizeHalfMen ? men : gold) += machine().values()[t];
        }
        EXPECT_EQ(shell::playerProfile().gold - goldBefore, gold);
        EXPECT_EQ(shell::playerProfile().stat_gold - statBefore, gold);
        EXPECT_EQ(level::levelContext().levelPrizeGold, gold);  // the log's prize part
        EXPECT_EQ(level::levelContext().levelMen, men);
        // By now the machine has finished and the level is completed, which is what moves the
        // gathered men into the profile.
        EXPECT_EQ(shell::playerProfile().men - menBefore, men);
        EXPECT_EQ(sounds("ls_puzzle_win") + sounds("ls_puzzle_lose"), 3);
        EXPECT_GT(sounds("ls_puzzle_spin"), 0);
        menSeen = men > 0;
        TearDown();
    }
    EXPECT_TRUE(menSeen);
}

TEST_F(SlotMachineTest, ASecondTwistChangesNothing) {
    openPuzzle(9);
    summary::onTwist();
    for (int i = 0; i < 10; ++i) step();
    // A copy, not a reference: a reference would follow the reel and the comparisons below could
    // not fail.
    const Machine::Reel before = machine().reel(1);
    summary::onTwist();
    EXPECT_EQ(machine().reel(1).elapsed, before.elapsed);
    EXPECT_EQ(machine().reel(1).target, before.target);
    EXPECT_FLOAT_EQ(machine().reel(1).symbols[0].y, before.symbols[0].y);
    untilFinished();
    const int gold = shell::playerProfile().gold;
    // After the finish a further twist must not start the machine again, or the prizes could be
    // collected twice.
    summary::onTwist();
    for (int i = 0; i < 10; ++i) step();
    EXPECT_FALSE(machine().running());
    EXPECT_EQ(shell::playerProfile().gold, gold);
    EXPECT_EQ(sounds("ls_puzzle_start"), 1);
}

TEST_F(SlotMachineTest, ALevelWithoutPrizesStillRunsAndCompletes) {
    // With no prize table the machine still has to run to its end, as the completion and the ok
    // button depend on it. The missing table is logged and no men are paid.
    luaL_dostring(config.raw(), "levels_puzzleprizes = nil");
    openPuzzle(2);
    summary::onTwist();
    EXPECT_GE(logCount("[levels_puzzleprizes]"), 1);
    untilFinished();
    EXPECT_TRUE(machine().finished());
    EXPECT_EQ(shell::playerProfile().level_common, 3);
    EXPECT_EQ(level::levelContext().levelMen, 0);
}

TEST_F(SlotMachineTest, ACaughtSymbolWithoutAStopEffectPaysAtOnce) {
    // Effects are looked up in the engine's own Lua state, not in the config that holds the
    // tables. With the entry gone there is no effect to wait for, so the reel is done one frame
    // after the stop instead of seven or more.
    luaL_dostring(zest::Lua::State::instance().raw(), "FX.a7_slot_stop = nil");
    openPuzzle(5);
    summary::onTwist();
    const Machine::Reel& r = machine().reel(0);
    while (!r.stopped) step();
    step();
    EXPECT_TRUE(r.done);
}

}  // namespace
}  // namespace level_windows
