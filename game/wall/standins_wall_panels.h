// ---------------------------------------------------------------------------
// STAND-INS for the hero wall's game panels and its message window. The
// centre panels (puzzle, opened picture, hidden-object game) draw a labelled
// plate of the selected hero at the centre picture's corner while they are
// the wall's centre panel; the two game tubes are labelled plates that slide
// like the hero tube. Their one-off steps
// (init, build, show, hide, hideWallPanel) record their calls in
// `standInCalls()` (shell/standins.h); their per-frame steps (update, frame,
// render) only count in `panelStepCount`. No game is played: the real
// panels replace this header.
// ---------------------------------------------------------------------------
#pragma once

#include <string>

namespace wall {

// How often the per-frame step "<PANEL>::<step>" ran since the game's reset.
int panelStepCount(const std::string& step);

namespace W_GAME_PUZZLE {
void init();
void build();  // becomes the centre panel
void hideWallPanel();
bool isShown();
void update();
void frame();
void render();
}  // namespace W_GAME_PUZZLE

namespace W_PIC_OPEN {
void init();
void show();  // becomes the centre panel
void hideWallPanel();
bool isShown();
void render();
}  // namespace W_PIC_OPEN

namespace W_GAME_ISPY {
void init();
void build();  // becomes the centre panel
void hideWallPanel();
bool isShown();
void update();
void frame();
void render();
}  // namespace W_GAME_ISPY

namespace W_TUBE_PUZZLE {
void build();  // hidden at its hidden place
void show();
void hide();
void update();
void frame();
void render();
}  // namespace W_TUBE_PUZZLE

namespace W_TUBE_ISPY {
void build();
void show();
void hide();
void update();
void frame();
void render();
}  // namespace W_TUBE_ISPY

// The wall message window, 42: notes "A42_WALL_MESSAGE::open <kind>".
namespace A42_WALL_MESSAGE {
void open(int kind);
}

// Sets the hero picture as the desktop wallpaper: notes "setWallpaper".
void setWallpaper();

}  // namespace wall
