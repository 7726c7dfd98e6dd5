// STAND-INS: see standins_front.h.
#include "frontend/standins_front.h"

#include "frontend/a2_main_menu.h"
#include "level/level_flow.h"
#include "shell/dialog.h"
#include "shell/module_state.h"
#include "shell/standins.h"
#include "shell/transitions.h"
#include "shell/window_table.h"
#include "z_core.h"

namespace frontend {

namespace {
// Names are appended, so the list keeps the order of the calls, repeats included.
void note(const char* name) { shell::standInCalls().push_back(name); }
}  // namespace

void A24_STATISTICS::open() { note("A24_STATISTICS::open"); }

void A5_OPTIONS::open() {
    note("A5_OPTIONS::open");
    // The in-game menu is tested first: if both menus are open, only it is uncovered.
    if (shell::isWindowOpen(shell::WindowId::A4_INGAME)) {
        shell::setCovered(shell::WindowId::A4_INGAME, false);
    } else if (shell::isWindowOpen(shell::WindowId::A2_MAIN_MENU)) {
        shell::setCovered(shell::WindowId::A2_MAIN_MENU, false);
        // Uncovering alone is not enough for the main menu; its panels are shown again as well.
        A2_MAIN_MENU::showPanels();
    }
}

void A47_FINAL::open() { note("A47_FINAL::open"); }

}  // namespace frontend
