// STAND-INS: see standins_resolution.h.
#include "field/standins_resolution.h"

#include <algorithm>

#include "field/field_model.h"
#include "field/hex_neighbours.h"

namespace field {

namespace {
KnockOffState g_knockOff;
ChainRecords g_records;
bool g_viewHidden = false;
HeroPanelCalls g_heroPanel;

void clearAimMarks() {
    GameField& f = gameField();
    for (int i = 0; i < kCellCount; ++i) f.elements[i].heraclesMark = false;
}
void markAim(int column, int row) {
    GameField& f = gameField();
    if (insideGrid(column, row) && f.cells[cellIndex(column, row)].present)
        f.elements[cellIndex(column, row)].heraclesMark = true;
}
}  // namespace

void markHeraclesTarget(int column, int row) {
    clearAimMarks();
    markAim(column, row);
    for (int d = 0; d < kHexDirections; ++d) {
        const CellPos n = hexNeighbour(column, row, static_cast<HexDirection>(d));
        markAim(n.column, n.row);
    }
    gameField().cells[cellIndex(column, row)].waveStep = 0;
}

void markFireTargets(int column, int row) {
    clearAimMarks();
    markAim(column, row);
    gameField().cells[cellIndex(column, row)].waveStep = 0;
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
