// What the game may ask of the machine, through the engine: files and
// folders, a short wait, and the error box shown when the game cannot start.
// The platform layer behind it stays private to the engine.
#pragma once

#include <string>

namespace zest {

// Content and save files name paths with "\" separators; this gives the
// form the system opens ("/").
std::string nativePath(const std::string& path);
// Whether a file or folder exists at `path` (either separator).
bool fileExists(const std::string& path);

// Folder of the running program ("" when unknown).
std::string executableDir();
// Makes `path` the current folder; false when it cannot.
bool changeDir(const std::string& path);
std::string currentDir();

// Blocks the calling thread for `ms` milliseconds, for the player to see
// what the frame shows; at once while the platform runs on a fixed frame
// delta (a test, the screenshots), whose clock does not follow the wall's.
void sleepMs(int ms);

// A modal error box (written to stderr where there is no display). An empty
// caption leaves the system's default caption.
void errorBox(const std::string& text, const std::string& caption = std::string());

// Tells the player something went wrong that the game survives: the text
// always goes to stderr, and a modal box with the warning icon shows it
// where a display exists.
void warningNotice(const std::string& text, const std::string& caption);

}  // namespace zest
