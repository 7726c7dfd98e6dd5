#include "frontend/a41_window.h"

#include "city/city_scene.h"
#include "shell/key_bindings.h"
#include "shell/standins_city_windows.h"
#include "shell/window_table.h"

namespace frontend {
namespace A41_WINDOW {

namespace {

WindowModule g_window(shell::WindowId::A41_WINDOW, DialogForm::Normal);

void onClosed() {
    restoreModal(g_window);
    shell::mapCovered = false;
    city::M_MAP::enableInput();
    shell::closeWindow(g_window.id);
}

}  // namespace

bool update() {
    if (!takesInput(g_window)) return true;
    if (shell::keyEscape.isReleased()) {
        beginClose();
        return true;
    }
    if (g_window.menu) g_window.menu->processInput();
    // One button of the map stays live under the window.
    if (const zest::Gui::ButtonPtr build = shell::A3_MAP::buildButton()) build->processInput();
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

void beginClose() { frontend::beginClose(g_window, "a41_win_dis"); }

void onClose(int) {
    if (shell::isWindowOpen(g_window.id)) beginClose();
}

WindowModule& window() { return g_window; }

}  // namespace A41_WINDOW
}  // namespace frontend
