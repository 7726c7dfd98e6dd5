#include "shell/content_errors.h"

#include <exception>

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

// Set once at start-up and kept over game resets.
BrokenContentHooks g_hooks;

void keepReason(const std::string& message) {
    noteStopReason(g_hooks.whereContentBroke ? message + g_hooks.whereContentBroke() : message);
}

void markFailed() {
    g_failure->failed = true;
    if (g_hooks.rollBackUnfinished) g_hooks.rollBackUnfinished();
    zest::requestQuit();
}
}  // namespace

void setBrokenContentHooks(const BrokenContentHooks& hooks) { g_hooks = hooks; }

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

bool runContentFile(zest::Lua::State& lua, const std::string& path, const std::string& what,
                    WhenAbsent absent) {
    zest::Lua::FileError broken;
    if (lua.doFile(path, &broken) == 0) return true;
    if (absent == WhenAbsent::Empty && broken.kind == zest::Lua::FileError::Kind::Missing &&
        broken.file == zest::nativePath(path))
        return false;
    stopOnBrokenContent(
        (boost::format("%1%: its content file %2% %3%") % what % broken.file % broken.fault())
            .str());
    return false;
}

void noteStopReason(const std::string& message) {
    if (g_failure->reason.empty()) g_failure->reason = message;
}

bool gameFailed() { return g_failure->failed; }

void clearGameFailure() { shell::assignFresh(*g_failure); }

std::string stopNotice() {
    std::string reason =
        g_failure->reason.empty() ? std::string("No reason was kept") : g_failure->reason;
    // Kept as the log writes it, in lower case; here it opens a paragraph.
    if (reason[0] >= 'a' && reason[0] <= 'z') reason[0] = static_cast<char>(reason[0] - 'a' + 'A');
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
