#include "app/app_focus.h"

#include "level/level_context.h"
#include "level/timer_panel.h"
#include "level_windows/a8_tips.h"
#include "shell/module_state.h"
#include "shell/window_table.h"

namespace app {

namespace {
struct FocusState {
    bool appPaused = false;
};
shell::ModuleState<FocusState> g_focus;

// The level clock stops while the program is in the background, unless a
// level window or the tip window already holds it.
void pauseLevelClock(bool paused) {
    if (shell::isWindowOpen(shell::WindowId::LEVEL_SCREEN) && !level::levelContext().levelPaused &&
        !level_windows::isTipWindowOpen())
        level::G_INT_TIMER::panel().clockPaused = paused;
}
}  // namespace

bool appPaused() { return g_focus->appPaused; }

void setAppPaused(bool paused) { g_focus->appPaused = paused; }

bool onFocusLost() {
    g_focus->appPaused = true;
    pauseLevelClock(true);
    return true;
}

bool onFocusGained() {
    g_focus->appPaused = false;
    pauseLevelClock(false);
    return true;
}

}  // namespace app
