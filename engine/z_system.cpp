/*
 * Forwards file, folder, wait and message box requests to the platform layer, so that callers need
 * none of its headers; `fileExists` also converts the separators first.
 */
#include "z_system.h"

#include <cstdio>

#include "platform/platform.h"
#include "platform/system.h"
#include "z_core.h"

namespace zest {

std::string nativePath(const std::string& path) { return platform::nativePath(path); }
bool fileExists(const std::string& path) {
    return platform::fileExists(platform::nativePath(path));
}
std::string executableDir() { return platform::executableDir(); }
bool changeDir(const std::string& path) { return platform::changeDir(path); }
std::string currentDir() { return platform::currentDir(); }
void sleepMs(int ms) {
    // Without a platform object the wait falls back to the plain system sleep.
    if (platform::Platform* p = platformInterface())
        p->pause(ms);
    else
        platform::sleepMs(ms);
}
void errorBox(const std::string& text, const std::string& caption) {
    platform::messageBox(text, caption);
}

void warningNotice(const std::string& text, const std::string& caption) {
    // Printed first, so the text is out before the box waits for the player.
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    platform::warningBox(text, caption);
}

}  // namespace zest
