/*
 * Withdraws the shown hint in two passes over its group: the first puts finished cells back to
 * rest, the second frees their entries and ends the hint when none still shows.
 */
#include "field/shown_hint.h"

#include "field/element_nodes.h"
#include "field/field_model.h"

namespace field {

void updateShownHint() {
    GameField& f = gameField();
    if (f.shownHint < 0 || f.shownHint >= kHintChains) return;
    HintChain& group = f.hintChains[f.shownHint];
    // Freed entries too: a recount frees the shown group while its cells
    // still show the hint.
    for (HintEntry& entry : group.cells) {
        FieldCell& c = f.cell(entry.column, entry.row);
        if (!c.present || !c.occupied || !c.hintShown) continue;
        // A cell still playing keeps hintShown, which holds the whole hint open in the second
        // pass.
        if (!elementFxFinished(entry.column, entry.row)) continue;
        placeElementNodeAtCell(entry.column, entry.row);
        stopElementFx(entry.column, entry.row);
        c.hintShown = false;
    }
    bool anyLeft = false;
    for (HintEntry& entry : group.cells) {
        if (f.cell(entry.column, entry.row).hintShown)
            anyLeft = true;
        else if (entry.used)
            entry = HintEntry();
    }
    if (!anyLeft) f.hintShown = false;
}

}  // namespace field
