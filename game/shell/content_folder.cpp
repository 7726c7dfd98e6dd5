/*
 * Builds the list of places the content may lie in, enters the first that holds `zest.lua`, and
 * remembers a passed-over $TAVOLIA_DATA until the log can report it.
 */
#include "shell/content_folder.h"

#include <boost/format.hpp>
#include <cstdlib>

#include "z_log.h"
#include "z_system.h"

namespace shell {

namespace {
const char* const kDataVariable = "TAVOLIA_DATA";
// Found once, before the game starts; kept for the log, which opens later.
std::string g_passedOver;
}  // namespace

std::vector<std::string> contentFolderCandidates() {
    std::vector<std::string> out;
    // A variable set to an empty string counts as not set.
    if (const char* env = std::getenv(kDataVariable); env && *env) out.push_back(env);
    std::string exe = zest::executableDir();
    if (!exe.empty()) {
        out.push_back(exe + "/data");
        out.push_back(exe + "/../data");
        out.push_back(exe + "/../share/tavolia2/data");
    }
#ifdef TAVOLIA_SOURCE_DATA_DIR
    out.push_back(TAVOLIA_SOURCE_DATA_DIR);
#endif
    return out;
}

std::string enterContentFolder() {
    g_passedOver.clear();
    const char* env = std::getenv(kDataVariable);
    for (const std::string& dir : contentFolderCandidates()) {
        // The file test comes before the change of folder, so a candidate without `zest.lua`
        // leaves the current folder alone and later relative candidates still resolve from the
        // same place.
        if (zest::fileExists(dir + "/zest.lua") && zest::changeDir(dir)) return zest::currentDir();
        if (env && dir == env) g_passedOver = dir;
    }
    return std::string();
}

std::string passedOverDataFolder() { return g_passedOver; }

void logContentFolder() {
    if (!g_passedOver.empty())
        ZLOGF(zest::kLogWarning,
              boost::format("%1% names [%2%], which holds no zest.lua: it is passed over") %
                  kDataVariable % g_passedOver);
    ZLOGF(zest::kLogNotice, boost::format("content folder [%1%]") % zest::currentDir());
}

}  // namespace shell
