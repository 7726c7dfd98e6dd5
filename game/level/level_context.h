// The current level's state: one record that every level start makes
// afresh, so a level entered after any other starts as it would first.
#pragma once

#include <string>

#include "field/played_level.h"
#include "shell/effect_pool.h"

namespace level {

// The level's mode as the level screen's passes pick the field calls by it:
// "normal" and "med" play alike; a level of any other mode name has no field.
enum class LevelModeKind : int { NoField = -1, Normal = 0, Bonus = 1, Puzzle = 2 };
LevelModeKind levelModeOf(const std::string& modeName);

// The name, mode, background, script state and delayed calls are the part
// the field reads (field::PlayedLevel).
struct LevelContext : field::PlayedLevel {
    // `levelModeOf` the mode name.
    LevelModeKind LevelMode = LevelModeKind::Normal;
    int levelMusicVolume = 0;  // the options' music volume at the level start
    // Set while a level window is open: the screen's update and frame
    // handlers then do nothing.
    bool levelPaused = false;
    // Set from the level start until the level is completed or rolled back;
    // an unfinished level is rolled back while it is set.
    bool progressSaved = false;
    int levelLoaded = 0;  // 1 once the level start has run its data file
    // The level accepts moves: false during the start window, the start
    // phase and after the end of play.
    bool levelRunning = false;
    std::string levelMusic;
    shell::SmallEffectPool levelEffects;  // drawn last
    int levelMen = 0;                     // people earned in the level
    int levelPrizeGold = 0;               // gold the puzzle's prize slot machine paid
};

// The level being played, or the one played last until the next starts.
// The level flow writes it; the rest of the level and the level windows read
// it, the field its own part through field::playedLevel().
LevelContext& levelContext();

}  // namespace level
