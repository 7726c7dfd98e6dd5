// STAND-INS: see standins_front.h.
#include "shell/standins_front.h"

#include "frontend/a2_main_menu.h"
#include "level/level_flow.h"
#include "level_windows/a4_ingame.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/standins.h"
#include "shell/transitions.h"
#include "shell/window_table.h"
#include "z_core.h"

namespace shell {

namespace {
// The defaults describe a hall entered from the main menu, with no link to the hero wall.
struct FrontStandIns {
    int HallEntry = 0;
    bool HallWallLink = false;
    std::string script;  // the comic A23_COMICS runs
};
ModuleState<FrontStandIns> g_front;

void note(const char* name) { standInCalls().push_back(name); }

// Opens `id` with only an update step, which runs from the next frame: a
// request made in `open` could fall inside a scene switch and be dropped.
void openWithUpdate(WindowId id, WindowHandler update) {
    // Registered before the window opens, with the other two handlers left empty: such a window
    // draws nothing of its own.
    registerWindowHandlers(id, update, nullptr, nullptr);
    openWindow(id);
}
}  // namespace

int& HallEntry() { return g_front->HallEntry; }
bool& HallWallLink() { return g_front->HallWallLink; }

void A23_COMICS::open(const std::string& script) {
    note("A23_COMICS::open");
    // Stored before the window opens, because `update` chooses the way on from it.
    g_front->script = script;
    openWithUpdate(WindowId::A23_COMICS, update);
}
void A23_COMICS::closeNow() {
    note("A23_COMICS::closeNow");
    closeWindow(WindowId::A23_COMICS);
}
// Waits for no input: the first update without a running curtain asks to go on. The script "intro"
// leads to the loading screen, any other name to the main menu.
bool A23_COMICS::update() {
    if (!isTransitionRunning())
        requestTransition(g_front->script == "intro" ? TransitionKind::IntroComicToLoading
                                                     : TransitionKind::FinalComicToMainMenu);
    return true;
}

void A25_TREASURES::open() {
    note("A25_TREASURES::open");
    openWithUpdate(WindowId::A25_TREASURES, update);
}
bool A25_TREASURES::update() {
    // Indexed by `HallEntry`, so the order must follow its numbers: entry 0 gives the main menu,
    // entry 3 the castle, entry 5 the in-game menu. A new entry needs a row here and a higher
    // bound in the check below.
    static const TransitionKind kWayBack[] = {
        TransitionKind::TreasuresToMainMenu, TransitionKind::TreasuresToMap,
        TransitionKind::TreasuresToLevel,    TransitionKind::TreasuresToCastle,
        TransitionKind::TreasuresBackToWall, TransitionKind::TreasuresToInGameMenu};
    if (isTransitionRunning() || !(keyClick.isReleased() || keyEscape.isReleased())) return true;
    // The wall link goes before the entry: with the link set and entry 3, the way back is the
    // wall, not the castle. Without it, an entry outside 0 to 5 requests nothing and the hall
    // stays open.
    if (HallWallLink())
        requestTransition(TransitionKind::TreasuresLinkBackToWall);
    else if (HallEntry() >= 0 && HallEntry() < 6)
        requestTransition(kWayBack[HallEntry()]);
    return true;
}
void A25_TREASURES::close() {
    note("A25_TREASURES::close");
    closeWindow(WindowId::A25_TREASURES);
}

// Not noted in the call record, unlike `loadThresholds`.
void TrophyBook::update(int) {}

// No options window opens, so the menu that asked for it is uncovered again at once. The in-game
// menu is tested first: if both menus were open, only that one would be uncovered. The main menu
// also gets its panels back.
void A5_OPTIONS::open() {
    note("A5_OPTIONS::open");
    if (isWindowOpen(WindowId::A4_INGAME)) {
        level_windows::ingameMenuCovered() = false;
    } else if (isWindowOpen(WindowId::A2_MAIN_MENU)) {
        frontend::mainMenuCovered() = false;
        frontend::A2_MAIN_MENU::showPanels();
    }
}

void A47_FINAL::open() { note("A47_FINAL::open"); }

void TrophyBook::loadThresholds() { note("TrophyBook::loadThresholds"); }

}  // namespace shell
