// The one folder every file the program writes goes into, and screenshots.
#pragma once

#include <string>

namespace zest {

// The folder used in local mode and whenever no other can be made.
extern const char* const kLocalUserFolder;

// Chooses the user data folder once at engine start-up and remembers it:
// local mode gives "./userdata" as it is (not created); otherwise the
// per-user data home (XDG_DATA_HOME, else ~/.local/share) followed by
// `makerName` (left out when empty) and `gameName`, each created when
// missing; "./userdata" when that folder cannot be made. Returns the chosen
// path.
std::string chooseUserFolder(bool localMode, const std::string& makerName,
                             const std::string& gameName);

// A copy of the user data folder, without a trailing separator; empty until
// `chooseUserFolder` ran.
std::string userFolder();
// Sets (or, with an empty path, forgets) the folder directly; for tests and
// for shutdown.
void setUserFolder(const std::string& path);

// The platform's screenshot into `path`. An empty path (the screenshot key)
// takes the first free "shotNNN.png", 001 to 999, in the user data folder:
// the content folder beside the program may be read-only. False when there
// is no platform, no user data folder for an unnamed shot, every number is
// taken, or the snapshot failed.
bool saveScreenshot(const std::string& path);

}  // namespace zest
