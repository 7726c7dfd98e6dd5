// The line under "Leave the game?", which the exit question (window 10) and
// the quit confirmation (window 22) share: what leaving keeps of what the
// player has. Its words are the content's (texts.a10_exit), one per case.
#pragma once

#include "shell/dialog.h"
#include "z_text_node.h"

namespace frontend {

enum class ExitHint {
    Kept,      // the player's game, saved as the game ends: their city waits
    NoPlayer,  // no player was made yet: there is no city to wait
    Unsaved,   // no folder could be written at the start: nothing is kept
};

// The case of this start. A start that cannot write its folder saves nothing
// whoever plays (the player was told so at the start); else a start without
// an active player has no city to keep.
ExitHint exitHint();

// The text node "a10_hint" saying `exitHint()`'s words, added under the
// dialog's window after what it already holds.
zest::TextNodePtr addExitHint(const shell::Dialog& d);

}  // namespace frontend
