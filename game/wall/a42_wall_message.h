// Window 42, the hero wall's own question: whether to abandon a running
// mini-game, whether to set the finished picture of the selected hero as the
// desktop wallpaper, and the report that it has been set. It stands over the
// wall (the wall's `wallMessageOpen`), so no panel of the wall takes input
// while it is on the screen.
#pragma once

#include <string>

#include "shell/dialog.h"
#include "wall/a21_wall.h"
#include "z_wallpaper.h"

namespace wall {

namespace A42_WALL_MESSAGE {
// Opens the window in `kind` (a `WallMessageKind`); always true.
bool open(int kind);
// Yes: kinds 0 and 1 abandon their game at once (its tube out, the hero
// tube in), kind 2 sets the wallpaper once the window has closed.
void onYes();
// No, ok and Escape: the window closes and nothing changes.
void onNo();
void beginClose();

// What tests read.
const shell::Dialog& dialog();
int kind();
bool answeredYes();
}  // namespace A42_WALL_MESSAGE

// Writes the picture of the hero tube's selected slot as "tavo.bmp" in the
// user data folder and hands it to the desktop in the placement chosen on
// the tube. Set only when the bitmap was written and the desktop took it;
// PictureKept when the bitmap was written but the desktop keeps its own
// wallpaper; Failed for a missing picture, a failed conversion or a desktop
// that refused it (the engine logs why).
zest::WallpaperOutcome setWallpaper();
// Sets the wallpaper and tells the player how it went: the report of
// window 42 (kind 3) when it was set, else the confirmation's "could not be
// set" message over the wall, which says where the picture is when it was
// kept.
void setWallpaperAndReport();

// The file the wallpaper is written to, in the user data folder ("" when
// there is none).
std::string wallpaperBitmapPath();

}  // namespace wall
