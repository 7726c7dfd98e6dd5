// The trophies by number, as the profile's `is_trophy` keeps them and the
// treasures hall shows them, and the screens that check trophies and step
// their awards. The numbers are stored and are the content's: they stay.
#pragma once

#include "shell/player_profile.h"

namespace shell {

enum class TrophyId : int {
    WallPlayerTip = 0,    // the hero wall's tip on the player's own slot closed
    WallCompleted = 1,    // every hero slot of the wall completed
    CastleCompleted = 2,  // every castle upgrade built
    LongChain = 3,        // the longest chain ever
    ChainBombs1 = 4,      // bombs in one chain
    ChainBombs2 = 5,
    PuzzlesCompleted1 = 6,  // puzzle levels won
    PuzzlesCompleted2 = 7,
    BonusChests1 = 8,  // chests of one bonus level
    BonusChests2 = 9,
    BonusChests3 = 10,
    HeroRankStreak1 = 11,  // levels won at the hero rank in a row
    HeroRankStreak2 = 12,
    Coins1 = 13,  // coins collected
    Coins2 = 14,
    Chips1 = 15,  // chips collected
    Chips2 = 16,
    NoZeusStreak1 = 17,  // levels won without Zeus in a row
    NoZeusStreak2 = 18,
    People1 = 19,  // the city's people
    People2 = 20,
    People3 = 21,
    EveryBuilding = 22,    // every building of the city built
    ZeusUses = 23,         // Zeus called
    EveryTrophy = 24,      // every other trophy owned
    BuildingsBought = 25,  // buildings bought during one stay on the city map
    Gold = 26,             // gold held
};
static_assert(static_cast<int>(TrophyId::Gold) + 1 == kTrophyCount, "one id per trophy");

// The screen that checks a trophy and steps its award; an award waits for
// its screen.
enum class TrophyContext : int {
    LevelPlay = 0,  // the level during play
    LevelEnd = 1,   // the level's win sequence
    HeroWall = 2,
    Castle = 3,
    CityMap = 4,
    TreasuresHall = 5,
};

constexpr int trophyNumber(TrophyId id) { return static_cast<int>(id); }

}  // namespace shell
