// The shipped tasks and completion content: every level's tasks are sound and
// shown whole, with their texts; every level but the bonus and medallion
// ones can be won by a task, every prize kind is shown somewhere, basic and
// medallion levels bring people, and no chapter completes on every win.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "level/task_panel.h"
#include "platform/system.h"
#include "shell/game_config.h"
#include "support/fake_platform.h"
#include "z_lua.h"

namespace level {
namespace {

// The working directory belongs to the whole process, so each test saves it, moves to the shipped
// data and moves back afterwards.
class DemoTasks : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before the first assertion: TearDown runs even when SetUp fails, and needs a
        // directory to return to.
        previous = zest::platform::currentDir();
        ASSERT_TRUE(zest::platform::changeDir(TAVOLIA_SOURCE_DATA_DIR));
        ASSERT_EQ(zest::Lua::State::instance().doFile("z_game.lua"), 0);
        ASSERT_TRUE(shell::readGameConfig());
    }
    void TearDown() override { zest::platform::changeDir(previous); }

    // The keys of levels_mode serve as the list of levels, so a level without a mode there is not
    // checked by these tests.
    static std::vector<std::string> levelNames() {
        std::vector<std::string> names;
        zest::Lua::StackValue modes = shell::gameConfigLua().global("levels_mode");
        for (const std::string& key : modes.keys()) names.push_back(key);
        return names;
    }
    static std::string modeOf(const std::string& level) {
        return shell::gameConfigLua().global("levels_mode")[level]["name"].toString();
    }

    std::string previous;
    // Being a member, the fake platform is in place before SetUp and until after TearDown.
    testing_support::ScopedFakePlatform platform;
};

TEST_F(DemoTasks, EveryLevelsTasksAreSoundShownWholeAndWinnable) {
    std::set<int> prizeKinds;
    const std::vector<std::string> levels = levelNames();
    ASSERT_FALSE(levels.empty());
    for (const std::string& level : levels) {
        SCOPED_TRACE(level);
        EXPECT_EQ(G_INT_TASK::brokenTaskEntries(level), "");
        // The log grows across the loop, so only its length around this one read tells whether
        // this level's entries caused a line.
        const size_t logBefore = platform->logLines.size();
        const std::vector<G_INT_TASK::TaskEntry> entries = G_INT_TASK::readTaskEntries(level);
        EXPECT_EQ(platform->logLines.size(), logBefore) << "no entry is left out";
        // One task that is not optional is enough; a level with no entries keeps this false and
        // fails below if its mode is normal or puzzle.
        bool obligatory = false;
        for (const G_INT_TASK::TaskEntry& e : entries) {
            obligatory = obligatory || !e.optional;
            prizeKinds.insert(e.prizeKind);
            const std::string desc = taskDescriptionKey(e.type, e.num, e.param, e.num == 0);
            EXPECT_NE(taskText(desc), "") << desc;
            // Handed to prizeTextKey but not checked afterwards; only the text key matters here.
            int shown = 0;
            const std::string prize = prizeTextKey(e.prizeKind, e.prizeAmount, shown);
            EXPECT_NE(taskText(prize), "") << prize;
        }
        const std::string mode = modeOf(level);
        if (mode == "normal" || mode == "puzzle") {
            EXPECT_TRUE(obligatory);
        }
        if (mode == "bonus" || mode == "med") {
            EXPECT_TRUE(entries.empty());
        }
    }
    // Kinds are gathered over all levels, so each from 0 to kPrizeKinds - 1 must occur in at least
    // one task. A set counts a kind once however often it is given.
    for (int kind = 0; kind < kPrizeKinds; ++kind) EXPECT_EQ(prizeKinds.count(kind), 1u) << kind;
    EXPECT_NE(taskText("task_med_all_desc"), "");
}

TEST_F(DemoTasks, BasicAndMedallionLevelsBringPeople) {
    zest::Lua::StackValue men = shell::gameConfigLua().global("levels_man");
    for (const std::string& level : levelNames()) {
        SCOPED_TRACE(level);
        // Basic levels are told by their name, as in "level_0_basic_02", medallion levels by their
        // mode; the rest may bring nobody.
        const bool basicOrMed =
            level.find("_basic_") != std::string::npos || modeOf(level) == "med";
        if (basicOrMed) {
            EXPECT_GT(men[level].toInt(), 0);
        }
    }
}

TEST_F(DemoTasks, EveryChapterNeedsAtLeastOneMedallionPart) {
    for (int chapter = 0; chapter < shell::kChapterCount; ++chapter) {
        SCOPED_TRACE(chapter);
        EXPECT_GE(shell::gameConfig().chapters[chapter].med_parts, 1);
    }
}

}  // namespace
}  // namespace level
