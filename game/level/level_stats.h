// The statistics of the level being played: its own counters, each counted
// event added at once to the player's `stat_*` totals (a failed or abandoned
// level keeps them), the trophy checks those events call for, the level
// clock's start at the first chain, a puzzle level's turns, and the per-frame
// report of a settled field.
#pragma once

#include "shell/trophy_ids.h"

namespace level {
namespace LevelStats {

// The trophies a won level checks at its end, in this order (the medallion
// finale in medallion levels, else the win sequence, which then checks the
// bonus chests of a bonus level).
constexpr shell::TrophyId kWinTrophies[] = {
    shell::TrophyId::PuzzlesCompleted1, shell::TrophyId::PuzzlesCompleted2,
    shell::TrophyId::HeroRankStreak1,   shell::TrophyId::HeroRankStreak2,
    shell::TrophyId::NoZeusStreak1,     shell::TrophyId::NoZeusStreak2};

// The current level's counters; `init` sets them up at each level load.
struct Counters {
    bool clockStarted = false;  // the first chain has started the level clock
    int chains = 0;
    int chips = 0;
    int longestChain = 0;  // starts at the player's record
    int largestCombo = 0;  // starts at the player's record
    int coins = 0;
    int bonusChests = 0;
    int puzzleWins = 0;
    int heroRankWins = 0;
    int zeusUses = 0;
    int noZeusWins = 0;
    int mostBombs = 0;  // bombs set off by one chain
};
Counters& counters();

// A fresh record for the level: every counter 0, the records started from
// the player's, the field settled.
void init();
// A new frame: the field has not reported itself settled yet.
void update();
// The field reports itself settled in this frame.
void markFieldSettled();
bool isFieldSettled();
// Whether the field reported itself settled in this frame, for tests that
// set it as a frame would.
bool& fieldSettled();

// The frame time in milliseconds added to the player's play time; every
// frame, in a level or not. The result is not used.
bool addPlayTime();

// A chain was committed: counted (not in a bonus level that ends in a
// collapse), the level clock started by the first one, a turn of a puzzle
// level taken.
void countChain();
// The chain's length, checked against the record (long-chain trophy).
void recordChainLength(int length);
// The bombs and line bonuses the chain set off (bomb trophies).
void recordChainBombs(int bombs);
// The combo the player was shown (0 for no combo), against the record.
void recordCombo(int combo);

void addGold(int amount);
void addMonoliths(int amount);
void addChests(int amount);
void addCoins(int amount);
void addChips(int amount);
void countHeroUse();
void countZeusUse();

// Set by the win sequence.
void countPuzzleWin();
void countHeroRankWin();
void countNoZeusWin();
int zeusCount();
int bonusChestsCollected();

// A completed level: its wins go into the player's totals and streaks.
void closeLevel();
// A puzzle field without a move: unless every task is reached, the turns
// left go to 0 and a turn is taken, which ends the level.
void forfeitPuzzleTurns();

}  // namespace LevelStats
}  // namespace level
