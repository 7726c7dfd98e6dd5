// STAND-INS: see standins_panels.h.
#include "level/standins_panels.h"

#include <boost/format.hpp>

#include "field/field_model.h"
#include "level/level_context.h"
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
LEVEL_STANDIN_PANEL_PASSES_IMPL
}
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
std::string pieceNodeName;
bool partAdded = false;
void load() {}
void input() {}
void update() {}
void render() {}
void leave() {}
void start() {
    shell::standInCalls().push_back("G_MED::start");
    shell::A7_LEVEL_SUMMARY::open();
}
}  // namespace G_MED

namespace G_INT_TIMER {
int turnsLeft = 0;
int levelScore = 0;
int levelGold = 0;
int levelPhoenix = 0;
int levelScoreTotal = 0;
int collectedGold = 0;
int rank = 0;
bool clockPaused = false;
bool fastCount = false;
bool flightsBusy = false;
namespace {
bool endCountStarted = false;
}
int timeUsed = 0, finalRank = 0, rankGold = 0, timeLeft = 0, bonusTimeGold = 0,
    scorePrizeGold = 0, chestPrizeGold = 0;
int totalTurns = 0;
int peopleCredited = 0;
int rankPrizeGold(int) { return 0; }
void load() {
    endCountStarted = false;
    peopleCredited = 0;
}
void input() {}
void update() {}
void render() {}
void show() {}
void hide() {}
void startShow() { show(); }
void levelEndHide() { hide(); }
void showFailed() {}
void startEndCount() { endCountStarted = true; }
bool endCountDone() { return endCountStarted; }
void addScore(int, int amount, float, float) {
    levelScore += amount;
    levelScoreTotal += amount;
    G_INT_TASK::addTaskProgress(TaskScore, amount, 0);
}
void showPrizeText(int, int, float, float, int) {}
void addCombo(int, float, float) {}
void addPeople(int source, int amount, float, float) {
    levelContext.levelMen += amount;
    if (source == 0) peopleCredited += amount;
}
void addGold(int, int amount, float, float, int) {
    levelGold += amount;
    collectedGold += amount;
    G_INT_TASK::addTaskProgress(TaskGold, amount, 0);
}
void addTime(int) {}
void addTimeFromField(int, int, float, float, int) {}
void advancePuzzleTurn() {
    if (turnsLeft > 0) --turnsLeft;
}
void addLevelPrize(int, int amount, float, float, int) { shell::playerProfile.gold += amount; }
void addPhoenixPrize(int amount, float, float) { levelPhoenix += amount; }
}  // namespace G_INT_TIMER

namespace LevelStats {
bool fieldSettled = true;
void init() {}
void update() {}
void markFieldSettled() { fieldSettled = true; }
bool isFieldSettled() { return fieldSettled; }
void countPuzzleWin() {}
void countHeroRankWin() {}
void countNoZeusWin() {}
int zeusCount() { return 0; }
int bonusChestsCollected() { return 0; }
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
void check(int id, int) {
    shell::standInCalls().push_back((boost::format("TrophyBook::check %1%") % id).str());
}
bool hasQueuedFor(int) { return false; }
bool isQueued(int) { return false; }
}  // namespace LevelTrophies

void startFieldAppearance() {
    field::GameField& f = field::gameField();
    for (field::FieldCell& c : f.cells) c.shown = c.present;
    f.busy.fieldShown = true;
}
void startLevelFailedWave() {}

}  // namespace level
