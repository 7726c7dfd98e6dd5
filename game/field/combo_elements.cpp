/*
 * A pass walks the field by rows and, for each combo element, runs the hint search afresh, then
 * knocks the found chains that touch a combo element. The chains live in the shared hintChains, so
 * they are cleared before the search and again after use. A map of knocked cells lasts for the
 * whole pass and stops a chain from being hit twice. Once any chain has gone, the element itself
 * leaves the field.
 */
#include "field/combo_elements.h"

#include "field/cell_hits.h"
#include "field/field_model.h"
#include "field/field_reports.h"
#include "field/hex_neighbours.h"
#include "field/hint_search.h"
#include "field/tile_break_layers.h"
#include "z_geometry.h"

namespace field {

namespace {

bool touchesComboElement(const HintChain& chain) {
    for (const HintEntry& entry : chain.cells) {
        if (!entry.used) return false;
        // neighbourCells must run first, since neighbourRow reads the row it fills. A column below
        // 0 means there is no match in that direction.
        neighbourCells(entry.column, entry.row, 0, RuleCombo);
        const CellPos* around = neighbourRow(RuleCombo);
        for (int d = 0; d < kHexDirections; ++d)
            if (around[d].column >= 0) return true;
    }
    return false;
}

// Cells a combo element of the current pass has knocked.
using KnockedCells = bool[kCellCount];

// A chain an earlier combo element of the same pass knocked.
bool knockedInThisPass(const HintChain& chain, const KnockedCells& knocked) {
    for (const HintEntry& entry : chain.cells) {
        if (!entry.used) return true;
        // One cell not yet knocked is enough to let the chain through, so chains that overlap only
        // in part are still knocked.
        if (!knocked[cellIndex(entry.column, entry.row)]) return false;
    }
    return true;
}

// Every cell of the chain takes a hit, later the farther it lies from the
// combo element at (x, y); the knock-off then fires them.
void knockChain(const HintChain& chain, int x, int y, KnockedCells& knocked) {
    GameField& f = gameField();
    for (const HintEntry& entry : chain.cells) {
        if (!entry.used) return;
        knocked[cellIndex(entry.column, entry.row)] = true;
        FieldCell& c = f.cell(entry.column, entry.row);
        FieldElement& e = f.element(entry.column, entry.row);
        c.hitSources[0] = true;
        // The hit goes into the first slot that holds -1, so earlier hits on the cell stay. A cell
        // 40 px away gets 40 * 15 = 600 ms. With every slot taken, no time is stored.
        for (int& time : e.hitTimes) {
            if (time != -1) continue;
            time = zest::intDistance(x, y, c.x, c.y) * kComboHitMsPerPixel;
            // comboDelay ends up as the time of the farthest hit.
            if (time > f.comboDelay) f.comboDelay = time;
            break;
        }
        if (!c.inChain) c.struck = true;
        c.inChain = true;
        c.comboHit = true;
        f.hitClock = 0;
        f.resolutionPhase = ResolutionPhase::KnockingOff;
    }
}

void leaveField(int column, int row) {
    GameField& f = gameField();
    FieldCell& c = f.cell(column, row);
    FieldElement& e = f.element(column, row);
    const float x = static_cast<float>(c.x), y = static_cast<float>(c.y);
    // The hit source is raised just for the tile hit and taken down again, so it does not linger
    // on the emptied cell.
    c.hitSources[0] = true;
    hitTile(column, row, 0, f.currentTileBreakLayer);
    c.hitSources[0] = false;
    reportTaskProgress(TaskCombo, 1, 0);
    e.hasElement = false;
    f.generalEffects.playAt("spr_pri_sbit_kombo", "spr_pri_sbit_kombo", x, y);
    // vacated has to be copied before occupied is cleared, or it would be false for every cell.
    c.vacated = c.occupied;
    c.occupied = false;
    if (!fieldHooks().offerChipToHeroes(e.skin, x, y))
        f.generalEffects.playAt("sbitiy_kombo", "sbitiy_kombo", x, y);
}

}  // namespace

void clearCandidateChains() {
    GameField& f = gameField();
    for (HintChain& chain : f.hintChains) {
        for (int i = 0; i < kHintChainCells; ++i) {
            HintEntry& entry = chain.cells[i];
            if (!entry.used) {
                // An unused first entry ends the whole walk, so used chains must be packed at the
                // front of the array.
                if (i == 0) return;
                break;
            }
            f.cell(entry.column, entry.row).hintMark = false;
            entry.release();
        }
    }
}

void knockComboElement() {
    GameField& f = gameField();
    KnockedCells knocked = {};
    forEachCellByRows([&](int column, int row) {
        const FieldCell& c = f.cell(column, row);
        const FieldElement& e = f.element(column, row);
        if (!c.present || !e.hasElement || e.kind != KindCombo) return;
        clearCandidateChains();
        f.comboSearchFlag = true;
        f.comboDelay = 0;
        f.comboDelayClock = 0;
        findHint(HintRecount);
        pickTileBreakLayer();
        for (const HintChain& chain : f.hintChains) {
            if (!chain.cells[0].used || !touchesComboElement(chain)) continue;
            // Knocked again it would take a second hit and lose a second
            // tile layer.
            if (knockedInThisPass(chain, knocked)) continue;
            knockChain(chain, c.x, c.y, knocked);
            f.comboKnocked = true;
        }
        // Once a chain went, every combo element of this pass goes too.
        if (f.comboKnocked) leaveField(column, row);
        clearCandidateChains();
        f.comboSearchFlag = false;
    });
}

}  // namespace field
