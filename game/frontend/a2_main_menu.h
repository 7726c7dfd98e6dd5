// Window 2, the main menu over the city scene: five panels that slide in and
// out (the main panel with Play and the other buttons, the player line, the
// exit, the view and the logo). Not a dialog: no shadow, no effect of its
// own; windows opened over it hide its panels and cover it
// (`shell::isCovered`), which keeps its input off until they close.
#pragma once

#include "z_gui_button.h"
#include "z_node.h"
#include "z_text_node.h"

namespace frontend {

// Where the transition step opens the menu from: the loading screen, whose
// music already plays, or anywhere else (the numbers are the menu's own).
enum class MenuEntrance : int { Loading = 13, Elsewhere = -1 };

// The two steps of the way from Play into the game.
enum class PlayStep : int { Route = 0, Start = 1 };

namespace A2_MAIN_MENU {

// False only when the menu could not be built.
bool open(MenuEntrance from);
// `closeNow`, then window 2 is disabled; the music goes on.
void close();
// Frees texture group 2, clears the engine scene and the cursors.
void closeNow();
bool update();
bool frame();
bool render();

// The five panels slide in (show) or out (hide), with the menu's sound. A
// second call starts the slide again.
void showPanels();
void hidePanels();
// The player line: an invitation to create a player, or the active
// player's name.
void updatePlayerText();
// Where Play leads: `Route` goes by the player and the campaign (the player
// list, the difficulty or the continue window), `Start` (a difficulty was
// chosen) starts the level; other steps do nothing.
void startPlay(PlayStep step);

void onPlayer();
void onPlay();
void onOptions();
void onTreasures();
void onHeroes();
void onView();
void onExit();

// The panels (the city's captions keep clear of them; tests read them).
constexpr int kPanelCount = 5;
zest::NodePtr panel(int index);  // 0 main, 1 player, 2 exit, 3 view, 4 logo

// What tests read.
zest::Gui::ButtonPtr button(const char* name);
zest::TextNodePtr playerLine();
// The holder of the Play highlight: it holds the copy now shown.
zest::NodePtr highlightHolder();
bool mapInputHeld();

// The menu stands uncovered with the mouse on its panels (its hit area
// "all_interface"): the city behind does not answer the mouse there, even
// when a window that stood over the menu gave the city its input back.
bool holdsPointer();

}  // namespace A2_MAIN_MENU
}  // namespace frontend
