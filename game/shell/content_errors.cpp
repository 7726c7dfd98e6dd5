#include "shell/content_errors.h"

#include <exception>

#include "shell/standins_level.h"
#include "z_core.h"
#include "z_log.h"

namespace shell {

namespace {
bool g_failed = false;
}  // namespace

bool runGuarded(const char* step, const std::function<bool()>& body) {
    if (g_failed) return false;
    try {
        return body();
    } catch (const std::exception& e) {
        ZLOGF(zest::kLogCritical,
              boost::format("%1% stopped on broken content: %2%") % step % e.what());
    }
    g_failed = true;
    rollBackLevelTotals();
    zest::requestQuit();
    return false;
}

bool gameFailed() { return g_failed; }

void clearGameFailure() { g_failed = false; }

}  // namespace shell
