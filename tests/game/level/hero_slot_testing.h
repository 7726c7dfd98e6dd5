// Puts the heroes panel into a state a test needs without a level: one hero
// waiting for its target, and how often each hero has fired.
#pragma once

#include <string>

#include "level/heroes_panel.h"
#include "level/task_panel.h"
#include "shell/heroes.h"

namespace level {
namespace hero_testing {

// Every slot empty, and no hero counted as fired.
inline void noHeroes() {
    for (HeroSlot& s : G_INT_HERO::panel().slots) s = HeroSlot();
    G_INT_TASK::panel().counters.hero.fill(0);
}

// Slot 1 holds `hero` at rank 1, waiting for the player to pick its target;
// it has no nodes and no popups.
inline HeroSlot& heroWaitsForTarget(const std::string& hero) {
    noHeroes();
    HeroSlot& s = G_INT_HERO::panel().slots[0];
    s.active = true;
    s.heroName = hero;
    s.heroIndex = shell::heroIndexFromName(hero);
    s.rank = 1;
    s.needsTarget = true;
    s.targeting = true;
    return s;
}

// The times `hero` has fired in this level, as the tasks count them.
inline int timesFired(const std::string& hero) {
    return G_INT_TASK::panel().counters.hero[shell::heroIndexFromName(hero)];
}

}  // namespace hero_testing
}  // namespace level
