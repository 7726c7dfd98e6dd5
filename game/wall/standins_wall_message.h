// ---------------------------------------------------------------------------
// STAND-INS for the wall message window (42) and the desktop wallpaper. The
// window's `open` records "A42_WALL_MESSAGE::open <kind>" in `standInCalls()`
// (shell/standins.h); until the window asks, the abandon questions (kinds 0
// and 1) are answered yes at once: the game's tube out, the hero tube in, the
// game aborted. Setting the wallpaper records "setWallpaper". The real window
// replaces this header.
// ---------------------------------------------------------------------------
#pragma once

namespace wall {

namespace A42_WALL_MESSAGE {
void open(int kind);
}

void setWallpaper();

}  // namespace wall
