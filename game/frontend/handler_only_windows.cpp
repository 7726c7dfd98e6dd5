#include "frontend/handler_only_windows.h"

#include "frontend/a18_show_again.h"
#include "frontend/a41_window.h"
#include "frontend/a46_window.h"
#include "shell/dialog.h"

namespace frontend {

bool noWindowStep() { return true; }

void registerHandlerOnlyWindows() {
    using W = shell::WindowId;
    shell::registerDialog(A18_SHOW_AGAIN::dialog());
    shell::registerWindowHandlers(W::EMPTY_WINDOW, noWindowStep, noWindowStep, noWindowStep);
    shell::registerDialog(A41_WINDOW::dialog());
    shell::registerDialog(A46_WINDOW::dialog());
}

}  // namespace frontend
