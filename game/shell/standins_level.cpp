// STAND-INS: see standins_level.h.
#include "shell/standins_level.h"

#include "shell/player_profile.h"
#include "shell/standins.h"
#include "shell/window_table.h"

namespace shell {

LevelContext levelContext;
int unlockedHeroSlot = -1;

namespace {
void note(const char* name) { standInCalls().push_back(name); }
}  // namespace

void enterLevel() {
    note("enterLevel");
    openWindow(1);
}

void leaveLevel() {
    note("leaveLevel");
    closeWindow(1);
}

void rollBackLevelTotals() {
    note("rollBackLevelTotals");
    if (!levelContext.progressSaved) return;
    playerProfile.score = levelStartProfile.score;
    playerProfile.gold = levelStartProfile.gold;
    playerProfile.phoenix = levelStartProfile.phoenix;
    playerProfile.men = levelStartProfile.men;
    levelContext.progressSaved = false;
}

void TipManager::loadConfig() { note("TipManager::loadConfig"); }

void A4_INGAME::closeNow() {
    note("A4_INGAME::closeNow");
    closeWindow(4);
}

void A7_LEVEL_SUMMARY::closeNow() {
    note("A7_LEVEL_SUMMARY::closeNow");
    closeWindow(7);
}

void A36_LEVEL_FAILED::closeNow() {
    note("A36_LEVEL_FAILED::closeNow");
    closeWindow(36);
}

}  // namespace shell
