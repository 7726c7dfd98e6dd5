#include "shell/content_errors.h"

#include <exception>

#include "level/level_flow.h"
#include "z_core.h"
#include "z_log.h"

namespace shell {

namespace {
bool g_failed = false;

void markFailed() {
    g_failed = true;
    level::rollBackLevelTotals();
    zest::requestQuit();
}
}  // namespace

bool runGuarded(const char* step, const std::function<bool()>& body) {
    if (g_failed) return false;
    try {
        return body();
    } catch (const std::exception& e) {
        ZLOGF(zest::kLogCritical,
              boost::format("%1% stopped on broken content: %2%") % step % e.what());
        markFailed();
        return false;
    }
}

void stopOnBrokenContent(const std::string& message) {
    ZLOG(zest::kLogCritical, message);
    markFailed();
}

bool gameFailed() { return g_failed; }

void clearGameFailure() { g_failed = false; }

}  // namespace shell
