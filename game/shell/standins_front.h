// ---------------------------------------------------------------------------
// STAND-INS for the front-end screens, dialogs and trophies. Each does the
// least the shell relies on (opening or closing its window, or nothing) and
// records its call in `standInCalls()` (standins.h); the real modules
// replace this header. The first screen, window 13, runs the staged start-up
// loading and, once it is done, goes on to the first demo level on a click or
// key: window 1 then runs the field's input and drawing.
// ---------------------------------------------------------------------------
#pragma once

#include <string>

#include "shell/window_table.h"

namespace shell {

// The logo and loading window, 13.
namespace A13_LOADING {
// Opens the window (no maker logos here: the loading phase starts at once)
// and requests the fade-in over the loading bar. A player list without
// players first gets the player "Player", written at once.
void open();
// Closes the window.
void closeNow();
// Its three handlers, registered by `open`. The frame step runs one step of
// the staged loading per frame until it is done; once it is, a click or key
// requests the scene change into the player's level and closes the window.
bool update();
bool frame();
bool render();
}  // namespace A13_LOADING
// The logo phase shows the maker logos, the bar phase runs the loading.
extern bool loadingLogoPhase;
extern bool loadingBarPhase;

namespace A2_MAIN_MENU {
// Opens window 2; `from` is the window it follows (the loading window, or
// none).
void open(WindowId from);
void close();  // closes window 2
}  // namespace A2_MAIN_MENU

namespace A23_COMICS {
void open(const std::string& script);  // opens window 23
void closeNow();                       // closes window 23
}  // namespace A23_COMICS

// The treasures hall: opening opens window 25. Entered from the in-game menu
// (HallEntry 5) a click or Escape asks for the way back to the paused level
// and its menu.
namespace A25_TREASURES {
void open();   // opens window 25
void close();  // closes window 25
bool update();
}  // namespace A25_TREASURES
// Where the treasures hall was entered from (0 main menu, 1 city map,
// 2 level, 3 castle, 4 hero wall, 5 in-game menu) and whether its way back
// leads to the hero wall.
extern int HallEntry;
extern bool HallWallLink;

// The abort question: no question yet, opening it answers yes at once (the
// level's totals go back, the level is left for the main menu).
namespace A14_ABORT {
void open();
void closeNow();  // closes window 14
}  // namespace A14_ABORT
namespace A5_OPTIONS {
void open();  // only noted
}
namespace A15_CONTINUE {
void closeNow();  // closes window 15
}

// The quit confirmation, window 22: with the loading, comics or exit window
// open the program ends at once; otherwise the window opens, modal.
namespace A22_QUIT_CONFIRM {
void open();
}

// The final window, 47, over the city scene: notes the call.
namespace A47_FINAL {
void open();
}

namespace TrophyBook {
void loadThresholds();     // does nothing
void update(int context);  // does nothing
}  // namespace TrophyBook

}  // namespace shell
