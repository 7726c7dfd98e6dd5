// ---------------------------------------------------------------------------
// STAND-INS for the hero wall's hidden-object panels and its message window.
// The hidden-object game draws a labelled plate of the selected hero at the
// centre picture's corner while it is the wall's centre panel; its tube is a
// labelled plate that slides like the hero tube. Their one-off steps
// (init, build, show, hide, hideWallPanel, abort) record their calls in
// `standInCalls()` (shell/standins.h); their per-frame steps (update, frame,
// render) only count in `panelStepCount`. No game is played: the real
// panels replace this header.
// ---------------------------------------------------------------------------
#pragma once

#include <string>

namespace wall {

// How often the per-frame step "<PANEL>::<step>" ran since the game's reset.
int panelStepCount(const std::string& step);

namespace W_GAME_ISPY {
void init();
void build();  // becomes the centre panel
void hideWallPanel();
bool isShown();
void update();
void frame();
void render();
void abort();
}  // namespace W_GAME_ISPY

namespace W_TUBE_ISPY {
void build();
void show();
void hide();
void update();
void frame();
void render();
}  // namespace W_TUBE_ISPY

// The wall message window, 42: notes "A42_WALL_MESSAGE::open <kind>". Until
// the window asks, the abandon questions (kinds 0 and 1) are answered yes at
// once: the game's tube out, the hero tube in, the game aborted.
namespace A42_WALL_MESSAGE {
void open(int kind);
}

// Sets the hero picture as the desktop wallpaper: notes "setWallpaper".
void setWallpaper();

}  // namespace wall
