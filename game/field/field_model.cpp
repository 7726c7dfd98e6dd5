/*
 * Holds the single field record and the few calculations its header leaves out.
 */
#include "field/field_model.h"

#include <algorithm>
#include <iterator>

#include "shell/module_state.h"

namespace field {

namespace {

// Static storage: the record is megabytes.
shell::ModuleState<GameField> theField;

}  // namespace

GameField& gameField() { return *theField; }

void resetGameField() { shell::assignFresh(*theField); }

// With the origin at (100, 50), column 3, row 2 gives x = 100 + 162 = 262 and y = 50 + 124 + 31 =
// 205.
PixelPos cellCentre(int originX, int originY, int column, int row) {
    PixelPos p;
    p.x = originX + kCellStepX * column;
    p.y = originY + kCellStepY * row + ((column & 1) != 0 ? kOddColumnDrop : 0);
    return p;
}

// An empty initialiser would leave zeros, and 0 is a valid column and row.
FieldElement::FieldElement() {
    std::fill(std::begin(hitTimes), std::end(hitTimes), -1);
    std::fill(std::begin(triggerCellColumn), std::end(triggerCellColumn), -1);
    std::fill(std::begin(triggerCellRow), std::end(triggerCellRow), -1);
}

}  // namespace field
