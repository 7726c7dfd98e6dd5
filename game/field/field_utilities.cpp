#include "field/field_utilities.h"

#include "field/element_nodes.h"
#include "field/field_model.h"

namespace field {

void clearCellPresence() {
    GameField& f = gameField();
    for (int i = 0; i < kCellCount; ++i) {
        f.cells[i].present = false;
        f.keepEmpty[i] = false;
    }
    f.freshField = true;
}

void updateShownHint() {
    GameField& f = gameField();
    if (f.shownHint < 0 || f.shownHint >= kHintChains) return;
    HintChain& group = f.hintChains[f.shownHint];
    for (HintEntry& entry : group.cells) {
        if (!entry.used) continue;
        FieldCell& c = f.cells[cellIndex(entry.column, entry.row)];
        if (!c.present || !c.occupied || !c.hintShown) continue;
        if (!elementFxFinished(entry.column, entry.row)) continue;
        placeElementNodeAtCell(entry.column, entry.row);
        stopElementFx(entry.column, entry.row);
        c.hintShown = false;
    }
    bool anyLeft = false;
    for (HintEntry& entry : group.cells) {
        if (!entry.used) continue;
        if (f.cells[cellIndex(entry.column, entry.row)].hintShown)
            anyLeft = true;
        else
            entry = HintEntry();
    }
    if (!anyLeft) f.hintShown = false;
}

void resetFieldEffectPools() {}

}  // namespace field
