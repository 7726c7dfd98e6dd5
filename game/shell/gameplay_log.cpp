/*
 * Appends lines to one log in the user data folder while the debug flag is set; an empty path
 * drops the line.
 */
#include "shell/gameplay_log.h"

#include "shell/game_config.h"
#include "shell/save_data.h"
#include "z_log.h"

namespace shell {

namespace {
const char* const kGameplayLog = "gameplay.log";
}

void writeGameplayLog(const std::string& line) {
    if (!debugFlags().is_gamelog) return;
    const std::string path = userFilePath(kGameplayLog);
    if (!path.empty()) zest::appendLogLine(path, line);
}

void beginGameplayLog(const std::string& startLine) {
    if (!debugFlags().is_gamelog) return;
    const std::string path = userFilePath(kGameplayLog);
    if (path.empty()) return;
    // Rotated before the append, so after a rotation this line opens the new file.
    zest::rotateLogAtStart(path);
    zest::appendLogLine(path, startLine);
}

}  // namespace shell
