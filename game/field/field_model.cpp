#include "field/field_model.h"

namespace field {

namespace {

// Static storage: the record is several hundred kilobytes.
GameField theField;

}  // namespace

GameField& gameField() { return theField; }

PixelPos cellCentre(int originX, int originY, int column, int row) {
    PixelPos p;
    p.x = originX + kCellStepX * column;
    p.y = originY + kCellStepY * row + ((column & 1) != 0 ? kOddColumnDrop : 0);
    return p;
}

}  // namespace field
