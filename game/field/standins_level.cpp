// STAND-INS for the level flow; see the header.
#include "field/standins_level.h"

#include <boost/format.hpp>

#include "field/level_loader.h"
#include "shell/game_config.h"
#include "z_log.h"
#include "z_readers.h"
#include "z_safe_file.h"

namespace field {

namespace {

LevelContext theContext;
MedallionPanel thePanel;
LevelProgress theProgress;

// `table`[name].name of the game configuration, or "" when absent.
std::string nameOf(const char* table, const std::string& level) {
    // A missing table, a missing row and a row that is no table all give the empty name, so
    // callers have one case to handle.
    zest::Lua::StackValue t = shell::gameConfigLua().global(table);
    if (!t.isTable()) return std::string();
    zest::Lua::StackValue row = t[level];
    if (!row.isTable()) return std::string();
    return zest::luaToString(row["name"]);
}

}  // namespace

LevelContext& levelContext() { return theContext; }

bool startLevel(const std::string& name) {
    // Both become file names inside their content folders.
    const std::string background = nameOf("levels_back", name);
    // Checked before any script runs. An empty background is let through, because a level may have
    // no row in `levels_back`.
    for (const std::string& key : {name, background}) {
        if (key.empty() || zest::isPlainFileName(key)) continue;
        ZLOGF(zest::kLogError,
              boost::format("level [%1%]: [%2%] is no plain file name; the level is not started") %
                  name % key);
        return false;
    }
    const std::string dir = zest::luaToString(zest::Lua::State::instance().global("dir_leveldata"));
    // The file runs in a local state first and is moved into the context only on success, so a
    // failed start keeps the previous level's state.
    std::unique_ptr<zest::Lua::State> script(new zest::Lua::State());
    if (script->doFile(dir + name + ".lua") != 0) {
        ZLOGF(zest::kLogError, boost::format("can't start level [%1%]") % name);
        return false;
    }
    LevelContext& c = theContext;
    c.levelScript = std::move(script);
    c.levelName = name;
    const std::string mode = nameOf("levels_mode", name);
    c.mode = mode.empty() ? "normal" : mode;
    c.backgroundKey = background;
    // Lowered before the field reset, because the loader raises it when the level places a
    // medallion piece.
    thePanel.active = false;
    // Last, so the reset finds the new script, mode and background key in the context.
    return resetFieldForLevel();
}

void leaveLevel() {
    // The mode and the background key keep their values until the next start.
    theContext.levelScript.reset();
    theContext.levelName.clear();
}

MedallionPanel& medallionPanel() { return thePanel; }
LevelProgress& levelProgress() { return theProgress; }
bool areAllTasksReached() { return theProgress.allTasksReached; }

}  // namespace field
