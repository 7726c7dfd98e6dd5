#include "shell/content_errors.h"

#include <exception>

#include "level/level_context.h"
#include "level/level_flow.h"
#include "shell/module_state.h"
#include "z_core.h"
#include "z_log.h"
#include "z_lua.h"
#include "z_readers.h"
#include "z_system.h"
#include "z_userdir.h"

namespace shell {

namespace {
struct FailureState {
    bool failed = false;
    std::string reason;
};
shell::ModuleState<FailureState> g_failure;

// The reason, with the level file when a level was under way: a broken
// value in a level's file is met long after the file was read.
void keepReason(const std::string& message) {
    std::string reason = message;
    const level::LevelContext& c = level::levelContext();
    if (c.progressSaved && !c.levelName.empty()) {
        const std::string dir =
            zest::luaToString(zest::Lua::State::instance().global("dir_leveldata"));
        reason += (boost::format(" (while the level [%1%] of the file [%2%] was played)") %
                   c.levelName % zest::nativePath(dir + c.levelName + ".lua"))
                      .str();
    }
    noteStopReason(reason);
}

void markFailed() {
    g_failure->failed = true;
    level::rollBackLevelTotals();
    zest::requestQuit();
}
}  // namespace

bool runGuarded(const char* step, const std::function<bool()>& body) {
    if (g_failure->failed) return false;
    try {
        return body();
    } catch (const std::exception& e) {
        const std::string message =
            (boost::format("%1% stopped on broken content: %2%") % step % e.what()).str();
        ZLOG(zest::kLogCritical, message);
        keepReason(message);
        markFailed();
        return false;
    }
}

void stopOnBrokenContent(const std::string& message) {
    ZLOG(zest::kLogCritical, message);
    keepReason(message);
    markFailed();
}

void noteStopReason(const std::string& message) {
    if (g_failure->reason.empty()) g_failure->reason = message;
}

bool gameFailed() { return g_failure->failed; }

void clearGameFailure() { shell::assignFresh(*g_failure); }

std::string stopNotice() {
    const std::string reason =
        g_failure->reason.empty() ? std::string("No reason was kept") : g_failure->reason;
    const std::string folder = zest::userFolder();
    const std::string log =
        folder.empty() ? std::string("the error stream") : "the file game.log in " + folder;
    return (boost::format("The game had to stop: a file of its content (in %1%) is broken or "
                          "missing.\n\n%2%.\n\nReinstall the game to repair its content. Your "
                          "progress up to the last completed level is kept. The details are in "
                          "%3%.") %
            zest::currentDir() % reason % log)
        .str();
}

}  // namespace shell
