#include "frontend/a18_show_again.h"

#include "frontend/a2_main_menu.h"
#include "level_windows/a4_ingame.h"
#include "shell/player_profile.h"
#include "shell/standins_city_windows.h"
#include "shell/transitions.h"
#include "shell/window_table.h"
#include "z_gui_checkbox.h"

namespace frontend {
namespace A18_SHOW_AGAIN {

bool overMenu = false;

namespace {
WindowModule g_window(shell::WindowId::A18_SHOW_AGAIN, DialogForm::Normal);
}  // namespace

bool update() {
    updateDialog(g_window, beginClose);
    return true;
}

bool frame() {
    if (g_window.busy) return true;
    if (closeEnded(g_window)) onClosed();
    return true;
}

bool render() {
    draw(g_window);
    return true;
}

void beginClose() {
    if (g_window.closing) return;
    g_window.closing = true;
    if (g_window.window) g_window.window->setFx("windows_disappear_normal");
    if (g_window.shadow) g_window.shadow->setFx("windows_shadow_disappear_normal");
}

void onClosed() {
    restoreModal(g_window);
    mainMenuCovered = false;
    const auto box = getMenuItem<zest::Gui::CheckBox>(g_window.menu, "a18_show");
    shell::playerProfile.is_show_help = !(box && box->isChecked());
    if (overMenu) {
        level_windows::ingameMenuCovered = false;
    } else {
        shell::mapCovered = false;
        shell::requestTransition(shell::TransitionKind::MapToLevel);
    }
    shell::closeWindow(g_window.id);
}

WindowModule& window() { return g_window; }

}  // namespace A18_SHOW_AGAIN
}  // namespace frontend
