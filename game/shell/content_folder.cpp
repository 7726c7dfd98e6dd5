#include "shell/content_folder.h"

#include <cstdlib>

#include "z_system.h"

namespace shell {

std::vector<std::string> contentFolderCandidates() {
    std::vector<std::string> out;
    if (const char* env = std::getenv("TAVOLIA_DATA"); env && *env) out.push_back(env);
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
    for (const std::string& dir : contentFolderCandidates()) {
        if (zest::fileExists(dir + "/zest.lua") && zest::changeDir(dir)) return zest::currentDir();
    }
    return std::string();
}

}  // namespace shell
