// STAND-IN: see standins_tips.h.
#include "level_windows/standins_tips.h"

#include "level_windows/tip_manager.h"
#include "shell/player_profile.h"

namespace level_windows {

// Leaves the position untouched, so offerTip queues the tip with the coordinates it was given.
bool catalogueConditionHolds(int id, int&, int&) {
    const shell::PlayerProfile& p = shell::playerProfile();
    return id == TipChain && p.chapter == 0 && p.level_common == 0;
}

}  // namespace level_windows
