/*
 * Books a finished level into the player's profile and logs the result. completeLevel drives it:
 * it credits people, marks a medallion part, completes the chapter or advances the campaign, has
 * the city recomputed and its profits rolled, adds consumption, then saves and logs. The steps
 * share one results record, made afresh at the start. Order matters: the level type is read before
 * the advance, the profit roll is judged by the position after it.
 */
#include "level/level_completion.h"

#include <algorithm>
#include <boost/format.hpp>
#include <cmath>

#include "level/level_context.h"
#include "level/level_hooks.h"
#include "level/level_stats.h"
#include "level/timer_panel.h"
#include "shell/game_config.h"
#include "shell/gameplay_log.h"
#include "shell/module_state.h"
#include "shell/player_list.h"
#include "shell/player_profile.h"
#include "shell/saturating.h"
#include "z_lua.h"

namespace level {

namespace {

shell::ModuleState<CompletionResults> g_results;

using zest::Lua::StackValue;

constexpr int kLastChapter = shell::kChapterCount - 1;
constexpr int kMedOpen = 1;
constexpr int kMedDone = 2;

StackValue config(const char* table) { return shell::gameConfigLua().global(table); }

int levelPeople(const std::string& level) {
    StackValue t = config("levels_man");
    return t.isTable() ? t[level].toInt() : 0;
}

double commonNumber(const char* key) {
    StackValue t = config("m_common");
    return t.isTable() ? t[key].toNumber() : 0;
}

int wallGame(int chapter) {
    StackValue t = config("a21_wall");
    if (!t.isTable()) return 0;
    StackValue games = t["heroes_minigames"];
    // Lua lists count from 1, so chapter 0 reads entry 1.
    return games.isTable() ? games[chapter + 1].toInt() : 0;
}

// The sizes of the chapter; a chapter outside the campaign reads the nearest.
const shell::ChapterInfo& chapterInfo(int chapter) {
    return shell::gameConfig().chapters[std::clamp(chapter, 0, kLastChapter)];
}

bool chapterComplete(const shell::PlayerProfile& p) {
    // The configured count is held within the slot array, so the loop cannot read past it. With 3
    // parts, slots 2, 2, 2 complete the chapter and 2, 2, 1 do not.
    const int parts = std::clamp(chapterInfo(p.chapter).med_parts, 0, shell::kChapterMedSlots);
    for (int i = 0; i < parts; ++i)
        if (p.chapter_med[i] != kMedDone) return false;
    return true;
}

// Moves the position one level on within the chapter. A medallion level raises only the common
// count and its maximum; other levels also step the counter of the current type.
void advanceCampaign(shell::PlayerProfile& p, bool med) {
    shell::addSaturating(p.level_common, 1);
    if (p.level_common > p.max_level) p.max_level = p.level_common;
    if (med) return;
    const shell::ChapterInfo& info = chapterInfo(p.chapter);
    switch (p.level_type) {
        case 0:
            // With basic_levels at 3, the third level puts the count back to 0 and moves on to
            // type 1. The >= also ends the phase when the count already lies past the limit.
            if (++p.level_basic >= info.basic_levels) {
                p.level_basic = 0;
                p.level_reserve = 0;
                p.level_type = 1;
            }
            break;
        case 1:
            if (++p.level_reserve >= info.reserve_levels) {
                p.level_reserve = 0;
                p.level_extra = 0;
                p.level_type = 2;
            }
            break;
        case 2:
            // Extra levels have no limit here: this type lasts until the chapter's medallion parts
            // are done.
            shell::addSaturating(p.level_extra, 1);
            break;
        default:
            break;
    }
}

void completeChapter(shell::PlayerProfile& p) {
    CompletionResults& r = *g_results;
    r.chapterCompleted = std::clamp(p.chapter, 0, kLastChapter);
    // Only noted here; completeLevel writes the slot after the city roll, taking the chapter from
    // the results because p.chapter has moved on by then.
    if (p.heroinfo_state[r.chapterCompleted] == 0) r.wallPending = true;
    ++p.chapter;
    p.max_level = p.level_type = p.level_common = 0;
    p.level_basic = p.level_reserve = p.level_extra = 0;
    p.chapter_med.fill(0);
    // After the last chapter the index steps back to it, so it stays valid for the chapter arrays;
    // the counters and medallion slots are cleared all the same.
    if (p.chapter >= shell::kChapterCount) {
        p.chapter = kLastChapter;
        p.is_game_ending = true;
    }
}

// The people the city's buildings keep at work, at most all of them. A
// second level's total holds its first level, so a first level it hides
// (not on the map, still built in the profile) is not counted again.
int workingPeople(const shell::PlayerProfile& p) {
    const int working = static_cast<int>(commonNumber("init_man_work")) + cityWorkers();
    // For example, 5 + 20 working with 18 people gives 18, so the count of idle people in the log
    // cannot fall below 0.
    return std::min(working, p.men);
}

const char* rankName(int rank) {
    switch (rank) {
        case 0:
            return "hero";
        case 1:
            return "expert";
        case 2:
            return "master";
        default:
            return "none";
    }
}

void writeResultLines(LevelOutcome outcome) {
    const shell::PlayerProfile& p = shell::playerProfile();
    const std::string& name = levelContext().levelName;
    const std::string& mode = levelContext().levelModeName;
    // In a wider type: a total read from a hand-edited file may lie anywhere.
    const long long men = static_cast<long long>(p.men) - shell::levelStartProfile().men;
    const long long gold = static_cast<long long>(p.gold) - shell::levelStartProfile().gold;
    const G_INT_TIMER::Panel& T = G_INT_TIMER::panel();
    // The city's profits are in the level's gold too: they stand as a part
    // of their own, so that the parts add up to it.
    const long long profit = g_results->mapProfit;
    if (outcome == LevelOutcome::Skipped) {
        // Lost and skipped: no time, rank or prize was won, the level's
        // totals went back at the failure; the people credited and the
        // city's profits are what it brings.
        shell::writeGameplayLog(
            (boost::format("========== LEVEL - %1% SKIPPED, mode: %2% ==========") % name % mode)
                .str());
        shell::writeGameplayLog(
            (boost::format("level man = %1%, level gold = %2% (profit=%3%)") % men % gold % profit)
                .str());
    } else if (mode == "bonus") {
        shell::writeGameplayLog(
            (boost::format("========== LEVEL - %1% WIN, mode: %2%. CHESTS = %3% ==========") %
             name % mode % LevelStats::bonusChestsCollected())
                .str());
        shell::writeGameplayLog(
            (boost::format(
                 "level man = %1%, level gold = %2% (gold=%3%,score=%4%,chest=%5%,profit=%6%)") %
             men % gold % T.collectedGold % T.scorePrizeGold % T.chestPrizeGold % profit)
                .str());
    } else if (mode == "puzzle") {
        shell::writeGameplayLog(
            (boost::format("========== LEVEL - %1% WIN, mode: %2%. TURNS REMAIN = %3%(%4%) "
                           "==========") %
             name % mode % T.turnsLeft % T.totalTurns)
                .str());
        shell::writeGameplayLog(
            (boost::format(
                 "level man = %1%, level gold = %2% (gold=%3%,score=%4%,prize=%5%,profit=%6%)") %
             men % gold % T.collectedGold % T.scorePrizeGold % levelContext().levelPrizeGold %
             profit)
                .str());
    } else {
        shell::writeGameplayLog(
            (boost::format("========== LEVEL - %1% WIN, mode: %2%. TIME = %3%(%4%) "
                           "remain=%5%(%6%)(prize=%7%). RANK = %8%(prize=%9%) ==========") %
             name % mode % T.timeUsed % minutesAndSeconds(T.timeUsed) % T.timeLeft %
             minutesAndSeconds(T.timeLeft) % T.bonusTimeGold % rankName(T.finalRank) % T.rankGold)
                .str());
        shell::writeGameplayLog(
            (boost::format("level man = %1%, level gold = %2% "
                           "(gold=%3%,score=%4%,rank=%5%,time=%6%,profit=%7%)") %
             men % gold % T.collectedGold % T.scorePrizeGold % T.rankGold % T.bonusTimeGold %
             profit)
                .str());
    }
    shell::writeGameplayLog(
        (boost::format("common man = %1%(%2%), common gold = %3%, common score = %4%") % p.men %
         (p.men - workingPeople(p)) % p.gold % p.score)
            .str());
}

}  // namespace

int levelConsumption(double k, int people) {
    if (people == 0) return 0;
    const double x = k * people;
    // 0.25 for 10 people is 2.5, and with 0.5 added floors to 3; 0.01 for 10 is 0.1, which floors
    // to 0 and is raised to 1.
    const int v = static_cast<int>(std::floor(x + 0.5));
    return std::max(v, 1);
}

std::string minutesAndSeconds(int ms) {
    auto part = [](int n) {
        return n < 10 ? (boost::format("0%1%") % n).str() : std::to_string(n);
    };
    // 125000 ms gives 02:05. Minutes are not carried into hours, so an hour shows as 60:00.
    return part(ms / 60000) + ":" + part((ms / 1000) % 60);
}

CompletionResults& completionResults() { return *g_results; }

// Takes the position after the advance: the first level leaves (0, 1) and is refused, while
// completing chapter 0 leaves (1, 0) and rolls.
bool rollsProfits(int chapter, int levelCommon) { return !(chapter == 0 && levelCommon == 1); }

void completeLevel(LevelOutcome outcome) {
    LevelContext& c = levelContext();
    shell::PlayerProfile& p = shell::playerProfile();
    const bool med = c.levelModeName == "med";
    CompletionResults& r = completionResults();
    shell::assignFresh(r);
    // From here rollBackLevelTotals does nothing, so the totals booked below are not put back.
    c.progressSaved = false;

    // Must precede the advance, which can change level_type: the last basic level still earns its
    // people though the type is 1 afterwards.
    if (p.level_type == 0 || med) c.levelMen += levelPeople(c.levelName);
    if (med) {
        // One medallion level finishes one part, the first open one: 2, 1, 1 becomes 2, 2, 1.
        for (int& part : p.chapter_med)
            if (part == kMedOpen) {
                part = kMedDone;
                break;
            }
    }
    // Checked after the part is marked, so the level that finishes the last part completes the
    // chapter. The advance must not run as well, or the new chapter would start with level_common
    // at 1.
    if (chapterComplete(p))
        completeChapter(p);
    else
        advanceCampaign(p, med);

    recomputeCityEconomy();
    // Read after the first recompute and compared before the second, so mapProfit holds what the
    // roll alone changed.
    const long long goldBeforeRoll = p.gold;
    if (rollsProfits(p.chapter, p.level_common)) rollMapResult();
    r.mapProfit = p.gold - goldBeforeRoll;
    recomputeCityEconomy();

    // The level's people join after the roll and both recomputes, so p.men does not include them
    // while the city is worked out.
    shell::addSaturating(p.men, c.levelMen);
    r.levelFoodDec = levelConsumption(commonNumber("res_food_dec_k"), c.levelMen);
    r.levelDefenceDec = levelConsumption(commonNumber("res_defence_dec_k"), c.levelMen);
    r.levelCultureDec = levelConsumption(commonNumber("res_culture_dec_k"), c.levelMen);
    shell::addSaturating(p.food_dec, r.levelFoodDec);
    shell::addSaturating(p.defence_dec, r.levelDefenceDec);
    shell::addSaturating(p.culture_dec, r.levelCultureDec);

    if (r.wallPending) p.heroinfo_state[r.chapterCompleted] = wallGame(r.chapterCompleted);
    LevelStats::closeLevel();
    // Saved once the changes above are in the profile, so the files hold the finished level.
    shell::writePlayerList();
    shell::writeProfile();
    writeResultLines(outcome);
}

}  // namespace level
