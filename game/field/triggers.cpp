/*
 * Fires a trigger and carries its action out on the listed target cells over the following frames.
 * `fireTrigger` plays the effects, notes the action in the field and flags the targets as
 * revealed; for destroy and replace it also starts a countdown in `triggerState`, elapsed time in
 * [0] and the wait in [1]. `runTriggerActions` advances the countdowns each frame and acts on the
 * targets that are due. The action and the replacement product are held once for the whole field,
 * so targets still waiting take those of the trigger fired last.
 */
#include "field/triggers.h"

#include <algorithm>
#include <boost/format.hpp>
#include <string>

#include "field/cell_hits.h"
#include "field/debris.h"
#include "field/element_flights.h"
#include "field/element_nodes.h"
#include "field/field_border.h"
#include "field/field_model.h"
#include "field/field_reports.h"
#include "field/field_waves.h"
#include "field/tile_break_layers.h"
#include "shell/effect_pool.h"
#include "shell/game_config.h"
#include "shell/node_fx.h"
#include "z_core.h"
#include "z_geometry.h"
#include "z_random.h"
#include "z_sound.h"

namespace field {

namespace {

// The explosion starts 400 ms before the earliest possible target, which waits 2700 ms.
constexpr int kExplosionDelayMs = 2300;

float fx(int v) { return static_cast<float>(v); }

// The node's effect stands still for `ms`, then runs.
void holdStill(const zest::NodePtr& node, int ms) {
    const zest::FxPtr effect = node ? node->getFx() : zest::FxPtr();
    if (effect) effect->setPause(static_cast<float>(ms), 0.0f);
}

// The effect of the pool's entry `key`; nothing for a full pool (-1).
zest::NodePtr pooledNode(const shell::EffectPool& pool, int key) {
    if (key < 0) return zest::NodePtr();
    return pool.nodeAt(pool.slotOfKey(key));
}

int targetDelay(const FieldCell& trigger, const FieldCell& target) {
    return triggerDelayMs(zest::intDistance(trigger.x, trigger.y, target.x, target.y));
}

// The target list up to its end mark.
template <typename Visit>
void eachTarget(const FieldElement& trigger, Visit visit) {
    // The first negative column ends the list; a list that fills all kCellCount entries has no end
    // mark, hence the second bound.
    for (int j = 0; j < kCellCount && trigger.triggerCellColumn[j] >= 0; ++j)
        visit(trigger.triggerCellColumn[j], trigger.triggerCellRow[j]);
}

// Makes the targets present at once and puts the wait into their effects: the flash, the sound and
// the appearance of each cell are all delayed by the same amount. No countdown is set here; the
// revealed flag keeps the action pending until the appearance has ended.
void revive(int column, int row) {
    GameField& f = gameField();
    const FieldCell& t = f.cell(column, row);
    const FieldElement& trigger = f.element(column, row);
    eachTarget(trigger, [&](int tc, int tr) {
        FieldCell& c = f.cell(tc, tr);
        const int d = targetDelay(t, c);
        const int key =
            f.flightEffects.playAt("ojivanie_yacheyki", "ojivanie_yacheyki", fx(c.x), fx(c.y));
        holdStill(pooledNode(f.flightEffects, key), d);
        playedLevel().levelCalls.add(
            [] { zest::playSound("g_trigger_cell_action", zest::kDefaultFade); }, d);
        c.present = true;
        f.element(tc, tr).triggerRevealed = true;
        forEachWaveNode(tc, tr, [d](const zest::NodePtr& node) {
            node->setFx("poyavlenie_el_trigera");
            holdStill(node, d);
        });
    });
    // Runs once every target is present, so that the pass below finds the border pieces the new
    // cells brought; merged into the first pass, it would miss them.
    rebuildFieldBorder(column, row);
    // The border pieces the new cells gained come in with them.
    eachTarget(trigger, [&](int tc, int tr) {
        FieldElement& e = f.element(tc, tr);
        const int d = targetDelay(t, f.cell(tc, tr));
        for (int k = 0; k < kHexDirections; ++k) {
            if (!e.borderPresent[k] || !e.borderNodes[k]) continue;
            e.borderNodes[k]->setFx("poyavlenie_el_trigera");
            holdStill(e.borderNodes[k], d);
        }
    });
}

void markTargets(int column, int row, bool replace) {
    GameField& f = gameField();
    const FieldCell& t = f.cell(column, row);
    const FieldElement& trigger = f.element(column, row);
    eachTarget(trigger, [&](int tc, int tr) {
        FieldElement& e = f.element(tc, tr);
        e.triggerRevealed = true;
        if (replace) {
            // Copied now because `leaveField` zeroes the trigger's product long before the first
            // target's turn comes.
            f.triggerReplacement = trigger.triggerProduct;
            // The shell goes at the moment of firing, not when the replacement appears.
            e.blackShell = false;
        }
        e.triggerState[0] = 0;
        e.triggerState[1] = targetDelay(t, f.cell(tc, tr));
    });
}

// Wipes the trigger's own settings and target list, so it must come after the targets have been
// marked.
void leaveField(int column, int row) {
    FieldCell& c = gameField().cell(column, row);
    FieldElement& e = gameField().element(column, row);
    e.hasElement = false;
    e.kind = KindNone;
    // Takes the old occupancy, so it has to stand before the line that clears it; `destroyTarget`
    // keeps the same order.
    c.vacated = c.occupied;
    c.occupied = false;
    e.triggerEffect = e.triggerProduct = e.triggerColour = 0;
    for (int j = 0; j < kCellCount && e.triggerCellColumn[j] >= 0; ++j)
        e.triggerCellColumn[j] = e.triggerCellRow[j] = -1;
}

// The element standing on a destroyed or replaced target counts for the
// task of its kind.
void countForTasks(const FieldElement& e) {
    const int k = e.kind;
    if (isChipKind(k))
        reportTaskProgress(TaskChip, 1, e.skin);
    else if (k == KindGem)
        reportTaskProgress(TaskGem, 1, 0);
    else if (k == KindStone)
        reportTaskProgress(TaskStone, 1, 0);
    else if (k == KindChest)
        reportTaskProgress(TaskChest, 1, 0);
    else if (k == KindCombo)
        reportTaskProgress(TaskCombo, 1, 0);
    else if (k >= KindLineUrDl && k <= KindMegaBomb)
        reportTaskProgress(TaskBomb, 1, 0);
    else if (k == KindCoin || k == KindCoinBunch)
        reportTaskProgress(TaskCoin, 1, 0);
}

void cellEffect(const char* name, const FieldCell& c) {
    gameField().generalEffects.playAt(name, name, fx(c.x), fx(c.y));
    zest::playSound("g_trigger_cell_action", zest::kDefaultFade);
}

// Takes everything off the cell in one go: tile hit, element, feather, lock and monolith. The
// revealed flag drops first, so the next frame does not run the target again.
void destroyTarget(int column, int row) {
    GameField& f = gameField();
    FieldCell& c = f.cell(column, row);
    FieldElement& e = f.element(column, row);
    e.triggerRevealed = false;
    cellEffect("unichtojen_triger", c);
    // The source flag is up only around `hitTile`, so that this hit does not stay marked on the
    // cell.
    c.hitSources[0] = true;
    hitTile(column, row, 0, f.currentTileBreakLayer);
    c.hitSources[0] = false;
    // Has to precede the clearing of `occupied`, or the element would go uncounted.
    if (c.occupied) countForTasks(e);
    if (e.feather) {
        reportGold(GoldFromFeather, 1, column, row);
        reportTaskProgress(TaskPhoenix, 1, 0);
        e.feather = false;
    }
    e.hasElement = false;
    if (c.lockHits > 0) {
        destroyLock(column, row);
        c.lockHits = 0;
    }
    c.vacated = c.occupied;
    c.occupied = false;
    // Grade -1 means no monolith. The score is taken before the grade is reset: with a base of
    // 100, a combo counter of 3 and grade 2 it is 100 * 3 * (2 + 1) = 900. A mega monolith skips
    // the grade factor and the cell prize.
    if (c.monolithGrade >= 0 && !c.megaMonolith) {
        reportScore(interfaceValue("score_monolith") * f.comboCounter * (c.monolithGrade + 1),
                    column, row);
        c.monolithGrade = -1;
        awardCellPrize(column, row);
        f.monolithCheckPending = true;
    } else if (c.megaMonolith) {
        c.monolithGrade = -1;
        c.megaMonolith = false;
        destroyMegaMonolith(column, row);
        reportScore(interfaceValue("score_megamonolith") * f.comboCounter, column, row);
        f.monolithCheckPending = true;
    }
}

void clearPrizes(FieldElement& e) {
    e.prizeChance[0] = e.prizeChance[1] = 0;
    int* const prizes[5] = {e.prizeScore, e.prizeGold, e.prizeSpec, e.prizeTime, e.prizeCoin};
    for (int* p : prizes) std::fill(p, p + 3, 0);
}

// Puts the product on the cell, whatever stood there. The old element is counted first, because
// its kind is overwritten further down.
void replaceTarget(int column, int row) {
    GameField& f = gameField();
    FieldCell& c = f.cell(column, row);
    FieldElement& e = f.element(column, row);
    e.triggerRevealed = false;
    cellEffect("zamena_triger", c);
    if (c.occupied) countForTasks(e);
    // Position and target are made equal so that the new element rests at the cell's centre
    // instead of moving in.
    e.x = e.targetX = c.x;
    e.y = e.targetY = c.y;
    const int product = f.triggerReplacement;
    // Product 82 gives grade 1. A monolith leaves the cell unoccupied and without an element, so
    // this branch returns before an element node is made.
    if (product >= kReplaceMonolith0 && product <= kReplaceMonolith2) {
        c.monolithGrade = product - kReplaceMonolith0;
        c.occupied = false;
        e.hasElement = false;
        c.lockHits = 0;
        c.megaMonolith = false;
        c.monolithGem = 0;
        e.monolithContent = zest::randomInRange(0, 3);
        // Prizes left in the record from before must not pass to the new monolith.
        clearPrizes(e);
        createMonolithNode(column, row);
        return;
    }
    e.kind = product;
    c.occupied = true;
    e.hasElement = true;
    // The Lua list counts from 1, so a chip product of 2 reads skin[3]; other kinds have no skin
    // and get -1.
    e.skin = isChipKind(product)
                 ? shell::gameConfigLua()
                       .global("levels_chips")[playedLevel().levelName]["skin"][product + 1]
                       .toInt()
                 : -1;
    // A monolith covered by an element vanishes without score or prize, unlike in `destroyTarget`,
    // but the monolith check is still asked for.
    if (c.monolithGrade >= 0 || c.megaMonolith) {
        c.monolithGrade = -1;
        c.megaMonolith = false;
        f.monolithCheckPending = true;
    }
    createElementNode(column, row);
    if (e.node) e.node->setPosition(fx(e.x), fx(e.y), true);
}

}  // namespace

// The fraction is cut off: 50 pixels give 97.5 + 2700, so 2797 ms; a distance of 0 waits 2700 ms.
int triggerDelayMs(int distance) { return static_cast<int>(distance * 1.95 + 2700); }

void fireTrigger(int column, int row) {
    GameField& f = gameField();
    const FieldCell& c = f.cell(column, row);
    const FieldElement& e = f.element(column, row);
    const float x = fx(c.x), y = fx(c.y);
    f.busy.triggerActionPending = true;
    f.generalEffects.playAt("rom_triger_load", "rom_triger_load", x, y);
    // The coordinates are captured by value because the call runs after this function has
    // returned.
    playedLevel().levelCalls.add(
        [x, y] { gameField().generalEffects.playAt("rom_triger_expl", "rom_triger_expl", x, y); },
        kExplosionDelayMs);
    // Colour 3 picks the node "triger_3"; the colour must be read before `leaveField` zeroes it.
    f.triggerEffects.playAt((boost::format("triger_%1%") % e.triggerColour).str(),
                            "rom_ugasan_trigera", x, y);
    zest::playSound("g_trigger_activate", zest::kDefaultFade);
    switch (e.triggerEffect) {
        case TriggerRevive:
            f.runningTriggerAction = TriggerRevive;
            revive(column, row);
            break;
        case TriggerDestroy:
            f.runningTriggerAction = TriggerDestroy;
            // Chosen once per firing; each target later breaks its tile in the layer that is
            // current when its turn comes.
            pickTileBreakLayer();
            markTargets(column, row, false);
            break;
        case TriggerReplace:
            f.runningTriggerAction = TriggerReplace;
            markTargets(column, row, true);
            break;
        // An unknown effect marks no targets, but the trigger still leaves the field.
        default:
            break;
    }
    // Last, because the effect, colour and target list read above are wiped here.
    leaveField(column, row);
}

void runTriggerActions() {
    GameField& f = gameField();
    const int dt = zest::getFrameDeltaMs();
    int pending = 0;
    forEachCellByRows([&](int column, int row) {
        const FieldCell& c = f.cell(column, row);
        FieldElement& e = f.element(column, row);
        if (!c.present || !e.triggerRevealed) return;
        e.triggerState[0] += dt;
        // With a wait of 2797 ms and frames of 16 ms the target is still waiting after 174 frames
        // (2784 ms) and acts in the 175th (2800 ms).
        if (e.triggerState[0] < e.triggerState[1]) {
            ++pending;
            return;
        }
        e.triggerState[0] = e.triggerState[1] = 0;
        switch (f.runningTriggerAction) {
            case TriggerRevive:
                // A revived cell waits for its own appearance to end.
                if (shell::isNodeFxFinished(c.tileNode))
                    e.triggerRevealed = false;
                else
                    ++pending;
                break;
            case TriggerDestroy:
                destroyTarget(column, row);
                break;
            case TriggerReplace:
                replaceTarget(column, row);
                break;
            // Dropping the flag keeps an unknown action from being picked up again every frame.
            default:
                e.triggerRevealed = false;
                break;
        }
    });
    // Targets that acted in this frame are not counted, so the action can end in the same frame as
    // its last target. A call with nothing revealed also passes this point and asks for a bottom
    // check.
    if (pending > 0) return;
    f.bottomCheckPending = true;
    f.busy.triggerActionPending = false;
}

}  // namespace field
