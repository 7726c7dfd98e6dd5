// STAND-INS: see standins_wall.h.
#include "shell/standins_wall.h"

#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/standins.h"
#include "shell/transitions.h"
#include "shell/window_table.h"

namespace shell {

namespace {
struct WallStandIns {
    int WallOrigin = 0;
};
ModuleState<WallStandIns> g_wall;
}  // namespace

// Starts at 0, the main menu. `open` does not set it, so the caller must assign it before the
// first update runs.
int& WallOrigin() { return g_wall->WallOrigin; }

// The slot is ignored.
void A21_WALL::open(int) {
    standInCalls().push_back("A21_WALL::open");
    registerWindowHandlers(WindowId::A21_WALL, update, nullptr, nullptr);
    openWindow(WindowId::A21_WALL);
}

void A21_WALL::closeNow() {
    standInCalls().push_back("A21_WALL::closeNow");
    closeWindow(WindowId::A21_WALL);
}

// Waits for no click: the first update without a running curtain sends the player on.
bool A21_WALL::update() {
    if (isTransitionRunning()) return true;
    // Origins 0 and 1 have their own way back. Any other value counts as coming from a level, and
    // there the profile decides: the final comic when the game is ending, otherwise the map.
    if (WallOrigin() == 0)
        requestTransition(TransitionKind::WallToMainMenu);
    else if (WallOrigin() == 1)
        requestTransition(TransitionKind::WallBackToTreasures);
    else
        requestTransition(playerProfile().is_game_ending ? TransitionKind::WallToFinalComic
                                                         : TransitionKind::WallToMap);
    return true;
}

}  // namespace shell
