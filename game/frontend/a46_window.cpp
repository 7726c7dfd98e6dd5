/*
 * Runs a dialog over the level, with a request to quit as its Escape action. `frame` watches for
 * the end of a close and then lets the level run again.
 */
#include "frontend/a46_window.h"

#include "level/level_context.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/window_table.h"
#include "z_core.h"

namespace frontend {
namespace A46_WINDOW {

namespace {

// What the window keeps; the game's reset makes it afresh.
struct WindowState {
    WindowModule window{shell::WindowId::A46_WINDOW, DialogForm::Normal};
};
shell::ModuleState<WindowState> g_state;

void onClosed() {
    restoreModal(g_state->window);
    // Cleared only after the close has ended, so the level stands still while the window is
    // leaving.
    level::levelContext().levelPaused = false;
    shell::closeWindow(g_state->window.id);
}

}  // namespace

bool update() {
    updateDialog(g_state->window, zest::requestQuit);
    return true;
}

bool frame() {
    if (closeEnded(g_state->window)) onClosed();
    return true;
}

bool render() {
    draw(g_state->window);
    return true;
}

WindowModule& window() { return g_state->window; }

}  // namespace A46_WINDOW
}  // namespace frontend
