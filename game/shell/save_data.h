// What the options, player list and profile files share: where they live, and
// how they are read back. They are the game's own files but sit where anyone
// can edit them, so they are read through `zest::readSaveFile`: run as data
// (no system access, bounded), only the globals of their record taken, and a
// damaged file kept aside instead of being overwritten by the next save.
#pragma once

#include <string>

#include "z_lua.h"

namespace shell {

// `name` in the user data folder.
std::string userFilePath(const std::string& name);

// True when `value` (the global or field `key` of the file at `path`) is a
// table; otherwise logs a Warning that the defaults stay. Arrays are only
// indexed after this.
bool isSavedArray(const zest::Lua::StackValue& value, const char* key, const std::string& path);

}  // namespace shell
