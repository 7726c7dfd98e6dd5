// What the city map's windows ask of the folders above them: the dialog over
// the map whose build button keeps working (window 41, frontend/) closes on
// that button's click. The city windows declare the call; the game's
// start-up fills it (app/wiring.cpp). Left unfilled, it does nothing.
#pragma once

namespace city_windows {

struct CityWindowHooks {
    void (*closeDialogOverBuildButton)() = nullptr;
};

// Kept over game resets: set once, at start-up.
void setCityWindowHooks(const CityWindowHooks& hooks);

void closeDialogOverBuildButton();

}  // namespace city_windows
