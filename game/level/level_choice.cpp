#include "level/level_choice.h"

#include <algorithm>
#include <boost/format.hpp>

#include "z_log.h"
#include "z_random.h"

namespace level {

namespace {

// The turns of `level_extra` that play an extra bonus level.
constexpr std::array<int, 20> kExtraBonusTurns = {0,  2,  5,  8,  11, 14, 17, 21, 24, 28,
                                                  31, 34, 38, 42, 45, 49, 52, 55, 59, 63};

// `shortForm` for the numbers below 10 (which carries the leading zero),
// `longForm` from 10 on; %1% is the chapter, the last argument the number.
std::string numberedName(const char* shortForm, const char* longForm, int chapter, int n) {
    return (boost::format(n < 10 ? shortForm : longForm) % chapter % n).str();
}

std::string basicName(int chapter, int n) {
    return numberedName("level_%1%_basic_0%2%", "level_%1%_basic_%2%", chapter, n);
}

std::string reserveName(int chapter, int n) {
    return numberedName("level_%1%_reserve_0%2%", "level_%1%_reserve_%2%", chapter, n);
}

// Chapter 0 has its own bonus levels below 10; from 10 on it shares the
// names of the other chapters.
std::string extraBonusName(int chapter, int n) {
    const char* shortForm =
        chapter == 0 ? "level_extra_bonus_chapter0_0%1%" : "level_extra_bonus_0%1%";
    return (boost::format(n < 10 ? shortForm : "level_extra_bonus_%1%") % n).str();
}

bool isExtraBonusTurn(int levelExtra) {
    return std::find(kExtraBonusTurns.begin(), kExtraBonusTurns.end(), levelExtra) !=
           kExtraBonusTurns.end();
}

bool isPuzzle(const LevelChoiceConfig& config, const std::string& name) {
    return config.modeOfLevel && config.modeOfLevel(name) == "puzzle";
}

// A random basic or reserve level of the chapter; a basic puzzle level is
// swapped for a random reserve level.
std::string randomBasicOrReserve(int chapter, const ChapterSizes& sizes,
                                 const LevelChoiceConfig& config) {
    const int r = zest::randomInRange(0, sizes.basicLevels + sizes.reserveLevels);
    if (r >= sizes.basicLevels) return reserveName(chapter, r - sizes.basicLevels + 1);
    const std::string basic = basicName(chapter, r + 1);
    if (!isPuzzle(config, basic)) return basic;
    return reserveName(chapter, zest::randomInRange(0, sizes.reserveLevels) + 1);
}

// The chapter's entry in the size table; a chapter beyond the campaign reads
// the nearest one rather than memory past the table.
const ChapterSizes& chapterSizes(const LevelChoiceConfig& config, int chapter) {
    const int index = std::clamp(chapter, 0, kChapterCount - 1);
    if (index != chapter)
        ZLOGF(zest::kLogError, boost::format("campaign chapter %1% is outside 0..%2%, chapter %3% "
                                             "sizes are used") %
                                   chapter % (kChapterCount - 1) % index);
    return config.chapters[index];
}

// How many medallion slots to look at: med_parts, within the five slots.
int medallionCount(const ChapterSizes& sizes, int chapter) {
    const int count = std::clamp(sizes.medParts, 0, kMedallionSlots);
    if (count != sizes.medParts)
        ZLOGF(zest::kLogError,
              boost::format("med_parts %1% of chapter %2% is outside 0..%3%, %4% are looked at") %
                  sizes.medParts % chapter % kMedallionSlots % count);
    return count;
}

}  // namespace

std::string chooseLevelName(const CampaignPosition& position, const LevelChoiceConfig& config,
                            const std::string& previousName) {
    const int chapter = position.chapter;
    const ChapterSizes& sizes = chapterSizes(config, chapter);

    const int medallions = medallionCount(sizes, chapter);
    for (int i = 0; i < medallions; ++i)
        if (position.chapterMed[i] == 1)
            return (boost::format("level_%1%_med_0%2%") % chapter % (i + 1)).str();

    switch (position.levelType) {
        case 0:
            return basicName(chapter, position.levelBasic + 1);
        case 1:
            return reserveName(chapter, position.levelReserve + 1);
        case 2:
            if (isExtraBonusTurn(position.levelExtra)) {
                const int count =
                    chapter == 0 ? config.maxExtraBonusLevelsChapter0 : config.maxExtraBonusLevels;
                return extraBonusName(chapter, zest::randomInRange(0, count) + 1);
            }
            return randomBasicOrReserve(chapter, sizes, config);
        default:
            return previousName;
    }
}

}  // namespace level
