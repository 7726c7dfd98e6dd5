// STAND-INS: see standins_wall.h.
#include "wall/standins_wall.h"

#include "shell/module_state.h"
#include "shell/standins.h"
#include "shell/transitions.h"
#include "shell/window_table.h"

namespace wall {

namespace {
struct WallStandIns {
    WallEntrance WallOrigin = WallEntrance::MainMenu;
};
shell::ModuleState<WallStandIns> g_wall;
}  // namespace

// Returns a reference, so a caller sets the origin by assigning to the result.
WallEntrance& WallOrigin() { return g_wall->WallOrigin; }

void setWallpaper() { shell::standInCalls().push_back("setWallpaper"); }

void A21_WALL::open(int) {
    shell::standInCalls().push_back("A21_WALL::open");
    // The handlers go in before the window opens. `update` is the one real handler here, and the
    // slot argument is ignored.
    shell::registerWindowHandlers(shell::WindowId::A21_WALL, update, nullptr, nullptr);
    shell::openWindow(shell::WindowId::A21_WALL);
}

void A21_WALL::closeNow() {
    shell::standInCalls().push_back("A21_WALL::closeNow");
    shell::closeWindow(shell::WindowId::A21_WALL);
}

bool A21_WALL::update() {
    // Nothing is asked while a transition runs; afterwards every update asks, since no flag
    // remembers an earlier request.
    if (!shell::isTransitionRunning()) shell::requestWayBack(shell::WindowId::A21_WALL);
    return true;
}

}  // namespace wall
