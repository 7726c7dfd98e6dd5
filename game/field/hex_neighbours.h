// Which cells touch a cell, filtered by what the caller is looking for, and
// which cell lies under the mouse.
#pragma once

#include "field/field_model.h"

namespace field {

// The filters of neighbourCells; each caller has its own row in the table.
enum NeighbourRule : int {
    RuleChainNext = 0,    // the cell after the chain's end
    RuleChainBridge = 1,  // bridging a gap from the clicked cell
    RuleHint = 2,         // hint search
    RuleChainSide = 3,    // monoliths and black chips beside a committed chain
    RuleSpecialHit = 4,   // special elements hitting their neighbours
    RuleGeometry = 5,     // waves and hero powers: on the grid is enough
    RuleCombo = 6,        // combo elements next to a cell
    RuleComboHint = 7,    // hint search around a combo element
    RuleBorder = 8,       // field border
};

// A chain kind of this or more fixes no colour.
constexpr int kNoChainColour = 10;

// Mouse within this many pixels of a neighbour's centre extends the chain.
constexpr int kDragAssistRadius = 53;

// The neighbour of a cell in one direction; (-1, -1) off the grid.
CellPos hexNeighbour(int column, int row, HexDirection direction);

// Writes the six neighbours of (column, row) that pass `rule` for the chain
// kind into row `rule` of the field's neighbour table, (-1, -1) for the rest.
// The cell must lie on the grid.
void neighbourCells(int column, int row, int chainKind, NeighbourRule rule);

// The row that neighbourCells last wrote for `rule`.
const CellPos* neighbourRow(NeighbourRule rule);

// True when the mouse (whole pixels) lies inside the hexagon centred at (x, y).
bool hitTestCell(int x, int y, int mouseX, int mouseY);

// True when the mouse lies strictly within the drag-assist circle of a
// neighbour centred at (x, y).
bool withinDragAssist(int x, int y, int mouseX, int mouseY);

}  // namespace field
