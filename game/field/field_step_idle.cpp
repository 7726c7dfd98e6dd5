/*
 * Does the field's slower housekeeping at the end of each frame. The monolith count, blink, black
 * shells and no-moves message run first, whatever the field is doing. The flashes need a visible
 * interface and no pending trigger action, and the tips, node snapping and settled report also
 * need a frame that stayed idle. Most parts are driven by flags or clocks in the shared GameField,
 * raised elsewhere and consumed here.
 */
#include <boost/format.hpp>

#include "field/blink_wave.h"
#include "field/element_nodes.h"
#include "field/field_model.h"
#include "field/field_reports.h"
#include "field/field_step.h"
#include "field/hint_search.h"
#include "field/idle_effects.h"
#include "field/reshuffle.h"
#include "field/spawn_schedule.h"
#include "shell/game_config.h"
#include "shell/module_state.h"
#include "z_random.h"
#include "z_sound.h"

namespace field {

namespace {

// What the idle step keeps across levels, apart from the field's per-level
// record.
struct FieldCarry {
    // Unlike the monolith and chest tips', the stone tip's clock is not
    // restarted by a level start: it runs on from the level before.
    int stoneTipClock = 0;
};
shell::ModuleState<FieldCarry> g_carry;

// Cells holding a monolith of their own, plus the cells of mega monoliths.
int countMonoliths() {
    const GameField& f = gameField();
    int n = 0;
    for (const FieldCell& c : f.cells)
        if ((c.monolithGrade >= 0 && !c.megaMonolith) || c.megaMonolith) ++n;
    return n;
}

void recountMonoliths() {
    GameField& f = gameField();
    if (!f.monolithCheckPending) return;
    const int now = countMonoliths();
    const int before = f.monolithTotal;
    // Each lost monolith is its own task step: going from 5 to 3 reports two steps of 1. A rise
    // reports no step and adds the difference to the counter instead.
    for (int gone = before - now; gone > 0; --gone) reportTaskProgress(TaskMonolith, 1, 0);
    if (now > before) f.counters.value[CountMonoliths] += now - before;
    // Also true when the count before was 0, so a field without monoliths reports this at every
    // recount.
    if (now <= 0 || before <= 0) reportMonolithsDone();
    f.monolithTotal = now;
    f.monolithCheckPending = false;
}

void stepBlink(int dt) {
    GameField& f = gameField();
    if (fieldHooks().interfaceHidden() || f.fieldLost || f.blinkStopped) return;
    // While no wave is armed the timers run; once one is armed they rest and the clock counts to
    // 5000 ms before the wave starts.
    if (!f.blinkWaveArmed) {
        updateBlinkTimers();
        return;
    }
    f.blinkWaveClock += dt;
    if (f.blinkWaveClock >= 5000) {
        f.blinkWaveArmed = false;
        startBlinkWave();
    }
}

bool anyFalling() {
    const GameField& f = gameField();
    for (const FieldElement& e : f.elements)
        if (e.moving) return true;
    return false;
}

// Black shells close over chips after a refill, up to the schedule's cap.
void spawnBlackChips() {
    GameField& f = gameField();
    // The request stays pending while anything falls, so the shells are counted and added on a
    // settled field.
    if (!f.blackChipCheckPending || anyFalling()) return;
    f.blackChipCheckPending = false;
    int count = 0;
    forEachCellByIndex([&](int i) {
        if (f.cells[i].present && f.cells[i].occupied && f.elements[i].blackShell) ++count;
    });
    const SpawnSchedule& s = f.spawnSchedules[SlotBlackChip];
    for (int t = 0; t < s.tries[s.segment]; ++t) {
        if (count >= s.cap) return;
        // A draw up to and including the weight passes: with a weight of 30, a 30 spawns a shell
        // and a 31 does not.
        if (zest::randomInRange(0, 101) > s.weight[s.segment]) continue;
        spawnBlackChip();
        // A new shell can take away a move, so the moves are counted again. The recount is left
        // out while a waiting element, key or door is still about to change the field.
        if (!elementWaitsAtBottom() && !f.busy.doorWaitingForRefill && !f.busy.keyWaitingForDoor)
            findHint(HintRecount);
        ++count;
    }
}

// Two pauses in a row: the first runs from noticing to the message, the second from the message to
// its consequence. A pause missing from the configuration reads as 0 and passes in the next step.
void stepNoMoves(int dt) {
    GameField& f = gameField();
    if (f.noMovesState == NoMovesState::Noticed) {
        f.noMovesTimer += dt;
        if (f.noMovesTimer >= interfaceValue("nomoves_pause_1")) {
            f.noMovesState = NoMovesState::Announced;
            f.noMovesTimer = 0;
            f.flightEffects.play("nt_g_int_no_moves", "");
            zest::playSound("g_no_moves", zest::kDefaultFade);
        }
    } else if (f.noMovesState == NoMovesState::Announced) {
        f.noMovesTimer += dt;
        if (f.noMovesTimer >= interfaceValue("nomoves_pause_2")) {
            if (playedLevel().levelModeName == "puzzle") {
                f.noMovesState = NoMovesState::None;
                f.noMovesTimer = 0;
                fieldHooks().puzzleOutOfMoves();
            } else {
                // Neither the state nor the timer changes here, so this is called every frame
                // until reshuffleChips() or something else leaves Announced.
                reshuffleChips();
            }
        }
    }
}

void stepIdleFlashes(int dt) {
    GameField& f = gameField();
    if (!f.busy.fieldShown) return;
    f.tipTileWaveElapsed += dt;
    if (f.tipTileWaveElapsed >= f.tipTileWavePause) {
        flashTipTiles();
        f.tipTileWaveElapsed = 0;
    }
    f.chipFlashElapsed += dt;
    if (f.chipFlashElapsed >= f.chipFlashPeriod) {
        pickBlinkingChips();
        f.chipFlashElapsed = 0;
        zest::Lua::StackValue range =
            shell::gameConfigLua().global("g_interface")["effect_chip_flash_time"];
        // A new period is drawn after each flash, so the flashes do not fall into a fixed rhythm.
        // Lua lists count from 1.
        f.chipFlashPeriod = zest::randomInRange(range[1].toInt(), range[2].toInt());
    }
}

void highlight(const char* name, int column, int row) {
    const FieldCell& c = gameField().cell(column, row);
    gameField().generalEffects.playAt(name, name, static_cast<float>(c.x), static_cast<float>(c.y));
}

// When the tip's clock has run out and few enough are left, each of them is
// shown.
struct TipKind {
    int taskKind;
    // A reference, so that showTip() advances the clock where it is kept, in the field or in the
    // carry.
    int& clock;
    const char* timeKey;
    const char* numKey;
    const char* effect;
    bool (*counts)(const FieldCell&, const FieldElement&);
};

// Cells of mega monoliths are left out here, although countMonoliths() counts them.
bool isMonolith(const FieldCell& c, const FieldElement&) {
    return c.present && c.monolithGrade >= 0 && !c.megaMonolith;
}
bool isChest(const FieldCell& c, const FieldElement& e) {
    return c.present && c.occupied && e.hasElement && e.kind == KindChest;
}
bool isStone(const FieldCell& c, const FieldElement& e) {
    return c.present && c.occupied && e.hasElement && e.kind == KindStone;
}

void showTip(const TipKind& tip, int dt) {
    GameField& f = gameField();
    tip.clock += dt;
    if (tip.clock < interfaceValue(tip.timeKey)) return;
    // Restarted before the count is checked, so too many left means waiting a full period again.
    // With a limit of 3, three are all highlighted and four show nothing.
    tip.clock = 0;
    int count = 0;
    forEachCellByIndex([&](int i) { count += tip.counts(f.cells[i], f.elements[i]) ? 1 : 0; });
    if (interfaceValue(tip.numKey) < count) return;
    forEachCellByIndex([&](int i) {
        // Cells are stored column by column, so dividing by kRows gives the column and the
        // remainder the row.
        if (tip.counts(f.cells[i], f.elements[i])) highlight(tip.effect, i / kRows, i % kRows);
    });
}

// Chests and stones are shown only while the open task misses 1 to 6.
void showCountedTip(const TipKind& tip, int dt) {
    if (!openTaskOfKind(tip.taskKind, 0)) return;
    const int left = openTaskLeft(tip.taskKind, 0);
    // Outside the range the clock is held at 0, so the tip needs a full period once the count
    // drops from 7 to 6. Without an open task the clock merely stops.
    if (left < 1 || left >= 7) {
        tip.clock = 0;
        return;
    }
    showTip(tip, dt);
}

void stepTips(int dt) {
    GameField& f = gameField();
    const TipKind monoliths{TaskMonolith,       f.monolithTipClock, "tip_monolith_time",
                            "tip_monolith_num", "pokaz_monolit",    isMonolith};
    const TipKind chests{TaskChest,       f.chestTipClock, "tip_chest_time",
                         "tip_chest_num", "pokaz_sunduk",  isChest};
    const TipKind stones{TaskStone,       g_carry->stoneTipClock, "tip_stone_time",
                         "tip_stone_num", "pokaz_kamen",          isStone};
    if (openTaskOfKind(TaskMonolith, 0)) showTip(monoliths, dt);
    showCountedTip(chests, dt);
    showCountedTip(stones, dt);
}

// The element nodes go back to rest once nothing falls.
void snapNodes() {
    GameField& f = gameField();
    if (!f.snapNodesPending) return;
    // Used up even if something still falls; nothing is snapped then until the flag is raised
    // again.
    f.snapNodesPending = false;
    if (anyFalling()) return;
    forEachCellByIndex([&](int i) {
        const FieldElement& e = f.elements[i];
        if (f.cells[i].present && f.cells[i].occupied && e.hasElement && !e.groupMark)
            restElementAtCell(i / kRows, i % kRows);
    });
}

}  // namespace

void stepFieldIdle(int dt) {
    GameField& f = gameField();
    recountMonoliths();
    stepBlink(dt);
    spawnBlackChips();
    stepNoMoves(dt);
    if (fieldHooks().interfaceHidden() || f.busy.triggerActionPending) return;
    stepIdleFlashes(dt);
    if (!f.fieldIdle) return;
    stepTips(dt);
    // Tips still run during the no-moves message, but the field does not count as settled until it
    // is over.
    if (f.noMovesState != NoMovesState::None) return;
    snapNodes();
    fieldHooks().fieldSettled();
}

}  // namespace field
