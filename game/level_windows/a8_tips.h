// Window 8, the tip window: the mentor with one tip, its content, an
// optional looping extra picture, an ok button and up to ten arrows. Only
// the tip manager opens it. It stands over the level screen, the city map or
// the hero wall without pausing them; while it is open the level clock
// stands and the city map takes no input. The player closes it with ok,
// Escape or (after a while) a click anywhere, unless the tip waits for the
// player to do what it asks; then the screen that sees it done closes it.
// A closed tip counts as shown.
#pragma once

#include <string>
#include <vector>

#include "level_windows/level_window.h"
#include "z_gui_button.h"

namespace level_windows {

constexpr int kMaxTipArrows = 10;

// How a tip points: no arrow, one arrow turned towards its target, or the
// tip's own fixed arrows.
enum TipArrowMode : int {
    TipArrowNone = 0,
    TipArrowToTarget = 1,
    TipArrowsFixed = 2,
};

namespace A8_TIPS {
// Opens the window for tip `id`, with or without an arrow target.
void open(int id, bool withTarget, float x, float y);
// Starts closing; the screens call it when the player has done what the
// tip asks.
void beginClose();

// What tests read.
const shell::Dialog& dialog();
int shownTip();
int arrowCount();
// The arrow direction (1..8) of a mode-1 tip, 0 otherwise.
int arrowDirection();
zest::NodePtr arrow(int index);
zest::NodePtr extraContainer();
zest::Gui::ButtonPtr okButton();
}  // namespace A8_TIPS

void showTip(int id);
void showTipAt(int id, float x, float y);
bool isTipWindowOpen();
// The window is open and shows tip `id`.
bool isTipShowing(int id);

// The direction 1..8 of an arrow pointing at (x, y) on a 1024 x 768 screen:
// the screen's thirds pick it (left column 1..3, right column 4..6 from the
// top, the middle column 7 above and 8 below), and four boxes about the
// screen's middle keep the window clear of it.
int tipArrowDirection(int x, int y);
// The arrow node of a direction 1..8 ("a8_arrow_lu" ...); "" outside.
std::string tipArrowNode(int direction);

}  // namespace level_windows
