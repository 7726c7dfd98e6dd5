// Window 6, the high scores: the ten rows of the high-score table over the
// main menu, with a marker at the row a new result has just taken. A normal
// dialog with a menu (ok and the game-mode list); its close writes the table
// back to its file. Only the scene change after the final comics opens it,
// and no screen asks for that change.
#pragma once

#include <array>

#include "shell/dialog.h"
#include "z_gui_list.h"
#include "z_node.h"
#include "z_text_node.h"

namespace frontend {
namespace A6_HIGH_SCORES {

struct HighScoresWindow {
    zest::NodePtr marker;  // "a6_new_result"
    // Per row: number, name, score.
    std::array<std::array<zest::TextNodePtr, 3>, 10> rows;
    std::shared_ptr<zest::Gui::List> mode;
    bool newResult = false;
    int newRow = 0;
    int newRowMode = 0;
};

// Opens over the main menu with the table of the file; true.
bool open();
// Enters the active player's score and shows where it went.
void showNewResult();
// The rows and the marker for the game mode shown.
void layout();
void onOk();
void onMode(int index);

shell::Dialog& dialog();
const HighScoresWindow& window();

}  // namespace A6_HIGH_SCORES
}  // namespace frontend
