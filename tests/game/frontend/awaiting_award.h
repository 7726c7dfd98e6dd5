// An award waiting in the trophy book for one screen, for the tests of the
// screens that hold their input (or their next step) back meanwhile.
#pragma once

#include "frontend/trophy_book.h"
#include "shell/player_profile.h"
#include "shell/trophy_ids.h"

namespace frontend {
namespace testing_trophies {

// Queues an award for the screen of `context`: the trophy of the player's
// hero tip, whose check has no condition.
inline void awaitAward(shell::TrophyContext context) {
    shell::playerProfile().is_trophy[shell::trophyNumber(shell::TrophyId::WallPlayerTip)] = false;
    TrophyBook::check(shell::TrophyId::WallPlayerTip, context);
}
// The book has presented every award.
inline void clearAwards() { TrophyBook::book().pendingCount = 0; }

}  // namespace testing_trophies
}  // namespace frontend
