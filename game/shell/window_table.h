// The window table and the three per-frame passes. Every screen and dialog is
// a window with a number; its module registers three handlers (update: input,
// frame: logic and animation, render: drawing) and the passes call the
// handlers of the open windows in fixed orders.
#pragma once

#include "z_node.h"

namespace shell {

// 1 to 47 (28 unused); the table has room for 0 to 49, 0 is never used.
using WindowId = int;
constexpr int kWindowTableSize = 50;

constexpr WindowId kCityMapWindow = 29;
constexpr WindowId kPersonInfoWindow = 30;
constexpr WindowId kQuitConfirmWindow = 22;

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

// Whether the effect a window waits on (its open or close effect, a curtain)
// has run its course: true when the node's current effect has finished, and
// also when the node carries none (or there is no node), so a window whose
// content gives it no effect goes on instead of waiting for good.
bool isNodeFxFinished(zest::NodePtr node);

// The update pass: nothing without the focus; `keyScreenshot` (F2) saves a
// screenshot, `keyFullscreen` (F9) switches full screen; no input while a transition closes its
// curtain; while the quit confirmation is open it alone gets input.
bool updateWindows();
// The engine's frame callback: the update pass, play time, the frame tick,
// the transition, then the frame steps (the quit confirmation alone while it
// is open) and the scene.
bool frameWindows();
// The engine's render callback: every open window from the city scene up to
// the quit confirmation, then the transition curtain and the top scene layer.
bool renderWindows();

}  // namespace shell
