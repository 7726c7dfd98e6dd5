// Which level the player's campaign position leads to: an open medallion
// level of the chapter first, else the next basic or reserve level, else an
// extra level (a bonus level on some turns, a random basic or reserve level
// on the others). A pure choice over the values passed in; only the random
// draws use the engine's generator.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace level {

// Chapters 0..7 and the five medallion slots of a chapter.
constexpr int kChapterCount = 8;
constexpr int kMedallionSlots = 5;

// The campaign position as the player's profile keeps it.
struct CampaignPosition {
    int chapter = 0;
    int levelType = 0;     // 0 basic, 1 reserve, 2 extra; anything else keeps the level
    int levelBasic = 0;    // basic levels played in the chapter
    int levelReserve = 0;  // reserve levels played
    int levelExtra = 0;    // extra levels played
    // Per medallion level: 0 not open, 1 open and to be played next, 2 done.
    std::array<int, kMedallionSlots> chapterMed{};
};

// One chapter's sizes (g_interface.chapter_<n>).
struct ChapterSizes {
    int medParts = 0;
    int basicLevels = 0;
    int reserveLevels = 0;
};

// What the choice reads from the game configuration.
struct LevelChoiceConfig {
    std::array<ChapterSizes, kChapterCount> chapters{};
    int maxExtraBonusLevels = 0;          // g_interface.max_extra_bonus_levels
    int maxExtraBonusLevelsChapter0 = 0;  // g_interface.max_extra_bonus_levels_chapter_0
    // levels_mode[name].name; a random extra pick never lands on a basic
    // level whose mode is "puzzle". Without it no level counts as a puzzle.
    std::function<std::string(const std::string& levelName)> modeOfLevel;
};

// The name of the level to play. Numbers below 10 are written with a
// leading zero ("level_1_basic_09", "level_1_basic_10"). A chapter outside
// 0..7 reads the sizes of the nearest chapter and `medParts` is taken within
// 0..5, each logged once per choice; the name keeps the position's chapter.
// `previousName` comes back when `levelType` is none of 0, 1 and 2.
std::string chooseLevelName(const CampaignPosition& position, const LevelChoiceConfig& config,
                            const std::string& previousName);

}  // namespace level
