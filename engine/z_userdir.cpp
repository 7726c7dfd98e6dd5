#include "z_userdir.h"

#include "platform/system.h"
#include "z_core.h"

namespace zest {

const char* const kMakerFolder = "Quorvelware";
const char* const kLocalUserFolder = "./userdata";

namespace {
std::string g_userFolder;
}

std::string chooseUserFolder(bool localMode, const std::string& gameName) {
    if (localMode) {
        g_userFolder = kLocalUserFolder;
        return g_userFolder;
    }
    std::string home = platform::userDataHome();
    if (home.empty() || !platform::makeDirs(home)) {
        g_userFolder = kLocalUserFolder;
        return g_userFolder;
    }
    std::string folder = home + "/" + kMakerFolder;
    platform::makeDirs(folder);  // the game's folder below decides
    folder += "/" + gameName;
    g_userFolder = platform::makeDirs(folder) ? folder : kLocalUserFolder;
    return g_userFolder;
}

std::string userFolder() { return g_userFolder; }

void setUserFolder(const std::string& path) { g_userFolder = path; }

bool saveScreenshot(const std::string& path) {
    platform::Platform* p = platformInterface();
    if (!p) return false;
    return p->snapshot(path.empty() ? path : platform::nativePath(path));
}

}  // namespace zest
