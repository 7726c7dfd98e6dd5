/*
 * Takes grades off monoliths and breaks black shells. Special elements schedule hits that
 * updateMonoliths works off against the hit clock, while hitNeighboursOfChain strikes at once
 * beside chain cells still waiting for their own hit. It must therefore run before the knock-off
 * fires those hits and marks the cells free. Both paths score each grade and award the prize when
 * the last one goes.
 */
#include "field/monolith_hits.h"

#include "field/debris.h"
#include "field/element_flights.h"
#include "field/element_nodes.h"
#include "field/field_model.h"
#include "field/field_reports.h"
#include "field/hex_neighbours.h"

namespace field {

namespace {

// A neighbour of the cell that is a chain cell still waiting for the chain's
// own hit in `slot`.
bool besideWaitingChainCell(int column, int row, int slot) {
    const GameField& f = gameField();
    neighbourCells(column, row, 0, RuleChainSide);
    // Reads the row that the call above has just filled, so the two belong together.
    const CellPos* around = neighbourRow(RuleChainSide);
    for (int k = 0; k < kHexDirections; ++k) {
        const CellPos p = around[k];
        if (p.column < 0) continue;
        const FieldCell& n = f.cell(p.column, p.row);
        if (n.inChain && !n.chainFree && f.element(p.column, p.row).hitTimes[slot] == 0)
            return true;
    }
    return false;
}

}  // namespace

void breakBlackShell(int column, int row) {
    FieldElement& e = gameField().element(column, row);
    e.blackShell = false;
    destroyBlackChip(column, row);
    scoreAtCell("score_blackchip", column, row);
    createElementNode(column, row);
    placeElementNodeAtCell(column, row);
}

void updateMonoliths() {
    GameField& f = gameField();
    int pending = 0;
    forEachCellByRows([&](int column, int row) {
        FieldCell& c = f.cell(column, row);
        if (!c.present || c.monolithGrade < 0 || c.scheduledGradeHits <= 0) return;
        FieldElement& e = f.element(column, row);
        // Stops as soon as the monolith is gone, so one of grade 0 uses up a single hit even if
        // several are due.
        for (int s = 0; s < kHitSlots && c.monolithGrade >= 0; ++s) {
            if (e.hitTimes[s] < 0) continue;
            // Fired hits count too, so the flags below change only on a later pass that finds
            // none.
            ++pending;
            if (f.hitClock < e.hitTimes[s]) continue;
            --c.scheduledGradeHits;
            // Frees the slot, so the next pass does not take the same hit again.
            e.hitTimes[s] = -1;
            if (c.megaMonolith) {
                scoreAtCell("score_megamonolith", column, row);
                destroyMegaMonolith(column, row);
                c.megaMonolith = false;
            } else {
                destroyMonolith(column, row);
            }
            --c.monolithGrade;
            scoreAtCell("score_monolith", column, row);
            createMonolithNode(column, row);
            if (c.monolithGrade < 0) {
                c.monolithGrade = -1;
                awardCellPrize(column, row);
            }
        }
    });
    if (pending == 0) {
        f.monolithUpdatePending = false;
        f.monolithCheckPending = true;
    }
}

void hitNeighboursOfChain(int slot) {
    GameField& f = gameField();
    forEachCellByRows([&](int column, int row) {
        FieldCell& c = f.cell(column, row);
        const FieldElement& e = f.element(column, row);
        if (!c.present || e.triggerRevealed) return;
        if (c.monolithGrade >= 0 && !c.megaMonolith) {
            // One hit at most per call, however many waiting chain cells lie around it. Mega
            // monoliths are left out and lose their grade in updateMonoliths.
            if (!besideWaitingChainCell(column, row, slot)) return;
            destroyMonolith(column, row);
            --c.monolithGrade;
            scoreAtCell("score_monolith", column, row);
            refreshMonolithNode(column, row);
            if (c.monolithGrade < 0) {
                c.monolithGrade = -1;
                f.monolithCheckPending = true;
                awardCellPrize(column, row);
            }
        } else if (e.blackShell && besideWaitingChainCell(column, row, slot)) {
            breakBlackShell(column, row);
        }
    });
}

}  // namespace field
