// STAND-INS: see standins_game_help.h.
#include "level_windows/standins_game_help.h"

#include <boost/format.hpp>

#include "level/level_completion.h"
#include "level/level_context.h"
#include "level/level_flow.h"
#include "shell/key_bindings.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"
#include "shell/standins.h"
#include "shell/timers.h"
#include "shell/transitions.h"
#include "shell/typed_lookups.h"
#include "shell/window_table.h"
#include "z_node.h"
#include "z_sound.h"

namespace level_windows {

namespace {
void note(const char* name) { shell::standInCalls().push_back(name); }

bool clicked() { return !shell::isTransitionRunning() && shell::keyClick.isReleased(); }
}  // namespace

void unlockHelpPages(const std::string&) { note("unlockHelpPages"); }

void A44_GAME_HELP::open() {
    note("A44_GAME_HELP::open");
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
