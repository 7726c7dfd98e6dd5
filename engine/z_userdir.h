// The one folder every file the program writes goes into, and screenshots.
#pragma once

#include <string>
#include <vector>

namespace zest {

// The folder used in local mode.
extern const char* const kLocalUserFolder;

// Chooses the user data folder once at engine start-up and remembers it:
// local mode gives "./userdata" as it is (not created); otherwise the first
// per-user data home (XDG_DATA_HOME when it is an absolute path, then
// ~/.local/share) in which `makerName` (left out when empty) and `gameName`
// can be made and written, created as needed. Empty when no folder can be
// written: nothing is saved then, and `unwritableUserFolders` tells where it
// was tried. Returns the chosen path.
std::string chooseUserFolder(bool localMode, const std::string& makerName,
                             const std::string& gameName);

// The folders the last `chooseUserFolder` tried in vain, in order.
const std::vector<std::string>& unwritableUserFolders();

// A copy of the user data folder, without a trailing separator; empty until
// `chooseUserFolder` ran, and when no folder could be written.
std::string userFolder();
// Sets (or, with an empty path, forgets) the folder directly; for tests and
// for shutdown.
void setUserFolder(const std::string& path);

// The platform's screenshot into `path`, a file made new (nothing at the
// name is replaced or written through). An empty path (the screenshot key)
// takes the first free "shotNNN.png", 001 to 999, in the user data folder:
// the content folder beside the program may be read-only; a name where
// anything stands, a link to nowhere included, is not free. False when
// there is no platform, no user data folder for an unnamed shot, every
// number is taken, or the snapshot failed.
bool saveScreenshot(const std::string& path);

}  // namespace zest
