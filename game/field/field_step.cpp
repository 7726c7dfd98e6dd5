/*
 * Advances the field by one frame through a small state machine. A resolution goes from
 * KnockingOff through RefillDue, where the field is refilled and its links dropped, to CleanUpDue,
 * where the marks are cleared and the phase returns to Idle. Running waves hold up everything
 * else, and blocking work holds up landing and the phases until stepWork() has finished it. The
 * steps talk through flags in the shared GameField, so their order decides whether a flag is
 * served in this frame or the next.
 */
#include "field/field_step.h"

#include <algorithm>

#include "field/bottom_collection.h"
#include "field/chain_input.h"
#include "field/coin_rain.h"
#include "field/combo_elements.h"
#include "field/doors_and_chests.h"
#include "field/element_nodes.h"
#include "field/field_model.h"
#include "field/field_waves.h"
#include "field/follow_effects.h"
#include "field/hero_powers.h"
#include "field/hint_search.h"
#include "field/knock_off.h"
#include "field/monolith_hits.h"
#include "field/played_level.h"
#include "field/refill.h"
#include "field/tile_break_layers.h"
#include "field/triggers.h"
#include "z_core.h"
#include "z_sound.h"

namespace field {

namespace {

bool puzzleMode() { return playedLevel().levelModeName == "puzzle"; }

// The field's waves run alone; true while one still runs.
bool stepWaves(int dt) {
    GameField& f = gameField();
    if (f.appearanceRunning) {
        f.waveClock += dt;
        updateAppearance();
    }
    if (f.levelFailedRunning) {
        f.waveClock += dt;
        playLevelFailedWave();
    }
    // The flags are read again because the updates above may end a wave; the normal step then goes
    // on in this same frame. Otherwise the cells' wave marks are reset for the next frame.
    if (!f.appearanceRunning && !f.levelFailedRunning) return false;
    for (FieldCell& c : f.cells) {
        c.stepFlag = true;
        c.waveVisited = false;
        c.waveStep = 20;
    }
    return true;
}

// The hits due on the field's hit clock, then the coins a cell prize left.
void stepKnockOff(int dt) {
    GameField& f = gameField();
    f.fieldIdle = false;
    f.hitClock += dt;
    if (f.monolithUpdatePending) updateMonoliths();
    knockOffChain();
    // Tested after the hits, so coins asked for by a hit of this frame drop at once.
    if (f.pendingCoinDrop) {
        dropCoinsOnField(0, 0, f.pendingCoinCount);
        f.pendingCoinDrop = false;
        f.pendingCoinCount = 0;
    }
}

// Chest coins wait until nothing is marked or falling any more.
void stepPrizeCoins() {
    GameField& f = gameField();
    if (!f.prizeCoinDrop) return;
    // Returning here keeps the request, and it is tried again next frame.
    for (int i = 0; i < kCellCount; ++i)
        if (f.cells[i].present && (f.cells[i].inChain || f.elements[i].moving)) return;
    if (f.prizeCoinCount >= 1) {
        resetFlaggedSprites();
        dropCoinsOnField(0, 0, f.prizeCoinCount);
        f.prizeCoinCount = 0;
    }
    f.prizeCoinDrop = false;
}

// While this holds, landing, refill and clean-up stand still. A pending trigger action does not
// block during KnockingOff, because the hits must go on while it waits.
bool blockingWork() {
    const GameField& f = gameField();
    return f.heroPowerActive || f.busy.keyWaitingForDoor || f.busy.doorWaitingForRefill ||
           f.busy.coinsLanding ||
           (f.busy.triggerActionPending && f.resolutionPhase != ResolutionPhase::KnockingOff);
}

// Runs in two stages, each waiting for the element's current effect to finish. The first swaps the
// fall for the bounce; the second puts the element exactly on its cell, ends the movement and only
// then tries to collect it at the bottom.
void land(int column, int row) {
    GameField& f = gameField();
    FieldElement& e = f.element(column, row);
    if (!elementFxFinished(column, row)) return;
    if (e.bouncePending) {
        setElementFx(column, row, "padenie_el_na_pole_podskok");
        e.bouncePending = false;
        if (!f.fallSoundLock) {
            f.fallSoundClock = 0;
            f.fallSoundLock = true;
            zest::playSound("g_fall", zest::kDefaultFade);
        }
        return;
    }
    const FieldCell& c = f.cell(column, row);
    e.moving = false;
    e.x = e.targetX = c.x;
    e.y = e.targetY = c.y;
    setElementFx(column, row, "nofx");
    placeElementNodeAtCell(column, row);
    collectAtBottom(column, row);
}

// Landing elements; returns the busy count.
int stepLanding() {
    GameField& f = gameField();
    int busyCount = 0;
    forEachCellByRows([&](int column, int row) {
        FieldElement& e = f.element(column, row);
        if (e.hoverBlinkKey >= 0 && f.blinkEffects.isFinished(e.hoverBlinkKey))
            e.hoverBlinkKey = -1;
        // Callers only test the result for zero, so counting this once per cell does no more than
        // hold the after-pass back.
        if (f.busy.specialHitsPending) ++busyCount;
        if (!e.hasElement || !e.moving) return;
        // Only a puzzle waits for falling elements before the after-pass. The count is taken
        // before land(), so an element that settles now still holds it for this frame.
        if (puzzleMode()) ++busyCount;
        f.fieldIdle = false;
        land(column, row);
    });
    return busyCount;
}

void stepBottomPass() {
    GameField& f = gameField();
    // Covers elements that already stood still when the refill came; falling ones are collected by
    // land().
    if (!f.afterRefillPending || !f.bottomCheckPending) return;
    forEachCellByRows([&](int column, int row) {
        const FieldElement& e = f.element(column, row);
        if (f.cell(column, row).present && e.hasElement && !e.moving) collectAtBottom(column, row);
    });
    f.bottomCheckPending = false;
}

// Combo elements, then the second refill once their delay has passed, and
// one recount of the moves.
void stepAfterRefill(int busyCount, int dt) {
    GameField& f = gameField();
    const FieldBusyFlags& b = f.busy;
    if (busyCount != 0 || !f.afterRefillPending) return;
    if (puzzleMode() && (f.heroPowerActive || b.keyWaitingForDoor || b.doorWaitingForRefill ||
                         b.coinsLanding || b.triggerActionPending))
        return;
    f.fieldIdle = false;
    knockComboElement();
    bool gateOpen = false;
    // The clock gains dt once per cell of the grid, so comboDelay runs out kCellCount times faster
    // than frame time. Once it has passed, the delay is 0 and the gate opens at once on later
    // calls.
    for (int n = 0; n < kCellCount; ++n) {
        f.comboDelayClock += dt;
        if (f.comboDelayClock >= f.comboDelay) {
            f.comboDelay = 0;
            f.comboDelayClock = 1;
            gateOpen = true;
        }
    }
    if (gateOpen && !f.comboKnocked && !f.heroPowerActive && !b.keyWaitingForDoor &&
        !b.doorWaitingForRefill && !b.coinsLanding &&
        (!b.triggerActionPending || f.resolutionPhase == ResolutionPhase::KnockingOff)) {
        refillField();
        f.afterRefillPending = false;
        f.knockOnReshuffle = true;
        if (!elementWaitsAtBottom()) {
            // One recount: one that finds nothing either raised the no-moves
            // state or had nothing to raise it for.
            f.hintCount = 0;
            findHint(HintRecount);
        }
    }
    // A knocked combo element ends this after-pass without the second refill; the next refill
    // after a knock-off asks for a new one.
    if (f.comboKnocked) {
        f.afterRefillPending = false;
        f.comboKnocked = false;
    }
}

void clearChainLinks() {
    GameField& f = gameField();
    // The links are filled from the front, so the first unused one ends the chain.
    for (int i = 0; i < kCellCount && f.chain[i].used; ++i) f.chain[i] = ChainLink();
    f.chainLength = 0;
}

// The marks of the resolution just ended are cleared.
void cleanUp() {
    GameField& f = gameField();
    // Served by the idle part at the end of this same frame, once the hits have changed the
    // monoliths.
    f.monolithCheckPending = true;
    f.fieldIdle = false;
    f.resolutionPhase = ResolutionPhase::Idle;
    f.chainStarted = false;
    f.markedCount = 0;
    forEachCellByIndex([&](int i) {
        FieldCell& c = f.cells[i];
        FieldElement& e = f.elements[i];
        if (!c.present) return;
        c.inChain = false;
        c.struck = false;
        c.scatter = false;
        c.chainFree = true;
        c.scheduledGradeHits = 0;
        c.scheduledLockHits = 0;
        std::fill(c.hitSources, c.hitSources + kHitSlots, false);
        // A time of -1 means that no hit is scheduled; 0 would be a valid time on the hit clock.
        std::fill(e.hitTimes, e.hitTimes + kHitSlots, -1);
        std::fill(e.hitDone, e.hitDone + kHitSlots, false);
        e.groupMark = false;
        e.specialFired = false;
    });
    clearChainLinks();
}

void refillAfterKnockOff() {
    GameField& f = gameField();
    f.fieldIdle = false;
    refillField();
    forEachCellByIndex([&](int i) {
        if (!f.cells[i].present) return;
        f.cells[i].inChain = false;
        f.elements[i].arrowShown = false;
    });
    clearChainLinks();
    f.afterRefillPending = true;
    f.blackChipCheckPending = true;
    f.resolutionPhase = ResolutionPhase::CleanUpDue;
}

// Runs even while blockingWork() holds the rest, since this is what brings that work to its end.
// Each flag is read just before its call, so one raised by an earlier call is served in the same
// frame.
void stepWork() {
    GameField& f = gameField();
    if (f.heroPowerActive) updateHeroPowers();
    if (f.chestOpening) openChest();
    if (f.busy.keyWaitingForDoor) openDoor();
    if (f.busy.doorWaitingForRefill) refillWhenEffectsDone();
    if (f.busy.coinsLanding) landCoin();
    if (f.busy.triggerActionPending) runTriggerActions();
}

}  // namespace

bool elementWaitsAtBottom() {
    const GameField& f = gameField();
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            const FieldCell& c = f.cell(column, row);
            const int kind = f.element(column, row).kind;
            if (!c.present || !c.occupied) continue;
            if (kind != KindGem && kind != KindStone && kind != KindMedallionPiece &&
                kind != KindChest && kind != KindKey)
                continue;
            // The grid test must come first, as the cell below the last row does not exist. A gap
            // inside a column counts as its end too.
            if (!insideGrid(column, row + 1) || !f.cell(column, row + 1).present) return true;
        }
    }
    return false;
}

void stepField() {
    GameField& f = gameField();
    const int dt = zest::getFrameDeltaMs();
    if (stepWaves(dt)) return;

    // Assumed at rest until a step below finds work and lowers it; stepFieldIdle() reads the
    // outcome at the end.
    f.fieldIdle = true;
    int busyCount = 0;
    // An active hero power blocks the branch below, so its hits have to be run from here.
    if (f.heroPowerActive && f.resolutionPhase == ResolutionPhase::KnockingOff) stepKnockOff(dt);
    stepPrizeCoins();

    if (blockingWork()) {
        f.fieldIdle = false;
    } else {
        busyCount = stepLanding();
        stepBottomPass();
        stepAfterRefill(busyCount, dt);
        // Tested before RefillDue, so a refill made in this frame is cleaned up in the next
        // unblocked one at the earliest.
        if (f.resolutionPhase == ResolutionPhase::CleanUpDue) cleanUp();
        if (f.resolutionPhase == ResolutionPhase::RefillDue)
            refillAfterKnockOff();
        else if (f.resolutionPhase == ResolutionPhase::KnockingOff)
            stepKnockOff(dt);
    }

    updateFollowEffects();
    if (f.fallSoundLock) {
        f.fallSoundClock += dt;
        // Elements landing together share one sound. At 16 ms a frame the lock opens on the
        // seventh frame, counting the one that played it, when the clock reaches 112.
        if (f.fallSoundClock >= 100) f.fallSoundLock = false;
    }
    if (f.tileBreakPending) {
        f.fieldIdle = false;
        flushTileBreakLayers();
    }
    stepWork();
    stepFieldIdle(dt);
}

}  // namespace field
