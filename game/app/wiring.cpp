#include "app/wiring.h"

#include "app/content_errors.h"
#include "app/entry.h"
#include "app/transition_table.h"
#include "frontend/a13_loading.h"

namespace app {

void wireSubsystems() {
    installTransitionTable();
    installContentErrorRouting();
    frontend::A13_LOADING::setStartupLoadStep(startupLoadStep);
}

}  // namespace app
