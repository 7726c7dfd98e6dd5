#include "z_userdir.h"

#include <boost/format.hpp>

#include "platform/platform.h"
#include "platform/system.h"
#include "z_core.h"

namespace zest {

const char* const kLocalUserFolder = "./userdata";

namespace {

constexpr int kMaxScreenshots = 999;

std::string g_userFolder;
std::vector<std::string> g_unwritable;

std::string screenshotPath(int number) {
    return (boost::format("%1%/shot%2$03d.png") % g_userFolder % number).str();
}

}  // namespace

std::string chooseUserFolder(bool localMode, const std::string& makerName,
                             const std::string& gameName) {
    g_userFolder.clear();
    g_unwritable.clear();
    if (localMode) {
        g_userFolder = kLocalUserFolder;
        return g_userFolder;
    }
    // A folder that exists but takes no files (read-only, or a system
    // folder) is no better than none: every save would fail without a word.
    for (const std::string& home : platform::userDataHomes()) {
        std::string folder = home;
        if (!makerName.empty()) folder += "/" + makerName;
        folder += "/" + gameName;
        if (platform::makeDirs(folder) && platform::canWriteIn(folder)) {
            g_userFolder = folder;
            return g_userFolder;
        }
        g_unwritable.push_back(folder);
    }
    return g_userFolder;
}

const std::vector<std::string>& unwritableUserFolders() { return g_unwritable; }

std::string userFolder() { return g_userFolder; }

void setUserFolder(const std::string& path) { g_userFolder = path; }

bool saveScreenshot(const std::string& path) {
    platform::Platform* p = platformInterface();
    if (!p) return false;
    if (!path.empty()) return p->snapshot(platform::nativePath(path));
    if (g_userFolder.empty()) return false;
    // A name is free when nothing stands there, not even a link to nowhere
    // (whose target the shot would otherwise create). The platform makes the
    // file new, so a name taken since it was looked at fails, and the next
    // one is tried.
    for (int i = 1; i <= kMaxScreenshots; ++i) {
        const std::string file = platform::nativePath(screenshotPath(i));
        if (platform::entryExists(file)) continue;
        if (p->snapshot(file)) return true;
        if (!platform::entryExists(file)) return false;
    }
    return false;
}

}  // namespace zest
