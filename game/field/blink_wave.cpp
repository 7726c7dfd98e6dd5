/*
 * Marks chips of the shared game field for blinking, each with a delay that grows with its
 * distance from cell 0, and later takes the marks away again.
 */
#include "field/blink_wave.h"

#include "field/field_model.h"
#include "z_geometry.h"

namespace field {

void startBlinkWave() {
    GameField& f = gameField();
    const FieldCell& corner = f.cells[0];
    forEachCellByIndex([&](int i) {
        const FieldCell& c = f.cells[i];
        FieldElement& e = f.elements[i];
        if (!c.present || !c.occupied || !isChipKind(e.kind) || e.blackShell) return;
        e.blinkFlag = true;
        e.blinkElapsed = 0;
        // A chip at distance 50 from the corner waits 250 before it blinks, one at distance 100
        // waits 500.
        e.blinkDelay = 5 * zest::intDistance(corner.x, corner.y, c.x, c.y);
    });
}

void stopBlinkWave() {
    GameField& f = gameField();
    f.blinkEffects.clear();
    // Clears the flag whatever the element's kind is now, so one that changed since the start does
    // not keep blinking.
    forEachCellByIndex([&](int i) {
        if (f.cells[i].present) f.elements[i].blinkFlag = false;
    });
    f.blinkStopped = true;
}

}  // namespace field
