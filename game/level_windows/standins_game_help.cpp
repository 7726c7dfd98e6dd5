// STAND-INS: see standins_game_help.h.
#include "level_windows/standins_game_help.h"

#include "shell/key_bindings.h"
#include "shell/standins.h"
#include "shell/transitions.h"
#include "shell/window_table.h"

namespace level_windows {

namespace {
void note(const char* name) { shell::standInCalls().push_back(name); }

// A release during a transition does not count, so update leaves the window open until a later
// click.
bool clicked() { return !shell::isTransitionRunning() && shell::keyClick.isReleased(); }
}  // namespace

void unlockHelpPages(const std::string&) { note("unlockHelpPages"); }

// The position in kKeys is the page id: "mode_bonus" matches at i = 2 and returns 2. An unknown
// key gives the same 0 as "mode_normal", so callers cannot tell them apart.
int helpPageIdFromKey(const std::string& key) {
    static const char* const kKeys[] = {"mode_normal", "mode_med", "mode_bonus", "mode_puzzle",
                                        "el_coin"};
    // The bound must match the length of kKeys.
    for (int i = 0; i < 5; ++i)
        if (key == kKeys[i]) return i;
    return 0;
}

void A44_GAME_HELP::open() {
    note("A44_GAME_HELP::open");
    // Registered before the window opens, so its update handler is already in place.
    shell::registerWindowHandlers(shell::WindowId::A44_GAME_HELP, update, nullptr, nullptr);
    shell::openWindow(shell::WindowId::A44_GAME_HELP);
}
void A44_GAME_HELP::closeNow() {
    note("A44_GAME_HELP::closeNow");
    shell::closeWindow(shell::WindowId::A44_GAME_HELP);
}
bool A44_GAME_HELP::update() {
    if (clicked()) closeNow();
    return true;
}

}  // namespace level_windows
