// The optional gameplay log: one appended line per notable event (start,
// clicks, choices, level results) in "gameplay.log" of the user data folder.
#pragma once

#include <string>

namespace shell {

// Appends `line` and a line break to "gameplay.log" in the user data folder
// when `debug.is_gamelog` is set; the file is closed after every line. A
// long value is cut as in the engine's log, and nothing is ever written
// through a link or into a FIFO at the log's name (`zest::appendLogLine`).
void writeGameplayLog(const std::string& line);

// The first line of a run: the log of earlier runs, when it has grown past
// `zest::kLogRotateBytes`, is kept as "gameplay.log.1" and a new one begun.
void beginGameplayLog(const std::string& startLine);

}  // namespace shell
