/*
 * Carries a running hero power one frame further and holds the parts that the heroes' steps share.
 * updateHeroPowers stores the frame time in heroStepMs and picks the step by heroCode; the clocks
 * here advance by that stored time. A shot is kept in heroShotEffectIds under its target cell's
 * index, where shotLanded looks it up, and the hit functions take tiles, feathers, locks and
 * elements off a cell. A power ends through endWait, which refills the field, or through
 * endWithoutRefill.
 */
#include "field/hero_powers.h"

#include <boost/format.hpp>

#include "field/cell_hits.h"
#include "field/debris.h"
#include "field/element_nodes.h"
#include "field/field_model.h"
#include "field/field_reports.h"
#include "field/hero_power_steps.h"
#include "field/refill.h"
#include "field/special_elements.h"
#include "field/tile_break_layers.h"
#include "shell/game_config.h"
#include "z_core.h"
#include "z_lua.h"

namespace field {

namespace hero_power {

namespace {

// Relies on the order of the kind enum: a kind placed between these two bounds is fired as a
// special by elementHit.
bool isSpecialKind(int kind) { return kind >= KindLineUrDl && kind <= KindMegaBomb; }

// An element above a struck cell that can shake.
bool canShake(const FieldCell& c, const FieldElement& e, bool toFirstBlocker) {
    if (!c.present || !c.occupied) return false;
    if (toFirstBlocker && (e.kind == KindTrigger || e.kind == KindDoor)) return false;
    return c.monolithGrade < 0 && c.lockHits == 0 && !c.megaMonolith;
}

// Both flags go together, so cell and element agree that nothing is there. Unlike knockOut, this
// leaves vacated as it was.
void leaveCell(int column, int row) {
    gameField().element(column, row).hasElement = false;
    gameField().cell(column, row).occupied = false;
}

// The element leaves as a knock empties its cell.
void knockOut(int column, int row) {
    leaveCell(column, row);
    gameField().cell(column, row).vacated = true;
}

}  // namespace

int frameMs() { return gameField().heroStepMs; }

// Reaching the limit exactly counts: a clock at 90 with a step of 16 passes a limit of 100 at 106.
// The clock is not reset here, so the caller must set it back before timing something else.
bool advance(int& clock, int limit) {
    clock += gameField().heroStepMs;
    return clock >= limit;
}

// Reads g_heroes[hero][key][index], checking each table on the way; a missing hero or list gives
// 0.
int heroValue(const char* hero, const char* key, int index) {
    zest::Lua::StackValue heroes = shell::gameConfigLua().global("g_heroes");
    if (!heroes.isTable()) return 0;
    zest::Lua::StackValue table = heroes[hero];
    if (!table.isTable()) return 0;
    zest::Lua::StackValue values = table[key];
    if (!values.isTable()) return 0;
    return values[index].toInt();
}

std::string numbered(const char* pattern, int n) { return (boost::format(pattern) % n).str(); }

// With a hit in row 3 and a blocker in row 1, toFirstBlocker shakes row 2 alone; without it rows 2
// and 0 shake.
void shakeAbove(int column, int row, bool toFirstBlocker) {
    GameField& f = gameField();
    for (int r = row - 1; r >= 0; --r) {
        const FieldCell& c = f.cell(column, r);
        FieldElement& e = f.element(column, r);
        if (!canShake(c, e, toFirstBlocker)) {
            if (toFirstBlocker) return;
            continue;
        }
        if (e.node) e.node->setFx("droj_ot_vzriva");
        if (e.feather && e.secondNode) e.secondNode->setFx("droj_ot_vzriva");
    }
}

void tileHit(int column, int row) {
    GameField& f = gameField();
    FieldCell& c = f.cell(column, row);
    if (c.tileLayers <= 0) return;
    pickTileBreakLayer();
    c.hitSources[0] = true;
    hitTile(column, row, 0, f.currentTileBreakLayer);
    c.hitSources[0] = false;
}

void featherHit(int column, int row) {
    FieldElement& e = gameField().element(column, row);
    if (!e.feather) return;
    reportGold(GoldFromFeather, 1, column, row);
    reportTaskProgress(TaskPhoenix, 1, 0);
    // Clearing the flag makes the reward a single one: the next hit on this element returns at the
    // check above.
    e.feather = false;
}

// Expects a locked cell. Going from 2 hits to 1 replaces the lock node, going from 1 to 0 leaves
// none; a call at 0 would store -1, which canShake does not accept as unlocked.
void lockHit(int column, int row) {
    FieldCell& c = gameField().cell(column, row);
    destroyLock(column, row);
    c.lockHits -= 1;
    if (c.lockHits > 0) createLockNode(column, row);
}

bool elementHit(int column, int row, CoinAward coin) {
    GameField& f = gameField();
    FieldCell& c = f.cell(column, row);
    FieldElement& e = f.element(column, row);
    if (isSpecialKind(e.kind)) {
        // The special's own firing counts it for the bomb task.
        c.inChain = true;
        f.resolutionPhase = ResolutionPhase::KnockingOff;
        fireSpecialElements();
        // Emptied only after the firing, so the special still stands in its cell while
        // fireSpecialElements runs.
        leaveCell(column, row);
        return true;
    }
    if (isChipKind(e.kind)) {
        knockOut(column, row);
        // A chip the heroes accept is not knocked away as well; the task step below counts in both
        // cases.
        if (!fieldHooks().offerChipToHeroes(e.skin, static_cast<float>(c.x),
                                            static_cast<float>(c.y)))
            knockElement(column, row, 0, -1);
        else
            c.scatter = false;
        reportTaskProgress(TaskChip, 1, e.skin);
        return true;
    }
    if (e.kind == KindCoin || e.kind == KindCoinBunch) {
        knockOut(column, row);
        // The usual knock of a coin counts its task step itself.
        if (coin == CoinAward::KnockedAsUsual)
            knockElement(column, row, 0, -1);
        else
            reportTaskProgress(TaskCoin, 1, 0);
        return true;
    }
    if (e.kind == KindTimeBonus) {
        reportTime(TimeFromElement, 100, column, row);
        knockOut(column, row);
        return true;
    }
    return false;
}

void shootFromAbove(const char* node, const char* effect, float fromX, float fromY, int column,
                    int row) {
    GameField& f = gameField();
    const FieldCell& c = f.cell(column, row);
    // One id per target cell: a second shot at the same cell replaces the first, and shotLanded
    // then follows the later one.
    f.heroShotEffectIds[cellIndex(column, row)] = fieldHooks().interfaceEffects().playMoving(
        node, effect, fromX, fromY, static_cast<float>(c.x), static_cast<float>(c.y));
}

bool shotLanded(int column, int row) {
    return fieldHooks().interfaceEffects().isFinished(
        gameField().heroShotEffectIds[cellIndex(column, row)]);
}

// The start is beside the cell in x but absolute in y: a cell at x 300 with fire_dpos {20, -50} is
// shot at from (320, -50).
void shootDown(const char* hero, const char* nodeAndEffect, int column, int row) {
    const FieldCell& c = gameField().cell(column, row);
    const float x = static_cast<float>(c.x + heroValue(hero, "fire_dpos", 1));
    const float y = static_cast<float>(heroValue(hero, "fire_dpos", 2));
    shootFromAbove(nodeAndEffect, nodeAndEffect, x, y, column, row);
}

void aimCleanUp() {
    GameField& f = gameField();
    forEachCellByRows([&](int c, int r) {
        const FieldElement& e = f.element(c, r);
        if (!e.heraclesMark) return;
        stopElementFx(c, r);
        const zest::FxPtr fx = e.feather && e.secondNode ? e.secondNode->getFx() : nullptr;
        if (fx) fx->stop();
    });
    // Runs after the effects are stopped, since the loop above finds its elements by the mark.
    // waveStep is reset on unmarked cells too, because the heracles rings number those as well.
    forEachCellByIndex([&](int i) {
        f.elements[i].heraclesMark = false;
        f.cells[i].waveStep = -1;
    });
}

void endWait(void (*cleanUp)()) {
    GameField& f = gameField();
    // Called every step until heroEndDelay has passed. The clean-up, which may be null, comes
    // before the refill so that it still meets the elements of the finished power.
    if (!advance(f.heroStageClock, f.heroEndDelay)) return;
    if (cleanUp) cleanUp();
    refillField();
    f.heroPowerActive = false;
    f.blinkStopped = false;
}

void endWithoutRefill() {
    GameField& f = gameField();
    f.heroPowerActive = false;
    f.blinkStopped = false;
}

}  // namespace hero_power

float swapFlightRate(int distance) {
    const GameField& f = gameField();
    float rate = f.swapRateMax;
    // With a top rate of 2, a lowest of 0.5 and a rate distance of 400, 200 pixels give 1.0, while
    // 50 give 0.25, raised to 0.5.
    if (f.swapRateDistance > 0) rate = static_cast<float>(distance) / f.swapRateDistance * rate;
    if (rate < f.swapRateMin) rate = f.swapRateMin;
    if (rate > f.swapRateMax) rate = f.swapRateMax;
    // A flight whose time stood still would never land, and the power
    // would never end.
    return rate > 0 ? rate : 1.0f;
}

void updateHeroPowers() {
    using namespace hero_power;
    GameField& f = gameField();
    f.fieldIdle = false;
    // Must be set before the switch: frameMs, advance and endWait read this value.
    f.heroStepMs = zest::getFrameDeltaMs();
    switch (f.heroCode) {
        case kZeus:
            stepZeus();
            break;
        case kPrometheus:
            stepPrometheus();
            break;
        case kAthena:
            stepAthena();
            break;
        case kPoseidon:
            stepPoseidon();
            break;
        case kCyclop:
            stepCyclop();
            break;
        case kHeracles:
            stepHeracles();
            break;
        case kAphrodite:
            stepAphrodite();
            break;
        default:
            // A power without a hero of the field has nothing to carry out.
            endWithoutRefill();
            break;
    }
}

}  // namespace field
