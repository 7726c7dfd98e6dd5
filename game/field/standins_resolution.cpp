// STAND-INS: see standins_resolution.h.
#include "field/standins_resolution.h"

#include <algorithm>

#include <boost/format.hpp>

#include "field/element_nodes.h"
#include "field/field_model.h"
#include "field/hex_neighbours.h"
#include "shell/scene_nodes.h"

namespace field {

namespace {
KnockOffState g_knockOff;
ChainRecords g_records;
bool g_viewHidden = false;
HeroPanelCalls g_heroPanel;

FieldCell& aimCell(int column, int row) { return gameField().cells[cellIndex(column, row)]; }
FieldElement& aimElement(int column, int row) {
    return gameField().elements[cellIndex(column, row)];
}

void placeAtCentre(const NodePtr& node, const FieldCell& c) {
    if (node) node->setPosition(static_cast<float>(c.x), static_cast<float>(c.y));
}

// The preview before goes: its elements rest again, no cell keeps a mark.
void clearAimMarks() {
    GameField& f = gameField();
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            FieldCell& cell = aimCell(c, r);
            FieldElement& e = aimElement(c, r);
            if (!e.heraclesMark) continue;
            setElementFx(c, r, "nofx");
            placeAtCentre(e.node, cell);
            if (e.feather && e.secondNode) {
                e.secondNode->setFx("nofx");
                placeAtCentre(e.secondNode, cell);
            }
            if (cell.lockHits > 0) createLockNode(c, r);
        }
    }
    for (int i = 0; i < kCellCount; ++i) {
        f.elements[i].heraclesMark = false;
        f.cells[i].waveStep = -1;
    }
}

// One target of the preview: marked, shaking (a locked cell shows its lock
// selected instead), and carrying the mark node.
void markAim(int column, int row) {
    FieldCell& c = aimCell(column, row);
    FieldElement& e = aimElement(column, row);
    e.heraclesMark = true;
    if (c.lockHits > 0) {
        c.lockNode =
            shell::createSceneNode((boost::format("zamok_select_%1%") % (c.lockHits - 1)).str());
        placeAtCentre(c.lockNode, c);
    } else {
        setElementFx(column, row, "Droj_ot_Geroya");
        if (e.feather && e.secondNode) e.secondNode->setFx("Droj_ot_Geroya");
    }
    e.markNode = shell::createSceneNode("hercules_sbit");
    placeAtCentre(e.markNode, c);
}

bool isFireTargetKind(int kind) {
    return isChipKind(kind) || kind == KindTimeBonus || kind == KindPointsBonus ||
           (kind >= KindLineUrDl && kind <= KindCoinBunch);
}

// A neighbour the fire may take along with the centre.
bool fireNeighbourTakes(const CellPos& n) {
    if (n.column < 0) return false;
    const FieldCell& c = aimCell(n.column, n.row);
    const FieldElement& e = aimElement(n.column, n.row);
    return c.present && c.occupied && e.hasElement && !e.blackShell && isFireTargetKind(e.kind) &&
           c.monolithGrade == -1;
}

int fireTargetCount(int powerLevel) {
    if (powerLevel == 2) return 4;
    if (powerLevel == 3) return 7;
    return 1;
}

}  // namespace

void markHeraclesTarget(int column, int row) {
    clearAimMarks();
    for (int d = -1; d < kHexDirections; ++d) {
        const CellPos n =
            d < 0 ? CellPos{column, row} : hexNeighbour(column, row, static_cast<HexDirection>(d));
        if (insideGrid(n.column, n.row) && aimCell(n.column, n.row).present)
            markAim(n.column, n.row);
    }
    aimCell(column, row).waveStep = 0;
}

void markFireTargets(int column, int row) {
    GameField& f = gameField();
    clearAimMarks();
    aimCell(column, row).waveStep = 0;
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

KnockOffState& knockOff() { return g_knockOff; }

void resetKnockOffForChain() {
    for (bool& flag : g_knockOff.scoreFlags) flag = true;
    for (int& counter : g_knockOff.chainCounters) counter = 0;
    g_knockOff.started = true;
}

void hitNeighboursOfChain(int) { ++g_records.neighbourHitCalls; }
void fireSpecialElements() { ++g_records.specialFireCalls; }

void stepField() {
    GameField& f = gameField();
    if (f.resolutionPhase == 2) {
        f.chainStarted = false;
        f.markedCount = 0;
        for (int i = 0; i < kCellCount; ++i) {
            f.cells[i].inChain = false;
            f.elements[i].groupMark = false;
        }
        f.resolutionPhase = 3;
    }
    f.fieldIdle = true;
}

ChainRecords& chainRecords() { return g_records; }

void countChain() { ++g_records.chains; }
void recordChainLength(int length) {
    g_records.longestChain = std::max(g_records.longestChain, length);
}
void recordCombo(int combo) { g_records.largestCombo = std::max(g_records.largestCombo, combo); }
void recordChainBombs(int bombs) {
    g_records.largestBombCount = std::max(g_records.largestBombCount, bombs);
}

bool& interfaceViewHidden() { return g_viewHidden; }

}  // namespace field
