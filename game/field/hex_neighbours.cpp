#include "field/hex_neighbours.h"

#include <cstdlib>

#include "z_geometry.h"

namespace field {

namespace {

// Column and row steps per direction; odd columns sit half a cell lower, so
// their sideways neighbours are one row further down than an even column's.
const int kStepColumn[kHexDirections] = {0, 1, 1, 0, -1, -1};
const int kStepRowEven[kHexDirections] = {-1, -1, 0, 1, 0, -1};
const int kStepRowOdd[kHexDirections] = {-1, 0, 1, 1, 1, 0};

bool isKeyOrDoor(const FieldElement& e) { return e.pairNumber > 0; }
bool hasMonolith(const FieldCell& c) { return c.monolithGrade >= 0; }

// Gems, stones, medallion pieces and every kind from the chest on never join
// a chain.
bool chainableKind(int kind) {
    return kind != KindGem && kind != KindStone && kind != KindMedallionPiece && kind < KindChest;
}

bool chainEndsOnCoinBunch(const GameField& f) {
    if (f.chainLength <= 0 || f.chainLength > kCellCount) return false;
    const ChainLink& last = f.chain[f.chainLength - 1];
    if (!insideGrid(last.column, last.row)) return false;
    return f.element(last.column, last.row).kind == KindCoinBunch;
}

// A trigger takes the colour of the slot whose skin matches its own colour;
// with a colour fixed, a trigger of another slot is out.
bool triggerPasses(const GameField& f, const FieldCell& c, const FieldElement& e, int colour) {
    if (!c.present || !c.occupied) return false;
    if (colour >= kNoChainColour) return true;
    for (int j = 0; j < f.chipSkins.count; ++j) {
        if (f.chipSkins.skin[j] == e.triggerColour && j != colour) return false;
    }
    return true;
}

bool passes(const GameField& f, int index, int colour, NeighbourRule rule) {
    const FieldCell& c = f.cells[index];
    const FieldElement& e = f.elements[index];
    const int k = e.kind;
    const bool triggerRule = rule == RuleChainNext || rule == RuleChainBridge || rule == RuleHint ||
                             rule == RuleComboHint;
    if (triggerRule && k == KindTrigger) return triggerPasses(f, c, e, colour);

    switch (rule) {
        case RuleChainNext:
        case RuleChainBridge:
            // Black chips are the chain input's own business.
            return c.present && c.occupied && chainableKind(k) && !isKeyOrDoor(e) &&
                   !hasMonolith(c) &&
                   (k == colour || k >= kNoChainColour || colour >= kNoChainColour ||
                    chainEndsOnCoinBunch(f));
        case RuleHint:
            return c.present && c.occupied && chainableKind(k) && !isKeyOrDoor(e) &&
                   !hasMonolith(c) && !e.blackShell && (k >= kNoChainColour || k == colour);
        case RuleChainSide:
        case RuleSpecialHit:
            return c.present && !isKeyOrDoor(e) && !e.blackShell;
        case RuleGeometry:
            return true;
        case RuleCombo:
            return c.present && k == KindCombo;
        case RuleComboHint:
            return c.present && c.occupied && k <= KindChip6 && k == colour && !isKeyOrDoor(e) &&
                   !hasMonolith(c) && !e.blackShell;
        case RuleBorder:
            return c.present;
    }
    return false;
}

}  // namespace

CellPos hexNeighbour(int column, int row, HexDirection direction) {
    const int d = static_cast<int>(direction);
    const int c = column + kStepColumn[d];
    const int r = row + ((column % 2 == 0) ? kStepRowEven[d] : kStepRowOdd[d]);
    CellPos p;
    if (insideGrid(c, r)) {
        p.column = c;
        p.row = r;
    }
    return p;
}

void neighbourCells(int column, int row, int chainKind, NeighbourRule rule) {
    GameField& f = gameField();
    CellPos* out = f.neighbours.rows[rule];
    for (int d = 0; d < kHexDirections; ++d) {
        CellPos n = hexNeighbour(column, row, static_cast<HexDirection>(d));
        if (n.column >= 0 && !passes(f, cellIndex(n.column, n.row), chainKind, rule)) n = CellPos();
        out[d] = n;
    }
}

const CellPos* neighbourRow(NeighbourRule rule) { return gameField().neighbours.rows[rule]; }

bool hitTestCell(int x, int y, int mouseX, int mouseY) {
    // The box: the top edge belongs to the cell above, the bottom edge to this one.
    if (!(x - 35 < mouseX && mouseX < x + 35 && y - 31 < mouseY && mouseY <= y + 31)) return false;
    if (x - 16 < mouseX && mouseX < x + 16) return true;
    // The slanted edges narrow by two pixels of height per pixel outwards.
    const int d = std::abs(mouseX - x);
    const int h = 2 * (35 - d);
    return y - h < mouseY && mouseY < y + h;
}

bool withinDragAssist(int x, int y, int mouseX, int mouseY) {
    return zest::pointInCircle(mouseX, mouseY, x, y, kDragAssistRadius);
}

}  // namespace field
