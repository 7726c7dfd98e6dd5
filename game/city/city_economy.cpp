/*
 * Turns the profile, the standing buildings and the Lua tables into the city's totals, balances,
 * status levels and castle state. readEconomyBase() has to fill the base values before the first
 * recomputeEconomy(), which gathers the other inputs afresh and passes them to computeEconomy(), a
 * plain calculation that reads neither Lua nor profile. The status levels carry over from one run
 * to the next, because a balance outside every range keeps its former level. Last, the people are
 * refreshed and their number sets the limit of mood icons.
 */
#include "city/city_economy.h"

#include <algorithm>
#include <boost/format.hpp>
#include <string>

#include "city/building_slots.h"
#include "shell/game_config.h"
#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "z_log.h"

namespace city {

namespace {

// Broken content is logged and read as zeros: the economy is recomputed after
// every level, and a missing table must not end the game there.
void missingTable(const std::string& name) {
    ZLOGF(zest::kLogError, boost::format("z_game.lua has no table [%1%]; read as zeros") % name);
}

}  // namespace

CityEconomy& cityEconomy() {
    static shell::ModuleState<CityEconomy> economy;
    return *economy;
}

EconomyPeople& economyPeople() {
    static shell::ModuleState<EconomyPeople> people;
    return *people;
}

int levelTwoBound(int t4, int chapter) {
    if (chapter == 0) return 0;
    // Whole-number division: 80 gives 10 and 100 gives 12. A negative threshold is raised to 0.
    return std::max(t4 / 8, 0);
}

// With thresholds -50, -10, 0, 80, 200 and bound 10, a balance of -20 gives level 0, -5 gives 1, 7
// gives 2, 40 gives 3 and 150 gives 4. Below -50 or above 200 no range matches and `previous`
// stays.
int statusLevel(int balance, const Thresholds& t, int bound, int previous) {
    const int b = balance;
    int level = previous;
    if (t[0] <= b && b < t[1]) level = 0;
    if (t[1] <= b && b < t[2]) level = 1;
    bool levelTwo = false;
    if (b >= t[2]) {
        if (b <= bound) {
            level = 2;
            levelTwo = true;
        } else if (t[2] < b && b <= t[3]) {
            level = 3;
        }
    }
    // A negative t[3] lies below the bound, so a balance can fit both level 2 and level 4; the
    // flag lets level 2 win.
    if (!levelTwo && t[3] < b && b <= t[4]) level = 4;
    return level;
}

int moodIconLimit(int peopleOnView, int perIconsMax, int iconsMax) {
    // Multiplied before dividing, as a percentage below 100 would otherwise become 0. Seven people
    // at 50 percent give 350 / 100, so 3.
    const int limit = peopleOnView * perIconsMax / 100;
    return limit < iconsMax ? limit : iconsMax;
}

int castleUpgradeState(int castleUpgrade, int maxUpgrades, int population, int menNeeded) {
    // Tested first because at the last upgrade recomputeEconomy() reads no number of men needed.
    if (castleUpgrade >= maxUpgrades) return CastleComplete;
    return population >= menNeeded ? CastleUpgradable : CastleWaiting;
}

void computeEconomy(CityEconomy& e, const EconomyInputs& in) {
    e.population = in.men;
    // Capped at the population, so `freeMen` cannot fall below 0: 5 base and 20 building workers
    // with 18 men give 18 working and 0 free. The cap does not lower the production below.
    e.workingMen = std::min(e.initManWork + in.buildingWorkers, e.population);
    e.freeMen = in.campaignOver ? 0 : e.population - e.workingMen;

    e.foodProduction = e.initFoodInc + in.buildingFood;
    e.defenceProduction = e.initDefenceInc + in.buildingDefence;
    e.cultureProduction = e.initCultureInc + in.buildingCulture;

    e.foodBalance = e.foodProduction - in.foodDec;
    e.defenceBalance = e.defenceProduction - in.defenceDec;
    e.cultureBalance = e.cultureProduction - in.cultureDec;
    e.foodOk = e.foodBalance >= 0;
    e.defenceOk = e.defenceBalance >= 0;
    e.cultureOk = e.cultureBalance >= 0;

    e.foodLevel =
        statusLevel(e.foodBalance, in.food, levelTwoBound(in.food[3], in.chapter), e.foodLevel);
    e.defenceLevel = statusLevel(e.defenceBalance, in.defence,
                                 levelTwoBound(in.defence[3], in.chapter), e.defenceLevel);
    e.cultureLevel = statusLevel(e.cultureBalance, in.culture,
                                 levelTwoBound(in.culture[3], in.chapter), e.cultureLevel);

    e.allOk = e.foodOk && e.defenceOk && e.cultureOk;
    e.castleState = castleUpgradeState(in.castleUpgrade, in.castleMaxUpgrades, e.population,
                                       in.castleMenNeeded);
}

void readEconomyBase() {
    zest::Lua::StackValue common = shell::gameConfigLua().global("m_common");
    CityEconomy& e = cityEconomy();
    if (!common.isTable()) {
        // A city without its table keeps no base values rather than ending
        // the start-up.
        e.initManWork = e.initFoodInc = e.initDefenceInc = e.initCultureInc = 0;
        return missingTable("m_common");
    }
    e.initManWork = common["init_man_work"].toInt();
    e.initFoodInc = common["init_food_inc"].toInt();
    e.initDefenceInc = common["init_defence_inc"].toInt();
    e.initCultureInc = common["init_culture_inc"].toInt();
}

void readThresholds(int chapter, Thresholds& food, Thresholds& defence, Thresholds& culture) {
    // Whatever is missing stays at zeros. Then a balance of exactly 0 gives level 2 and any other
    // keeps its former level.
    food = defence = culture = Thresholds{};
    const std::string name =
        (boost::format("chapter_%1%_power") % (std::clamp(chapter, 0, kLastChapterTable) + 1))
            .str();
    zest::Lua::StackValue common = shell::gameConfigLua().global("m_common");
    if (!common.isTable() || !common[name].isTable()) return missingTable("m_common." + name);
    zest::Lua::StackValue power = common[name];
    auto read = [&power, &name](const char* key, Thresholds& t) {
        zest::Lua::StackValue list = power[key];
        if (!list.isTable()) return missingTable("m_common." + name + "." + key);
        for (int i = 0; i < 5; ++i) t[i] = list[i + 1].toInt();
    };
    read("food_power", food);
    read("defence_power", defence);
    read("culture_power", culture);
}

int castleMenNeeded(int castleUpgrade) {
    zest::Lua::StackValue castle = shell::gameConfigLua().global("m_castle");
    if (!castle.isTable() || !castle["mantotal_need"].isTable()) {
        missingTable("m_castle.mantotal_need");
        return 0;
    }
    // Lua lists start at 1, so upgrade 0 reads the first entry.
    return castle["mantotal_need"][castleUpgrade + 1].toInt();
}

namespace M_MAP {

void recomputeEconomy() {
    const shell::PlayerProfile& p = shell::playerProfile();
    EconomyInputs in;
    in.men = p.men;
    in.foodDec = p.food_dec;
    in.defenceDec = p.defence_dec;
    in.cultureDec = p.culture_dec;
    in.chapter = p.chapter;
    in.campaignOver = p.is_game_win || p.is_game_ending;
    for (const BuildingSlot& s : buildingSlots()) {
        // A first level replaced by its second has `isBuilt` false and is passed over here. Its
        // values still count once, through the totals of the second level.
        if (!s.isBuilt || !s.isWorking) continue;
        in.buildingWorkers += s.totalWorkers();
        in.buildingFood += s.totalFood();
        in.buildingDefence += s.totalDefence();
        in.buildingCulture += s.totalJoy();
    }
    readThresholds(p.chapter, in.food, in.defence, in.culture);
    in.castleUpgrade = p.castle_upgrade;
    in.castleMaxUpgrades = shell::gameConfig().castleMaxUpgrades;
    if (in.castleUpgrade < in.castleMaxUpgrades)
        in.castleMenNeeded = castleMenNeeded(in.castleUpgrade);

    computeEconomy(cityEconomy(), in);

    EconomyPeople& people = economyPeople();
    // Without a callback nobody counts as on view, and the icon limit is at most 0.
    const int onView = people.refreshPeople ? people.refreshPeople() : 0;
    people.moodIconLimit = moodIconLimit(onView, people.simulPerIconsMax, people.simulIconsMax);
}

}  // namespace M_MAP

}  // namespace city
