/*
 * Works out from the user folder and the active player what leaving keeps, turns that into a text
 * key and puts the words on a node under the dialog's window.
 */
#include "frontend/exit_hint.h"

#include "shell/player_list.h"
#include "shell/typed_lookups.h"
#include "shell/window_texts.h"
#include "z_userdir.h"

namespace frontend {

namespace {

const char* hintKey(ExitHint hint) {
    switch (hint) {
        case ExitHint::Kept:
            return "hint_kept";
        case ExitHint::NoPlayer:
            return "hint_no_player";
        case ExitHint::Unsaved:
            return "hint_unsaved";
    }
    return "hint_kept";
}

}  // namespace

ExitHint exitHint() {
    // The order matters: with neither a folder nor an active player, the answer is Unsaved.
    if (zest::userFolder().empty()) return ExitHint::Unsaved;
    if (shell::playerList().active_num < 0) return ExitHint::NoPlayer;
    return ExitHint::Kept;
}

zest::TextNodePtr addExitHint(const shell::Dialog& d) {
    zest::TextNodePtr text = shell::getTextNode("a10_hint");
    text->setText(shell::displayText("a10_exit", hintKey(exitHint())));
    if (d.window) d.window->addChild(text, false);
    return text;
}

}  // namespace frontend
