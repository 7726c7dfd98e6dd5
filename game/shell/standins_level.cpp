// STAND-INS: see standins_level.h.
#include "shell/standins_level.h"

#include <boost/format.hpp>

#include "level/level_completion.h"
#include "level/level_context.h"
#include "level/level_flow.h"
#include "level/standins_trophies.h"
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

namespace shell {

namespace {
void note(const char* name) { standInCalls().push_back(name); }

// A click released while a curtain is up does not count, so it cannot close a window in the middle
// of a scene change.
bool clicked() { return !isTransitionRunning() && keyClick.isReleased(); }
}  // namespace

// The level name is ignored and does not appear in the record.
void unlockHelpPages(const std::string&) { note("unlockHelpPages"); }

void A44_GAME_HELP::open() {
    note("A44_GAME_HELP::open");
    // Registered again at each opening, before the window opens, so `update` is in place to take
    // the closing click.
    registerWindowHandlers(WindowId::A44_GAME_HELP, update, nullptr, nullptr);
    openWindow(WindowId::A44_GAME_HELP);
}
void A44_GAME_HELP::closeNow() {
    note("A44_GAME_HELP::closeNow");
    closeWindow(WindowId::A44_GAME_HELP);
}
// Closes the window directly, without a transition. The step itself is not noted, since it would
// fill the record; the closing is noted by `closeNow`.
bool A44_GAME_HELP::update() {
    if (clicked()) closeNow();
    return true;
}

}  // namespace shell
