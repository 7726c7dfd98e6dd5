#include "shell/gameplay_log.h"

#include <cstdio>

#include "shell/game_config.h"
#include "shell/save_data.h"
#include "z_system.h"

namespace shell {

void writeGameplayLog(const std::string& line) {
    if (!debugFlags().is_gamelog) return;
    std::string path = zest::nativePath(userFilePath("gameplay.log"));
    std::FILE* f = std::fopen(path.c_str(), "a");
    if (!f) return;
    std::fwrite(line.data(), 1, line.size(), f);
    std::fputc('\n', f);
    std::fclose(f);
}

}  // namespace shell
