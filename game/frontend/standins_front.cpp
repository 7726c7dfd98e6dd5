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
struct FrontStandIns {
    std::string script;  // the comic A23_COMICS runs
};
shell::ModuleState<FrontStandIns> g_front;

void note(const char* name) { shell::standInCalls().push_back(name); }

// Opens `id` with only an update step, which runs from the next frame: a
// request made in `open` could fall inside a scene switch and be dropped.
void openWithUpdate(shell::WindowId id, shell::WindowHandler update) {
    shell::registerWindowHandlers(id, update, nullptr, nullptr);
    shell::openWindow(id);
}
}  // namespace

void A23_COMICS::open(const std::string& script) {
    note("A23_COMICS::open");
    g_front->script = script;
    openWithUpdate(shell::WindowId::A23_COMICS, update);
}
void A23_COMICS::closeNow() {
    note("A23_COMICS::closeNow");
    shell::closeWindow(shell::WindowId::A23_COMICS);
}
bool A23_COMICS::update() {
    if (!shell::isTransitionRunning())
        shell::requestTransition(g_front->script == "intro"
                                     ? shell::TransitionKind::IntroComicToLoading
                                     : shell::TransitionKind::FinalComicToMainMenu);
    return true;
}

void A24_STATISTICS::open() { note("A24_STATISTICS::open"); }

void A5_OPTIONS::open() {
    note("A5_OPTIONS::open");
    if (shell::isWindowOpen(shell::WindowId::A4_INGAME)) {
        shell::setCovered(shell::WindowId::A4_INGAME, false);
    } else if (shell::isWindowOpen(shell::WindowId::A2_MAIN_MENU)) {
        shell::setCovered(shell::WindowId::A2_MAIN_MENU, false);
        A2_MAIN_MENU::showPanels();
    }
}

void A47_FINAL::open() { note("A47_FINAL::open"); }

}  // namespace frontend
