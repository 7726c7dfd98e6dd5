// The city's economy: how many people work and how many are free, the
// production and balance of food, defence and culture, a status level 0..4
// per resource, whether all three balances hold, how many mood icons the
// people may show at once and whether the castle can be upgraded. Everything
// is recomputed in one pass from the building slots, the player profile and
// the configuration; nothing is kept up to date between recomputes.
#pragma once

#include <array>
#include <functional>

namespace city {

// 0 not enough people for the next castle upgrade, 1 upgrade possible, 2 all
// upgrades built.
enum CastleUpgradeState : int { CastleWaiting = 0, CastleUpgradable = 1, CastleComplete = 2 };

constexpr int kStatusLevels = 5;  // a resource's level is 0..4
constexpr int kLastChapterTable = 7;

struct CityEconomy {
    int population = 0;  // the profile's `men` at the last recompute
    int freeMen = 0;
    int workingMen = 0;
    // Status levels 0..4. A balance outside every threshold keeps the last
    // level, also across a change of player.
    int foodLevel = 0;
    int defenceLevel = 0;
    int cultureLevel = 0;
    // From `m_common` once at start-up: what works and grows without any
    // building.
    int initManWork = 0;
    int initFoodInc = 0;
    int initDefenceInc = 0;
    int initCultureInc = 0;
    int foodProduction = 0;
    int defenceProduction = 0;
    int cultureProduction = 0;
    int foodBalance = 0;  // production less the profile's consumption
    int defenceBalance = 0;
    int cultureBalance = 0;
    bool foodOk = false;
    bool defenceOk = false;
    bool cultureOk = false;
    bool allOk = false;
    int castleState = CastleWaiting;
};

// The one economy of the city.
CityEconomy& cityEconomy();

// t1..t5 of one resource in one chapter.
using Thresholds = std::array<int, 5>;

// What one recompute starts from, besides the status levels already there.
struct EconomyInputs {
    int men = 0;
    int foodDec = 0, defenceDec = 0, cultureDec = 0;
    int chapter = 0;
    bool campaignOver = false;  // the profile's `is_game_win` or `is_game_ending`
    // Sums of the built, working slots' totals.
    int buildingWorkers = 0, buildingFood = 0, buildingDefence = 0, buildingCulture = 0;
    Thresholds food{}, defence{}, culture{};
    int castleUpgrade = 0;
    int castleMaxUpgrades = 0;
    int castleMenNeeded = 0;  // `m_castle.mantotal_need[castle_upgrade + 1]`
};

// The top of level 2: an eighth of t4, truncated toward zero and never
// below 0; 0 in chapter 0.
int levelTwoBound(int t4, int chapter);

// The level of a balance, tested range by range with a later match winning;
// no match keeps `previous`. A balance of exactly t3 with t3 above `bound`
// matches nothing and keeps it too.
int statusLevel(int balance, const Thresholds& t, int bound, int previous);

// How many people may show a mood icon at once: `perIconsMax` percent of the
// people on view, truncated, at most `iconsMax`.
int moodIconLimit(int peopleOnView, int perIconsMax, int iconsMax);

int castleUpgradeState(int castleUpgrade, int maxUpgrades, int population, int menNeeded);

// Every field but the four start values from the inputs; the levels only
// where a threshold range matches.
void computeEconomy(CityEconomy& economy, const EconomyInputs& in);

// The scene's people, which a recompute refreshes and counts. Without a
// `refreshPeople` the city has no people to refresh and none on view.
struct EconomyPeople {
    // Refreshes every person's availability and mode; returns how many are
    // available afterwards.
    std::function<int()> refreshPeople;
    int simulIconsMax = 0;     // the people file's `simul_icons_max`
    int simulPerIconsMax = 0;  // the people file's `simul_per_icons_max`
    int moodIconLimit = 0;     // set by every recompute
};
EconomyPeople& economyPeople();

// Reads `init_man_work`, `init_food_inc`, `init_defence_inc` and
// `init_culture_inc` of `m_common` into the economy; once, when the city is
// built.
void readEconomyBase();

// The thresholds of a chapter, read anew from `m_common.chapter_<n>_power`
// with n = chapter + 1; the chapter is kept within 0..7 first, so a
// hand-edited profile reads the first or the last table. A missing table or
// list is logged as an Error and reads as zeros.
void readThresholds(int chapter, Thresholds& food, Thresholds& defence, Thresholds& culture);
// `m_castle.mantotal_need[castleUpgrade + 1]`; 0 (and an Error) without the list.
int castleMenNeeded(int castleUpgrade);

namespace M_MAP {
// The whole recompute from the building slots, the active profile and the
// configuration; refreshes every person and sets the mood-icon limit.
void recomputeEconomy();
}  // namespace M_MAP

}  // namespace city
