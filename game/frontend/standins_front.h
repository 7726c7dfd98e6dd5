// ---------------------------------------------------------------------------
// STAND-INS for the front-end screens and dialogs. Each does the
// least the game relies on (opening or closing its window, or nothing) and
// records its call in `standInCalls()` (shell/standins.h); the real modules
// replace this header. None of the windows that stand in here keeps the player: each gives its
// way back or on at once.
// ---------------------------------------------------------------------------
#pragma once

#include <string>

#include "shell/trophy_ids.h"
#include "shell/window_table.h"

namespace frontend {

// The comics, window 23: nothing to show; on its first update the script's
// way on is asked for ("intro" back to the loading, "final" to the menu).
namespace A23_COMICS {
void open(const std::string& script);  // opens window 23
void closeNow();                       // closes window 23
bool update();
}  // namespace A23_COMICS

// The treasures hall: opening opens window 25 and gives the player the
// trophy the book brought here at once. A click or Escape asks for its way
// back (shell::requestWayBack), which the transitions route by `HallEntry`
// and `HallWallLink`. Nothing of this while the hall is covered.
namespace A25_TREASURES {
void open();   // opens window 25, then startTrophyAward
void close();  // closes window 25
bool update();
// The book's `current` (when set) becomes the player's, with its log line,
// and `current` is cleared.
void startTrophyAward();
}  // namespace A25_TREASURES
// The hall's cover byte: set while a window (the hero wall) stands over the
// hall, cleared by that window's close and at the hall's open. It is the
// shell's cover byte of window 25, which the wall sets and clears.
bool hallCovered();

// Where the treasures hall was entered from (the numbers are its own).
enum class HallEntrance : int {
    MainMenu = 0,
    CityMap = 1,
    Level = 2,
    Castle = 3,
    HeroWall = 4,
    InGameMenu = 5,
};
HallEntrance& HallEntry();
// The hall's way back leads to the hero wall hidden behind it.
bool& HallWallLink();

// The options: opening only gives the opener its input back (the main
// menu's panels, or the in-game menu's cover).
namespace A5_OPTIONS {
void open();
}  // namespace A5_OPTIONS

// The final window, 47, over the city scene: notes the call.
namespace A47_FINAL {
void open();
}

}  // namespace frontend
