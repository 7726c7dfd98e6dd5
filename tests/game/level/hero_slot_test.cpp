/*
 * Takes a single hero slot through its life, from loading through charging, clicking, aiming and
 * firing to the reset, and checks the slot's fields, popups, sounds and use counters on the way.
 * Chips enter through the panel's offer, and knock lands each one and runs an update before the
 * next. The two clocks matter to the order of calls: the fire timer advances with the panel's
 * input, so a power is waited out with mouse calls, while the reset advances with update, so it is
 * waited out with frame calls. Both count 10 ms a call.
 */
#include "level/hero_slot.h"

#include <gtest/gtest.h>

#include <string>

#include "field/field_model.h"
#include "game/level/hero_slot_fixture.h"
#include "level/heroes_panel.h"
#include "level/level_stats.h"
#include "level/task_panel.h"
#include "level/timer_panel.h"
#include "shell/heroes.h"
#include "shell/player_profile.h"
#include "support/run_headless.h"

namespace level {
namespace hero_testing {
namespace {

using HeroSlotLoadTest = HeroSlotTest;
using HeroSlotChargeTest = HeroSlotTest;
using HeroSlotClickTest = HeroSlotTest;

// Heracles is the fixture's one hero with is_ready and a ready_cursor, which end up as needsTarget
// and readyCursor. He collects one chip per rank, so each rank has a fill at index 0 and none at
// index 1.
TEST_F(HeroSlotLoadTest, ASlotTakesItsHerosTuningPlaceAndRankZeroPopup) {
    heroes("heracles");
    const HeroSlot& s = slot();
    EXPECT_TRUE(s.active);
    EXPECT_EQ(s.heroIndex, shell::HeroHeracles);
    EXPECT_EQ(s.chipColour, 3);
    EXPECT_TRUE(s.needsTarget);
    EXPECT_EQ(s.readyCursor, "cursor_heracles");
    EXPECT_EQ(s.fireTime, 1000);
    EXPECT_EQ(s.areaName, "hero_slot_1");
    EXPECT_EQ(s.showPos.x, 40);
    EXPECT_EQ(s.hidePos.x, -60);
    EXPECT_EQ(enabledPopup("heracles"), "heracles_cover_0");
    // Fills exist for the charges of each rank only, and none is shown.
    for (int r = 0; r < kHeroTopRank; ++r) {
        ASSERT_TRUE(s.fill[r][0]);
        EXPECT_FALSE(s.fill[r][0]->isVisible());
        EXPECT_FALSE(s.fill[r][1]);
    }
    // heroes() passes empty names for slots 2 and 3, and load leaves such slots inactive.
    EXPECT_FALSE(slot(1).active);
    EXPECT_FALSE(slot(2).active);
}

// An out-of-range collect would index outside the ten fills of its rank.
TEST_F(HeroSlotLoadTest, CollectIsLimitedToTheTenFillsOfARank) {
    struct Case {
        int value, used;
        bool warned;
    };
    // Both ends are tried just inside and just outside the range: 0 and -3 are raised to 1, 11 is
    // lowered to 10, and 1 and 10 pass without a warning.
    const Case cases[] = {
        {0, 1, true}, {-3, 1, true}, {1, 1, false}, {10, 10, false}, {11, 10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        platform->logLines.clear();
        EXPECT_EQ(limitedCollect(c.value, "zeus", 1), c.used);
        // The index passed in counts from 0 but the message counts as Lua does, so index 1 is
        // reported as collect[2].
        EXPECT_EQ(logged("hero [zeus]: collect[2] = " + std::to_string(c.value)), c.warned ? 1 : 0);
    }
    // The same limits hold when a slot loads: 0 and 11 become 1 and 10, so one chip finishes the
    // first rank and ten more the second.
    run("g_heroes.zeus.collect = { 0, 11, 4 }");
    heroes("zeus");
    EXPECT_EQ(slot().collect[0], 1);
    EXPECT_EQ(slot().collect[1], 10);
    knock(1, 1);
    EXPECT_EQ(slot().rank, 1);
    knock(1, 10);
    EXPECT_EQ(slot().rank, 2);
    // A finished rank keeps its last fill showing, here index 9, the highest a rank can have.
    EXPECT_TRUE(slot().fill[1][9]->isVisible());
}

// Counting an unknown hero as zeus would credit zeus's tasks.
TEST_F(HeroSlotLoadTest, AnUnknownHeroOrOneWithoutTuningLeavesItsSlotEmpty) {
    struct Case {
        const char* name;
        const char* why;
    };
    // Aphrodite is a known name, but the fixture gives her no tuning, so her message differs from
    // that of the two names that are no heroes.
    const Case cases[] = {{"hermes", "no known hero"},
                          {"aphrodite", "missing from g_heroes"},
                          {"player", "no known hero"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform->logLines.clear();
        heroes("odysseus", c.name);
        // A bad name empties its own slot only; the hero in slot 1 still loads.
        EXPECT_TRUE(slot(0).active);
        EXPECT_FALSE(slot(1).active);
        EXPECT_EQ(logged(std::string("level [L]: hero [") + c.name + "] of slot 2 is " + c.why), 1);
        // Colour 1 is what zeus collects and odysseus does not, so an accepted chip would mean
        // that slot 2 had been filled as zeus after all.
        EXPECT_FALSE(H::offerChipToHeroes(1, 0, 0));
        EXPECT_FALSE(H::isHeroBusy());
    }
}

TEST_F(HeroSlotChargeTest, ChipsRaiseTheRankAtEachCollectWithSoundsSpotsAndFills) {
    heroes("odysseus");  // collect 3, 4, 5
    HeroSlot& s = slot();
    struct Step {
        int chips;  // arriving now
        int rank, charge;
        const char* sound;  // played by the last chip, "" for none
    };
    // Ranks are reached at 3, 3 + 4 = 7 and 7 + 5 = 12 chips in all, and the charge starts again
    // from 0 each time.
    const Step steps[] = {{2, 0, 2, ""},
                          {1, 1, 0, "g_hero_rank_1"},
                          {3, 1, 3, ""},
                          {1, 2, 0, "g_hero_rank_23"},
                          {5, 3, 0, "g_hero_rank_23"}};
    int total = 0;
    for (const Step& st : steps) {
        total += st.chips;
        SCOPED_TRACE(total);
        // The sound counts run on through the whole test, so each step compares them with the
        // values taken just before its chips.
        const int rank1 = soundsPlayed("g_hero_rank_1"), rank23 = soundsPlayed("g_hero_rank_23");
        knock(0, st.chips);
        EXPECT_EQ(s.rank, st.rank);
        EXPECT_EQ(s.charge, st.charge);
        EXPECT_EQ(soundsPlayed("g_hero_rank_1") - rank1, std::string(st.sound) == "g_hero_rank_1");
        EXPECT_EQ(soundsPlayed("g_hero_rank_23") - rank23,
                  std::string(st.sound) == "g_hero_rank_23");
        // One fill per rank: full for the ranks done, the charge for the next.
        for (int r = 0; r < kHeroTopRank; ++r)
            for (int k = 0; k < s.collect[r]; ++k) {
                // After six chips, for example, rank is 1 and charge is 3, so fill[0][2] and
                // fill[1][2] show and the others do not. With charge 0 the second half matches no
                // k, and the rank in progress shows nothing.
                const bool shown =
                    (r < s.rank && k == s.collect[r] - 1) || (r == s.rank && k == s.charge - 1);
                EXPECT_EQ(s.fill[r][k]->isVisible(), shown) << r << " " << k;
            }
    }
    EXPECT_EQ(fxName(s.buttonActive), "g_int_hero_active_app");
    for (int r = 0; r < kHeroTopRank; ++r)
        EXPECT_EQ(fxName(s.spotActive[r]), "g_hero_spot_active_app");
    // Three ranks have been passed, yet the holder has a single child, the copy the slot itself
    // points to.
    EXPECT_EQ(s.rankDoneHolder->getChildCount(), 1);
    EXPECT_EQ(s.rankDoneHolder->getChild(0), s.rankDoneCopy);
    // Rank 3 uses the shorter remind_cycle_rank_max_pause of the fixture, 500 instead of 1000.
    EXPECT_EQ(s.remindCycleTimer.duration, 500);
    // Full: no more flights, the colour goes to the field.
    EXPECT_FALSE(H::offerChipToHeroes(0, 1, 1));
    // Called on the slot directly, past the panel's offer, to show that a full slot itself refuses
    // to start a flight.
    s.startChipFly(1, 1);
    EXPECT_EQ(flightsInAir(s), 0);
}

TEST_F(HeroSlotChargeTest, AChipArrivingAtRankThreeIsBankedAndDroppedWhenThePowerEnds) {
    heroes("odysseus");
    HeroSlot& s = slot();
    // 3 + 4 + 4 chips leave the slot at rank 2 with charge 4, one short of the 5 it needs.
    knock(0, 11);
    ASSERT_EQ(s.rank, 2);
    // Both chips set off while the slot can still take them; the first to land completes rank 3
    // and the second finds no room, so it is banked.
    H::offerChipToHeroes(0, 1, 1);
    H::offerChipToHeroes(0, 1, 1);
    landFlights();
    frame();
    EXPECT_EQ(s.rank, 3);
    EXPECT_EQ(s.pendingCharge, 1);
    frames(5);
    EXPECT_EQ(s.pendingCharge, 1);  // nothing is applied at rank 3
    clickSlot();
    ASSERT_TRUE(s.firing);
    mouse(600, 600, false);
    // The fire time of 1000 ms takes about 100 input frames; the limit of 110 makes a power that
    // does not end fail the test instead of hanging it.
    for (int i = 0; i < 110 && s.firing; ++i) mouse(600, 600, false);
    EXPECT_FALSE(s.firing);
    EXPECT_TRUE(s.resetting);
    // The bank is emptied as the power ends. Were it kept, the new rank 0 would start with a
    // charge, and the last check would find 1 instead of 0.
    EXPECT_EQ(s.pendingCharge, 0);
    frames(60);
    EXPECT_EQ(s.rank, 0);
    EXPECT_EQ(s.charge, 0);
}

TEST_F(HeroSlotChargeTest, TwentyFiveChipsAtOnceFlyTwentyLoseFiveAndSoundOnce) {
    heroes("zeus");  // collect 10, 10, 10
    HeroSlot& s = slot();
    // A slot has twenty flights. The offer still returns true for the five chips beyond them, so
    // they do not go back to the field, but they never add a charge.
    for (int i = 0; i < 25; ++i) EXPECT_TRUE(H::offerChipToHeroes(1, 300, 200 + i));
    EXPECT_EQ(flightsInAir(s), 20);
    EXPECT_EQ(soundsPlayed("g_hero_chip_fly"), 1);
    EXPECT_TRUE(H::isHeroChipFlying());
    landFlights();
    frame();
    EXPECT_FALSE(H::isHeroChipFlying());
    // Twenty charges are exactly 10 + 10; had the lost five counted, the charge would be 5.
    EXPECT_EQ(s.rank, 2);
    EXPECT_EQ(s.charge, 0);
    // The sound comes again once a second has passed.
    frames(99);  // 1000 ms since the sound
    // With the frame run after landing, exactly 1000 ms have passed, which is still too soon; one
    // frame later, at 1010 ms, the sound plays.
    H::offerChipToHeroes(1, 1, 1);
    EXPECT_EQ(soundsPlayed("g_hero_chip_fly"), 1);
    frame();
    H::offerChipToHeroes(1, 1, 1);
    EXPECT_EQ(soundsPlayed("g_hero_chip_fly"), 2);
}

TEST_F(HeroSlotChargeTest, AChipArrivingDuringTheResetChargesTheNewRankZero) {
    heroes("odysseus");
    HeroSlot& s = slot();
    knock(0, 3);
    clickSlot();
    ASSERT_TRUE(s.firing);
    // Ends the power at once, without waiting for the fire timer, so the reset starts here.
    s.endFire();
    ASSERT_TRUE(s.resetting);
    knock(0, 1);
    // Unlike a chip banked before the power ended, one that lands during the reset is kept for the
    // new rank 0.
    EXPECT_EQ(s.pendingCharge, 1);
    EXPECT_EQ(s.rank, 1);  // the rank stays until the reset is over
    // The knock above already ran one frame of the reset, so this brings it to fifty, or 500 ms.
    // The two frames after it finish the reset and apply the banked charge.
    frames(49);
    EXPECT_TRUE(s.resetting);
    frame();
    frame();
    EXPECT_FALSE(s.resetting);
    EXPECT_EQ(s.rank, 0);
    EXPECT_EQ(s.charge, 1);
    EXPECT_EQ(s.pendingCharge, 0);
    EXPECT_TRUE(s.fill[0][0]->isVisible());
    EXPECT_EQ(enabledPopup("odysseus"), "odysseus_cover_0");
}

TEST_F(HeroSlotChargeTest, TheReminderCyclePausesWhileHiddenAndTheStartReminderCountsOn) {
    heroes("odysseus");
    HeroSlot& s = slot();
    knock(0, 3);
    ASSERT_EQ(s.rank, 1);
    H::hide();
    // Playing an effect puts a new node in the slot, so the test compares pointers to see whether
    // one has played.
    const zest::NodePtr fireBefore = s.fireFx[0];
    const int cycleBefore = s.remindCycleTimer.elapsed;
    frames(150);  // 1500 ms: past the start reminder and a whole cycle
    // The cycle timer has stood still while hidden, although the start reminder of 300 ms ran out
    // and played.
    EXPECT_EQ(s.remindCycleTimer.elapsed, cycleBefore);
    EXPECT_NE(s.fireFx[0], fireBefore);  // the rank's fire spot has played
    const zest::NodePtr reminderBefore = s.reminderFx[0];
    H::show();
    // 1010 ms is just past the 1000 ms pause of the cycle, which only counts again once the panel
    // is shown.
    frames(101);
    EXPECT_NE(s.reminderFx[0], reminderBefore);
}

TEST_F(HeroSlotClickTest, ARankZeroClickOnlyShowsTheClickPopupUntilHoveredAgain) {
    heroes("odysseus");
    HeroSlot& s = slot();
    clickSlot();
    EXPECT_EQ(enabledPopup("odysseus"), "odysseus_click");
    EXPECT_FALSE(s.isBusy());
    // Odysseus's power sends time to the clock, so a flight still free means that no power
    // started.
    EXPECT_EQ(T::panel().timeFlights[0].busy, false);
    awayFromSlots();
    // Leaving the slot does not take the click popup away; the next hover replaces it with the
    // rank's own popup.
    EXPECT_EQ(enabledPopup("odysseus"), "odysseus_click");
    mouse(40, 250, false);
    EXPECT_EQ(enabledPopup("odysseus"), "odysseus_cover_0");
    EXPECT_EQ(s.rank, 0);
}

// A slot takes the mouse while the field is quiet: settled and no hero
// acting. A chain the player is drawing leaves it quiet, so the slot lights
// under the pointer and a click fires; a field that has not settled holds it.
TEST_F(HeroSlotClickTest, ASlotAnswersWhileAChainIsDrawnButNotWhileTheFieldMoves) {
    struct Case {
        const char* what;
        bool chain, settled;
        bool answers;
    };
    const Case cases[] = {
        {"a chain is being drawn", true, true, true},
        {"the field has not settled", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh game, or the power fired in the first would still be running in
        // the second.
        TearDown();
        testing_support::freshStart();
        SetUp();
        heroes("odysseus");
        HeroSlot& s = slot();
        knock(0, 3);
        ASSERT_EQ(s.rank, 1);
        field::GameField& f = field::gameField();
        if (c.chain) {
            f.chainLength = 2;
            f.chain[0] = {true, false, 3, 4};
            f.chain[1] = {true, false, 4, 4};
        }
        LevelStats::fieldSettled() = c.settled;
        mouse(40, 250, false);
        EXPECT_EQ(s.hovered, c.answers);
        // The right-hand side is a bool: the cover effect must be there when the slot answers and
        // must be missing when it does not.
        EXPECT_EQ(fxName(s.buttonCover) == "g_int_hero_cover1_app", c.answers);
        mouse(40, 250, true);
        mouse(40, 250, false);
        EXPECT_EQ(s.firing, c.answers);
        // Firing a hero leaves the player's half-drawn chain as it was.
        EXPECT_EQ(f.chainLength, c.chain ? 2 : 0);
    }
}

TEST_F(HeroSlotClickTest, OdysseusAtRankTwoAddsTheTimeOfLevelTwoAndCountsOneUse) {
    heroes("odysseus");
    HeroSlot& s = slot();
    // 3 + 4 chips, so rank 2 is just complete.
    knock(0, 7);
    ASSERT_EQ(s.rank, 2);
    const int heroUses = shell::playerProfile().stat_heroes;
    const int zeusUses = shell::playerProfile().stat_zeus_help;
    clickSlot();
    EXPECT_TRUE(s.firing);
    // Odysseus works on the clock and needs nothing from the field, so the field is not told of a
    // power.
    EXPECT_FALSE(field::gameField().heroPowerActive);
    EXPECT_EQ(T::panel().timeFlights[0].amount, 6000);
    EXPECT_EQ(G_INT_TASK::panel().counters.hero[shell::HeroOdysseus], 1);
    EXPECT_EQ(shell::playerProfile().stat_heroes, heroUses + 1);
    EXPECT_EQ(shell::playerProfile().stat_zeus_help, zeusUses);
    EXPECT_EQ(soundsPlayed("g_hero_odysseus_fire"), 1);
    EXPECT_TRUE(T::panel().clockPaused);
    EXPECT_EQ(enabledPopup("odysseus"), "");
    EXPECT_TRUE(H::isHeroBusy());
    // The power runs its fire time, then the slot resets.
    for (int i = 0; i < 101; ++i) mouse(600, 600, false);
    EXPECT_FALSE(s.firing);
    EXPECT_TRUE(s.resetting);
    EXPECT_FALSE(T::panel().clockPaused);
    EXPECT_EQ(fxName(s.buttonActive), "g_int_hero_active_dis");
    // The rank outlasts the power and falls to 0 only when the reset is over.
    EXPECT_EQ(s.rank, 2);
    frames(51);
    EXPECT_EQ(s.rank, 0);
    EXPECT_FALSE(H::isHeroBusy());
}

TEST_F(HeroSlotClickTest, PoseidonWithoutAStoneShowsTheNoTargetPopupAndKeepsEverything) {
    heroes("poseidon");
    HeroSlot& s = slot();
    knock(2, 1);
    ASSERT_EQ(s.rank, 1);
    mouse(600, 600, false);  // the hover stops the reminder cycle; leaving restarts it
    clickSlot();
    EXPECT_EQ(enabledPopup("poseidon"), "poseidon_click_notarget");
    EXPECT_FALSE(s.isBusy());
    // A refused click costs nothing: rank and charge stay, and no use is counted.
    EXPECT_EQ(s.rank, 1);
    EXPECT_EQ(s.charge, 0);
    EXPECT_EQ(G_INT_TASK::panel().counters.hero[shell::HeroPoseidon], 0);
    awayFromSlots();
    EXPECT_TRUE(s.remindCycleTimer.running);
    // With a stone on the field the same click fires.
    field::GameField& f = field::gameField();
    // The stone is the only difference between the refused click and this one, so it alone decides
    // whether the power fires.
    f.cells[0].present = f.cells[0].occupied = true;
    f.elements[0].kind = field::KindStone;
    clickSlot();
    EXPECT_TRUE(s.firing);
    EXPECT_EQ(G_INT_TASK::panel().counters.hero[shell::HeroPoseidon], 1);
}

TEST_F(HeroSlotClickTest, AnAimedHeroWaitsForItsTargetAndTheRightButtonCancels) {
    heroes("heracles");
    HeroSlot& s = slot();
    knock(3, 1);
    ASSERT_EQ(s.rank, 1);
    clickSlot();
    EXPECT_TRUE(s.targeting);
    EXPECT_FALSE(s.firing);
    // The test configuration has no cursor descriptors, so each attempt to set a cursor logs a
    // line, and those lines are what is counted.
    EXPECT_EQ(cursorsSet("cursor_heracles"), 1);
    EXPECT_EQ(enabledPopup("heracles"), "");
    const field::GameField& f = field::gameField();
    // The field learns of the hero, its code and its level as soon as aiming starts, not when the
    // power fires.
    EXPECT_TRUE(f.heroPowerActive);
    EXPECT_EQ(f.heroCode, shell::heroCodeOf(shell::HeroHeracles));
    EXPECT_EQ(f.heroPowerLevel, 1);
    EXPECT_TRUE(H::isHeroBusy());
    EXPECT_FALSE(isFieldQuiet());
    mouse(600, 600, false, true);
    mouse(600, 600, false, false);
    EXPECT_FALSE(s.targeting);
    EXPECT_EQ(s.rank, 1);
    EXPECT_EQ(cursorsSet("cursor_menu"), 1);
    EXPECT_EQ(fxName(s.buttonActive), "g_int_hero_active_app");
    EXPECT_EQ(enabledPopup("heracles"), "heracles_cover_1");
    EXPECT_FALSE(f.heroPowerActive);
    // An aim that is cancelled counts as no use, and the timer's clock is left running.
    EXPECT_EQ(G_INT_TASK::panel().counters.hero[shell::HeroHeracles], 0);
    EXPECT_FALSE(T::panel().clockPaused);
}

TEST_F(HeroSlotClickTest, ALeftClickOnTheSlotCancelsTheAimAndAPickedTargetFires) {
    heroes("heracles");
    HeroSlot& s = slot();
    knock(3, 1);
    clickSlot();
    ASSERT_TRUE(s.targeting);
    // The pointer is still over the slot after clickSlot, so a press and a release are enough for
    // the second click.
    mouse(40, 250, true);
    mouse(40, 250, false);
    EXPECT_FALSE(s.targeting);
    EXPECT_FALSE(s.firing);
    // Aimed again; this time the field reports the target.
    awayFromSlots();
    clickSlot();
    ASSERT_TRUE(s.targeting);
    // Makes the call that reports a picked target, so no field element has to be clicked.
    H::fireTargetedHero();
    EXPECT_FALSE(s.targeting);
    EXPECT_TRUE(s.firing);
    EXPECT_EQ(G_INT_TASK::panel().counters.hero[shell::HeroHeracles], 1);
    EXPECT_TRUE(T::panel().clockPaused);
    // One return to the menu cursor comes from the cancelled aim and one from the shot.
    EXPECT_EQ(cursorsSet("cursor_menu"), 2);
}

}  // namespace
}  // namespace hero_testing
}  // namespace level
