// STAND-INS: see standins_panels.h.
#include "level/standins_panels.h"

#include <boost/format.hpp>

#include "field/field_model.h"
#include "level/level_context.h"
#include "level_windows/a4_ingame.h"
#include "level_windows/a7_level_summary.h"
#include "shell/key_bindings.h"
#include "shell/player_profile.h"
#include "shell/standins.h"
#include "shell/standins_level.h"

#define LEVEL_STANDIN_PANEL_PASSES_IMPL \
    void load() {}                      \
    void input() {}                     \
    void update() {}                    \
    void render() {}                    \
    void show() {}                      \
    void hide() {}

namespace level {

namespace G_INT_MENU {
void load() {}
// Escape on the running level opens the in-game menu.
void input() {
    if (shell::keyEscape.isReleased()) level_windows::A4_INGAME::open();
}
void update() {}
void render() {}
void show() {}
void hide() {}
}  // namespace G_INT_MENU
namespace G_INT_VIEW {
LEVEL_STANDIN_PANEL_PASSES_IMPL
bool interfaceHidden = false;
}  // namespace G_INT_VIEW
namespace G_INT_UP {
LEVEL_STANDIN_PANEL_PASSES_IMPL
}

namespace G_MED {
bool active = false;
bool hasMedallion = false;
std::string pieceNodeName;
bool partAdded = false;
void load() {}
void input() {}
void update() {}
void render() {}
void leave() {}
void addMedallionPart(float, float) { partAdded = true; }
void start() {
    shell::standInCalls().push_back("G_MED::start");
    level_windows::A7_LEVEL_SUMMARY::open();
}
}  // namespace G_MED

namespace LevelTrophies {
void check(int id, int) {
    shell::standInCalls().push_back((boost::format("TrophyBook::check %1%") % id).str());
}
std::set<int> queued;
bool hasQueuedFor(int) { return !queued.empty(); }
bool isQueued(int id) { return queued.count(id) > 0; }
}  // namespace LevelTrophies

}  // namespace level
