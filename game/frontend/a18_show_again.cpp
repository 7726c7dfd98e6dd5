#include "frontend/a18_show_again.h"

#include "city_windows/standins_city_windows.h"
#include "frontend/a2_main_menu.h"
#include "frontend/standins_front.h"
#include "level_windows/a4_ingame.h"
#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/transitions.h"
#include "shell/window_table.h"
#include "wall/standins_wall.h"
#include "z_gui_checkbox.h"

namespace frontend {
namespace A18_SHOW_AGAIN {

namespace {
// What the window keeps; the game's reset makes it afresh.
struct WindowState {
    WindowModule window{shell::WindowId::A18_SHOW_AGAIN, DialogForm::Normal};
    bool overMenu = false;
};
shell::ModuleState<WindowState> g_state;
}  // namespace

bool& overMenu() { return g_state->overMenu; }

bool update() {
    updateDialog(g_state->window, beginClose);
    return true;
}

bool frame() {
    if (g_state->window.busy) return true;
    if (closeEnded(g_state->window)) onClosed();
    return true;
}

bool render() {
    draw(g_state->window);
    return true;
}

void beginClose() {
    if (g_state->window.closing) return;
    g_state->window.closing = true;
    if (g_state->window.window) g_state->window.window->setFx("windows_disappear_normal");
    if (g_state->window.shadow) g_state->window.shadow->setFx("windows_shadow_disappear_normal");
}

void onClosed() {
    restoreModal(g_state->window);
    mainMenuCovered() = false;
    const auto box = getMenuItem<zest::Gui::CheckBox>(g_state->window.menu, "a18_show");
    shell::playerProfile().is_show_help = !(box && box->isChecked());
    if (overMenu()) {
        level_windows::ingameMenuCovered() = false;
    } else {
        city_windows::mapCovered() = false;
        shell::requestTransition(shell::TransitionKind::MapToLevel);
    }
    shell::closeWindow(g_state->window.id);
}

WindowModule& window() { return g_state->window; }

}  // namespace A18_SHOW_AGAIN
}  // namespace frontend
