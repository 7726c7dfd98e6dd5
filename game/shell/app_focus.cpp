/*
 * Keeps one pause flag for the program: losing focus sets it, regaining focus clears it.
 */
#include "shell/app_focus.h"

namespace shell {

namespace {
bool g_appPaused = false;
}

bool appPaused() { return g_appPaused; }

void setAppPaused(bool paused) { g_appPaused = paused; }

bool onFocusLost() {
    g_appPaused = true;
    return true;
}

bool onFocusGained() {
    g_appPaused = false;
    return true;
}

}  // namespace shell
