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
    openWindow(WindowId::LEVEL_SCREEN);
}

void leaveLevel() {
    note("leaveLevel");
    closeWindow(WindowId::LEVEL_SCREEN);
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
    closeWindow(WindowId::A4_INGAME);
}

void A7_LEVEL_SUMMARY::closeNow() {
    note("A7_LEVEL_SUMMARY::closeNow");
    closeWindow(WindowId::A7_LEVEL_SUMMARY);
}

void A36_LEVEL_FAILED::closeNow() {
    note("A36_LEVEL_FAILED::closeNow");
    closeWindow(WindowId::A36_LEVEL_FAILED);
}

}  // namespace shell
