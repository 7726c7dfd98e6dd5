/*
 * Gives the scenes access to the globals of the shared background Lua state and reports what a
 * file lacks. Each message names the file through LevelBackground::currentFile, which follows the
 * key last accepted by the manager, so a scene must be built after that key is set.
 */
#include "backgrounds/scene_support.h"

#include <boost/format.hpp>

#include "backgrounds/level_background.h"
#include "shell/scene_nodes.h"
#include "z_log.h"

namespace backgrounds {

zest::Lua::StackValue backgroundGlobal(const std::string& name) {
    return backgroundLuaState().global(name);
}

bool isTableOrLogged(const zest::Lua::StackValue& value, const std::string& name) {
    if (value.isTable()) return true;
    ZLOGF(zest::kLogError, boost::format("background [%1%]: [%2%] is no table; left empty") %
                               LevelBackground::currentFile() % name);
    return false;
}

void logBrokenDecor(const std::string& name, const std::string& what) {
    ZLOGF(zest::kLogError,
          boost::format("background [%1%]: [%2%] cannot be read (%3%); left empty") %
              LevelBackground::currentFile() % name % what);
}

std::string scenarioTableName(int scenario) {
    return (boost::format("scenario_%1%") % scenario).str();
}

// With a max of 10, a count of 12 is logged and becomes 10. Zero and negative counts pass
// unchanged, so callers must cope with them.
int cappedCount(int count, int max, const std::string& name) {
    if (count <= max) return count;
    ZLOGF(zest::kLogError, boost::format("background [%1%]: [%2%] is %3%; only %4% are used") %
                               LevelBackground::currentFile() % name % count % max);
    return max;
}

zest::NodePtr sceneNode(const std::string& name) { return shell::createSceneNode(name); }

}  // namespace backgrounds
