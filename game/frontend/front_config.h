// What the front end's windows read from the content: their tables of the
// game configuration and their display texts.
#pragma once

#include <string>

#include "z_lua.h"

namespace frontend {

// `key` of the game configuration's window table `table`. A missing table is
// logged by name and every key of it reads as nil (0, "" or (0, 0)), so a
// window without its table goes on instead of ending the program.
zest::Lua::StackValue configValue(const char* table, const char* key);
// The window table `table` itself, logged by name when missing (then nil).
zest::Lua::StackValue windowTable(const char* table);
// The display text texts.<table>.<key>; a missing sub-table of `texts` is
// logged by name and reads as "".
std::string frontText(const char* table, const char* key);

}  // namespace frontend
