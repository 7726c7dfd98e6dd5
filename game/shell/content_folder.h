// Finding the content folder, so the game runs from any current folder.
#pragma once

#include <string>
#include <vector>

namespace shell {

// The folders tried, in order: $TAVOLIA_DATA, "data" beside the executable,
// "../data" and "../share/tavolia2/data" from it, then the source tree's.
std::vector<std::string> contentFolderCandidates();

// Makes the first candidate that holds "zest.lua" the current folder.
// Returns the folder, or "" when none was found.
std::string enterContentFolder();

// $TAVOLIA_DATA when the last `enterContentFolder` passed it over (it holds
// no "zest.lua"), else "".
std::string passedOverDataFolder();

// Logs the content folder in use (the current folder) and, as a Warning, a
// $TAVOLIA_DATA that was passed over; once the log is open.
void logContentFolder();

}  // namespace shell
