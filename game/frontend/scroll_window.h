// The scroll-shaped message windows of the front end (the statistics, the
// credits and the final window): each unrolls in two steps
// ("win_app_scrool", then "win_app_scrool2"), carries a logo with effects of
// its own and an ok button, and rolls up with "win_dis_startlevel".
#pragma once

#include "shell/dialog.h"
#include "z_gui_button.h"
#include "z_node.h"

namespace frontend {

// The dialog record of a scroll window; its Escape and ok begin
// `beginScrollClose`, which the window names in its own steps.
shell::Dialog scrollDialog(shell::WindowId id);

// The parts every scroll window has besides the dialog's own.
struct ScrollParts {
    zest::NodePtr logo;
    zest::Gui::ButtonPtr ok;
};

// The window node with its first unrolling effect, and the shadow.
void createScrollNodes(shell::Dialog& d, const char* windowNode);
// The logo, appearing with its effect, added under the window.
zest::NodePtr addScrollLogo(const shell::Dialog& d, const char* logoNode);
// The ok button's input, while the window takes input.
void scrollButtonInput(const ScrollParts& parts);
// The window rolls up, its shadow fades, the logo leaves with its effect.
void beginScrollClose(shell::Dialog& d, const ScrollParts& parts);

}  // namespace frontend
