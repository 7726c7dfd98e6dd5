// The knock-off: the hits that a committed chain, the special elements and the
// combo elements scheduled on the field take effect as the field's hit clock
// reaches them. Elements are knocked out, tiles, locks and black shells take
// their hits, the chain is scored once with the combo counter and the tail of
// a long chain turns into coins.
#pragma once

namespace field {

// One pass over every scheduled hit on the chain's cells (monolith cells
// excepted): the hits that are due fire. One pass after nothing was pending
// the resolution moves on to its refill.
void knockOffChain();

// Coins a chain of `chainLength` links leaves (0 below 5, 1 for 5 or 6, 2 for
// 7 or 8, 3 for 9 or more), before the level's own exceptions.
int chainCoinCount(int chainLength);

}  // namespace field
