// The gameplay log (one appended line per notable event, when switched on)
// and the fixed order of the heroes.
#pragma once

#include <string>

namespace shell {

constexpr int kHeroNames = 9;  // 0..7 heroes, 8 the player's own slot

// Appends `line` and a line break to "gameplay.log" in the user data folder
// when `debug.is_gamelog` is set; the file is closed after every line.
void writeGameplayLog(const std::string& line);

// The hero's name; "" for an index outside 0..8.
std::string heroNameFromIndex(int index);
// The hero's index 0..8; a name that is none of them is logged and gives 0,
// so a caller indexing by it stays inside its arrays.
int heroIndexFromName(const std::string& name);

}  // namespace shell
