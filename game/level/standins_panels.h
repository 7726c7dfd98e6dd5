// ---------------------------------------------------------------------------
// STAND-INS for the in-level interface panels (menu, view, top, heroes,
// medallion, timer), the level statistics, the end-of-level prizes and
// trophies, and the field's opening and closing waves: the least the field,
// the level flow and the interface controller read of them. The real panels
// replace this header; the tasks panel (task_panel.h) and the level's
// completion (level_completion.h) are real and included here for callers.
// ---------------------------------------------------------------------------
#pragma once

#include <string>

#include "level/level_completion.h"
#include "level/task_panel.h"
#include "shell/hover_popups.h"

namespace level {

// The empty passes every panel stand-in offers.
#define LEVEL_STANDIN_PANEL_PASSES \
    void load();                   \
    void input();                  \
    void update();                 \
    void render();                 \
    void show();                   \
    void hide();

namespace G_INT_MENU {
LEVEL_STANDIN_PANEL_PASSES
}
namespace G_INT_VIEW {
LEVEL_STANDIN_PANEL_PASSES
extern bool interfaceHidden;  // false
}  // namespace G_INT_VIEW
namespace G_INT_UP {
LEVEL_STANDIN_PANEL_PASSES
}

namespace G_INT_HERO {
LEVEL_STANDIN_PANEL_PASSES
extern shell::CoverNodeManager covers;  // empty
void freeTextures();                    // does nothing
bool isHeroBusy();                      // false
bool isHeroChipFlying();                // false
}  // namespace G_INT_HERO

namespace G_MED {
extern bool active;                // the panel is shown in this level
extern bool hasMedallion;          // the level's data place a medallion piece
extern std::string pieceNodeName;  // NODES name of a medallion piece
extern bool partAdded;             // a medallion part was collected; tests set it
void load();                       // does nothing
void input();                      // does nothing
void update();                     // does nothing
void render();                     // does nothing
void leave();                      // does nothing
// The medallion finale: notes "G_MED::start" and opens the level summary.
void start();
}  // namespace G_MED

namespace G_INT_TIMER {
extern int turnsLeft;  // the puzzle turns left; tests set it
// What the level has earned so far, not yet counted into the profile.
extern int levelScore;
extern int levelGold;
extern int levelPhoenix;
extern int levelScoreTotal;
extern int collectedGold;
extern int rank;          // 0 is the hero rank
extern bool clockPaused;  // not read by the stand-in
extern bool fastCount;
// Something flies or is added on the panel; tests set it.
extern bool flightsBusy;
int rankPrizeGold(int rank);  // 0
// The level's results and the people its task prizes credited.
extern int timeUsed, finalRank, rankGold, timeLeft, bonusTimeGold, scorePrizeGold, chestPrizeGold;
extern int totalTurns;
extern int peopleCredited;
LEVEL_STANDIN_PANEL_PASSES
void startShow();      // show
void levelEndHide();   // hide
void showFailed();     // does nothing
void startEndCount();  // the count is done at once
bool endCountDone();   // true once the end count was started

// The awards: score and gold go into `levelScore` and `levelGold` at once
// (no flights) and count for the score and gold tasks at once; people go to
// the level's people; the rest is ignored.
void addScore(int source, int amount, float x, float y);
void showPrizeText(int source, int amount, float x, float y, int unused);
void addCombo(int combo, float x, float y);
void addPeople(int source, int amount, float x, float y);
void addGold(int source, int amount, float x, float y, int variant);
void addTime(int ms);
void addTimeFromField(int source, int amount, float x, float y, int unused);
void advancePuzzleTurn();  // takes a turn while any are left
// The end-of-level prizes: the gold goes to the profile at once.
void addLevelPrize(int kind, int amount, float x, float y, int unused);
void addPhoenixPrize(int amount, float x, float y);  // adds to levelPhoenix
}  // namespace G_INT_TIMER

// The level's statistics.
namespace LevelStats {
void init();
void update();
// The field reports itself settled in this frame; tests clear it.
extern bool fieldSettled;
void markFieldSettled();
bool isFieldSettled();
void countPuzzleWin();
void countHeroRankWin();
void countNoZeusWin();
int zeusCount();             // 0
int bonusChestsCollected();  // 0
// What the tasks panel reports, noted in `reports`; `closeLevel` notes
// "LevelStats::closeLevel".
struct Reports {
    int monoliths = 0, chests = 0, coins = 0, chips = 0, heroUses = 0, zeusUses = 0;
};
extern Reports reports;
void addMonoliths(int amount);
void addChests(int amount);
void addCoins(int amount);
void addChips(int amount);
void countHeroUse();
void countZeusUse();
void closeLevel();
}  // namespace LevelStats

// Trophy checks of the level's end: notes "TrophyBook::check <id>", queues
// nothing.
namespace LevelTrophies {
void check(int id, int context);
bool hasQueuedFor(int context);  // false
bool isQueued(int id);           // false
}  // namespace LevelTrophies

// The field's appearance shows it at once; the closing wave does nothing.
void startFieldAppearance();
void startLevelFailedWave();

}  // namespace level
