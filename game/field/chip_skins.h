// The level's chip colours and the pictures they wear, and the random chips
// that fill the free cells at level start.
#pragma once

#include "field/field_model.h"
#include "z_lua.h"

namespace field {

// A level plays with 0..7 colours; more would draw special kinds as chips and
// read skins past the seven slots.
int clampChipCount(int n);

// Reads the level's row of `levels_chips` ({num = n, skin = {...}}) into
// GameField::chipSkins: the clamped count and the skins of slots 0..n - 1 (slot
// 0 even when n is 0, since the fill still uses it). A missing skin entry reads
// as 0. Throws Lua::Error when the row or its skin list is not a table.
void readChipSkins(const zest::Lua::StackValue& levelChips);

// The colour slot whose skin is `skin` (the last one when several match), or
// -1 when the level's colours do not wear it.
int colourSlotOfSkin(int skin);

// The cell holds a new element standing at rest at its centre: occupied, not
// moving, no shell, pair, hero aim or pending hit. The caller gives it its
// kind and node.
void settleElementAtRest(int column, int row);

// Gives every free cell a chip of a random colour in play: present cells with
// no element, monolith or keep-empty mark, and the still-hidden cells that a
// revealing trigger lists. Scans rows outer, columns inner.
void fillFieldWithChips();

}  // namespace field
