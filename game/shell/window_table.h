// The window table. Every screen and dialog is a window with a number; its
// module registers three handlers (update: input, frame: logic and
// animation, render: drawing) and the game's three per-frame passes
// (app/window_passes.h) call the handlers of the open windows in fixed
// orders.
#pragma once

#include "shell/node_fx.h"
#include "z_node.h"

namespace shell {

// Every window of the game. A window's assets, Lua tables and texture group
// carry its number ("a13_...", group 13); each enumerator is named like the
// window's module (namespace A13_LOADING for window 13). 28 is unused; the
// table has room for 0 to 49, 0 is never used.
enum class WindowId : int {
    NONE = 0,  // no window, where one may be named (a screen opened from none)
    LEVEL_SCREEN = 1,
    A2_MAIN_MENU = 2,
    A3_MAP = 3,  // the city map's interface
    A4_INGAME = 4,
    A5_OPTIONS = 5,
    A6_HIGH_SCORES = 6,
    A7_LEVEL_SUMMARY = 7,
    A8_TIPS = 8,
    A9_PLAYER_LIST = 9,
    A10_EXIT = 10,
    A11_CONFIRM = 11,
    A12_CREDITS = 12,
    A13_LOADING = 13,  // logo and loading, the first screen
    A14_ABORT = 14,
    A15_CONTINUE = 15,
    A16_PLAYER_NAME = 16,
    A17_PLAYER_DELETE = 17,
    A18_SHOW_AGAIN = 18,
    // No window has number 19; the passes still visit its place, and its
    // steps (frontend::noWindowStep) do nothing.
    NO_WINDOW_19 = 19,
    A20_DIFFICULTY = 20,
    A21_WALL = 21,  // the hero wall
    A22_QUIT_CONFIRM = 22,
    A23_COMICS = 23,
    A24_STATISTICS = 24,
    A25_TREASURES = 25,
    A26_CASTLE = 26,
    A27_CASTLE_UPGRADE = 27,
    M_MAP = 29,       // the city scene
    M_MAN_INFO = 30,  // a person of the city
    A31_VIEW = 31,
    A32_BUILD_INFO = 32,
    A33_MAP_RESULT = 33,
    A34_PEOPLE = 34,
    A35_LEVEL_START = 35,
    A36_LEVEL_FAILED = 36,
    A37_TROPHY = 37,
    A38_FESTIVAL = 38,
    A39_NEW_MAN = 39,
    A40_MESSAGE = 40,
    A41_MAP_DIALOG = 41,  // a dialog over the city map that nothing opens
    A42_WALL_MESSAGE = 42,
    A43_MAP_HELP = 43,
    A44_GAME_HELP = 44,
    A45_NEW_STATUS = 45,
    A46_LEVEL_DIALOG = 46,  // a dialog over the level that nothing opens
    A47_FINAL = 47,
    A48_SAVE_FAILED = 48,    // the player's files could not be written
    A49_LEAVE_UNSAVED = 49,  // leaving while they still cannot be
};
constexpr int kWindowTableSize = 50;

// The window's number (its assets' prefix and texture group).
constexpr int windowNumber(WindowId id) { return static_cast<int>(id); }

// A handler takes nothing and answers true while all is well; false ends the
// program at the end of the frame.
using WindowHandler = bool (*)();

// Which passes a window takes part in; the three are set and cleared
// together.
struct WindowTableEntry {
    bool update = false;
    bool frame = false;
    bool render = false;
};

// Gives a window its three handlers; a null handler (or a window that never
// registered) counts as a step that does nothing and answers true.
void registerWindowHandlers(WindowId id, WindowHandler update, WindowHandler frame,
                            WindowHandler render);
// Forgets every registered handler.
void clearWindowHandlers();

void clearWindowTable();

void openWindow(WindowId id);
void closeWindow(WindowId id);
bool isWindowOpen(WindowId id);
bool isWindowClosed(WindowId id);
bool isUpdateEnabled(WindowId id);
bool isFrameEnabled(WindowId id);
bool isRenderEnabled(WindowId id);

// `isNodeFxFinished` (shell/node_fx.h) is how a window waits on its open or
// close effect or a curtain.

// The three passes (app/window_passes.h) call the handlers of the open
// windows through this.
enum class WindowPass { Update, Frame, Render };
// Runs `id`'s handler of `pass`; true for a window without one.
bool runWindowHandler(WindowId id, WindowPass pass);

}  // namespace shell
