/*
 * Converts between hero indexes and names through one fixed table, by direct index one way and
 * linear search the other.
 */
#include "shell/heroes.h"

#include "z_log.h"

namespace shell {

namespace {
// In HeroIndex order, so "athena" at position 2 matches HeroAthena.
const char* const kHeroes[kHeroNames] = {"zeus",     "prometheus", "athena",
                                         "poseidon", "cyclop",     "heracles",
                                         "odysseus", "aphrodite",  "player"};
}

std::string heroNameFromIndex(int index) {
    return (index >= 0 && index < kHeroNames) ? kHeroes[index] : std::string();
}

int heroIndexFromName(const std::string& name) {
    for (int i = 0; i < kHeroNames; ++i)
        if (name == kHeroes[i]) return i;
    ZLOGF(zest::kLogError, boost::format("unknown hero name [%1%]") % name);
    return 0;
}

}  // namespace shell
