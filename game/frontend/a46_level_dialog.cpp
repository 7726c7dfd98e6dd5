#include "frontend/a46_level_dialog.h"

#include "level/level_context.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/window_table.h"
#include "z_core.h"

namespace frontend {
namespace A46_LEVEL_DIALOG {

namespace {

// What the window keeps; the game's reset makes it afresh.
void resumeLevel() { level::levelContext().levelPaused = false; }

shell::Dialog windowDialog() {
    shell::Dialog d(shell::WindowId::A46_LEVEL_DIALOG);
    d.steps.escape = zest::requestQuit;
    d.steps.closed = resumeLevel;
    return d;
}
struct WindowState {
    shell::Dialog dialog = windowDialog();
};
shell::ModuleState<WindowState> g_state;

}  // namespace

shell::Dialog& dialog() { return g_state->dialog; }

}  // namespace A46_LEVEL_DIALOG
}  // namespace frontend
