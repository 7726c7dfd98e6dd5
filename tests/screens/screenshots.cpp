// Pictures of the game as a player sees it, taken by the game itself: the
// real game runs headless on the demo content for a player half-way through
// the campaign, walks to the main menu, the hero wall, the city map and a
// level in play with a chain being drawn, by keys, clicks and a drag as a
// player would, and writes each screen as a PNG into the folder it is
// given. Every run plays the same frames, so the pictures change only when
// the game or its content does.
//
//   screenshots OUTPUT_FOLDER [gtest flags]
//
// tools/screenshots.sh builds it and writes the pictures into
// docs/screenshots/.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "app/entry.h"
#include "app/wiring.h"
#include "frontend/a2_main_menu.h"
#include "game/app/game_run_fixture.h"
#include "game/shell/field_chains.h"
#include "level/level_context.h"
#include "level/level_stats.h"
#include "shell/content_folder.h"
#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "support/run_headless.h"
#include "wall/a21_wall.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using game_run_testing::ButtonClick;
using game_run_testing::FrontRoad;
using game_run_testing::StepScript;
using zest::platform::Platform;

std::string g_outputFolder;

// A Lua list of `count` booleans, the first `trueCount` true.
std::string flags(int count, int trueCount) {
    std::string list = "{ ";
    for (int i = 0; i < count; ++i)
        list += std::string(i ? ", " : "") + (i < trueCount ? "true" : "false");
    return list + " }";
}

// A player in the third chapter: ten levels won, the first fourteen
// buildings standing and at work, a town of 95, three parts of the castle,
// two heroes on the wall (prometheus done, athena at her picture puzzle)
// and every trophy won; the mentor's tips are off and no trophy is due, so
// that nothing covers a picture.
std::string midCampaignProfile() {
    constexpr int kBuilt = 14;
    return "is_play = 1;\ndif = 0;\nchapter = 2;\nlevel_common = 10;\nlevel_basic = 1;\n"
           "men = 95;\ngold = 2400;\nscore = 48000;\n"
           "heroinfo_state = { 3, 1, 0, 0, 0, 0, 0, 0 };\nis_show_tips = false;\n"
           "castle_upgrade = 3;\ncastle_name = { \"keep_1\", \"wall_low\", \"tower_left\" };\n"
           "is_trophy = " +
           flags(kTrophyCount, kTrophyCount) +
           ";\nis_map_build = " + flags(kBuildingCount, kBuilt) +
           ";\nis_map_build_work = " + flags(kBuildingCount, kBuilt) +
           ";\nis_build_open = " + flags(kBuildingCount, kBuilt) + ";\n";
}

class ScreenshotsRun : public game_run_testing::GameRunTest {
protected:
    // Draws `frames` frames, then writes the last one drawn as `name` in the
    // output folder and stops drawing; true once written. Drawing is off
    // between pictures: the software rasteriser is most of a run's time.
    bool picture(Platform& p, const std::string& name, int frames) {
        drawQuads = true;
        // The frame drawn last is read a frame later.
        if (++drawn_ < frames + 2) return false;
        drawn_ = 0;
        drawQuads = false;
        const std::string path = (fs::path(g_outputFolder) / name).string();
        // A snapshot never writes over a file: the picture of an earlier run
        // makes way.
        std::error_code ignored;
        fs::remove(path, ignored);
        EXPECT_TRUE(p.snapshot(path)) << path;
        written.push_back(path);
        return true;
    }

    std::vector<std::string> written;

private:
    int drawn_ = 0;
};

bool wallReady() {
    return isWindowOpen(WindowId::A21_WALL) && !isTransitionRunning() && wall::wallInputEnabled();
}

bool levelInPlay() {
    return isWindowOpen(WindowId::LEVEL_SCREEN) && !isTransitionRunning() &&
           !isWindowOpen(WindowId::A35_LEVEL_START) && level::levelContext().levelRunning &&
           level::LevelStats::isFieldSettled();
}

TEST_F(ScreenshotsRun, TheMainScreens) {
    ASSERT_FALSE(g_outputFolder.empty());
    const std::string data = enterContentFolder();
    ASSERT_FALSE(data.empty());
    writeUserFile("profile_list.lua", game_run_testing::kOnePlayer);
    writeUserFile("profile_0.lua", midCampaignProfile());
    FrontRoad toMenu, toMap;
    ButtonClick click;
    game_run_testing::AfterLevelClick cityWindows;
    game_run_testing::MapPlayClick mapPlay;
    game_run_testing::StartCardClick startCard;
    game_run_testing::ChainDrag chain;
    int escapeFrames = 0, chainSteps = 0;
    StepScript script{
        {"to the main menu",
         [&](Platform& p) {
             if (FrontRoad::menuReady()) return true;
             toMenu.step(p);
             return false;
         }},
        {"the main menu", [&](Platform& p) { return picture(p, "main_menu.png", 40); }},
        {"Heroes",
         [&](Platform& p) { return click.step(p, frontend::A2_MAIN_MENU::button("a2_heroes")); }},
        {"the wall is up", [](Platform&) { return wallReady(); }},
        {"the hero wall", [&](Platform& p) { return picture(p, "hero_wall.png", 40); }},
        {"Escape",
         [&](Platform& p) {
             p.injectKey(27, escapeFrames++ == 0);
             return escapeFrames == 2;
         }},
        {"Play, continue, to the city map",
         [&](Platform& p) {
             if (game_run_testing::mapPanelsAnswer()) return true;
             if (!cityWindows.step(p)) toMap.step(p);
             return false;
         }},
        {"the city map",
         [&](Platform& p) {
             // The mouse rests over the river, where no hover text comes up.
             p.injectMouse(250, 470);
             return picture(p, "city_map.png", 80);
         }},
        {"the map's Play", [&](Platform& p) { return mapPlay.step(p); }},
        // A message the map holds for the player may come up before the level.
        {"the start card's ok button",
         [&](Platform& p) { return !cityWindows.step(p) && startCard.step(p); }},
        {"the level runs", [](Platform&) { return levelInPlay(); }},
        // The picture catches a chain being drawn: the button stays down
        // over its last link.
        {"a chain is drawn",
         [&](Platform& p) {
             if (!chain.running()) {
                 std::vector<field::CellPos> path = game_run_testing::findChain(6);
                 if (path.empty()) return true;
                 chain.start(std::move(path));
             }
             chain.step(p);
             return ++chainSteps == static_cast<int>(chain.path().size()) + 1;
         }},
        {"a level in play", [&](Platform& p) { return picture(p, "level.png", 60); }},
    };
    EXPECT_TRUE(runScript(data, script, 6000));
    // The pictures show the content whole: nothing it asked for was missing.
    const std::string log = readUserFile("game.log");
    EXPECT_EQ(log.find("Error"), std::string::npos) << log;
    EXPECT_EQ(log.find("Critical"), std::string::npos) << log;
    for (const std::string& path : written) {
        EXPECT_TRUE(fs::exists(path)) << path;
        std::printf("%s\n", path.c_str());
    }
}

void resetToGameStart() {
    resetGame();
    app::registerGameNodeTypes();
}

}  // namespace
}  // namespace shell

int main(int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [gtest flags]\n", argv[0]);
        return 2;
    }
    shell::g_outputFolder = std::filesystem::absolute(argv[1]).string();
    std::filesystem::create_directories(shell::g_outputFolder);
    // The folder is this program's argument, not gtest's.
    argv[1] = argv[0];
    app::wireSubsystems();
    return testing_support::runHeadless(argc - 1, argv + 1, shell::resetToGameStart);
}
