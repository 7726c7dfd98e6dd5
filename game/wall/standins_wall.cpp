// STAND-INS: see standins_wall.h.
#include "wall/standins_wall.h"

#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/standins.h"
#include "shell/transitions.h"
#include "shell/window_table.h"

namespace wall {

namespace {
struct WallStandIns {
    int WallOrigin = 0;
};
shell::ModuleState<WallStandIns> g_wall;
}  // namespace

int& WallOrigin() { return g_wall->WallOrigin; }

void setWallpaper() { shell::standInCalls().push_back("setWallpaper"); }

void A21_WALL::open(int) {
    shell::standInCalls().push_back("A21_WALL::open");
    shell::registerWindowHandlers(shell::WindowId::A21_WALL, update, nullptr, nullptr);
    shell::openWindow(shell::WindowId::A21_WALL);
}

void A21_WALL::closeNow() {
    shell::standInCalls().push_back("A21_WALL::closeNow");
    shell::closeWindow(shell::WindowId::A21_WALL);
}

bool A21_WALL::update() {
    if (shell::isTransitionRunning()) return true;
    if (WallOrigin() == 0)
        shell::requestTransition(shell::TransitionKind::WallToMainMenu);
    else if (WallOrigin() == 1)
        shell::requestTransition(shell::TransitionKind::WallBackToTreasures);
    else
        shell::requestTransition(shell::playerProfile().is_game_ending
                                     ? shell::TransitionKind::WallToFinalComic
                                     : shell::TransitionKind::WallToMap);
    return true;
}

}  // namespace wall
