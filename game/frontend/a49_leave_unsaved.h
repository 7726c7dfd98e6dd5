// Window 49, the last question before the game ends unsaved. When the player
// chooses to leave (the exit question's Yes, the quit confirmation's Yes, a
// close request where no question is asked) the game saves first; when that
// fails (a full disk, a folder made read-only) and something would be lost,
// it stays, says what would be lost and in which folder the files cannot be
// written, and offers to try again, so that the player can make room, or to
// leave anyway. Each try that fails again is told anew. It stands over
// whatever screen is up, which holds still beneath it: it alone takes input
// and steps its effects. A close request while it stands is a leave anyway.
// A stop signal never asks: the game ends at once.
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

// What would be lost if the game ended now: what waits to be written (the
// files whose last write failed) against what their files on the disk hold,
// in rising weight.
enum class Unsaved : int {
    Nothing,   // every file that waits holds on the disk what it would be written with
    Visit,     // only this visit's count in a profile: the time played, the intros skipped
    Settings,  // the options, the screen's settings, a player's volumes and cursor
    Players,   // the list of players
    Game,      // what a player played: anything else of a profile, the high scores
};

// What one file that waits to be written at `path` with `text` would lose,
// the disk holding `onDisk` there (nullptr: nothing readable). Compared line
// by line, each line by the key it sets.
Unsaved unsavedIn(const std::string& path, const std::string& text, const std::string* onDisk);
// What every file that waits would lose together: the weightiest. A file
// that is not on the disk is compared with what it held as the game started,
// when that was noted.
Unsaved whatIsUnsaved();
// Notes what each of the files the game saves whole at its end (the options,
// the list of players, the engine's settings) would hold now, for those that
// are not on the disk: the start values, which the next start makes again. So
// a first start that cannot write its folder loses nothing when it ends with
// no player made and no setting changed, and asks nothing.
void noteFilesAtStart();
// The kind's part of its texts' keys ("game", "players", "settings",
// "visit"); "" for Nothing.
const char* unsavedKey(Unsaved kind);

// Writes the options, the player list, the active player's profile and the
// engine's settings ("config.lua"), an unfinished level's totals first put
// back to their level-start values, as the game leaves them whichever way
// it ends. True when nothing would be lost: every file is in place, or the
// disk already holds what failed (also when there is no folder to write:
// the player was told at the start).
bool saveTheGame();

// Ends the game `how`, its files as they stand.
void quitGame(Leaving how);

// The player chose to leave: saves, and ends the game `how` (true), or, when
// the save failed and something would be lost, asks window 49 (false).
bool leaveGame(Leaving how);

namespace A49_LEAVE_UNSAVED {

// Opens the question saying what would be lost and naming the folder of the
// files that could not be written; the failed save counts as told. Always
// true.
bool open(Leaving how);
// Saves again: once nothing would be lost the question goes and the game
// ends as it was to; otherwise it stays, says how many tries failed (the
// line flashes, with a sound) and what would still be lost.
void onRetry();
// The game ends without its files.
void onLeave();
// The title and the lines that say what would be lost, for `kind`.
void showWords(Unsaved kind);

// True once the player left through the question: the end of the program
// tells the failed save on the error stream only, never in another box.
bool leftUnsaved();

// What tests read.
const shell::Dialog& dialog();
zest::TextNodePtr folderText();
zest::TextNodePtr titleText();
zest::TextNodePtr unsavedText();
// Hidden until a try again fails.
zest::TextNodePtr stillFailingLine();
zest::Gui::ButtonPtr button(const std::string& name);

}  // namespace A49_LEAVE_UNSAVED
}  // namespace frontend
