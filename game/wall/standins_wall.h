// ---------------------------------------------------------------------------
// STAND-INS for the hero wall. Each opens or closes its window (or only
// notes its call) and records its call in `standInCalls()`
// (shell/standins.h); the real module replaces this header. The wall keeps nobody: on its first
// update it asks for its way back by `WallOrigin`.
// ---------------------------------------------------------------------------
#pragma once

namespace wall {

namespace A21_WALL {
void open(int slot);  // opens window 21
void closeNow();      // closes window 21
bool update();
}  // namespace A21_WALL

// Where the hero wall was entered from: 0 main menu, 1 treasures hall,
// 2 after a level.
int& WallOrigin();

// Sets the hero picture as the desktop wallpaper: notes "setWallpaper".
void setWallpaper();

}  // namespace wall
