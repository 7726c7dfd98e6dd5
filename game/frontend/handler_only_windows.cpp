/*
 * Registers three dialogs and one bare number with the shell, so that the passes find handlers for
 * them.
 */
#include "frontend/handler_only_windows.h"

#include "frontend/a18_show_again.h"
#include "frontend/a41_map_dialog.h"
#include "frontend/a46_level_dialog.h"
#include "shell/dialog.h"

namespace frontend {

bool noWindowStep() { return true; }

void registerHandlerOnlyWindows() {
    using W = shell::WindowId;
    shell::registerDialog(A18_SHOW_AGAIN::dialog());
    // Number 19 has no dialog record, so one step serves all three passes.
    shell::registerWindowHandlers(W::NO_WINDOW_19, noWindowStep, noWindowStep, noWindowStep);
    shell::registerDialog(A41_MAP_DIALOG::dialog());
    shell::registerDialog(A46_LEVEL_DIALOG::dialog());
}

}  // namespace frontend
