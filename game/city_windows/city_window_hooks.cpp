#include "city_windows/city_window_hooks.h"

namespace city_windows {

namespace {
CityWindowHooks g_hooks;
}  // namespace

void setCityWindowHooks(const CityWindowHooks& hooks) { g_hooks = hooks; }

void closeDialogOverBuildButton() {
    if (g_hooks.closeDialogOverBuildButton) g_hooks.closeDialogOverBuildButton();
}

}  // namespace city_windows
