/*
 * Read-only scans of the game field, each stopping at the first matching cell.
 */
#include "field/hero_panel_queries.h"

#include "field/field_model.h"

namespace field {

bool anyMonolithOrLock() {
    // Grade 0 is still a monolith: the cyclop's last hit takes it to -1, meaning none.
    for (const FieldCell& c : gameField().cells)
        if (c.present && !c.megaMonolith && (c.monolithGrade >= 0 || c.lockHits >= 1)) return true;
    return false;
}

bool anyStone() {
    const GameField& f = gameField();
    for (int i = 0; i < kCellCount; ++i)
        if (f.cells[i].present && f.cells[i].occupied && f.elements[i].kind == KindStone)
            return true;
    return false;
}

}  // namespace field
