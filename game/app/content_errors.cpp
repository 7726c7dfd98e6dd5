/*
 * Supplies the guard's two callbacks: one words the place of the break from the level state at the
 * time of the call, the other is the level flow's own rollback.
 */
#include "app/content_errors.h"

#include <boost/format.hpp>

#include "level/level_context.h"
#include "level/level_flow.h"
#include "shell/content_errors.h"
#include "z_lua.h"
#include "z_readers.h"
#include "z_system.h"

namespace app {

std::string whereContentBroke() {
    const level::LevelContext& c = level::levelContext();
    if (!c.progressSaved || c.levelName.empty()) return std::string();
    // No separator is added before the level name, so this Lua global must end with one.
    const std::string dir = zest::luaToString(zest::Lua::State::instance().global("dir_leveldata"));
    return (boost::format(" (during the level [%1%] of the file [%2%])") % c.levelName %
            zest::nativePath(dir + c.levelName + ".lua"))
        .str();
}

void installContentErrorRouting() {
    shell::BrokenContentHooks hooks;
    hooks.whereContentBroke = whereContentBroke;
    hooks.rollBackUnfinished = level::rollBackLevelTotals;
    shell::setBrokenContentHooks(hooks);
}

}  // namespace app
