// What the full-screen windows read from the content besides their tables of
// the game configuration (`shell::configValue` and `shell::windowTable`,
// shell/window_texts.h): their display texts.
#pragma once

#include <string>

namespace shell {

// The display text texts.<table>.<key>; a missing sub-table of `texts` is
// logged by name and reads as "".
std::string frontText(const char* table, const char* key);

}  // namespace shell
