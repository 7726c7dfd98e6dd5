/*
 * Two separate exits from a cell are handled here. A knocked chip is shown as a flying copy in the
 * effects layer, and the cell's own state is left alone apart from the scatter mark. A destroyed
 * monolith first turns its hidden gem into a real element, then may draw a prize by chance and
 * weight, and last asks for a bottom check if the gem already lies at the bottom.
 */
#include "field/element_flights.h"

#include <boost/format.hpp>

#include "field/element_nodes.h"
#include "field/field_model.h"
#include "field/field_reports.h"
#include "z_random.h"

namespace field {

namespace {

constexpr int kFreeFalls = 8;

const char* const kScatterEffects[kHexDirections] = {
    "razlet_el_ot_bombi_u", "razlet_el_ot_bombi_u_r", "razlet_el_ot_bombi_d_r",
    "razlet_el_ot_bombi_d", "razlet_el_ot_bombi_d_l", "razlet_el_ot_bombi_u_l",
};

enum CellPrizeKind { PrizeScore, PrizeGold, PrizeSpec, PrizeTime, PrizeCoin };

void releaseGem(int column, int row) {
    GameField& f = gameField();
    FieldCell& c = f.cell(column, row);
    FieldElement& e = f.element(column, row);
    // monolithGem counts from 1, with 0 for none, so a value of 3 gives gem number 2. The number
    // and kind must be set before createElementNode, which picks the picture from them.
    e.gemNumber = c.monolithGem - 1;
    e.x = e.targetX = c.x;
    e.y = e.targetY = c.y;
    e.hasElement = true;
    c.occupied = true;
    e.kind = KindGem;
    createElementNode(column, row);
    placeElementNodeAtCell(column, row);
}

// The prize of the cell's table by weight, or -1 when every weight is 0.
int drawCellPrize(const FieldElement& e, int* amount) {
    // The order must match CellPrizeKind, because the index found here is returned as the prize
    // kind.
    const int* const table[5] = {e.prizeScore, e.prizeGold, e.prizeSpec, e.prizeTime, e.prizeCoin};
    int total = 0;
    for (const int* entry : table) total += entry[0];
    const int draw = zest::randomInRange(0, total);
    int sum = 0;
    for (int p = 0; p < 5; ++p) {
        sum += table[p][0];
        // With weights 10, 0, 30, 0, 60 the total is 100. A draw of 25 passes the sums 10 and 10
        // and stops at 40, giving PrizeSpec. The strict comparison means a zero weight is never
        // picked.
        if (sum > draw) {
            *amount = zest::randomInRange(table[p][1], table[p][2]);
            return p;
        }
    }
    return -1;
}

void payCellPrize(int column, int row) {
    GameField& f = gameField();
    int amount = 0;
    switch (drawCellPrize(f.element(column, row), &amount)) {
        case PrizeScore:
            reportScoreFrom(FromCellPrize, amount, column, row);
            break;
        case PrizeGold:
            reportGold(FromCellPrize, amount, column, row);
            break;
        case PrizeSpec:
            reportGold(GoldFromFeather, amount, column, row);
            break;
        case PrizeTime:
            reportTime(TimeFromCellPrize, amount, column, row);
            break;
        case PrizeCoin:
            // Several monoliths can add to the same pending shower before it drops.
            f.pendingCoinCount += amount;
            f.pendingCoinDrop = true;
            reportPrizeText(FromCellPrize, amount, column, row);
            break;
        default:
            break;
    }
}

}  // namespace

void flyElement(int, int column, int row) {
    GameField& f = gameField();
    FieldCell& c = f.cell(column, row);
    const FieldElement& e = f.element(column, row);
    if (e.skin < 0) return;
    const std::string node = (boost::format("element_fly_0_%1%") % e.skin).str();
    const float x = static_cast<float>(c.x), y = static_cast<float>(c.y);
    if (c.scatter) {
        c.scatter = false;
        // A direction outside the six falls back to HexU, which keeps the index inside
        // kScatterEffects.
        const int d = c.scatterDirection >= 0 && c.scatterDirection < kHexDirections
                          ? c.scatterDirection
                          : HexU;
        f.generalEffects.playAt(node, kScatterEffects[d], x, y);
        return;
    }
    const int fall = zest::randomInRange(0, kFreeFalls);
    f.generalEffects.playAt(node, (boost::format("padenie_free_el_%1%") % fall).str(), x, y);
}

void awardCellPrize(int column, int row) {
    GameField& f = gameField();
    const FieldCell& c = f.cell(column, row);
    const FieldElement& e = f.element(column, row);
    if (c.monolithGem > 0) releaseGem(column, row);
    // A chance of {1, 4} pays only when the draw is 0, one time in four.
    if (zest::randomInRange(0, e.prizeChance[1]) < e.prizeChance[0]) payCellPrize(column, row);
    // The last row is tested first, so the cell below is never looked up past the field. A missing
    // cell below also counts as bottom.
    const bool onBottom = row == kRows - 1 || !f.cell(column, row + 1).present;
    if (e.kind == KindGem && c.occupied && onBottom) f.bottomCheckPending = true;
}

}  // namespace field
