// Window 11, the confirmation: one dialog in seven kinds, a message with an
// ok button or a yes/no question whose answer acts once the dialog has
// closed. Kinds 0 and 4 are small dialogs that always darken what is below
// them; kind 5 shows nothing and buys a building of the map's shop at once.
#pragma once

#include "shell/dialog.h"

namespace frontend {

// What the dialog asks; the number is its kind.
enum class ConfirmKind : int {
    RestartNeeded = 0,         // the colour depth changes at the next start
    WallpaperUnavailable = 1,  // argument: the number of the text shown
    WallpaperConfirm = 2,      // yes sets the wallpaper
    WallpaperSet = 3,
    NewGame = 4,      // over the continue question: yes leads to the difficulty
    BuyBuilding = 5,  // argument: the building bought, no dialog
    CastleAtMax = 6,  // over the castle window
};

// The argument of kind 1 when the desktop did not take the wallpaper...
constexpr int kWallpaperCouldNotBeSet = 1;
// ...and when it keeps its own wallpaper: the message says where the
// picture was saved instead.
constexpr int kWallpaperPictureKept = 2;

namespace A11_CONFIRM {

// Opens the dialog of that kind over its opener, whose input it holds
// (the options, continue or castle window, or the hero wall). Always true.
bool open(ConfirmKind kind, int argument);
void beginClose();
// The close end: window 11 closed, then the kind's after-close action (the
// opener takes input again; a confirmed new game rebuilds the city for the
// reset profile, a confirmed wallpaper is set).
// The difficulty choice runs it at once, without a close effect.
void onClosed();

void onButton();  // ok
void onYes();
void onNo();

// What tests read.
const shell::Dialog& dialog();
ConfirmKind kind();
bool confirmed();

}  // namespace A11_CONFIRM
}  // namespace frontend
