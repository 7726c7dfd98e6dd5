#include "frontend/a41_map_dialog.h"

#include "city/city_scene.h"
#include "city_windows/a3_map.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/window_table.h"

namespace frontend {
namespace A41_MAP_DIALOG {

namespace {

// What the window keeps; the game's reset makes it afresh.
// One button of the map stays live under the window.
void buildInput() {
    if (const zest::Gui::ButtonPtr build = city_windows::A3_MAP::buildButton())
        build->processInput();
}

shell::Dialog windowDialog() {
    shell::Dialog d(shell::WindowId::A41_MAP_DIALOG);
    d.closeFx = "a41_win_dis";
    d.covers = shell::WindowId::A3_MAP;
    d.steps.input = buildInput;
    d.steps.closed = city::M_MAP::enableInput;
    return d;
}
struct WindowState {
    shell::Dialog dialog = windowDialog();
};
shell::ModuleState<WindowState> g_state;

}  // namespace

void beginClose() { shell::beginClose(g_state->dialog); }

void onClose(int) {
    if (shell::isWindowOpen(g_state->dialog.id)) beginClose();
}

shell::Dialog& dialog() { return g_state->dialog; }

}  // namespace A41_MAP_DIALOG
}  // namespace frontend
