/*
 * Appends gameplay lines to a log file, and turns hero names into indices and back through one
 * table.
 */
#include "shell/log_and_heroes.h"

#include <cstdio>

#include "shell/game_config.h"
#include "shell/save_data.h"
#include "z_log.h"
#include "z_system.h"

namespace shell {

namespace {
// The position is the index, "athena" being 2, so reordering changes what both lookups return.
const char* const kHeroes[kHeroNames] = {"zeus",     "prometheus", "athena",
                                         "poseidon", "cyclop",     "heracles",
                                         "odysseus", "aphrodite",  "player"};
}

void writeGameplayLog(const std::string& line) {
    if (!debugFlags.is_gamelog) return;
    std::string path = zest::nativePath(userFilePath("gameplay.log"));
    std::FILE* f = std::fopen(path.c_str(), "a");
    // A log that cannot be opened drops the line without a report.
    if (!f) return;
    std::fwrite(line.data(), 1, line.size(), f);
    std::fputc('\n', f);
    std::fclose(f);
}

std::string heroNameFromIndex(int index) {
    return (index >= 0 && index < kHeroNames) ? kHeroes[index] : std::string();
}

int heroIndexFromName(const std::string& name) {
    // The match is exact: "Zeus" is logged as unknown and gives 0, just as "zeus" does.
    for (int i = 0; i < kHeroNames; ++i)
        if (name == kHeroes[i]) return i;
    ZLOGF(zest::kLogError, boost::format("unknown hero name [%1%]") % name);
    return 0;
}

}  // namespace shell
