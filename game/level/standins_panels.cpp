// STAND-INS: see standins_panels.h.
#include "level/standins_panels.h"

#include <boost/format.hpp>

#include "field/field_model.h"
#include "level/level_context.h"
#include "level_windows/a4_ingame.h"
#include "shell/key_bindings.h"
#include "shell/player_profile.h"
#include "shell/standins.h"
#include "shell/standins_level.h"

// Defines the six passes the header macro declares. The two lists must match: a pass declared
// there but not defined here still compiles, and fails at link time only once something calls it.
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

namespace G_INT_HERO {
LEVEL_STANDIN_PANEL_PASSES_IMPL
shell::CoverNodeManager covers;
void freeTextures() {}
bool isHeroBusy() { return false; }
bool isHeroChipFlying() { return false; }
}  // namespace G_INT_HERO

namespace G_MED {
bool active = false;
bool hasMedallion = false;
// Until the panel names its pieces, a piece on the field wears the emerald.
std::string pieceNodeName = "izumrud_0";
bool partAdded = false;
void load() {}
void input() {}
void update() {}
void render() {}
void leave() {}
// The position is dropped, and the flag stays set, since nothing in this file clears it.
void addMedallionPart(float, float) { partAdded = true; }
// The call is noted before the summary opens, so the note comes ahead of whatever the opening
// itself adds to the list.
void start() {
    shell::standInCalls().push_back("G_MED::start");
    shell::A7_LEVEL_SUMMARY::open();
}
}  // namespace G_MED

namespace LevelStats {
// Starts true, so a caller waiting for the field goes straight on unless the flag has been
// cleared.
bool fieldSettled = true;
void init() {}
void update() {}
void markFieldSettled() { fieldSettled = true; }
bool isFieldSettled() { return fieldSettled; }
void countPuzzleWin() {}
void countHeroRankWin() {}
void countNoZeusWin() {}
void addGold(int) {}
int zeusCount() { return 0; }
int bonusChestsCollected() { return 0; }
// init() is empty and does not zero these, so they add up across levels unless a caller resets
// them: addCoins(3) then addCoins(2) leaves coins at 5.
Reports reports;
void addMonoliths(int amount) { reports.monoliths += amount; }
void addChests(int amount) { reports.chests += amount; }
void addCoins(int amount) { reports.coins += amount; }
void addChips(int amount) { reports.chips += amount; }
void countHeroUse() { ++reports.heroUses; }
void countZeusUse() { ++reports.zeusUses; }
void closeLevel() { shell::standInCalls().push_back("LevelStats::closeLevel"); }
}  // namespace LevelStats

namespace LevelTrophies {
// One note per call, repeats included, and the context is not part of it: check(7, 0) notes
// "TrophyBook::check 7".
void check(int id, int) {
    shell::standInCalls().push_back((boost::format("TrophyBook::check %1%") % id).str());
}
std::set<int> queued;
bool hasQueuedFor(int) { return !queued.empty(); }
bool isQueued(int id) { return queued.count(id) > 0; }
}  // namespace LevelTrophies

// Copies presence into visibility for each cell, so absent cells end up hidden as well. The shown
// flag is set in the same call, so there is no wave to wait for.
void startFieldAppearance() {
    field::GameField& f = field::gameField();
    for (field::FieldCell& c : f.cells) c.shown = c.present;
    f.busy.fieldShown = true;
}
void startLevelFailedWave() {}

}  // namespace level
