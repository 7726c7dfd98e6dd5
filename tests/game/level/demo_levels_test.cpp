// Every level the shipped campaign can start, chapter by chapter by the
// chapter's own sizes, is reached from its campaign position, entered, played
// for a few hundred frames and left, without a log line about missing or
// broken content.
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/format.hpp>
#include <set>
#include <string>
#include <vector>

#include "level/level_context.h"
#include "level/level_flow.h"
#include "platform/system.h"
#include "shell/content_errors.h"
#include "shell/game_config.h"
#include "shell/hover_popups.h"
#include "shell/player_profile.h"
#include "shell/window_table.h"
#include "support/fake_platform.h"
#include "z_lua.h"
#include "z_random.h"
#include "z_texture.h"

namespace level {
namespace {

struct DemoLevel {
    int chapter;
    std::string name;
    int levelType;
    int played;   // basic or reserve levels played, or extra levels
    int medOpen;  // the open medallion slot, -1 for none
};

std::string numbered(const char* pattern, int chapter, int n) {
    return (boost::format(pattern) % chapter % n).str();
}

// The tests load no sound: a line about a sound that the content describes
// is no fault of the content.
bool soundNotLoaded(const std::string& line) {
    const std::string prefix = "sound not found [";
    const size_t at = line.find(prefix);
    if (at == std::string::npos) return false;
    const size_t from = at + prefix.size();
    const size_t to = line.find(']', from);
    if (to == std::string::npos) return false;
    return zest::Lua::descriptorEntry("SOUNDS", line.substr(from, to - from)).isTable();
}

TEST(DemoLevels, EveryLevelOfTheCampaignEntersRunsAndLeavesCleanly) {
    testing_support::ScopedFakePlatform platform;
    const std::string previous = zest::platform::currentDir();
    ASSERT_TRUE(zest::platform::changeDir(TAVOLIA_SOURCE_DATA_DIR));
    zest::initTextures();
    ASSERT_EQ(zest::Lua::State::instance().doFile("zest.lua"), 0);
    ASSERT_EQ(zest::Lua::State::instance().doFile("z_game.lua"), 0);
    ASSERT_TRUE(shell::readGameConfig());
    shell::loadCoverNodes();
    zest::seedRandom(7);

    // Every level the campaign can start: per chapter its basic and reserve
    // levels, its medallion levels and the first extra level (a bonus level),
    // by the chapter's own sizes.
    std::vector<DemoLevel> levels;
    std::set<std::string> scenes;
    const shell::GameConfig& config = shell::gameConfig();
    for (int c = 0; c < shell::kChapterCount; ++c) {
        const shell::ChapterInfo& info = config.chapters[c];
        ASSERT_GT(info.basic_levels, 0) << "chapter " << c;
        ASSERT_GT(info.med_parts, 0) << "chapter " << c;
        for (int i = 0; i < info.basic_levels; ++i)
            levels.push_back({c, numbered("level_%1%_basic_%2$02d", c, i + 1), 0, i, -1});
        for (int i = 0; i < info.reserve_levels; ++i)
            levels.push_back({c, numbered("level_%1%_reserve_%2$02d", c, i + 1), 1, i, -1});
        for (int i = 0; i < std::min(info.med_parts, shell::kChapterMedSlots); ++i)
            levels.push_back({c, numbered("level_%1%_med_%2$02d", c, i + 1), 0, 0, i});
        levels.push_back({c,
                          c == 0 ? std::string("level_extra_bonus_chapter0_01")
                                 : std::string("level_extra_bonus_01"),
                          2, 0, -1});
    }
    for (const DemoLevel& d : levels) {
        SCOPED_TRACE(d.name);
        shell::playerProfile() = shell::PlayerProfile();
        shell::PlayerProfile& p = shell::playerProfile();
        p.chapter = d.chapter;
        p.level_type = d.levelType;
        p.level_basic = d.levelType == 0 ? d.played : 0;
        p.level_reserve = d.levelType == 1 ? d.played : 0;
        p.level_extra = d.levelType == 2 ? d.played : 0;
        if (d.medOpen >= 0) p.chapter_med[d.medOpen] = 1;
        const size_t linesBefore = platform->logLines.size();

        ASSERT_TRUE(enterLevel());
        EXPECT_EQ(levelContext().levelName, d.name);
        scenes.insert(levelContext().backgroundKey);
        // The start window's click.
        levelContext().levelPaused = false;
        shell::closeWindow(shell::WindowId::A35_LEVEL_START);
        beginLevelPlay();
        // The start phase holds the moves for two seconds.
        EXPECT_FALSE(levelContext().levelRunning);
        platform->frameDelta = 1.0f / 30.0f;
        for (int frame = 0; frame < 300; ++frame) {
            updateLevelScreen();
            frameLevelScreen();
            renderLevelScreen();
            // Nothing here reads the drawn quads: dropped each frame, the
            // fake platform would otherwise hold every frame's (some 800 MB).
            platform->quads.clear();
        }
        EXPECT_TRUE(levelContext().levelRunning);
        platform->frameDelta = 0.0f;
        // The tests play no sound: the music is only looked up.
        EXPECT_TRUE(zest::Lua::descriptorEntry("SOUNDS", levelContext().levelMusic).isTable());
        leaveLevel();

        EXPECT_FALSE(shell::gameFailed());
        for (size_t i = linesBefore; i < platform->logLines.size(); ++i) {
            const std::string& line = platform->logLines[i];
            if (soundNotLoaded(line)) continue;
            EXPECT_EQ(line.find("Error"), std::string::npos) << line;
            EXPECT_EQ(line.find("Critical"), std::string::npos) << line;
            EXPECT_EQ(line.find("Warning"), std::string::npos) << line;
        }
    }
    // Every scene of the game is seen in play.
    EXPECT_EQ(scenes.size(), 11u);
    zest::freeAllTextures();
    zest::platform::changeDir(previous);
}

}  // namespace
}  // namespace level
