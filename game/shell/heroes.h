// The fixed order of the heroes: their indexes, their names, and the code by
// which a running hero power names its hero.
#pragma once

#include <string>

namespace shell {

// The heroes by index: the index of every array kept per hero (profile, the
// level's heroes panel). The hero wall numbers its slots from prometheus.
enum HeroIndex : int {
    HeroZeus = 0,
    HeroPrometheus = 1,
    HeroAthena = 2,
    HeroPoseidon = 3,
    HeroCyclop = 4,
    HeroHeracles = 5,
    HeroOdysseus = 6,
    HeroAphrodite = 7,
    HeroPlayer = 8,  // the player's own slot, not a hero
};
constexpr int kHeroCount = 8;  // indexes 0..7
constexpr int kHeroNames = 9;  // the heroes and the player

// A hero power on the field names its hero by code: the index + 1, so that 0
// is no hero.
constexpr int heroCodeOf(int index) { return index + 1; }
constexpr int heroIndexOfCode(int code) { return code - 1; }

// The hero's name; "" for an index outside 0..8.
std::string heroNameFromIndex(int index);
// The hero's index 0..8; a name that is none of them is logged and gives 0,
// so a caller indexing by it stays inside its arrays.
int heroIndexFromName(const std::string& name);

}  // namespace shell
