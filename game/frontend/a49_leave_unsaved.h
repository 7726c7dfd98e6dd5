// Window 49, the last question before the game ends unsaved. When the player
// chooses to leave (the exit question's Yes, the quit confirmation's Yes, a
// close request where no question is asked) the game saves first; when that
// fails (a full disk, a folder made read-only) it stays, says that what was
// played since the last save would be lost and in which folder, and offers
// to try again, so that the player can make room, or to leave anyway. It
// stands over whatever screen is up, which holds still beneath it: it alone
// takes input and steps its effects. A close request while it stands is a
// leave anyway. A stop signal never asks: the game ends at once.
#pragma once

#include <string>

#include "shell/dialog.h"
#include "z_text_node.h"

namespace frontend {

// How the game ends once its files are saved or the player gives them up.
enum class Leaving {
    Fade,    // the quit scene change: the music and the screen fade out first
    AtOnce,  // at the end of this frame, the music stopped
};

// Writes the options, the player list and the active player's profile, an
// unfinished level's totals first put back to their level-start values, as
// the game leaves them whichever way it ends. True when nothing is left
// waiting to be written (also when there is no folder to write: the player
// was told at the start).
bool saveTheGame();

// Ends the game `how`, its files as they stand.
void quitGame(Leaving how);

// The player chose to leave: saves, and ends the game `how` (true), or, when
// the save failed, asks window 49 (false).
bool leaveGame(Leaving how);

namespace A49_LEAVE_UNSAVED {

// Opens the question naming the folder of the files that could not be
// written; the failed save counts as told. Always true.
bool open(Leaving how);
// Saves again: once that works the question goes and the game ends as it
// was to; otherwise it says so and stays.
void onRetry();
// The game ends without its files.
void onLeave();

// True once the player left through the question: the end of the program
// tells the failed save on the error stream only, never in another box.
bool leftUnsaved();

// What tests read.
const shell::Dialog& dialog();
zest::TextNodePtr folderText();
// Hidden until a try again fails.
zest::NodePtr stillFailingLine();
zest::Gui::ButtonPtr button(const std::string& name);

}  // namespace A49_LEAVE_UNSAVED
}  // namespace frontend
