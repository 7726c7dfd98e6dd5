// What every window shown over a running level does the same way: the state
// it keeps, how it opens (modal, the level paused), how it waits for its
// appear and close effects, how it draws its shadow, and how it closes,
// slowly or at once. Each window module (a35_level_start, a36_level_failed,
// a4_ingame, ...) keeps one `LevelWindow` in its file and adds its own nodes,
// buttons and follow-ups around these steps.
#pragma once

#include <string>

#include "shell/window_table.h"
#include "z_node.h"

namespace level_windows {

struct LevelWindow {
    explicit LevelWindow(shell::WindowId windowId) : id(windowId) {}

    shell::WindowId id;
    // The window's tree; everything visible is its child. The shadow is
    // drawn behind it, never a child.
    zest::NodePtr window;
    zest::NodePtr shadow;
    bool appearing = false;
    bool closing = false;
    // Two-step appears: 0 while the first effect runs, 1 the second.
    int appearStep = 0;
    // `modalFlag()` when the window opened: set means another dialog was
    // already open, so this one draws no shadow and gives the flag back set.
    bool savedModal = false;
};

// The open steps every window shares, after its nodes are made: not yet
// live (appearing, not closing, first appear step), the menu cursor, and
// modal, remembering the modal flag it found.
void markOpened(LevelWindow& w);
// The level behind stands still while the window is open.
void pauseLevel();
// "win_normal_app".
void playOpenSound();

// Input goes to the window only once it is live.
inline bool isLive(const LevelWindow& w) { return !w.appearing && !w.closing; }

// The frame step while appearing. One-step windows are live when their
// window node's effect has finished; two-step windows then get
// "win_app_scrool2" and are live when that one has finished. A window node
// without an effect counts as finished.
void stepAppear(LevelWindow& w, bool twoStep);
// True once, in the frame the close effect has finished (closing is then
// cleared); the caller runs its end of closing.
bool closeEffectEnded(LevelWindow& w);

// Starts closing: `closeFx` on the window node, the shadow fades, the close
// sound.
void startClose(LevelWindow& w, const std::string& closeFx);
// What every end of closing and every immediate close gives back: the modal
// flag the window found, and the level runs again.
void restoreLevel(const LevelWindow& w);
// Closes at once, as scene changes do: no effect, no sound; the state and
// the nodes stay until the next open replaces them.
void closeNow(LevelWindow& w);

// The shadow (unless another dialog was already open), then the window.
void draw(const LevelWindow& w);

}  // namespace level_windows
