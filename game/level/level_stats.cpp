#include "level/level_stats.h"

#include "level/level_context.h"
#include "level/standins_trophies.h"
#include "level/task_panel.h"
#include "level/timer_panel.h"
#include "shell/game_config.h"
#include "shell/player_profile.h"
#include "shell/saturating.h"
#include "z_core.h"

namespace level {
namespace LevelStats {

namespace {

Counters g_counters;

shell::PlayerProfile& profile() { return shell::playerProfile; }

bool modeIs(const char* name) { return levelContext.levelModeName == name; }

// Chain counts and records are off in a bonus level that ends in a collapse.
bool collapseBonusLevel() { return modeIs("bonus") && shell::debugFlags.is_bonus_level_collapse; }

bool campaignLevel() { return modeIs("normal") || modeIs("med"); }

void checkTrophy(int id) { LevelTrophies::check(id, 0); }

}  // namespace

bool fieldSettled = true;

Counters& counters() { return g_counters; }

void init() {
    g_counters = Counters();
    g_counters.longestChain = profile().stat_max_chain;
    g_counters.largestCombo = profile().stat_max_combo;
}

void update() { fieldSettled = false; }
void markFieldSettled() { fieldSettled = true; }
bool isFieldSettled() { return fieldSettled; }

bool addPlayTime() {
    shell::addSaturating(profile().stat_playtime, zest::getFrameDeltaMs());
    return true;
}

void countChain() {
    if (!collapseBonusLevel()) {
        ++g_counters.chains;
        shell::addSaturating(profile().stat_chains, 1);
    }
    if (!g_counters.clockStarted) {
        G_INT_TIMER::startClock();
        g_counters.clockStarted = true;
    }
    if (levelContext.LevelMode == 2) G_INT_TIMER::advancePuzzleTurn();
}

void recordChainLength(int length) {
    if (collapseBonusLevel()) return;
    if (length > g_counters.longestChain) {
        g_counters.longestChain = length;
        profile().stat_max_chain = length;
    }
    checkTrophy(3);
}

void recordChainBombs(int bombs) {
    if (collapseBonusLevel()) return;
    if (bombs > g_counters.mostBombs) g_counters.mostBombs = bombs;
    checkTrophy(4);
    checkTrophy(5);
}

void recordCombo(int combo) {
    if (combo <= g_counters.largestCombo) return;
    g_counters.largestCombo = combo;
    profile().stat_max_combo = combo;
}

void addGold(int amount) { shell::addSaturating(profile().stat_gold, amount); }
void addMonoliths(int amount) { shell::addSaturating(profile().stat_monoliths, amount); }
void countHeroUse() { shell::addSaturating(profile().stat_heroes, 1); }

void countZeusUse() {
    ++g_counters.zeusUses;
    shell::addSaturating(profile().stat_zeus_help, 1);
    checkTrophy(23);
}

void addChips(int amount) {
    g_counters.chips += amount;
    shell::addSaturating(profile().stat_chips, amount);
    if (modeIs("bonus")) return;
    checkTrophy(15);
    checkTrophy(16);
}

void addCoins(int amount) {
    g_counters.coins += amount;
    shell::addSaturating(profile().stat_coins, amount);
    if (modeIs("bonus")) return;
    checkTrophy(13);
    checkTrophy(14);
}

void addChests(int amount) {
    shell::addSaturating(profile().stat_chests, amount);
    if (!modeIs("bonus")) return;
    g_counters.bonusChests += amount;
    shell::addSaturating(profile().stat_bonuslevel_chests, amount);
}

void countPuzzleWin() { ++g_counters.puzzleWins; }
void countHeroRankWin() { ++g_counters.heroRankWins; }
void countNoZeusWin() { ++g_counters.noZeusWins; }
int zeusCount() { return g_counters.zeusUses; }
int bonusChestsCollected() { return g_counters.bonusChests; }

void closeLevel() {
    shell::PlayerProfile& p = profile();
    shell::addSaturating(p.stat_puzzle_completed, g_counters.puzzleWins);
    if (!campaignLevel()) return;
    // Streaks of levels won at hero rank and without Zeus.
    p.stat_rank_hero_contract =
        g_counters.heroRankWins > 0 ? shell::saturatingSum(p.stat_rank_hero_contract, 1) : 0;
    p.stat_zeus_nohelplevel_contract =
        g_counters.noZeusWins > 0 ? shell::saturatingSum(p.stat_zeus_nohelplevel_contract, 1) : 0;
}

void forfeitPuzzleTurns() {
    if (G_INT_TASK::areAllTasksReached()) return;
    G_INT_TIMER::turnsLeft = 0;
    G_INT_TIMER::advancePuzzleTurn();
}

}  // namespace LevelStats
}  // namespace level
