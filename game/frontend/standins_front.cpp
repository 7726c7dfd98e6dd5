// STAND-INS: see standins_front.h.
#include "frontend/standins_front.h"

#include <boost/format.hpp>

#include "frontend/a2_main_menu.h"
#include "frontend/trophy_book.h"
#include "level/level_flow.h"
#include "shell/dialog.h"
#include "shell/gameplay_log.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/standins.h"
#include "shell/transitions.h"
#include "shell/window_config.h"
#include "shell/window_table.h"
#include "shell/window_texts.h"
#include "z_core.h"
#include "z_readers.h"

namespace frontend {

namespace {
struct FrontStandIns {
    HallEntrance HallEntry = HallEntrance::MainMenu;
    bool HallWallLink = false;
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

HallEntrance& HallEntry() { return g_front->HallEntry; }
bool& HallWallLink() { return g_front->HallWallLink; }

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

void A25_TREASURES::open() {
    note("A25_TREASURES::open");
    openWithUpdate(shell::WindowId::A25_TREASURES, update);
    shell::setCovered(shell::WindowId::A25_TREASURES, false);
    startTrophyAward();
}
void A25_TREASURES::startTrophyAward() {
    int& current = TrophyBook::book().current;
    const int id = current;
    if (id < 0 || id >= shell::kTrophyCount) return;
    current = -1;
    if (shell::playerProfile().is_trophy[id]) return;
    shell::playerProfile().is_trophy[id] = true;
    const std::string name = zest::luaToString(shell::field(
        shell::field(shell::configValue("a25_treasures", "trophy_param"), id + 1), "name"));
    shell::writeGameplayLog(
        (boost::format("++++++++++ TROPHY: %1% - %2% ++++++++++") % (id + 1) % name).str());
}
bool hallCovered() { return shell::isCovered(shell::WindowId::A25_TREASURES); }
bool A25_TREASURES::update() {
    if (!hallCovered() && !shell::isTransitionRunning() &&
        (shell::keyClick.isReleased() || shell::keyEscape.isReleased()))
        shell::requestWayBack(shell::WindowId::A25_TREASURES);
    return true;
}
void A25_TREASURES::close() {
    note("A25_TREASURES::close");
    shell::closeWindow(shell::WindowId::A25_TREASURES);
}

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
