// Gems, stones, medallion pieces, chests and keys are not knocked out by a
// chain: they leave the field at the bottom of their column, where each
// gives what it holds. And the coins raining onto the field land as coins.
#pragma once

namespace field {

// Collects the element of the cell when it is collectable and nothing lies
// under it: the cell below is absent or the cell is in the last row.
void collectAtBottom(int column, int row);

// The coins whose flights have ended become coins on their cells; once none
// is in the air the field refills and the landing ends.
void landCoin();

// The prize a chest pays, drawn by its five weights (score, gold, spec,
// time, coins): the kind, or -1 when every weight is 0.
int drawChestPrize(const int* const weights[5]);

}  // namespace field
