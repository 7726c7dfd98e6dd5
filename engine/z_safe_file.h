// Writing the game's own files so that no save is ever lost, and quoting the
// texts that go into them. Options, the player list, profiles and the engine
// configuration all write through here.
#pragma once

#include <string>
#include <vector>

namespace zest {

namespace Lua {
class State;
}

// Writes `text` to a temporary file in the same folder, flushes it to the disk
// and only then renames it over `path`. A crash, a full disk or any other
// failure on the way leaves the previous file as it was. The rename replaces
// whatever stands at `path` (a link, a FIFO, a device) without ever writing
// through it; a folder there makes the write fail. Failures are logged at
// Error; returns true when the new file is in place, false otherwise, so a
// caller can tell the player that a save did not happen.
bool writeFileAtomically(const std::string& path, const std::string& text);

// A Lua string literal (between double quotes) that reads back as exactly
// `text`: backslash, quote, line breaks and every other control byte are
// escaped, so no text can end the literal early or become code. Plain texts
// come out as they were, merely quoted.
std::string luaQuote(const std::string& text);

// Renames a file that cannot be read to "<path>.damaged-<n>" with the lowest
// n that is free, so that the fresh file written after it never overwrites
// it. Returns the new path, or "" when the file could not be moved (logged).
std::string keepFileAside(const std::string& path);

// Reads one of the game's own files as data (`Lua::State::doDataFile`),
// keeping only its globals `names`. A missing file gives false quietly (a
// first start); a file that exists but cannot be read, or that goes past the
// limits of reading, gives false after it was kept aside, so the defaults are
// used and the next save does not overwrite it. `keptAs`, when given, gets
// the path the file was kept aside as ("" when it was not).
bool readSaveFile(Lua::State& into, const std::string& path, const std::vector<std::string>& names,
                  std::string* keptAs = nullptr);

// Removes what an interrupted `writeFileAtomically` leaves in `folder`
// ("<name>.tmp-XXXXXX"). Only one copy of the game runs per user, so at
// start-up no such file can belong to a write still going on.
void removeLeftoverTempFiles(const std::string& folder);

// True when `name` is a plain name inside whatever folder it is put into: not
// empty, not ".", no separator ('/' or '\\'), no drive colon, no "..", no control
// byte (a zero byte would cut the path short). Names from content (levels,
// backgrounds) pass this before they become part of a path.
bool isPlainFileName(const std::string& name);

// For tests: while set, every atomic write fails after the temporary file is
// complete and before the rename, as an interrupted write would.
void setAtomicWriteFault(bool fail);

}  // namespace zest
