/*
 * Fills the empty cells of a field with chips at rest and maps colour slots to the skins a level
 * gives them. readChipSkins has to run before the fill, because placeChip draws a slot by the
 * stored count and looks up its skin. Cells that a trigger still hides are filled in the same
 * pass.
 */
#include "field/chip_skins.h"

#include <algorithm>

#include "field/element_nodes.h"
#include "z_random.h"

namespace field {

namespace {

bool fillable(const GameField& f, int index) {
    const FieldCell& c = f.cells[index];
    return !c.occupied && c.monolithGrade < 0 && !f.keepEmpty[index];
}

void placeChip(int column, int row) {
    GameField& f = gameField();
    // Settling marks the cell occupied, so a cell listed by two triggers is filled once.
    settleElementAtRest(column, row);
    FieldElement& e = f.element(column, row);
    e.kind = zest::randomInRange(0, f.chipSkins.count);
    e.skin = f.chipSkins.skin[e.kind];
    createElementNode(column, row);
    placeElementNode(column, row);
}

// A trigger that starts its cells hidden gets their chips now, so they are
// there when it reveals them.
void fillHiddenTriggerCells(const GameField& f, int index) {
    const FieldCell& c = f.cells[index];
    const FieldElement& e = f.elements[index];
    if (!c.present || !c.occupied || e.kind != KindTrigger || e.triggerEffect != 1) return;
    const int count = std::min(e.triggerCellCount, kCellCount);
    for (int j = 0; j < count; ++j) {
        const int column = e.triggerCellColumn[j];
        const int row = e.triggerCellRow[j];
        // A listed cell off the grid has nothing to fill.
        if (!insideGrid(column, row)) continue;
        const int target = cellIndex(column, row);
        if (!f.cells[target].present && fillable(f, target)) placeChip(column, row);
    }
}

}  // namespace

void settleElementAtRest(int column, int row) {
    GameField& f = gameField();
    const int i = cellIndex(column, row);
    FieldCell& c = f.cells[i];
    FieldElement& e = f.elements[i];
    c.occupied = true;
    e.x = e.targetX = c.x;
    e.y = e.targetY = c.y;
    e.hasElement = true;
    e.moving = false;
    e.specialFired = false;
    e.stoneVariant = -1;
    e.blackShell = false;
    e.pairNumber = 0;
    e.heroTarget = false;
    e.heroAim[0] = e.heroAim[1] = -1;
    // Here -1 stands for no hit, as 0 is already a valid time on the hit clock.
    std::fill(e.hitTimes, e.hitTimes + kHitSlots, -1);
    std::fill(e.hitDone, e.hitDone + kHitSlots, false);
}

int clampChipCount(int n) { return std::min(std::max(n, 0), kColourSlots); }

void readChipSkins(const zest::Lua::StackValue& levelChips) {
    ChipSkins& skins = gameField().chipSkins;
    skins.count = clampChipCount(levelChips["num"].toInt());
    zest::Lua::StackValue list = levelChips["skin"];
    // Slot 0 gets a skin even for a count of 0. With a count of 3, slots 0 to 2 read skin[1] to
    // skin[3] and the others get 0.
    const int used = std::max(skins.count, 1);
    for (int k = 0; k < kColourSlots; ++k) skins.skin[k] = k < used ? list[k + 1].toInt() : 0;
}

int colourSlotOfSkin(int skin) {
    const ChipSkins& skins = gameField().chipSkins;
    int slot = -1;
    // The padding zeros lie beyond count and are not searched. Skins 5, 2, 7 give slot 1 for skin
    // 2 and -1 for skin 9.
    for (int k = 0; k < skins.count; ++k)
        if (skins.skin[k] == skin) slot = k;
    return slot;
}

void fillFieldWithChips() {
    GameField& f = gameField();
    forEachCellByRows([&](int column, int row) {
        const int i = cellIndex(column, row);
        fillHiddenTriggerCells(f, i);
        if (f.cells[i].present && fillable(f, i)) placeChip(column, row);
    });
}

}  // namespace field
