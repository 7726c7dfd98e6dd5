#include "frontend/trophy_book.h"

#include <algorithm>

#include "city/city_economy.h"
#include "field/chain_input.h"
#include "frontend/a25_treasures.h"
#include "level/interface_controller.h"
#include "level/level_stats.h"
#include "level_windows/a8_tips.h"
#include "level_windows/tip_manager.h"
#include "shell/game_config.h"
#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/saturating.h"
#include "shell/transitions.h"
#include "shell/window_config.h"
#include "shell/window_texts.h"
#include "wall/a21_wall.h"

namespace frontend {
namespace TrophyBook {

const std::array<const char*, kThresholdCount> kThresholdKeys = {
    "trophy_long_chain",
    "trophy_bombs_1",
    "trophy_bombs_2",
    "trophy_puzzle_completed_1",
    "trophy_puzzle_completed_2",
    "trophy_chest_bonus_1",
    "trophy_chest_bonus_2",
    "trophy_chest_bonus_3",
    "trophy_rank_hero_contract_1",
    "trophy_rank_hero_contract_2",
    "trophy_coins_1",
    "trophy_coins_2",
    "trophy_chips_1",
    "trophy_chips_2",
    "trophy_no_zeus_contract_1",
    "trophy_no_zeus_contract_2",
    "trophy_total_man_1",
    "trophy_total_man_2",
    "trophy_total_man_3",
    "trophy_zeus_used",
    "trophy_score_1",
    "trophy_gold",
};

namespace {

shell::ModuleState<Book> g_book;

shell::PlayerProfile& profile() { return shell::playerProfile(); }
const level::LevelStats::Counters& levelCounters() { return level::LevelStats::counters(); }

// A profile total with the level's share added, held at the int's limits.
int withLevel(int total, int levelShare) { return shell::saturatingSum(total, levelShare); }

bool allHeroSlotsCompleted() {
    const auto& s = profile().heroinfo_state;
    return std::all_of(s.begin(), s.end(), [](int state) { return state == 3; });
}
bool everyBuildingBuilt() {
    const auto& b = profile().is_map_build;
    return std::all_of(b.begin(), b.end(), [](bool built) { return built; });
}
bool everyOtherTrophyOwned() {
    for (int id = 0; id < shell::kTrophyCount; ++id)
        if (id != trophyNumber(shell::TrophyId::EveryTrophy) && !profile().is_trophy[id])
            return false;
    return true;
}

// What a trophy rewards: a value held against its threshold, or (without a
// threshold) a fact that is met or not, and how long its award waits.
constexpr int kNoThreshold = -1;
struct Rule {
    int threshold;  // index into the thresholds, or kNoThreshold
    int delayMs;
    // The value compared with the threshold; without one, non-zero = met.
    int (*value)();
};

const Rule kRules[shell::kTrophyCount] = {
    /* 0 */ {kNoThreshold, 1000, [] { return 1; }},
    /* 1 */ {kNoThreshold, 2000, [] { return int(allHeroSlotsCompleted()); }},
    /* 2 */
    {kNoThreshold, 2000,
     [] { return int(profile().castle_upgrade >= shell::gameConfig().castleMaxUpgrades); }},
    /* 3 */ {0, 2000, [] { return levelCounters().longestChain; }},
    /* 4 */ {1, 2000, [] { return levelCounters().mostBombs; }},
    /* 5 */ {2, 2000, [] { return levelCounters().mostBombs; }},
    /* 6 */
    {3, 700, [] { return withLevel(profile().stat_puzzle_completed, levelCounters().puzzleWins); }},
    /* 7 */
    {4, 700, [] { return withLevel(profile().stat_puzzle_completed, levelCounters().puzzleWins); }},
    /* 8 */ {5, 700, [] { return levelCounters().bonusChests; }},
    /* 9 */ {6, 700, [] { return levelCounters().bonusChests; }},
    /* 10 */ {7, 700, [] { return levelCounters().bonusChests; }},
    /* 11 */
    {8, 700,
     [] { return withLevel(profile().stat_rank_hero_contract, levelCounters().heroRankWins); }},
    /* 12 */
    {9, 700,
     [] { return withLevel(profile().stat_rank_hero_contract, levelCounters().heroRankWins); }},
    // The level has already added its coins, chips and Zeus uses to the
    // totals when it checks these: its share counts twice.
    /* 13 */ {10, 2000, [] { return withLevel(profile().stat_coins, levelCounters().coins); }},
    /* 14 */ {11, 2000, [] { return withLevel(profile().stat_coins, levelCounters().coins); }},
    /* 15 */ {12, 2000, [] { return withLevel(profile().stat_chips, levelCounters().chips); }},
    /* 16 */ {13, 2000, [] { return withLevel(profile().stat_chips, levelCounters().chips); }},
    /* 17 */
    {14, 700,
     [] {
         return withLevel(profile().stat_zeus_nohelplevel_contract, levelCounters().noZeusWins);
     }},
    /* 18 */
    {15, 700,
     [] {
         return withLevel(profile().stat_zeus_nohelplevel_contract, levelCounters().noZeusWins);
     }},
    /* 19 */ {16, 2000, [] { return city::cityEconomy().population; }},
    /* 20 */ {17, 2000, [] { return city::cityEconomy().population; }},
    /* 21 */ {18, 2000, [] { return city::cityEconomy().population; }},
    /* 22 */ {kNoThreshold, 2000, [] { return int(everyBuildingBuilt()); }},
    /* 23 */
    {19, 2000, [] { return withLevel(profile().stat_zeus_help, levelCounters().zeusUses); }},
    /* 24 */ {kNoThreshold, 2000, [] { return int(everyOtherTrophyOwned()); }},
    /* 25 */ {20, 5000, [] { return profile().stat_build_contract; }},
    /* 26 */ {21, 1000, [] { return profile().gold; }},
};

bool holds(shell::TrophyId id) {
    const Rule& r = kRules[trophyNumber(id)];
    const int value = r.value();
    return r.threshold == kNoThreshold ? value != 0 : value >= g_book->thresholds[r.threshold];
}

bool known(shell::TrophyId id) {
    return trophyNumber(id) >= 0 && trophyNumber(id) < shell::kTrophyCount;
}

// The tip window is up, or a tip of the award's own screen waits to come:
// the award goes after it. A tip of another screen shows only when its
// screen is back, so it holds no award here.
bool tipInTheWay(shell::TrophyContext context) {
    namespace lw = level_windows;
    if (lw::isTipWindowOpen()) return true;
    switch (context) {
        case shell::TrophyContext::LevelPlay:
        case shell::TrophyContext::LevelEnd:
            return lw::TipManager::hasPendingTip(lw::TipContextLevel);
        case shell::TrophyContext::CityMap:
            return lw::TipManager::hasPendingTip(lw::TipContextCityMap);
        case shell::TrophyContext::HeroWall:
            return lw::TipManager::hasPendingTip(lw::TipContextHeroWall);
        case shell::TrophyContext::Castle:
        case shell::TrophyContext::TreasuresHall:
            return false;
    }
    return false;
}

// The way to the hall from the screen the award belongs to; false
// when the award cannot go yet.
bool routeToHall(shell::TrophyId id) {
    using K = shell::TransitionKind;
    using T = shell::TrophyId;
    switch (id) {
        case T::LongChain:
        case T::ChainBombs1:
        case T::ChainBombs2:
        case T::Coins1:
        case T::Coins2:
        case T::Chips1:
        case T::Chips2:
        case T::ZeusUses:
            // Earned during play: not while the field moves or a hero acts,
            // and a chain the player is dragging is cancelled first (but
            // kept while another scene change runs).
            if (!level::isFieldQuiet() || shell::isTransitionRunning()) return false;
            field::clearChainSelection();
            return shell::requestTransition(K::LevelToTreasures);
        case T::PuzzlesCompleted1:
        case T::PuzzlesCompleted2:
        case T::BonusChests1:
        case T::BonusChests2:
        case T::BonusChests3:
        case T::HeroRankStreak1:
        case T::HeroRankStreak2:
        case T::NoZeusStreak1:
        case T::NoZeusStreak2:
            return shell::requestTransition(K::LevelToTreasures);
        case T::People1:
        case T::People2:
        case T::People3:
        case T::EveryBuilding:
        case T::BuildingsBought:
        case T::Gold:
            return shell::requestTransition(K::MapToTreasures);
        case T::CastleCompleted:
            return shell::requestTransition(K::CastleToTreasures);
        case T::WallPlayerTip:
        case T::WallCompleted:
            return shell::requestTransition(wall::WallOrigin() == wall::WallEntrance::TreasuresHall
                                                ? K::WallTrophyBackToTreasures
                                                : K::WallTrophyToTreasures);
        case T::EveryTrophy:
            // Already in the hall.
            A25_TREASURES::startTrophyAward();
            return true;
    }
    return false;
}

void removeAward(int index) {
    Book& b = *g_book;
    for (int i = index + 1; i < b.pendingCount; ++i) {
        b.pendingIds[i - 1] = b.pendingIds[i];
        b.pendingDelays[i - 1] = b.pendingDelays[i];
        b.pendingContexts[i - 1] = b.pendingContexts[i];
        b.delayTimers[i - 1] = b.delayTimers[i];
    }
    --b.pendingCount;
}

// The first pending award of that screen, -1 for none. The awards of
// another screen keep their places but never hold this one's back: a
// screen the player has left (a level left through its menu while an award
// of its play waited) would otherwise keep this one waiting, its input
// held, for good.
int firstOf(shell::TrophyContext context) {
    const Book& b = *g_book;
    for (int i = 0; i < b.pendingCount; ++i)
        if (b.pendingContexts[i] == context) return i;
    return -1;
}

// The award's delay, from the frame that first finds it its screen's first.
shell::CountdownTimer& delayOf(int index) {
    shell::CountdownTimer& d = g_book->delayTimers[index];
    d.startOnce(g_book->pendingDelays[index]);
    return d;
}

}  // namespace

Book& book() { return *g_book; }

void loadThresholds() {
    Book& b = *g_book;
    b.pendingCount = 0;
    b.current = -1;
    const zest::Lua::StackValue table = shell::windowTable("a25_treasures");
    for (int i = 0; i < kThresholdCount; ++i)
        b.thresholds[i] = shell::field(table, kThresholdKeys[i]).toInt();
}

void check(shell::TrophyId id, shell::TrophyContext context) {
    Book& b = *g_book;
    if (!known(id) || profile().is_trophy[trophyNumber(id)] || isQueued(id) ||
        b.pendingCount >= kQueueSize || !holds(id))
        return;
    const int at = b.pendingCount++;
    b.pendingIds[at] = id;
    b.pendingDelays[at] = kRules[trophyNumber(id)].delayMs;
    b.pendingContexts[at] = context;
    b.delayTimers[at].clear();
}

void update(shell::TrophyContext context) {
    const int first = firstOf(context);
    if (first < 0 || !delayOf(first).update() || !showNext(context)) return;
    removeAward(first);
}

bool showNext(shell::TrophyContext context) {
    Book& b = *g_book;
    const int first = firstOf(context);
    if (first < 0 || tipInTheWay(context)) return false;
    b.current = trophyNumber(b.pendingIds[first]);
    return routeToHall(b.pendingIds[first]);
}

void hurry(shell::TrophyContext context) {
    const int first = firstOf(context);
    if (first >= 0) delayOf(first).finish();
}

bool isQueued(shell::TrophyId id) {
    const Book& b = *g_book;
    return std::find(b.pendingIds.begin(), b.pendingIds.begin() + b.pendingCount, id) !=
           b.pendingIds.begin() + b.pendingCount;
}

bool hasQueuedFor(shell::TrophyContext context) {
    const Book& b = *g_book;
    return std::find(b.pendingContexts.begin(), b.pendingContexts.begin() + b.pendingCount,
                     context) != b.pendingContexts.begin() + b.pendingCount;
}

}  // namespace TrophyBook
}  // namespace frontend
