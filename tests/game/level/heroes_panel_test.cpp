/*
 * Tests the heroes panel as a whole: how it shares chips among its slots and how its state holds
 * back the rest of the level. An offered chip goes to the first slot in order that collects its
 * colour and still has room, and the offer returns false when there is none. Aiming and firing
 * slots make the panel busy, which delays the win, while flying chips only keep the level from
 * being idle. The tests run on the slot tests' fixture, so powers again advance with mouse calls
 * and banked charges with frame calls.
 */
#include "level/heroes_panel.h"

#include <gtest/gtest.h>

#include "game/level/hero_slot_fixture.h"
#include "level/interface_controller.h"
#include "level/menu_panels.h"
#include "level/timer_panel.h"
#include "shell/game_config.h"
#include "shell/key_bindings.h"

namespace level {
namespace hero_testing {
namespace {

using HeroesPanelTest = HeroSlotTest;

TEST_F(HeroesPanelTest, SlotsTheLevelLeavesEmptyTakeNoPartInTheLevel) {
    heroes("odysseus");  // only slot 1 named
    EXPECT_EQ(H::panel().heroNames[0], "odysseus");
    EXPECT_EQ(H::panel().heroNames[1], "");
    EXPECT_FALSE(slot(1).active);
    EXPECT_FALSE(slot(2).active);
    // Other heroes in the fixture collect these colours, but none of them is in this level, so
    // having tuning is not enough to take a chip.
    for (int colour : {1, 2, 3}) EXPECT_FALSE(H::offerChipToHeroes(colour, 0, 0));
    EXPECT_FALSE(H::isHeroBusy());
    EXPECT_FALSE(H::isHeroChipFlying());
    // A level without an entry, and one with no names at all.
    for (const char* tables : {"levels_hero = {}", "levels_hero = { L = {} }"}) {
        SCOPED_TRACE(tables);
        run(tables);
        H::load();
        // Slot 1 still held odysseus from the load before, so load must also clear slots that no
        // longer have a name.
        for (const HeroSlot& s : H::panel().slots) EXPECT_FALSE(s.active);
        EXPECT_FALSE(H::offerChipToHeroes(0, 0, 0));
    }
}

TEST_F(HeroesPanelTest, TwoSlotsOfOneColourTakeItsChipsInSlotOrder) {
    heroes("athena", "odysseus");  // both collect colour 0; athena needs 1 + 2 + 2
    // 1 + 2 + 2 chips fill athena completely, and only then do the next two pass on to odysseus.
    knock(0, 5);
    EXPECT_EQ(slot(0).rank, 3);
    EXPECT_EQ(slot(1).rank, 0);
    EXPECT_EQ(slot(1).charge, 0);
    knock(0, 2);
    EXPECT_EQ(slot(1).charge, 2);
    EXPECT_EQ(slot(0).pendingCharge, 0);
}

TEST_F(HeroesPanelTest, AChipNoHeroCollectsIsLeftToTheField) {
    heroes("odysseus", "heracles");
    EXPECT_FALSE(H::offerChipToHeroes(5, 0, 0));
    EXPECT_FALSE(H::isHeroChipFlying());
    EXPECT_TRUE(H::offerChipToHeroes(3, 0, 0));
    EXPECT_EQ(flightsInAir(slot(1)), 1);
}

TEST_F(HeroesPanelTest, AnAimingHeroHoldsBackTheWinUntilItsPowerHasRun) {
    heroes("heracles");
    knock(3, 1);
    clickSlot();
    ASSERT_TRUE(slot().targeting);
    EXPECT_TRUE(H::isHeroBusy());
    EXPECT_FALSE(isFieldQuiet());
    EXPECT_FALSE(isLevelIdle());
    GI::state().winRequested = true;
    GI::stepLevelEnd();
    EXPECT_FALSE(GI::state().winRunning);
    H::fireTargetedHero();
    // The request made above stays set while the hero holds it back, so later steps need no new
    // one.
    GI::stepLevelEnd();
    EXPECT_FALSE(GI::state().winRunning);  // firing
    // 1010 ms of input ends the power. No panel update follows, so the win does not wait for the
    // slot's reset.
    for (int i = 0; i < 101; ++i) mouse(600, 600, false);
    ASSERT_FALSE(slot().isBusy());
    GI::stepLevelEnd();
    EXPECT_TRUE(GI::state().winRunning);
}

TEST_F(HeroesPanelTest, ChipsInFlightHoldBackTheIdleLevel) {
    heroes("odysseus");
    H::offerChipToHeroes(0, 0, 0);
    // The two checks differ on purpose: a flying chip leaves the field open to the player, but the
    // level is not idle until it lands.
    EXPECT_TRUE(isFieldQuiet());
    EXPECT_FALSE(isLevelIdle());
    landFlights();
    frame();
    EXPECT_TRUE(isLevelIdle());
}

// Shift + H held, the Right arrow released.
TEST_F(HeroesPanelTest, TheDebugChordBanksFiftyChargesOnlyWithCheats) {
    heroes("odysseus", "zeus");
    knock(0, 3);
    clickSlot();
    ASSERT_TRUE(slot(0).firing);
    // The chord acts when the arrow is released, so it takes two input frames: one with all three
    // keys down and one with the arrow up.
    auto chord = [this] {
        platform->keys[16] = platform->keys[72] = platform->keys[39] = true;
        mouse(600, 600, false);
        platform->keys[39] = false;
        mouse(600, 600, false);
        platform->keys[16] = platform->keys[72] = false;
    };
    for (bool cheats : {false, true}) {
        SCOPED_TRACE(cheats);
        shell::debugFlags().is_cheats = cheats;
        chord();
        // Every slot with a hero gets the fifty, even one that is firing.
        EXPECT_EQ(slot(0).pendingCharge, cheats ? 50 : 0);
        EXPECT_EQ(slot(1).pendingCharge, cheats ? 50 : 0);
    }
    // One charge a frame: zeus (10 + 10 + 10) is full after thirty frames
    // and keeps the rest banked.
    frames(30);
    EXPECT_EQ(slot(1).rank, 3);
    EXPECT_EQ(slot(1).pendingCharge, 20);
    // The firing odysseus took some on his rank 1; his bank goes at the end.
    for (int i = 0; i < 101 && slot(0).firing; ++i) mouse(600, 600, false);
    // Odysseus needs at most 4 + 5 charges to reach rank 3, so much of his fifty is still banked
    // when the power ends, and it is dropped.
    EXPECT_TRUE(slot(0).resetting);
    EXPECT_EQ(slot(0).pendingCharge, 0);
}

TEST_F(HeroesPanelTest, WhileTheInterfaceIsHiddenNothingReactsAndTheFireTimerStands) {
    heroes("odysseus");
    knock(0, 3);
    G_INT_VIEW::panel().interfaceHidden = true;
    clickSlot();
    EXPECT_FALSE(slot().hovered);
    EXPECT_FALSE(slot().isBusy());
    G_INT_VIEW::panel().interfaceHidden = false;
    clickSlot();
    ASSERT_TRUE(slot().firing);
    G_INT_VIEW::panel().interfaceHidden = true;
    const int elapsed = slot().fireTimer.elapsed;
    // 2000 ms is twice the fire time, so the power would have ended long ago if the timer ran
    // while hidden.
    for (int i = 0; i < 200; ++i) mouse(600, 600, false);
    EXPECT_EQ(slot().fireTimer.elapsed, elapsed);
    EXPECT_TRUE(slot().firing);
    G_INT_VIEW::panel().interfaceHidden = false;
}

}  // namespace
}  // namespace hero_testing
}  // namespace level
