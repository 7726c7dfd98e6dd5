#include "shell/content_errors.h"

#include <exception>
#include <map>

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
    // Per Lua state, the first error of the content file run into it that
    // did not run, as the player is told it.
    std::map<const lua_State*, std::string> firstErrors;
};
shell::ModuleState<FailureState> g_failure;

// Set once at start-up and kept over game resets.
BrokenContentHooks g_hooks;

void keepReason(const std::string& message) {
    if (g_failure->reason.empty()) g_failure->reason = message;
}

void markFailed() {
    g_failure->failed = true;
    if (g_hooks.rollBackUnfinished) g_hooks.rollBackUnfinished();
    zest::requestQuit();
}

// The first error of the content file that did not run into `state`; null
// when none is kept (or no state is known).
const std::string* firstErrorIn(const lua_State* state) {
    if (!state) return nullptr;
    const auto kept = g_failure->firstErrors.find(state);
    return kept == g_failure->firstErrors.end() ? nullptr : &kept->second;
}

// Logs `message` at Critical, with the first error of a content file that
// did not run into `state`, and gives the reason the player is to read:
// that first error when there is one, else `message`.
std::string logStop(const std::string& message, const lua_State* state) {
    const std::string* first = firstErrorIn(state);
    ZLOG(zest::kLogCritical,
         first ? (boost::format("%1% (first error: %2%)") % message % *first).str() : message);
    return first ? *first : message;
}

void stopWith(const std::string& message, const lua_State* state) {
    const std::string reason = logStop(message, state);
    keepReason(g_hooks.whereContentBroke ? reason + g_hooks.whereContentBroke() : reason);
    markFailed();
}

const lua_State* stateOf(const std::exception& e) {
    const auto* luaError = dynamic_cast<const zest::Lua::Error*>(&e);
    return luaError ? luaError->state() : nullptr;
}
}  // namespace

void setBrokenContentHooks(const BrokenContentHooks& hooks) { g_hooks = hooks; }

bool runGuarded(const char* step, const std::function<bool()>& body) {
    if (g_failure->failed) return false;
    try {
        return body();
    } catch (const std::exception& e) {
        stopOnBrokenContent(
            (boost::format("%1% stopped on broken content: %2%") % step % e.what()).str(), e);
        return false;
    }
}

void stopOnBrokenContent(const std::string& message) { stopWith(message, nullptr); }

void stopOnBrokenContent(const std::string& message, const zest::Lua::State& readFrom) {
    stopWith(message, readFrom.raw());
}

void stopOnBrokenContent(const std::string& message, const std::exception& cause) {
    stopWith(message, stateOf(cause));
}

bool runContentFile(zest::Lua::State& lua, const std::string& path, const std::string& what) {
    zest::Lua::FileError broken;
    if (lua.doFile(path, &broken) == 0) {
        forgetContentFile(lua);
        return true;
    }
    g_failure->firstErrors[lua.raw()] =
        (boost::format("%1%: its content file %2% %3%") % what % broken.file % broken.fault())
            .str();
    return false;
}

void forgetContentFile(const zest::Lua::State& lua) { g_failure->firstErrors.erase(lua.raw()); }

void noteStopReason(const std::string& message, const zest::Lua::State& readFrom) {
    keepReason(logStop(message, readFrom.raw()));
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
            zest::printableLogText(zest::currentDir()) % zest::printableLogText(reason) % log)
        .str();
}

}  // namespace shell
