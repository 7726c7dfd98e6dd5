/*
 * Runs a dialog over the city map, from its input to its close. Escape or `onClose` starts the
 * closing effect, `frame` waits for that to end, and only then does `onClosed` uncover the map and
 * give it input again.
 */
#include "frontend/a41_window.h"

#include "city/city_scene.h"
#include "city_windows/standins_city_windows.h"
#include "frontend/standins_front.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/window_table.h"
#include "wall/standins_wall.h"

namespace frontend {
namespace A41_WINDOW {

namespace {

// What the window keeps; the game's reset makes it afresh.
struct WindowState {
    WindowModule window{shell::WindowId::A41_WINDOW, DialogForm::Normal};
};
shell::ModuleState<WindowState> g_state;

void onClosed() {
    restoreModal(g_state->window);
    city_windows::mapCovered() = false;
    city::M_MAP::enableInput();
    shell::closeWindow(g_state->window.id);
}

}  // namespace

bool update() {
    // When the window takes no input, the build button below is not served from here either.
    if (!takesInput(g_state->window)) return true;
    if (shell::keyEscape.isReleased()) {
        beginClose();
        return true;
    }
    if (g_state->window.menu) g_state->window.menu->processInput();
    // One button of the map stays live under the window.
    if (const zest::Gui::ButtonPtr build = city_windows::A3_MAP::buildButton())
        build->processInput();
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

void beginClose() { frontend::beginClose(g_state->window, "a41_win_dis"); }

// Does nothing when the window is not open, so the caller need not check; the argument is ignored.
void onClose(int) {
    if (shell::isWindowOpen(g_state->window.id)) beginClose();
}

WindowModule& window() { return g_state->window; }

}  // namespace A41_WINDOW
}  // namespace frontend
