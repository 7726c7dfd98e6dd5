// The shipped campaign can be played to its end: a chapter's build message
// needs one of the buildings the chapter's town status opens, so the people
// its levels bring must reach that status by the chapter's first level; and a
// chapter whose buildings all cost a phoenix pays one in that first level.
#include <gtest/gtest.h>

#include <boost/format.hpp>
#include <string>

#include "city/building_catalogue.h"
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
            if (i == 1 && c > 0)
                EXPECT_GE(people,
                          chapters[levelName("chapter_%1%", c - 1)]["town_status_man"][2].toInt());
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

}  // namespace
}  // namespace level
