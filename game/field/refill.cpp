#include "field/refill.h"

#include <algorithm>
#include <boost/format.hpp>
#include <utility>

#include "field/cell_hits.h"
#include "field/falling_elements.h"
#include "field/field_model.h"
#include "field/field_step.h"
#include "field/hint_search.h"
#include "field/played_level.h"
#include "field/spawn_schedule.h"
#include "shell/game_config.h"
#include "shell/node_fx.h"
#include "z_log.h"
#include "z_random.h"

namespace field {

namespace {

// What spawn slots 7..19 produce; slots 0..6 are the colours.
const int kSpecialSlotKinds[SlotBlackChip - SlotTimeBonus] = {
    KindTimeBonus, KindLineUrDl, KindLineUD,   KindLineDrUl, KindLineCross, KindLineAll, KindCoin,
    KindCoinBunch, KindBomb,     KindMegaBomb, KindStone,    KindChest,     KindCombo};
int slotKind(int slot) {
    return slot < SlotTimeBonus ? slot : kSpecialSlotKinds[slot - SlotTimeBonus];
}
constexpr int kWeightedSlots = SlotFeather + 1;
// What a chest can hold: score, gold, spec, time and coins.
constexpr int kChestPrizeKinds = 5;

bool bonusMode() { return playedLevel().levelModeName == "bonus"; }
bool puzzleMode() { return playedLevel().levelModeName == "puzzle"; }

// How many of each slot's elements stand on the field; black shells and
// feathers are counted by their flags, over the chips that carry them.
void countSlots(int counts[kWeightedSlots]) {
    std::fill(counts, counts + kWeightedSlots, 0);
    const GameField& f = gameField();
    forEachCellByIndex([&](int i) {
        if (!f.cells[i].present || !f.cells[i].occupied) return;
        const FieldElement& e = f.elements[i];
        for (int s = 0; s < SlotBlackChip; ++s)
            if (slotKind(s) == e.kind) ++counts[s];
        if (e.blackShell) ++counts[SlotBlackChip];
        if (e.feather) ++counts[SlotFeather];
    });
}

// The score, gold, spec, time and coin prize triples of an element.
struct Prizes {
    int* lists[kChestPrizeKinds];
    explicit Prizes(FieldElement& e)
        : lists{e.prizeScore, e.prizeGold, e.prizeSpec, e.prizeTime, e.prizeCoin} {}
    void clear() {
        for (int* p : lists) std::fill(p, p + 3, 0);
    }
};

// What only a chest, a trigger or a key carries goes with it, swapped with
// what the emptied cell held; any other kind is left without it.
void moveKindData(FieldElement& lower, FieldElement& upper) {
    Prizes lowerPrizes(lower), upperPrizes(upper);
    for (int p = 0; p < kChestPrizeKinds; ++p) {
        if (lower.kind == KindChest)
            std::swap_ranges(lowerPrizes.lists[p], lowerPrizes.lists[p] + 3, upperPrizes.lists[p]);
        else
            std::fill(lowerPrizes.lists[p], lowerPrizes.lists[p] + 3, 0);
    }
    if (lower.kind == KindTrigger) {
        std::swap(lower.triggerEffect, upper.triggerEffect);
        std::swap(lower.triggerProduct, upper.triggerProduct);
        std::swap(lower.triggerColour, upper.triggerColour);
        std::swap(lower.triggerCellColumn, upper.triggerCellColumn);
        std::swap(lower.triggerCellRow, upper.triggerCellRow);
    } else {
        lower.triggerEffect = lower.triggerProduct = lower.triggerColour = 0;
        std::fill(lower.triggerCellColumn, lower.triggerCellColumn + kCellCount, -1);
        std::fill(lower.triggerCellRow, lower.triggerCellRow + kCellCount, -1);
    }
    if (lower.kind == KindKey)
        std::swap(lower.pairNumber, upper.pairNumber);
    else
        lower.pairNumber = 0;
}

// The element at (column, from) falls into the free cell (column, to) with
// everything it carries. One still on its way from an earlier refill goes on
// from where its node is, so it never jumps.
void moveElement(int column, int from, int to) {
    GameField& f = gameField();
    FieldCell& upperCell = f.cell(column, from);
    FieldCell& lowerCell = f.cell(column, to);
    FieldElement& upper = f.element(column, from);
    FieldElement& lower = f.element(column, to);
    upperCell.occupied = false;
    lowerCell.occupied = true;
    lower.kind = upper.kind;
    lower.skin = upper.skin;
    lower.blackShell = upper.blackShell;
    lower.feather = upper.feather;
    lower.gemNumber = upper.gemNumber;
    upper.blackShell = upper.feather = false;
    if (lower.feather && upper.secondNode) {
        lower.secondNode = upper.secondNode->copy(true);
        lower.secondNode->setFx("nofx");
    }
    if (lower.kind == KindStone) std::swap(lower.stoneVariant, upper.stoneVariant);
    moveKindData(lower, upper);
    for (FollowEffect& follow : f.followEffects)
        if (follow.used && follow.column == column && follow.row == from) follow.row = to;

    if (upper.moving && shell::isNodeFxFinished(upper.node)) upper.moving = false;
    if (upper.moving) {
        const zest::FxPtr fx = upper.node->getFx();
        lower.x = static_cast<int>(fx->getX());
        lower.y = static_cast<int>(fx->getY());
    } else {
        lower.x = upperCell.x;
        lower.y = upperCell.y;
    }
    lower.targetX = lowerCell.x;
    lower.targetY = lowerCell.y;
    upper.hasElement = upper.moving = false;
    lower.hasElement = lower.moving = true;
    dropElementOnField(column, from, to);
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
            FieldCell& c = f.cell(column, row);
            if (!c.present || c.occupied || c.monolithGrade >= 0) continue;
            bool settled = false;
            for (int up = row - 1; up >= 0 && !settled; --up) {
                const FieldCell& u = f.cell(column, up);
                const FieldElement& ue = f.element(column, up);
                if (!u.present) continue;
                const bool walled = u.lockHits > 0 || u.monolithGrade >= 0;
                if (u.occupied && !walled && ue.kind != KindDoor && ue.kind != KindTrigger) {
                    moveElement(column, up, row);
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
    if (bonusMode()) {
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

// A chest the refill brings holds the level's chest prizes. A level without
// a chest table gives empty chests rather than stopping the game.
void readChestPrizes(FieldElement& e) {
    Prizes prizes(e);
    const std::string& name = playedLevel().levelName;
    zest::Lua::StackValue chest = shell::gameConfigLua().global("levels_chests")[name];
    if (!chest.isTable()) {
        ZLOGF(zest::kLogWarning,
              boost::format("level [%1%]: a chest was drawn but levels_chests has no entry for "
                            "the level; the chest holds no prizes") %
                  name);
        return;
    }
    const char* const keys[kChestPrizeKinds] = {"score", "gold", "spec", "time", "coins"};
    for (int p = 0; p < kChestPrizeKinds; ++p) {
        zest::Lua::StackValue list = chest[keys[p]];
        if (!list.isTable()) continue;
        for (int k = 0; k < 3; ++k) prizes.lists[p][k] = list[k + 1].toInt();
    }
}

// A new element of `kind` falls into the cell from above the field.
void spawnElement(int column, int row, int kind) {
    FieldElement& e = gameField().element(column, row);
    FieldCell& c = gameField().cell(column, row);
    std::fill(c.hitSources, c.hitSources + kHitSlots, false);
    setCellElement(column, row, kind, 0);
    e.secondNode.reset();
    Prizes(e).clear();
    if (kind == KindChest) readChestPrizes(e);
}

// `chance` is the feather weight the last spawn was drawn with; a draw equal
// to it places no feather.
void tryFeathers(int chance) {
    const SpawnSchedule& s = gameField().spawnSchedules[SlotFeather];
    int counts[kWeightedSlots];
    countSlots(counts);
    int feathers = counts[SlotFeather];
    for (int t = 0; t < s.tries[s.segment]; ++t) {
        if (feathers >= s.cap) chance = 0;
        if (chance <= 0) continue;
        if (zest::randomInRange(0, 101) < chance) {
            showFeather();
            ++feathers;
        }
    }
}

}  // namespace

void refillField() {
    GameField& f = gameField();
    const int count = fallPass();
    if (count > 0 && !puzzleMode()) {
        advanceSchedules();
        int weights[kWeightedSlots] = {};
        for (int n = 0; n < count; ++n) {
            RefillEntry& entry = f.refillList[n];
            spawnWeights(n, count, weights);
            const int kind = drawKind(weights);
            if (kind != KindNone) spawnElement(entry.column, entry.row, kind);
            entry.used = false;
        }
        tryFeathers(weights[SlotFeather]);
    }
    if (!elementWaitsAtBottom() && !f.busy.doorWaitingForRefill && !f.busy.keyWaitingForDoor)
        findHint(HintRecount);
}

void refillWhenEffectsDone() {
    GameField& f = gameField();
    int pending = 0;
    for (PendingFlight& flight : f.pendingFlights) {
        if (!flight.used) continue;
        if (f.flightEffects.isFinished(flight.effectKey)) {
            flight.used = false;
            continue;
        }
        ++pending;
    }
    if (pending > 0) return;
    f.busy.doorWaitingForRefill = false;
    refillField();
}

}  // namespace field
