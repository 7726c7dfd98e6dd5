// ---------------------------------------------------------------------------
// STAND-INS for the hero wall. Each opens or closes its window (or only
// notes its call) and records its call in `standInCalls()`
// (shell/standins.h); the real module replaces this header. The wall keeps
// nobody: on its first update it asks for its way back
// (shell::requestWayBack), which the transitions route by `WallOrigin`.
// ---------------------------------------------------------------------------
#pragma once

namespace wall {

// The slot `A21_WALL::open` is given when no hero slot is to be unlocked.
constexpr int kNoWallSlot = -1;

namespace A21_WALL {
void open(int slot);  // opens window 21
void closeNow();      // closes window 21
bool update();
}  // namespace A21_WALL

// Where the hero wall was entered from (the numbers are its own).
enum class WallEntrance : int {
    MainMenu = 0,
    TreasuresHall = 1,
    AfterLevel = 2,
};
WallEntrance& WallOrigin();

// Sets the hero picture as the desktop wallpaper: notes "setWallpaper".
void setWallpaper();

}  // namespace wall
