// The shipped campaign can be played to its end: a chapter's build message
// needs one of the buildings the chapter's town status opens, so the people
// its levels bring must reach that status by the chapter's first level; and a
// chapter whose buildings all cost a phoenix pays one in that first level.
// Its shop offers every building, the second levels after their first.
#include <gtest/gtest.h>

#include <array>
#include <boost/format.hpp>
#include <string>

#include "city/building_catalogue.h"
#include "city/building_slots.h"
#include "city_windows/a45_new_status.h"
#include "game/level_windows/shipped_content_fixture.h"
#include "shell/game_config.h"
#include "shell/player_profile.h"
#include "z_lua.h"

namespace level {
namespace {

using zest::Lua::StackValue;

constexpr int kPhoenixPrize = 2;  // levels_task's prize kind

class CampaignContentTest : public level_windows::testing_windows::ShippedContentTest {
protected:
    static StackValue global(const char* name) { return zest::Lua::State::instance().global(name); }
    static std::string levelName(const char* pattern, int chapter) {
        return (boost::format(pattern) % chapter).str();
    }
};

TEST_F(CampaignContentTest, EachChaptersFirstLevelReachesTheStatusItsBuildingsNeed) {
    const StackValue chapters = global("g_interface");
    const StackValue men = global("levels_man");
    int people = global("m_common")["init_man_total"].toInt();
    ASSERT_GT(people, 0);
    for (int c = 0; c < shell::kChapterCount; ++c) {
        SCOPED_TRACE(c);
        const StackValue chapter = chapters[levelName("chapter_%1%", c)];
        ASSERT_TRUE(chapter.isTable());
        const int basics = chapter["basic_levels"].toInt();
        ASSERT_GT(basics, 0);
        for (int i = 1; i <= basics; ++i) {
            people += men[(boost::format("level_%1%_basic_0%2%") % c % i).str()].toInt();
            // The first level of a later chapter raises the status to the
            // chapter's own: the previous status's second count is reached.
            if (i == 1 && c > 0) {
                EXPECT_GE(people,
                          chapters[levelName("chapter_%1%", c - 1)]["town_status_man"][2].toInt());
            }
        }
        people += men[levelName("level_%1%_med_01", c)].toInt();

        // A building the chapter opens that costs no phoenix, or a phoenix
        // paid by the chapter's first level.
        const StackValue open = chapter["build_open"];
        ASSERT_TRUE(open.isTable());
        ASSERT_GT(open.length(), 0);
        bool free = false;
        for (int i = 1; i <= open.length(); ++i) {
            const int id = open[i].toInt();
            ASSERT_GE(id, 0);
            ASSERT_LT(id, shell::kBuildingCount);
            const std::string name = city::buildingNameFromIndex(id);
            free = free || global("m_common")[name]["needres"]["phoenix"].toInt() == 0;
        }
        if (free) continue;
        bool paid = false;
        const StackValue tasks = global("levels_task")[levelName("level_%1%_basic_01", c)];
        for (int i = 1; tasks.isTable() && i <= tasks.length(); ++i)
            paid = paid || (!tasks[i]["optional"].toBool() &&
                            tasks[i]["prize"][1].toInt() == kPhoenixPrize);
        EXPECT_TRUE(paid) << "every building of the chapter costs a phoenix";
    }
}

// The town status rises of a campaign, walked from a new player's shop with
// a player who buys whatever it offers: every building of the city comes on
// sale, and a second level only at a later status than its first, so the
// shop never offers an upgrade of a building that does not stand.
TEST_F(CampaignContentTest, TheStatusRisesOfferEveryBuildingAndASecondLevelAfterItsFirst) {
    namespace status = city_windows::A45_NEW_STATUS;
    shell::initProfileForNewPlayer();
    shell::PlayerProfile& p = shell::playerProfile();
    ASSERT_EQ(p.town_status, 0);
    std::array<int, shell::kBuildingCount> offeredAt;
    offeredAt.fill(-1);
    for (int s = 0; s <= status::kTopStatus; ++s) {
        if (s > 0) {
            status::rise();
            ASSERT_EQ(p.town_status, s);
        }
        for (int id = 0; id < shell::kBuildingCount; ++id) {
            if (!p.is_build_open[id]) continue;
            if (offeredAt[id] < 0) offeredAt[id] = s;
            p.is_build_open[id] = false;
            p.is_map_build[id] = true;
        }
    }
    for (int id = 0; id < shell::kBuildingCount; ++id) {
        const std::string name = city::buildingNameFromIndex(id);
        SCOPED_TRACE(name);
        EXPECT_GE(offeredAt[id], 0) << "never offered";
        const std::string lower = city::lowerBuildingLevel(name);
        if (lower == "empty") continue;
        EXPECT_GT(offeredAt[id], offeredAt[city::buildingIndexFromName(lower)])
            << "offered at status " << offeredAt[id] << ", not after " << lower;
    }
    EXPECT_EQ(errors(), "");
}

}  // namespace
}  // namespace level
