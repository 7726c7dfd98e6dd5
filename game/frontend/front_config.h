// What the front end's windows read from the content: their display texts
// (their tables of the game configuration come through `shell::configValue`
// and `shell::windowTable`, shell/window_texts.h).
#pragma once

#include <string>

namespace frontend {

// The display text texts.<table>.<key>; a missing sub-table of `texts` is
// logged by name and reads as "".
std::string frontText(const char* table, const char* key);

}  // namespace frontend
