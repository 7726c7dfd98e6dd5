#include "field/hero_targets.h"

#include "field/element_nodes.h"
#include "field/field_model.h"
#include "field/hex_neighbours.h"
#include "shell/scene_nodes.h"
#include "z_random.h"

namespace field {

namespace {

// One target of the preview: marked, shaking, and carrying the mark node.
void markAim(int column, int row) {
    FieldCell& c = gameField().cell(column, row);
    FieldElement& e = gameField().element(column, row);
    e.heraclesMark = true;
    shakeElement(column, row, "Droj_ot_Geroya");
    e.markNode = shell::createSceneNode("hercules_sbit");
    if (e.markNode) e.markNode->setPosition(static_cast<float>(c.x), static_cast<float>(c.y));
}

// A neighbour the fire may take along with the centre.
bool fireNeighbourTakes(const CellPos& n) {
    if (n.column < 0) return false;
    const FieldCell& c = gameField().cell(n.column, n.row);
    const FieldElement& e = gameField().element(n.column, n.row);
    return c.present && c.occupied && e.hasElement && !e.blackShell && isFireTargetKind(e.kind) &&
           c.monolithGrade == -1;
}

// A chip heracles marks around his centre: of the centre's kind, unlocked,
// with no black shell and no monolith.
bool heraclesTakes(const CellPos& n, int kind) {
    const FieldCell& c = gameField().cell(n.column, n.row);
    const FieldElement& e = gameField().element(n.column, n.row);
    return c.present && c.occupied && e.hasElement && e.kind == kind && !e.blackShell &&
           c.lockHits == 0 && c.monolithGrade == -1;
}

int fireTargetCount(int powerLevel) {
    if (powerLevel == 2) return 4;
    if (powerLevel == 3) return 7;
    return 1;
}

}  // namespace

bool isFireTargetKind(int kind) {
    return isChipKind(kind) || kind == KindTimeBonus || kind == KindPointsBonus ||
           (kind >= KindLineUrDl && kind <= KindCoinBunch);
}

void clearAimMarks(MarkedLocks locks) {
    GameField& f = gameField();
    forEachCellByRows([&](int c, int r) {
        if (!f.element(c, r).heraclesMark) return;
        restElementAtCell(c, r);
        if (locks == MarkedLocks::Restored && f.cell(c, r).lockHits > 0) createLockNode(c, r);
    });
    forEachCellByIndex([&](int i) {
        f.elements[i].heraclesMark = false;
        f.cells[i].waveStep = -1;
    });
}

void markHeraclesTarget(int column, int row) {
    GameField& f = gameField();
    clearAimMarks(MarkedLocks::Restored);
    f.cell(column, row).waveStep = 0;
    markAim(column, row);
    int marked = 1;
    const int kind = f.element(column, row).kind;
    // Rings outward over the whole grid, holes and other kinds included, so
    // the marks are the chips of the centre's kind nearest to it; within a
    // ring the scan order and then the neighbour order decide. Every cell of
    // the grid is reached within as many rings as it has cells.
    for (int ring = 0; ring < kCellCount; ++ring) {
        int unreached = 0;
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kColumns; ++c) {
                if (f.cell(c, r).waveStep == ring) {
                    neighbourCells(c, r, 0, RuleGeometry);
                    const CellPos* around = neighbourRow(RuleGeometry);
                    for (int d = 0; d < kHexDirections; ++d) {
                        const CellPos n = around[d];
                        if (n.column < 0 || f.cell(n.column, n.row).waveStep != -1) continue;
                        f.cell(n.column, n.row).waveStep = ring + 1;
                        if (!heraclesTakes(n, kind)) continue;
                        markAim(n.column, n.row);
                        if (++marked >= f.heroTargetCount) return;
                    }
                }
                if (f.cell(c, r).present && f.cell(c, r).waveStep == -1) ++unreached;
            }
        }
        if (unreached == 0) return;
    }
}

void markFireTargets(int column, int row) {
    GameField& f = gameField();
    clearAimMarks(MarkedLocks::Restored);
    f.cell(column, row).waveStep = 0;
    markAim(column, row);
    const int targets = fireTargetCount(f.heroPowerLevel);
    if (targets == 1) return;
    neighbourCells(column, row, 0, RuleGeometry);
    const CellPos* around = neighbourRow(RuleGeometry);
    for (int d = 0; d < kHexDirections; ++d) {
        if (targets == 4) {
            // Aimed below the centre: up, lower right and lower left; aimed
            // above it: the other three.
            const bool lowerSet = d == HexU || d == HexDR || d == HexDL;
            if (lowerSet != f.heroLowerHalf) continue;
        }
        if (fireNeighbourTakes(around[d])) markAim(around[d].column, around[d].row);
    }
}

void armHeroShot(int column, int row) {
    const GameField& f = gameField();
    FieldElement& e = gameField().element(column, row);
    e.heroShot[0] = 0;
    e.heroShot[1] = zest::randomInRange(f.heroShotDelayLow, f.heroShotDelayHigh);
    e.heroShot[2] = f.heroShotValue;
    e.heroValue = 0;
}

void armHeroTargetCell(int k) {
    GameField& f = gameField();
    const CellPos p = f.neighbours.rows[5][k];
    if (p.column < 0) return;
    FieldElement& e = f.element(p.column, p.row);
    if (e.heroTarget) return;
    const FieldCell& c = f.cell(p.column, p.row);
    const bool kindOk = isChipKind(e.kind) || (e.kind >= KindTimeBonus && e.kind <= KindCoinBunch);
    if (!c.present || !c.occupied || !kindOk || e.blackShell) return;
    e.heroTarget = true;
    armHeroShot(p.column, p.row);
    f.heroTargetWanted = false;
}

}  // namespace field
