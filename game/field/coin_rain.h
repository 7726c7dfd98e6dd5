// Coins rain onto random free colour chips: each falls from above the screen
// at 60 degrees after its own short pause, and the chip under it becomes a
// coin when it lands (landCoin).
#pragma once

namespace field {

// Up to `count` coins, always leaving five free chips uncovered; nothing
// while a hero power other than the coin hero's runs. The player's
// unfinished chain is cancelled. (x, y) plays no part: every coin comes from
// above the field.
void dropCoinsOnField(float x, float y, int count);

// Where a coin aimed at (x, y) starts: 100 px above the screen, on the line
// that reaches the target at 60 degrees from the upper left.
void coinStart(float x, float y, float* startX, float* startY);

}  // namespace field
