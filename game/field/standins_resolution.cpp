// STAND-INS: see standins_resolution.h.
#include "field/standins_resolution.h"

#include <algorithm>
#include <utility>

#include "field/chip_skins.h"
#include "field/element_nodes.h"
#include "field/field_model.h"
#include "field/field_step.h"
#include "field/hint_search.h"
#include "field/spawn_schedule.h"
#include "level/level_context.h"
#include "level/standins_panels.h"
#include "level/timer_panel.h"
#include "shell/game_config.h"
#include "shell/scene_nodes.h"
#include "z_random.h"

namespace field {

namespace {
ChainRecords g_records;
bool g_viewHidden = false;
HeroPanelCalls g_heroPanel;
}  // namespace

HeroPanelCalls& heroPanelCalls() { return g_heroPanel; }
void fireTargetedHero() { ++g_heroPanel.fired; }
void notifyBusyHero(float x, float y) {
    ++g_heroPanel.notified;
    g_heroPanel.x = x;
    g_heroPanel.y = y;
}

shell::EffectPool& interfaceEffects() {
    static shell::EffectPool pool;
    return pool;
}

// ---- knock-off and refill -----------------------------------------------------------

namespace {

// What spawn slots 7..19 produce; slots 0..6 are the colours.
const int kSpecialSlotKinds[SlotBlackChip - SlotTimeBonus] = {
    KindTimeBonus, KindLineUrDl, KindLineUD,   KindLineDrUl, KindLineCross, KindLineAll, KindCoin,
    KindCoinBunch, KindBomb,     KindMegaBomb, KindStone,    KindChest,     KindCombo};
int slotKind(int slot) {
    return slot < SlotTimeBonus ? slot : kSpecialSlotKinds[slot - SlotTimeBonus];
}
constexpr int kWeightedSlots = SlotFeather + 1;

// How many of each slot's elements stand on the field; black shells and
// feathers are counted by their flags, over the chips that carry them.
void countSlots(int counts[kWeightedSlots]) {
    std::fill(counts, counts + kWeightedSlots, 0);
    const GameField& f = gameField();
    for (int i = 0; i < kCellCount; ++i) {
        if (!f.cells[i].present || !f.cells[i].occupied) continue;
        const FieldElement& e = f.elements[i];
        for (int s = 0; s < SlotBlackChip; ++s)
            if (slotKind(s) == e.kind) ++counts[s];
        if (e.blackShell) ++counts[SlotBlackChip];
        if (e.feather) ++counts[SlotFeather];
    }
}

// The element at (column, from) drops into the free cell (column, to) and is
// there at once. Its node goes with it, so a black shell or a medallion
// piece keeps its look.
void dropElement(int column, int from, int to) {
    GameField& f = gameField();
    FieldCell& upperCell = gameField().cell(column, from);
    FieldCell& lowerCell = gameField().cell(column, to);
    FieldElement& upper = gameField().element(column, from);
    FieldElement& lower = gameField().element(column, to);
    upperCell.occupied = false;
    lowerCell.occupied = true;
    lower.kind = upper.kind;
    lower.skin = upper.skin;
    lower.blackShell = upper.blackShell;
    lower.feather = upper.feather;
    lower.gemNumber = upper.gemNumber;
    upper.blackShell = upper.feather = false;
    lower.secondNode = std::move(upper.secondNode);
    if (lower.feather && lower.secondNode) lower.secondNode->setFx("nofx");
    if (lower.kind == KindStone) std::swap(lower.stoneVariant, upper.stoneVariant);
    int* const lowerPrizes[5] = {lower.prizeScore, lower.prizeGold, lower.prizeSpec,
                                 lower.prizeTime, lower.prizeCoin};
    int* const upperPrizes[5] = {upper.prizeScore, upper.prizeGold, upper.prizeSpec,
                                 upper.prizeTime, upper.prizeCoin};
    for (int p = 0; p < 5; ++p) {
        if (lower.kind == KindChest)
            std::swap_ranges(lowerPrizes[p], lowerPrizes[p] + 3, upperPrizes[p]);
        else
            std::fill(lowerPrizes[p], lowerPrizes[p] + 3, 0);
    }
    // Triggers never fall, so what drops carries no trigger.
    lower.triggerEffect = lower.triggerProduct = lower.triggerColour = 0;
    std::fill(lower.triggerCellColumn, lower.triggerCellColumn + kCellCount, -1);
    std::fill(lower.triggerCellRow, lower.triggerCellRow + kCellCount, -1);
    if (lower.kind == KindKey)
        std::swap(lower.pairNumber, upper.pairNumber);
    else
        lower.pairNumber = 0;
    for (FollowEffect& follow : f.followEffects)
        if (follow.used && follow.column == column && follow.row == from) follow.row = to;
    lower.node = std::move(upper.node);
    lower.x = lower.targetX = lowerCell.x;
    lower.y = lower.targetY = lowerCell.y;
    upper.hasElement = upper.moving = false;
    lower.hasElement = true;
    lower.moving = false;
    placeElementNode(column, to);
}

// Free cells from the bottom row up: each takes the nearest element above it
// in its column, unless a lock, a monolith, a trigger or a closed door stands
// in between; absent cells are passed over. The cells nothing can fall into
// go to the refill list, whose length is returned.
int fallPass() {
    GameField& f = gameField();
    for (RefillEntry& entry : f.refillList) entry = RefillEntry();
    int count = 0;
    for (int row = kRows - 1; row >= 0; --row) {
        for (int column = kColumns - 1; column >= 0; --column) {
            FieldCell& c = gameField().cell(column, row);
            if (!c.present || c.occupied || c.monolithGrade >= 0) continue;
            bool settled = false;
            for (int up = row - 1; up >= 0 && !settled; --up) {
                const FieldCell& u = gameField().cell(column, up);
                const FieldElement& ue = gameField().element(column, up);
                if (!u.present) continue;
                const bool walled = u.lockHits > 0 || u.monolithGrade >= 0;
                if (u.occupied && !walled && ue.kind != KindDoor && ue.kind != KindTrigger) {
                    dropElement(column, up, row);
                    settled = true;
                } else if (walled || (u.occupied && ue.kind == KindTrigger) ||
                           (u.occupied && ue.kind == KindDoor && ue.pairNumber > 0)) {
                    c.vacated = false;
                    settled = true;
                }
            }
            if (settled) continue;
            RefillEntry& entry = f.refillList[count++];
            entry.used = true;
            entry.column = column;
            entry.row = row;
        }
    }
    return count;
}

// Every schedule counts one more refill, moving on to its next segment once
// the current one has lasted its length.
void advanceSchedules() {
    for (SpawnSchedule& s : gameField().spawnSchedules) {
        if (s.segmentElapsed >= s.segmentLength) {
            s.segmentElapsed = 0;
            s.segment = s.segment + 1 < s.segmentCount ? s.segment + 1 : 0;
            s.segmentLength = zest::randomInRange(s.low[s.segment], s.high[s.segment]);
        }
        ++s.segmentElapsed;
    }
}

// The weights of slots 0..21 for entry `n` of a refill of `count` cells.
void spawnWeights(int n, int count, int weights[kWeightedSlots]) {
    const GameField& f = gameField();
    int counts[kWeightedSlots];
    countSlots(counts);
    for (int s = 0; s < kWeightedSlots; ++s) {
        const SpawnSchedule& schedule = f.spawnSchedules[s];
        weights[s] = schedule.weight[schedule.segment];
    }
    // A bonus level keeps chests coming, and closes each refill with them.
    if (level::levelContext.levelModeName == "bonus") {
        if (counts[SlotChest] < f.spawnSchedules[SlotChest].cap) weights[SlotChest] = 200;
        if (n >= count - 3 && counts[SlotChest] <= 2) {
            std::fill(weights, weights + kWeightedSlots, 0);
            weights[SlotChest] = 100;
        }
    }
    for (int s = 0; s < kWeightedSlots; ++s)
        if (counts[s] >= f.spawnSchedules[s].cap) weights[s] = 0;
}

// The kind drawn by the weights of slots 0..19; KindNone when all are 0.
int drawKind(const int weights[kWeightedSlots]) {
    int total = 0;
    for (int s = 0; s < SlotBlackChip; ++s) total += weights[s];
    if (total <= 0) return KindNone;
    const int r = zest::randomInRange(0, total);
    int sum = 0;
    for (int s = 0; s < SlotBlackChip; ++s) {
        sum += weights[s];
        if (sum > r) return slotKind(s);
    }
    return KindNone;
}

// A new element, at rest in its cell at once; a chest takes the level's
// chest prizes.
void placeAtRest(int column, int row, int kind) {
    GameField& f = gameField();
    FieldCell& c = gameField().cell(column, row);
    FieldElement& e = gameField().element(column, row);
    settleElementAtRest(column, row);
    e.kind = kind;
    e.skin = isChipKind(kind) ? f.chipSkins.skin[kind] : -1;
    e.feather = false;
    e.secondNode.reset();
    std::fill(c.hitSources, c.hitSources + kHitSlots, false);
    int* const prizes[5] = {e.prizeScore, e.prizeGold, e.prizeSpec, e.prizeTime, e.prizeCoin};
    for (int* p : prizes) std::fill(p, p + 3, 0);
    if (kind == KindChest) {
        zest::Lua::StackValue chest =
            shell::gameConfigLua().global("levels_chests")[level::levelContext.levelName];
        const char* const keys[5] = {"score", "gold", "spec", "time", "coins"};
        for (int p = 0; p < 5; ++p)
            for (int k = 0; k < 3; ++k) prizes[p][k] = chest[keys[p]][k + 1].toInt();
    }
    createElementNode(column, row);
    placeElementNode(column, row);
}

// A feather settles on a random free-standing chip, if there is one.
void showFeather() {
    const GameField& f = gameField();
    int candidates[kCellCount];
    int count = 0;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int i = cellIndex(column, row);
            const FieldCell& c = f.cells[i];
            const FieldElement& e = f.elements[i];
            if (c.present && c.occupied && isChipKind(e.kind) && !e.moving && !e.feather &&
                !e.blackShell && c.lockHits == 0)
                candidates[count++] = i;
        }
    }
    if (count == 0) return;
    const int i = candidates[zest::randomInRange(0, count)];
    gameField().elements[i].feather = true;
    createFeatherNode(i / kRows, i % kRows);
}

// `chance` is the feather weight the last spawn was drawn with.
void tryFeathers(int chance) {
    const SpawnSchedule& s = gameField().spawnSchedules[SlotFeather];
    int counts[kWeightedSlots];
    countSlots(counts);
    int feathers = counts[SlotFeather];
    for (int t = 0; t < s.tries[s.segment] && feathers < s.cap; ++t) {
        if (chance > 0 && zest::randomInRange(0, 101) < chance) {
            showFeather();
            ++feathers;
        }
    }
}

}  // namespace

void refillField() {
    GameField& f = gameField();
    const int count = fallPass();
    if (count > 0 && level::levelContext.levelModeName != "puzzle") {
        advanceSchedules();
        int weights[kWeightedSlots] = {};
        for (int n = 0; n < count; ++n) {
            RefillEntry& entry = f.refillList[n];
            spawnWeights(n, count, weights);
            const int kind = drawKind(weights);
            if (kind != KindNone) placeAtRest(entry.column, entry.row, kind);
            entry.used = false;
        }
        tryFeathers(weights[SlotFeather]);
    }
    if (!elementWaitsAtBottom() && !f.busy.doorWaitingForRefill && !f.busy.keyWaitingForDoor)
        findHint(HintRecount);
    f.bottomCheckPending = true;
}

// A field without a move gets its plain chips recoloured until one exists
// again, so a level never sits stuck.
void reshuffleChips() {
    GameField& f = gameField();
    f.noMovesState = 0;
    if (f.chipSkins.count < 1) return;
    constexpr int kTries = 100;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        for (int i = 0; i < kCellCount; ++i) {
            const FieldCell& c = f.cells[i];
            FieldElement& e = f.elements[i];
            if (!c.present || !c.occupied || !e.hasElement || !isChipKind(e.kind) || e.blackShell)
                continue;
            e.kind = zest::randomInRange(0, f.chipSkins.count);
            e.skin = f.chipSkins.skin[e.kind];
            createElementNode(i / kRows, i % kRows);
            placeElementNodeAtCell(i / kRows, i % kRows);
        }
        f.noMovesState = 0;
        findHint(HintRecount);
        if (f.noMovesState == 0) return;
    }
    // Too few chips for any chain: no message again until the next chain.
    f.noMovesState = 0;
}

void updateAppearance() { gameField().appearanceRunning = false; }
void playLevelFailedWave() { gameField().levelFailedRunning = false; }

void fireTrigger(int, int) {}
void runTriggerActions() { gameField().busy.triggerActionPending = false; }
namespace {

// A flight ends once its effect has slowed below this or left the pool.
constexpr float kFlightEndVelocity = 4.0f;

// Ends the flight with `key` when it has slowed down or gone; true when it
// has ended.
bool flightEnded(int key) {
    shell::EffectPool& pool = gameField().flightEffects;
    const int slot = pool.slotOfKey(key);
    if (slot >= 0) {
        const NodePtr node = pool.nodeAt(slot);
        const zest::FxPtr fx = node ? node->getFx() : zest::FxPtr();
        if (fx && !fx->isFinished() && fx->getVelocity() >= kFlightEndVelocity) return false;
        pool.remove(key);
    }
    return true;
}

}  // namespace

void openDoor() {
    GameField& f = gameField();
    bool flying = false;
    for (KeyFlight& flight : f.keyFlights) {
        if (!flight.used) continue;
        if (flightEnded(flight.effectKey))
            flight.used = false;
        else
            flying = true;
    }
    if (!flying) f.busy.keyWaitingForDoor = false;
}

void openChest() {
    GameField& f = gameField();
    bool flying = false;
    for (ChestFlight& flight : f.chestFlights) {
        if (!flight.used) continue;
        if (flightEnded(flight.effectKey))
            flight.used = false;
        else
            flying = true;
    }
    if (!flying) f.chestOpening = false;
}
void knockComboElement() {}
bool offerChipToHeroes(int, float, float) { return false; }
void updateHeroPowers() { gameField().heroPowerActive = false; }
void refillWhenEffectsDone() { gameField().busy.doorWaitingForRefill = false; }
void updateBlinkTimers() {}
void flashTipTiles() {}
void pickBlinkingChips() {}

ChainRecords& chainRecords() { return g_records; }

void countChain() {
    ++g_records.chains;
    // The clock runs from the level's first chain on (these records are not
    // kept per level, so every chain starts it); a puzzle chain takes a turn.
    level::G_INT_TIMER::startClock();
    if (level::levelContext.levelModeName == "puzzle") level::G_INT_TIMER::advancePuzzleTurn();
}
void recordChainLength(int length) {
    g_records.longestChain = std::max(g_records.longestChain, length);
}
void recordCombo(int combo) { g_records.largestCombo = std::max(g_records.largestCombo, combo); }
void recordChainBombs(int bombs) {
    g_records.largestBombCount = std::max(g_records.largestBombCount, bombs);
}

bool& interfaceViewHidden() { return g_viewHidden; }

}  // namespace field

namespace level {
namespace LevelStats {

void forfeitPuzzleTurns() {
    if (G_INT_TASK::areAllTasksReached()) return;
    G_INT_TIMER::turnsLeft = 0;
    G_INT_TIMER::advancePuzzleTurn();
}

}  // namespace LevelStats
}  // namespace level
