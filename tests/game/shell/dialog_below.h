// A modal dialog standing open under the one a test looks at: what a window
// opened over another dialog finds. It has no nodes, sound or cursor of its
// own, and closes at once when it goes; its window is one the test leaves
// alone.
#pragma once

#include "shell/dialog.h"
#include "shell/window_table.h"

namespace testing_shell {

class DialogBelow {
public:
    explicit DialogBelow(shell::WindowId id = shell::WindowId::A44_GAME_HELP) : dialog_(id) {
        dialog_.openSound = "";
        dialog_.setsCursor = false;
        shell::openDialog(dialog_);
        shell::markOpened(dialog_);
    }
    ~DialogBelow() {
        if (shell::isWindowOpen(dialog_.id)) shell::closeNow(dialog_);
    }
    DialogBelow(const DialogBelow&) = delete;
    DialogBelow& operator=(const DialogBelow&) = delete;

private:
    shell::Dialog dialog_;
};

}  // namespace testing_shell
