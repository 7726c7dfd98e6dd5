// Prometheus and athena strike their targets where they stand: the elements
// above shake, the tile breaks, a feather pays, and a lock loses a hit or
// the element leaves by its kind. Prometheus's fireball explodes once over
// the aim and then strikes each aimed cell every pause until it is done;
// athena's arrows come down from above the field at 20 degrees.
#include <cmath>

#include "field/element_nodes.h"
#include "field/field_model.h"
#include "field/field_reports.h"
#include "field/hero_power_steps.h"
#include "field/hero_targets.h"
#include "z_sound.h"

namespace field {
namespace hero_power {

namespace {

// The arrows' slant from the vertical: 20 degrees.
constexpr double kArrowSlant = 0.3490666449069977;

// The fireball explodes over the aim: once, when it lands.
void explodeFireball() {
    GameField& f = gameField();
    if (f.fireballArrived) return;
    f.flightEffects.playAt(numbered("g_hero_prometheus_fire_fireball_%1%_expl", f.heroPowerLevel),
                           "g_hero_prometheus_fire_fireball_expl", f.fireballTargetX,
                           f.fireballTargetY);
    f.fireballArrived = true;
    if (f.heroPowerLevel >= 1 && f.heroPowerLevel <= 3)
        zest::playSound(numbered("g_hero_prometheus_fire_expl_%1%", f.heroPowerLevel),
                        zest::kDefaultFade);
}

// A struck cell: the shake above, its tile, its feather, then its lock or
// its element. False when the strike left the cell as it was.
bool strike(int column, int row, CoinAward coin) {
    shakeAbove(column, row, true);
    tileHit(column, row);
    featherHit(column, row);
    if (gameField().cell(column, row).lockHits > 0) {
        lockHit(column, row);
        return true;
    }
    return elementHit(column, row, coin);
}

// An aimed cell's turn; true when it held a target at the start of the
// step (a target struck in this step still counts in it).
bool stepAimedCell(int column, int row) {
    GameField& f = gameField();
    const FieldCell& c = f.cell(column, row);
    FieldElement& e = f.element(column, row);
    if (!c.present || !c.occupied || !e.heraclesMark || !isFireTargetKind(e.kind)) return false;
    if (e.heroValue == 0) {
        if (fieldHooks().interfaceEffects().isFinished(f.fireballKey) || f.fireballArrived) {
            e.heroShot[0] = 0;
            e.heroValue = 1;
            explodeFireball();
        }
        return true;
    }
    if (!advance(e.heroShot[0], e.heroShot[2])) return true;
    e.heroShot[0] = 0;
    e.heroValue = 0;
    e.heroTarget = false;
    // A locked cell stays aimed and is struck again after the next pause;
    // an element no strike can change is let go, so the power can end.
    if (!strike(column, row, CoinAward::KnockedAsUsual)) {
        e.heraclesMark = false;
        restElementAtCell(column, row);
    }
    return true;
}

// Athena's target's turn; true as for the aimed cells.
bool stepArrowTarget(int column, int row) {
    GameField& f = gameField();
    const FieldCell& c = f.cell(column, row);
    FieldElement& e = f.element(column, row);
    if (!c.present || !c.occupied || !e.heroTarget) return false;
    if (e.heroValue == 0) {
        if (advance(e.heroShot[0], e.heroShot[1])) {
            e.heroShot[0] = 0;
            e.heroValue = 1;
            setElementFx(column, row, "Droj_ot_Geroya");
            if (e.feather && e.secondNode) e.secondNode->setFx("Droj_ot_Geroya");
        }
        return true;
    }
    if (e.heroValue == 1) {
        if (advance(e.heroShot[0], e.heroShot[2])) {
            e.heroValue = 2;
            const float sy = static_cast<float>(heroValue("athena", "fire_dpos", 2));
            const float sx =
                static_cast<float>(c.x - std::trunc((c.y - sy) * std::tan(kArrowSlant)));
            shootFromAbove("g_hero_athena_fire", "g_hero_athena_fire", sx, sy, column, row);
            zest::playSound("g_hero_athena_fire_fly", zest::kDefaultFade);
        }
        return true;
    }
    if (!shotLanded(column, row)) return true;
    fieldHooks().interfaceEffects().playAt("g_hero_athena_fire_expl", "", static_cast<float>(c.x),
                                           static_cast<float>(c.y));
    e.heroShot[0] = 0;
    e.heroValue = 0;
    e.heroTarget = false;
    zest::playSound("g_hero_athena_fire_expl", zest::kDefaultFade);
    const bool locked = c.lockHits > 0;
    strike(column, row, CoinAward::TaskOnly);
    if (locked) {
        // The element under the lock stops shaking.
        setElementFx(column, row, "nofx");
        placeElementNodeAtCell(column, row);
    }
    return true;
}

// After athena: every element at rest again, feathers too.
void restAthenaTargets() {
    GameField& f = gameField();
    forEachCellByRows([&](int c, int r) {
        const FieldCell& cell = f.cell(c, r);
        const FieldElement& e = f.element(c, r);
        if (!cell.present || !cell.occupied || !e.hasElement || e.moving || e.blackShell ||
            e.pairNumber != 0)
            return;
        restElementAtCell(c, r);
    });
}

}  // namespace

void stepPrometheus() {
    GameField& f = gameField();
    if (f.heroStage == HeroStage::Aiming) return;
    if (f.heroStage != HeroStage::Striking) {
        endWait(&aimCleanUp);
        return;
    }
    int counted = 0;
    forEachCellByRows([&](int c, int r) {
        if (stepAimedCell(c, r)) ++counted;
    });
    if (counted > 0) return;
    f.heroStage = HeroStage::Ending;
    if (f.resolutionPhase != ResolutionPhase::KnockingOff) return;
    // A special it struck started a knock-off, whose refill follows.
    aimCleanUp();
    f.heroStage = HeroStage::Aiming;
    endWithoutRefill();
}

void stepAthena() {
    GameField& f = gameField();
    if (f.heroStage != HeroStage::Striking) {
        endWait(&restAthenaTargets);
        return;
    }
    int counted = 0;
    forEachCellByRows([&](int c, int r) {
        if (stepArrowTarget(c, r)) ++counted;
    });
    if (counted == 0) f.heroStage = HeroStage::Ending;
}

}  // namespace hero_power
}  // namespace field
