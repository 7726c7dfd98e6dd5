#include "frontend/a46_window.h"

#include "level/level_context.h"
#include "shell/key_bindings.h"
#include "shell/window_table.h"
#include "z_core.h"

namespace frontend {
namespace A46_WINDOW {

namespace {

WindowModule g_window(shell::WindowId::A46_WINDOW, DialogForm::Normal);

void onClosed() {
    restoreModal(g_window);
    level::levelContext.levelPaused = false;
    shell::closeWindow(g_window.id);
}

}  // namespace

bool update() {
    updateDialog(g_window, zest::requestQuit);
    return true;
}

bool frame() {
    if (closeEnded(g_window)) onClosed();
    return true;
}

bool render() {
    draw(g_window);
    return true;
}

WindowModule& window() { return g_window; }

}  // namespace A46_WINDOW
}  // namespace frontend
