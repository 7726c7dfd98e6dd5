/*
 * Keeps one level's running figures and writes most of them through to the player's profile as
 * they happen, so closeLevel has just the puzzle wins and the streaks left to settle. Where an
 * event calls for a trophy, the counters and the profile are updated first and the check goes out
 * through the level hooks afterwards, so that it sees the new numbers. init copies two records
 * from the profile and so needs the player's values in place before it runs.
 */
#include "level/level_stats.h"

#include "level/level_context.h"
#include "level/level_hooks.h"
#include "level/task_panel.h"
#include "level/timer_panel.h"
#include "shell/game_config.h"
#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/saturating.h"
#include "z_core.h"

namespace level {
namespace LevelStats {

namespace {

// The level's record; init makes it afresh.
struct Stats {
    Counters counters;
    bool fieldSettled = true;
};
shell::ModuleState<Stats> g_stats;

shell::PlayerProfile& profile() { return shell::playerProfile(); }

bool modeIs(const char* name) { return levelContext().levelModeName == name; }

// Chain counts and records are off in a bonus level that ends in a collapse.
bool collapseBonusLevel() { return modeIs("bonus") && shell::debugFlags().is_bonus_level_collapse; }

bool campaignLevel() { return modeIs("normal") || modeIs("med"); }

void checkTrophy(shell::TrophyId id) { LevelTrophies::check(id, shell::TrophyContext::LevelPlay); }

}  // namespace

Counters& counters() { return g_stats->counters; }
bool& fieldSettled() { return g_stats->fieldSettled; }

// The reset comes first, since it would wipe the two records copied after it. With a stored record
// of 12, longestChain starts at 12 and a chain of 10 changes nothing.
void init() {
    shell::assignFresh(*g_stats);
    counters().longestChain = profile().stat_max_chain;
    counters().largestCombo = profile().stat_max_combo;
}

// Clears the last frame's report, so markFieldSettled has to come after this call to count for the
// same frame.
void update() { fieldSettled() = false; }
void markFieldSettled() { fieldSettled() = true; }
bool isFieldSettled() { return fieldSettled(); }

bool addPlayTime() {
    shell::addSaturating(profile().stat_playtime, zest::getFrameDeltaMs());
    return true;
}

// The bonus collapse test covers the chain count alone; the clock and the puzzle turn below are
// handled in either case.
void countChain() {
    if (!collapseBonusLevel()) {
        ++counters().chains;
        shell::addSaturating(profile().stat_chains, 1);
    }
    // The flag lets chains start the clock once per init, so a later chain does not restart a
    // clock stopped in between.
    if (!counters().clockStarted) {
        G_INT_TIMER::startClock();
        counters().clockStarted = true;
    }
    if (levelContext().LevelMode == LevelModeKind::Puzzle) G_INT_TIMER::advancePuzzleTurn();
}

void recordChainLength(int length) {
    if (collapseBonusLevel()) return;
    if (length > counters().longestChain) {
        counters().longestChain = length;
        profile().stat_max_chain = length;
    }
    // Checked even when no record fell: with a record of 12, another chain of 12 writes nothing
    // but still asks for the trophy.
    checkTrophy(shell::TrophyId::LongChain);
}

void recordChainBombs(int bombs) {
    if (collapseBonusLevel()) return;
    if (bombs > counters().mostBombs) counters().mostBombs = bombs;
    checkTrophy(shell::TrophyId::ChainBombs1);
    checkTrophy(shell::TrophyId::ChainBombs2);
}

void recordCombo(int combo) {
    if (combo <= counters().largestCombo) return;
    counters().largestCombo = combo;
    profile().stat_max_combo = combo;
}

void addGold(int amount) { shell::addSaturating(profile().stat_gold, amount); }
void addMonoliths(int amount) { shell::addSaturating(profile().stat_monoliths, amount); }
void countHeroUse() { shell::addSaturating(profile().stat_heroes, 1); }

void countZeusUse() {
    ++counters().zeusUses;
    shell::addSaturating(profile().stat_zeus_help, 1);
    checkTrophy(shell::TrophyId::ZeusUses);
}

void addChips(int amount) {
    counters().chips += amount;
    shell::addSaturating(profile().stat_chips, amount);
    // A bonus level's chips are counted above, but they bring on no trophy check.
    if (modeIs("bonus")) return;
    checkTrophy(shell::TrophyId::Chips1);
    checkTrophy(shell::TrophyId::Chips2);
}

void addCoins(int amount) {
    counters().coins += amount;
    shell::addSaturating(profile().stat_coins, amount);
    if (modeIs("bonus")) return;
    checkTrophy(shell::TrophyId::Coins1);
    checkTrophy(shell::TrophyId::Coins2);
}

void addChests(int amount) {
    shell::addSaturating(profile().stat_chests, amount);
    if (!modeIs("bonus")) return;
    counters().bonusChests += amount;
    shell::addSaturating(profile().stat_bonuslevel_chests, amount);
}

void countPuzzleWin() { ++counters().puzzleWins; }
void countHeroRankWin() { ++counters().heroRankWins; }
void countNoZeusWin() { ++counters().noZeusWins; }
int zeusCount() { return counters().zeusUses; }
int bonusChestsCollected() { return counters().bonusChests; }

// Call it once per completed level, after the win counts are in, because a second call would add
// them again. Puzzle wins are added before the campaign test, so other modes keep theirs. In a
// campaign level a streak of 4 becomes 5 with a matching win and 0 without one; other modes leave
// both streaks alone.
void closeLevel() {
    shell::PlayerProfile& p = profile();
    shell::addSaturating(p.stat_puzzle_completed, counters().puzzleWins);
    if (!campaignLevel()) return;
    // Streaks of levels won at hero rank and without Zeus.
    p.stat_rank_hero_contract =
        counters().heroRankWins > 0 ? shell::saturatingSum(p.stat_rank_hero_contract, 1) : 0;
    p.stat_zeus_nohelplevel_contract =
        counters().noZeusWins > 0 ? shell::saturatingSum(p.stat_zeus_nohelplevel_contract, 1) : 0;
}

void forfeitPuzzleTurns() {
    if (G_INT_TASK::areAllTasksReached()) return;
    G_INT_TIMER::panel().turnsLeft = 0;
    G_INT_TIMER::advancePuzzleTurn();
}

}  // namespace LevelStats
}  // namespace level
