// The figure of the exit question: calm, smiling while the mouse is over
// Yes, frowning over No. The exit question and the quit confirmation both
// show it, each with its own copy.
#pragma once

#include <functional>
#include <string>

#include "shell/dialog.h"
#include "z_node.h"

namespace frontend {

class ExitFigures {
public:
    enum Figure { kNormal, kYes, kNo };

    // "a10_zeus_normal", "a10_zeus_yes" and "a10_zeus_no" under `window`,
    // in that order; only the calm one shows.
    void create(const zest::NodePtr& window);
    // The menu "a10_exit" of `w` with Yes and No: their clicks, and the
    // figure following the mouse. Then the menu goes under the window, after
    // the figures. Without the menu the dialog still closes by Escape.
    void bindMenu(shell::Dialog& w, std::function<void()> onYes, std::function<void()> onNo);

    // Only the one figure shows.
    void show(Figure shown);
    // Leaving a button calms the figure only when it still shows that
    // button's face: the menu runs Yes before No, so going straight from No
    // onto Yes covers Yes before it uncovers No.
    void leave(Figure left);

    // The figure of that name, for tests.
    zest::NodePtr figure(const std::string& name) const;

private:
    zest::NodePtr figures_[3];
};

}  // namespace frontend
