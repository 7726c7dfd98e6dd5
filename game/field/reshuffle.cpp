#include "field/reshuffle.h"

#include "field/cell_hits.h"
#include "field/chip_skins.h"
#include "field/field_model.h"
#include "field/field_step.h"
#include "field/hint_search.h"
#include "field/played_level.h"
#include "shell/game_config.h"
#include "z_random.h"

namespace field {

namespace {

// A plain colour chip nothing holds: no monolith, lock, black shell or
// feather. A chip still falling keeps its colour: replaced, it would start
// its fall again from above the field.
bool isFreeColourChip(const FieldCell& c, const FieldElement& e) {
    return c.present && c.occupied && c.monolithGrade <= -1 && c.lockHits <= 0 &&
           isChipKind(e.kind) && !e.blackShell && !e.feather && !e.moving;
}

}  // namespace

void reshuffleChips() {
    GameField& f = gameField();
    f.noMovesState = NoMovesState::None;
    f.noMovesTimer = 0;
    // Never more colours than a chip has slots for.
    const int colours = clampChipCount(
        shell::gameConfigLua().global("levels_chips")[playedLevel().levelName]["num"].toInt());
    forEachCellByRows([&](int column, int row) {
        FieldCell& c = f.cell(column, row);
        FieldElement& e = f.element(column, row);
        if (!c.present) return;
        c.inChain = false;
        if (!isFreeColourChip(c, e)) return;
        e.hasElement = false;
        c.vacated = true;
        c.occupied = false;
        if (f.knockOnReshuffle) knockElement(column, row, 1, -1);
        setCellElement(column, row, zest::randomInRange(0, colours), 1);
    });
    f.knockOnReshuffle = false;
    if (!elementWaitsAtBottom()) findHint(HintRecount);
}

}  // namespace field
