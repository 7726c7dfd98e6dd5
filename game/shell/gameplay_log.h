// The optional gameplay log: one appended line per notable event (start,
// clicks, choices, level results) in "gameplay.log" of the user data folder.
#pragma once

#include <string>

namespace shell {

// Appends `line` and a line break to "gameplay.log" in the user data folder
// when `debug.is_gamelog` is set; the file is closed after every line.
void writeGameplayLog(const std::string& line);

}  // namespace shell
