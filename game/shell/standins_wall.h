// ---------------------------------------------------------------------------
// STAND-INS for the hero wall. Each opens or closes its window and records
// its call in `standInCalls()` (standins.h); the real module replaces this
// header.
// ---------------------------------------------------------------------------
#pragma once

namespace shell {

namespace A21_WALL {
void open(int slot);  // opens window 21
void closeNow();      // closes window 21
}  // namespace A21_WALL

// Where the hero wall was entered from: 0 main menu, 1 treasures hall,
// 2 after a level.
extern int WallOrigin;

}  // namespace shell
