// Poseidon, cyclop and heracles shoot straight down from above the field
// once each target's wait is over: poseidon's blobs destroy stones, cyclop's
// shots take a monolith grade or a lock hit, heracles's shots knock the
// aimed chips. Aphrodite lets coins rain after her wait.
#include "field/cell_hits.h"
#include "field/coin_rain.h"
#include "field/debris.h"
#include "field/element_flights.h"
#include "field/element_nodes.h"
#include "field/field_model.h"
#include "field/field_reports.h"
#include "field/hero_power_steps.h"
#include "z_sound.h"

namespace field {
namespace hero_power {

namespace {

// The explosion of a landed shot at the cell centre.
void explodeAt(int column, int row, const char* node, const char* effect) {
    const FieldCell& c = gameField().cell(column, row);
    fieldHooks().interfaceEffects().playAt(node, effect, static_cast<float>(c.x),
                                           static_cast<float>(c.y));
}

// A target leaves the power.
void done(FieldElement& e) {
    e.heroShot[0] = 0;
    e.heroValue = 0;
    e.heroTarget = false;
}

// The first wait, then the shot down, then its landing: true once the shot
// has landed (the caller strikes).
bool shotArrives(const char* hero, const char* shot, const char* sound, int column, int row) {
    FieldElement& e = gameField().element(column, row);
    if (e.heroValue == 0) {
        if (advance(e.heroShot[0], e.heroShot[1])) {
            e.heroShot[0] = 0;
            e.heroValue = 1;
            shootDown(hero, shot, column, row);
            zest::playSound(sound, zest::kDefaultFade);
        }
        return false;
    }
    return shotLanded(column, row);
}

bool stepStone(int column, int row) {
    GameField& f = gameField();
    const FieldCell& c = f.cell(column, row);
    FieldElement& e = f.element(column, row);
    if (!c.present || !c.occupied || !e.heroTarget || e.kind != KindStone) return false;
    if (!shotArrives("poseidon", "g_hero_poseidon_fire_blob", "g_hero_poseidon_fire_fly", column,
                     row))
        return true;
    explodeAt(column, row, "g_hero_poseidon_fire_expl", "");
    done(e);
    zest::playSound("g_hero_poseidon_fire_expl", zest::kDefaultFade);
    destroyStone(column, row);
    shakeAbove(column, row, true);
    e.hasElement = false;
    f.cell(column, row).occupied = false;
    reportTaskProgress(TaskStone, 1, 0);
    return true;
}

bool cyclopShotArrives(int column, int row) {
    if (!shotArrives("cyclop", "g_hero_cyclop_fire_fly", "g_hero_cyclop_fire", column, row))
        return false;
    explodeAt(column, row, "g_hero_cyclop_fire_expl", "g_hero_cyclop_fire_expl");
    done(gameField().element(column, row));
    return true;
}

bool stepMonolith(int column, int row) {
    GameField& f = gameField();
    FieldCell& c = f.cell(column, row);
    FieldElement& e = f.element(column, row);
    if (!c.present || !e.heroTarget || c.monolithGrade < 0 || c.megaMonolith) return false;
    if (!cyclopShotArrives(column, row)) return true;
    destroyMonolith(column, row);
    c.monolithGrade -= 1;
    f.monolithCheckPending = true;
    createMonolithNode(column, row);
    e.hasElement = false;
    c.occupied = false;
    if (c.monolithGrade <= -1) {
        c.monolithGrade = -1;
        awardCellPrize(column, row);
    }
    return true;
}

bool stepLock(int column, int row) {
    const FieldCell& c = gameField().cell(column, row);
    if (!c.present || !gameField().element(column, row).heroTarget || c.lockHits <= 0) return false;
    if (!cyclopShotArrives(column, row)) return true;
    shakeAbove(column, row, false);
    lockHit(column, row);
    return true;
}

bool stepAimedChip(int column, int row) {
    GameField& f = gameField();
    FieldCell& c = f.cell(column, row);
    FieldElement& e = f.element(column, row);
    if (!c.present || !c.occupied || !e.heraclesMark || !isChipKind(e.kind)) return false;
    if (!shotArrives("heracles", "g_hero_heracles_fire_fly", "g_hero_heracles_fire", column, row))
        return true;
    explodeAt(column, row, "g_hero_heracles_fire_expl", "g_hero_heracles_fire_expl");
    zest::playSound("g_hero_heracles_expl", zest::kDefaultFade);
    done(e);
    shakeAbove(column, row, true);
    featherHit(column, row);
    if (c.lockHits > 0) {
        lockHit(column, row);
        return true;
    }
    // The knocked chips go to no hero.
    e.hasElement = false;
    c.occupied = false;
    c.vacated = true;
    knockElement(column, row, 0, -1);
    reportTaskProgress(TaskChip, 1, e.skin);
    return true;
}

// Every target of one scan; then, with none left, `nextStage`. Each step
// function tells whether its cell held a target at the start of the step:
// a target struck in this step still counts in it.
void scan(bool (*stepCell)(int, int), HeroStage nextStage) {
    int counted = 0;
    forEachCellByRows([&](int c, int r) {
        if (stepCell(c, r)) ++counted;
    });
    if (counted == 0) gameField().heroStage = nextStage;
}

bool stepCyclopCell(int column, int row) {
    const bool monolith = stepMonolith(column, row);
    const bool lock = stepLock(column, row);
    return monolith || lock;
}

}  // namespace

void stepPoseidon() {
    if (gameField().heroStage != HeroStage::Striking) {
        endWait(nullptr);
        return;
    }
    scan(&stepStone, HeroStage::Ending);
}

void stepCyclop() {
    if (gameField().heroStage != HeroStage::Striking) {
        endWait(nullptr);
        return;
    }
    scan(&stepCyclopCell, HeroStage::Ending);
}

void stepHeracles() {
    const HeroStage stage = gameField().heroStage;
    if (stage == HeroStage::Aiming) return;
    if (stage == HeroStage::Striking)
        scan(&stepAimedChip, HeroStage::Ending);
    else
        endWait(&aimCleanUp);
}

void stepAphrodite() {
    GameField& f = gameField();
    if (f.heroStage != HeroStage::Striking) {
        endWait(nullptr);
        return;
    }
    if (advance(f.heroStageClock, f.coinRainDelay)) {
        f.heroStageClock = 0;
        // The rain keeps its own five-chip limit, whatever the start counted.
        dropCoinsOnField(0, 0, heroValue("aphrodite", "fire_num", f.heroPowerLevel));
        f.heroTargetCount = 0;
    }
    if (f.heroTargetCount == 0) f.heroStage = HeroStage::Ending;
}

}  // namespace hero_power
}  // namespace field
