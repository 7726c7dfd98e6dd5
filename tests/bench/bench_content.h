// What the benchmarks that play the game's own content share: the content
// read from the source tree the way the game reads it, and the median the
// figures are taken as.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/system.h"
#include "shell/game_config.h"
#include "z_lua.h"

namespace bench {

// Enters the source tree's content and runs the engine script, then (with
// `withGame`) the game's script and its configuration; false, reported on
// stderr, when any of it cannot be read.
inline bool loadContent(bool withGame = true) {
    zest::Lua::State& lua = zest::Lua::State::instance();
    const bool read = zest::platform::changeDir(TAVOLIA_SOURCE_DATA_DIR) &&
                      lua.doFile("zest.lua") == 0 &&
                      (!withGame || (lua.doFile("z_game.lua") == 0 && shell::readGameConfig()));
    if (!read) std::fprintf(stderr, "cannot read the content in %s\n", TAVOLIA_SOURCE_DATA_DIR);
    return read;
}

// The run's shape for the benchmarks that repeat a stretch of frames:
// `<name> [frames per repeat = 200] [repeats = 5] [warm-up frames = 600]`.
struct RepeatArgs {
    int frames = 200;
    int repeats = 5;
    int warmup = 600;
};

// Reads the arguments into `args`; false, with the usage on stderr, when a
// count is out of range.
inline bool readRepeatArgs(int argc, char** argv, const char* name, RepeatArgs& args) {
    if (argc > 1) args.frames = std::atoi(argv[1]);
    if (argc > 2) args.repeats = std::atoi(argv[2]);
    if (argc > 3) args.warmup = std::atoi(argv[3]);
    if (args.frames > 0 && args.repeats > 0 && args.warmup >= 0) return true;
    std::fprintf(stderr, "usage: %s [frames per repeat] [repeats] [warm-up]\n", name);
    return false;
}

// The middle value (the mean of the two middle ones for an even count); 0
// for none.
inline double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace bench
