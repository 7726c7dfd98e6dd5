#include "frontend/handler_only_windows.h"

#include "frontend/a18_show_again.h"
#include "frontend/a41_window.h"
#include "frontend/a46_window.h"
#include "shell/window_table.h"

namespace frontend {

bool noWindowStep() { return true; }

void registerHandlerOnlyWindows() {
    using W = shell::WindowId;
    shell::registerWindowHandlers(W::A18_SHOW_AGAIN, A18_SHOW_AGAIN::update, A18_SHOW_AGAIN::frame,
                                  A18_SHOW_AGAIN::render);
    shell::registerWindowHandlers(W::EMPTY_WINDOW, noWindowStep, noWindowStep, noWindowStep);
    shell::registerWindowHandlers(W::A41_WINDOW, A41_WINDOW::update, A41_WINDOW::frame,
                                  A41_WINDOW::render);
    shell::registerWindowHandlers(W::A46_WINDOW, A46_WINDOW::update, A46_WINDOW::frame,
                                  A46_WINDOW::render);
}

}  // namespace frontend
