// The demo city's economy over the whole campaign, computed as the city
// computes it after each level: a player who buys every building the shop
// offers keeps food, defence and culture out of the red and draws no loss
// from the city's profit roll, through the last chapter and with the people
// the campaign brings; a city that leaves the buildings of one town status
// unbought goes into the red, so what the shop offers matters.
#include <gtest/gtest.h>

#include <array>
#include <boost/format.hpp>
#include <functional>
#include <string>
#include <vector>

#include "city/building_catalogue.h"
#include "city/building_slots.h"
#include "city/city_economy.h"
#include "city_windows/a3_map.h"
#include "city_windows/a45_new_status.h"
#include "game/level_windows/shipped_content_fixture.h"
#include "level/level_completion.h"
#include "level/task_slot.h"
#include "shell/game_config.h"
#include "shell/player_profile.h"
#include "z_lua.h"

namespace city_windows {
namespace {

using zest::Lua::StackValue;

constexpr int kResources = 3;  // food, defence, culture
const char* const kResourceNames[kResources] = {"food", "defence", "culture"};
const char* const kConsumptionKeys[kResources] = {"res_food_dec_k", "res_defence_dec_k",
                                                  "res_culture_dec_k"};

// How a player goes through a chapter: the medallion level as soon as a
// build message can hand it out (the road of a player who buys at once), or
// every basic and reserve level before it (one who holds a building back
// meanwhile), which brings the most people a status can see.
enum class Pace { Quickest, EveryLevel };

struct Road {
    const char* name;
    Pace pace;
    bool optionalPrizes;  // the people of the optional tasks won too
};
const Road kRoads[] = {
    {"quickest", Pace::Quickest, false},
    {"every level, required prizes", Pace::EveryLevel, false},
    {"every level, every prize", Pace::EveryLevel, true},
};

// The city as the map shows it once a level's people have come and the
// shop's new buildings are bought.
struct Visit {
    std::string level;
    int men = 0;
    int status = 0;
    std::array<int, kResources> balance{};
    bool rolled = false;                        // the level's completion rolled the city's profits
    std::array<int, kResources> leastProfit{};  // the least that roll could draw
};

// Whether the buildings a town status first offers stay in the shop.
using Unbought = std::function<bool(int status)>;

class DemoEconomyTest : public level_windows::testing_windows::ShippedContentTest {
protected:
    static StackValue global(const char* name) { return zest::Lua::State::instance().global(name); }
    static std::string named(const char* pattern, int chapter) {
        return (boost::format(pattern) % chapter).str();
    }
    static std::string named(const char* pattern, int chapter, int n) {
        return (boost::format(pattern) % chapter % n).str();
    }

    // Walks the campaign from a new player's first level to the last
    // chapter's medallion along `road`, buying at every visit what the shop
    // offers unless `unbought` keeps it there.
    std::vector<Visit> walk(const Road& road, const Unbought& unbought) {
        shell::initProfileForNewPlayer();
        shell::PlayerProfile& p = shell::playerProfile();
        city::cityEconomy() = city::CityEconomy();
        city::readEconomyBase();
        for (city::BuildingSlot& s : city::buildingSlots()) s = city::BuildingSlot();
        city::loadBuildingSlots();
        offeredAt_.fill(-1);

        std::vector<Visit> visits;
        for (int c = 0; c < shell::kChapterCount; ++c) {
            const shell::ChapterInfo& info = shell::gameConfig().chapters[c];
            std::vector<std::string> levels;
            for (int i = 1; i <= info.basic_levels; ++i)
                levels.push_back(named("level_%1%_basic_0%2%", c, i));
            for (int i = 1; i <= info.reserve_levels; ++i)
                levels.push_back(named("level_%1%_reserve_0%2%", c, i));
            for (size_t i = 0;; ++i) {
                const bool med =
                    i == levels.size() || (road.pace == Pace::Quickest && buildMessageDue(c));
                const std::string name = med ? named("level_%1%_med_01", c) : levels[i];
                const bool basic = !med && int(i) < info.basic_levels;
                visits.push_back(complete(name, med, basic || med, road.optionalPrizes));
                buyOffered(unbought);
                city::M_MAP::recomputeEconomy();
                const city::CityEconomy& e = city::cityEconomy();
                visits.back().balance = {e.foodBalance, e.defenceBalance, e.cultureBalance};
                visits.back().status = p.town_status;
                if (med) break;
            }
        }
        return visits;
    }

private:
    // The chapter's build message, which hands out its medallion level, is
    // posted on the map: one of the chapter's buildings stands and the
    // chapter has come far enough.
    static bool buildMessageDue(int chapter) {
        const shell::PlayerProfile& p = shell::playerProfile();
        const StackValue open = global("g_interface")[named("chapter_%1%", chapter)]["build_open"];
        bool built = false;
        for (int i = 1; i <= open.length(); ++i) built = built || p.is_map_build[open[i].toInt()];
        const int from = global("levels_build_msg")[named("chapter_%1%", chapter)][1].toInt();
        return built && p.level_common >= from;
    }

    // The people a won level brings: its own for a basic or medallion level,
    // and its tasks' people prizes.
    static int levelPeople(const std::string& level, bool own, bool optionalPrizes) {
        int men = own ? global("levels_man")[level].toInt() : 0;
        const StackValue tasks = global("levels_task")[level];
        for (int i = 1; tasks.isTable() && i <= tasks.length(); ++i) {
            const StackValue task = tasks[i];
            if (task["prize"][1].toInt() == level::PrizePeople &&
                (optionalPrizes || !task["optional"].toBool()))
                men += task["prize"][2].toInt();
        }
        return men;
    }

    // The least gold the profit roll draws per resource for the city's
    // standing in the profile's chapter.
    static std::array<int, kResources> leastProfits() {
        const shell::PlayerProfile& p = shell::playerProfile();
        const city::CityEconomy& e = city::cityEconomy();
        const std::array<int, kResources> levels = {e.foodLevel, e.defenceLevel, e.cultureLevel};
        const StackValue ranges =
            global("a33_mapresult")[named("chapter_%1%_res_n", p.chapter + 1)];
        std::array<int, kResources> least{};
        for (int r = 0; r < kResources; ++r)
            least[r] = ranges[std::string(kResourceNames[r]) + "_n_gold"][levels[r] + 1][1].toInt();
        return least;
    }

    // The level's completion as the game runs it: the campaign advances,
    // the profits are rolled on the city as it stood, then the level's people
    // come with what they consume and may raise the town status.
    Visit complete(const std::string& level, bool med, bool ownPeople, bool optionalPrizes) {
        shell::PlayerProfile& p = shell::playerProfile();
        Visit v;
        v.level = level;
        if (med) {
            p.chapter = std::min(p.chapter + 1, shell::kChapterCount - 1);
            p.level_common = 0;
        } else {
            ++p.level_common;
        }
        v.rolled = level::rollsProfits(p.chapter, p.level_common);
        if (v.rolled) {
            city::M_MAP::recomputeEconomy();
            v.leastProfit = leastProfits();
        }
        const int men = levelPeople(level, ownPeople, optionalPrizes);
        p.men += men;
        const StackValue common = global("m_common");
        int* const consumption[kResources] = {&p.food_dec, &p.defence_dec, &p.culture_dec};
        for (int r = 0; r < kResources; ++r)
            *consumption[r] += level::levelConsumption(common[kConsumptionKeys[r]].toNumber(), men);
        v.men = p.men;
        while (A3_MAP::nextStatusReached(p.men)) A45_NEW_STATUS::rise();
        return v;
    }

    // Buys what the shop shows: whatever is on offer, an upgrade once its
    // first level stands.
    void buyOffered(const Unbought& unbought) {
        shell::PlayerProfile& p = shell::playerProfile();
        for (int id = 0; id < shell::kBuildingCount; ++id) {
            if (!p.is_build_open[id]) continue;
            if (offeredAt_[id] < 0) offeredAt_[id] = p.town_status;
            const std::string lower = city::lowerBuildingLevel(city::buildingNameFromIndex(id));
            if (lower != "empty" && !p.is_map_build[city::buildingIndexFromName(lower)]) continue;
            if (unbought(offeredAt_[id])) continue;
            p.is_build_open[id] = false;
            p.is_map_build[id] = p.is_map_build_work[id] = true;
        }
        city::syncBuildingSlotsFromProfile();
    }

    std::array<int, shell::kBuildingCount> offeredAt_{};
};

std::string describe(const Visit& v) {
    return (boost::format("after %1%: %2% people, status %3%, balances %4%/%5%/%6%") % v.level %
            v.men % v.status % v.balance[0] % v.balance[1] % v.balance[2])
        .str();
}

bool inTheRed(const Visit& v) { return v.balance[0] < 0 || v.balance[1] < 0 || v.balance[2] < 0; }

TEST_F(DemoEconomyTest, ACityWithEveryBuildingOfferedStaysOutOfTheRedToTheEnd) {
    for (const Road& road : kRoads) {
        SCOPED_TRACE(road.name);
        const std::vector<Visit> visits = walk(road, [](int) { return false; });
        for (const Visit& v : visits) {
            SCOPED_TRACE(describe(v));
            for (int r = 0; r < kResources; ++r) {
                EXPECT_GE(v.balance[r], 0) << kResourceNames[r];
                if (v.rolled) {
                    EXPECT_GE(v.leastProfit[r], 0) << kResourceNames[r] << " profit";
                }
            }
        }
        // The whole campaign was walked and the whole city bought.
        ASSERT_FALSE(visits.empty());
        EXPECT_EQ(visits.back().level, "level_7_med_01");
        EXPECT_EQ(visits.back().status, A45_NEW_STATUS::kTopStatus);
        for (int id = 0; id < shell::kBuildingCount; ++id)
            EXPECT_TRUE(shell::playerProfile().is_map_build[id]) << city::buildingNameFromIndex(id);
    }
    EXPECT_EQ(errors(), "");
}

TEST_F(DemoEconomyTest, ACityThatLeavesAStatusBuildingsUnboughtGoesIntoTheRed) {
    for (const Road& road : kRoads) {
        SCOPED_TRACE(road.name);
        // A city that buys nothing is in the red within the first chapter.
        const std::vector<Visit> bare = walk(road, [](int) { return true; });
        bool red = false;
        for (const Visit& v : bare) red = red || (v.level.rfind("level_0_", 0) == 0 && inTheRed(v));
        EXPECT_TRUE(red) << "a city without buildings keeps its balances through chapter 1";

        for (int status = 0; status <= A45_NEW_STATUS::kTopStatus; ++status) {
            SCOPED_TRACE(status);
            red = false;
            for (const Visit& v : walk(road, [status](int s) { return s == status; }))
                red = red || inTheRed(v);
            EXPECT_TRUE(red) << "the buildings of status " << status << " are not needed";
        }
    }
}

}  // namespace
}  // namespace city_windows
