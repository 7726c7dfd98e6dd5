// STAND-INS: see standins_resolution.h.
#include "field/standins_resolution.h"

#include <algorithm>

#include "field/field_model.h"

namespace field {

namespace {
KnockOffState g_knockOff;
ChainRecords g_records;
bool g_viewHidden = false;
}  // namespace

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
