// The one folder every file the program writes goes into, and screenshots.
#pragma once

#include <string>

namespace zest {

// The maker folder between the data home and the game's own folder.
extern const char* const kMakerFolder;
// The folder used in local mode and whenever no other can be made.
extern const char* const kLocalUserFolder;

// Chooses the user data folder once at engine start-up and remembers it:
// local mode gives "./userdata" as it is (not created); otherwise the
// per-user data home (XDG_DATA_HOME, else ~/.local/share) followed by the
// maker folder and `gameName`, each created when missing; "./userdata" when
// that folder cannot be made. Returns the chosen path.
std::string chooseUserFolder(bool localMode, const std::string& gameName);

// A copy of the user data folder, without a trailing separator; empty until
// `chooseUserFolder` ran.
std::string userFolder();
// Sets (or, with an empty path, forgets) the folder directly; for tests and
// for shutdown.
void setUserFolder(const std::string& path);

// The platform's screenshot into `path`; an empty path lets the platform pick
// the file name. False when there is no platform or the snapshot failed.
bool saveScreenshot(const std::string& path);

}  // namespace zest
