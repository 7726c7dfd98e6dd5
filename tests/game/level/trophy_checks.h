// The trophy checks the level makes, recorded at its hook on their way to
// the trophy book, which still answers them (with no thresholds read, it
// awards nothing that needs one).
#pragma once

#include <vector>

#include "frontend/trophy_book.h"
#include "level/level_hooks.h"

namespace level {
namespace testing_trophies {

// The numbers of the trophies checked, in order.
inline std::vector<int>& checkedTrophies() {
    static std::vector<int> ids;
    return ids;
}

// Records while it lives; the hooks are put back after.
class TrophyCheckRecorder {
public:
    TrophyCheckRecorder() : saved_(levelHooks()) {
        checkedTrophies().clear();
        LevelHooks h = saved_;
        h.checkTrophy = [](shell::TrophyId id, shell::TrophyContext context) {
            checkedTrophies().push_back(shell::trophyNumber(id));
            frontend::TrophyBook::check(id, context);
        };
        setLevelHooks(h);
    }
    ~TrophyCheckRecorder() {
        setLevelHooks(saved_);
        checkedTrophies().clear();
    }
    TrophyCheckRecorder(const TrophyCheckRecorder&) = delete;
    TrophyCheckRecorder& operator=(const TrophyCheckRecorder&) = delete;

private:
    LevelHooks saved_;
};

}  // namespace testing_trophies
}  // namespace level
