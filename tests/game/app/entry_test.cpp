#include "app/entry.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <lauxlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "city/city_scene.h"
#include "field/bomb_node.h"
#include "field/field_model.h"
#include "frontend/a22_quit_confirm.h"
#include "frontend/a23_comics.h"
#include "frontend/trophy_book.h"
#include "game/shell/open_windows.h"
#include "game_run_fixture.h"
#include "level/level_context.h"
#include "level/level_stats.h"
#include "platform/system.h"
#include "shell/content_folder.h"
#include "shell/game_config.h"
#include "shell/player_list.h"
#include "shell/player_profile.h"
#include "shell/transitions.h"
#include "shell/window_table.h"
#include "support/fake_audio.h"
#include "support/fake_platform.h"
#include "support/hooked_platform.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "z_config.h"
#include "z_core.h"
#include "z_cursor.h"
#include "z_input.h"
#include "z_node_factory.h"
#include "z_sound.h"
#include "z_userdir.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using game_run_testing::GameRunTest;
using game_run_testing::kOnePlayer;
using game_run_testing::kUserDir;
using testing_support::ScopedEnv;

// The game starts from the shipped content, the first screen runs the staged
// loading, an exit request on it ends the program at once, and the player's
// files are written.
TEST_F(GameRunTest, StartsFromContentLoadsAndQuitsFromTheLoadingScreen) {
    ASSERT_FALSE(enterContentFolder().empty());
    const std::string data = zest::platform::currentDir();
    writeUserFile("profile_list.lua", kOnePlayer);
    writeUserFile("options.lua", "sound_volume = 30; music_volume = 70; is_cursor_system = 0;");
    int doneAt = -1;
    bool sawWindow22 = false, sawComics = false;
    int escapeDown = 0;
    EXPECT_EQ(run(data,
                  [&](zest::platform::Platform& p) {
                      sawWindow22 = sawWindow22 || isWindowOpen(WindowId::A22_QUIT_CONFIRM);
                      sawComics = sawComics || isWindowOpen(WindowId::A23_COMICS);
                      // The intro comics are skipped as soon as they allow it.
                      if (escapeDown > 0 && --escapeDown == 0)
                          p.injectKey(27, false);
                      else if (isWindowOpen(WindowId::A23_COMICS) && !isTransitionRunning() &&
                               frontend::A23_COMICS::state().skipShown && escapeDown == 0 &&
                               !frontend::A23_COMICS::state().ended) {
                          p.injectKey(27, true);
                          escapeDown = 1;
                      }
                      if (doneAt < 0 && loadingDone()) {
                          doneAt = frames;
                          p.injectCloseRequest();
                      }
                  }),
              0);

    EXPECT_GE(doneAt, 22);  // one loading step per frame, 0 to 110
    EXPECT_LE(frames, doneAt + 2);
    EXPECT_FALSE(sawWindow22);
    // The loading screen alone is up.
    EXPECT_EQ(testing_shell::openWindows(), testing_shell::windowNumbers({WindowId::A13_LOADING}));
    // The intro comics came between the logos and the loading, and were
    // skipped once.
    EXPECT_TRUE(sawComics);
    EXPECT_EQ(playerProfile().intro_reel_skip, 1);
    // The trophy thresholds were read from the content (unread, none can be
    // reached).
    EXPECT_GT(frontend::TrophyBook::book().thresholds[0], 0);
    EXPECT_LT(frontend::TrophyBook::book().thresholds[0], std::numeric_limits<int>::max());
    // The game's own node type is the bomb node.
    EXPECT_TRUE(std::dynamic_pointer_cast<field::BombNode>(zest::createNodeOfType(100)));
    // Options read before the cursor and the volumes were set from them.
    EXPECT_EQ(zest::SoundManager::instance().soundGroupVolume(0), 30);
    EXPECT_EQ(zest::SoundManager::instance().soundGroupVolume(1), 70);
    EXPECT_TRUE(zest::engineConfig().customCursor);  // the game's own cursor, remembered
    EXPECT_EQ(zest::cursorCount(), 1);
    EXPECT_EQ(zest::SoundManager::instance().defaultFadeIn(), 1500);
    EXPECT_EQ(zest::SoundManager::instance().defaultFadeOut(), 1500);
    EXPECT_TRUE(zest::SoundManager::instance().restartMusicOnSwitch());

    for (const char* f :
         {"game.log", "config.lua", "options.lua", "profile_list.lua", "profile_0.lua"})
        EXPECT_TRUE(userFileExists(f)) << f;
    EXPECT_FALSE(userFileExists("gameplay.log"));  // the demo keeps it off
    EXPECT_NE(readUserFile("options.lua").find("sound_volume = 30;"), std::string::npos);
    EXPECT_NE(readUserFile("profile_0.lua").find("uin = 2;"), std::string::npos)
        << readUserFile("profile_0.lua");

    // The log runs from the engine's start through the game to shutdown.
    const std::string log = readUserFile("game.log");
    const size_t title = log.find("Tavolia 2 v.0.1");
    const size_t storage = log.find("storage dir : ");
    const size_t fps = log.find("average FPS: ");
    ASSERT_NE(title, std::string::npos) << log;
    ASSERT_NE(storage, std::string::npos) << log;
    ASSERT_NE(fps, std::string::npos) << log;
    EXPECT_LT(title, storage);
    EXPECT_LT(storage, fps);
    EXPECT_NE(log.find("| Notice    | content folder [" + data + "]."), std::string::npos) << log;
    EXPECT_EQ(log.find("Critical"), std::string::npos) << log;
    EXPECT_EQ(log.find("Error"), std::string::npos) << log;
}

// Anywhere else an exit request opens the quit confirmation and the game
// goes on; a second one ends it, the unfinished level rolled back first, so
// the rolled-back totals are what is saved.
TEST_F(GameRunTest, AnExitRequestAsksFirstAndASecondRollsTheLevelBackBeforeSaving) {
    const std::string data = contentWith("");
    writeUserFile("profile_list.lua", kOnePlayer);
    int askedAt = -1;
    int secondAt = -1;
    run(data, [&](zest::platform::Platform& p) {
        if (askedAt < 0 && loadingDone()) {
            frontend::A13_LOADING::closeNow();
            openWindow(WindowId::LEVEL_SCREEN);
            playerProfile().score = 990;
            playerProfile().gold = 77;
            levelStartProfile().score = 100;
            levelStartProfile().gold = 5;
            level::levelContext().progressSaved = true;
            askedAt = frames;
            p.injectCloseRequest();
        } else if (askedAt > 0 && secondAt < 0 && frames == askedAt + 3) {
            EXPECT_TRUE(isWindowOpen(WindowId::A22_QUIT_CONFIRM));
            EXPECT_TRUE(isModalDialogOpen());
            secondAt = frames;
            p.injectCloseRequest();
        }
    });
    ASSERT_GT(secondAt, 0);
    EXPECT_LE(frames, secondAt + 2);
    EXPECT_FALSE(level::levelContext().progressSaved);
    const std::string profile = readUserFile("profile_0.lua");
    EXPECT_NE(profile.find("score = 100;"), std::string::npos) << profile;
    EXPECT_NE(profile.find("gold = 5;"), std::string::npos) << profile;
}

// The quit confirmation may also end the program itself (its handler
// answering false); the unfinished level is rolled back then too.
TEST_F(GameRunTest, QuittingFromTheConfirmationItselfRollsTheLevelBack) {
    const std::string data = contentWith("");
    writeUserFile("profile_list.lua", kOnePlayer);
    run(data, [&](zest::platform::Platform&) {
        if (!isWindowOpen(WindowId::A22_QUIT_CONFIRM) && loadingDone()) {
            frontend::A13_LOADING::closeNow();
            playerProfile().score = 990;
            levelStartProfile().score = 100;
            level::levelContext().progressSaved = true;
            frontend::A22_QUIT_CONFIRM::open();
            registerWindowHandlers(
                WindowId::A22_QUIT_CONFIRM, [] { return false; }, nullptr, nullptr);
        }
    });
    EXPECT_LT(frames, 100);
    EXPECT_NE(readUserFile("profile_0.lua").find("score = 100;"), std::string::npos);
}

// A game configuration without a table it needs: the log names the table,
// no frame runs, the player's files are left as they were and the run ends
// with a failure status.
TEST_F(GameRunTest, AMissingConfigTableStopsTheGameCleanly) {
    const std::string data = contentWith("texts_format = nil");
    writeUserFile("options.lua", "sound_volume = 30;");
    writeUserFile("profile_list.lua", kOnePlayer);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run(data, [](zest::platform::Platform&) {}), 1);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(frames, 0);
    // What the player reads (headless: on the error stream): why, and what to do.
    EXPECT_NE(err.find("Tavolia 2: The game had to stop"), std::string::npos) << err;
    EXPECT_NE(err.find("\n\nThe game's configuration z_game.lua has no table [texts_format]."),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("Reinstall the game"), std::string::npos) << err;
    const std::string log = readUserFile("game.log");
    EXPECT_NE(log.find("z_game.lua has no table [texts_format]"), std::string::npos) << log;
    EXPECT_NE(log.find("Critical"), std::string::npos);
    EXPECT_NE(log.find("average FPS: "), std::string::npos);  // the engine still shut down
    EXPECT_EQ(readUserFile("options.lua"), "sound_volume = 30;");
    EXPECT_EQ(readUserFile("profile_list.lua"), kOnePlayer);
    EXPECT_FALSE(userFileExists("profile_0.lua"));
}

// A content script that Lua cannot read stops the game before its first
// frame: what the player reads names the file and line that broke, not the
// first missing table it left behind.
TEST_F(GameRunTest, AContentScriptThatCannotBeReadIsNamedInTheStopNotice) {
    const std::string data = contentWith("this is not lua {{{");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run(data, [](zest::platform::Platform&) {}), 1);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(frames, 0);
    EXPECT_NE(err.find("\n\nThe game's configuration cannot be read: its content file z_game.lua "
                       "is broken at line "),
              std::string::npos)
        << err;
    EXPECT_EQ(err.find("has no table"), std::string::npos) << err;
    EXPECT_NE(err.find("Reinstall the game"), std::string::npos) << err;
}

// The data home cannot be written: the game falls back to the home folder's
// data home, where a first start's player is saved. When no folder at all
// can be written the player is told once, and the game plays into its first
// level all the same and ends well.
TEST_F(GameRunTest, AnUnwritableDataHomeFallsBackAndWithoutAnyFolderThePlayerIsToldOnce) {
    const std::string data = contentWith("");
    struct Case {
        const char* xdg;
        std::string home;
        std::string folder;  // "" when none can be written
    };
    const Case cases[] = {
        {"/proc/nowhere", home.file("user"), home.file("user/.local/share/" + kUserDir)},
        {"/proc/nowhere", "/proc/nowhere", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.home);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv userHome("HOME", c.home);
        frames = 0;
        game_run_testing::FrontRoad road;
        bool played = false;
        ::testing::internal::CaptureStderr();
        const int status = run(data, [&](zest::platform::Platform& p) {
            if (!played && road.step(p)) {
                played = true;
                zest::requestQuit();
            }
        });
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(played) << "the first level was entered";
        size_t told = 0;
        for (size_t at = err.find("will not be kept"); at != std::string::npos;
             at = err.find("will not be kept", at + 1))
            ++told;
        EXPECT_EQ(told, c.folder.empty() ? 1u : 0u) << err;
        if (c.folder.empty()) {
            EXPECT_NE(err.find("no storage dir: the player's files are kept nowhere"),
                      std::string::npos)
                << "the log on stderr";
            EXPECT_EQ(err.find("Tavolia 2: Tavolia 2"), std::string::npos) << err;
            EXPECT_FALSE(userFileExists("profile_list.lua"));
        } else {
            for (const char* f : {"game.log", "config.lua", "profile_list.lua", "profile_0.lua"})
                EXPECT_TRUE(fs::exists(c.folder + "/" + f)) << f;
        }
    }
}

// A screen size in "config.lua" no display offers: the game starts at its
// own picture's size (which the headless display of 1024x768 offers), plays,
// ends well, and writes back the size it used.
TEST_F(GameRunTest, AScreenSizeBeyondTheDisplayStartsAtTheDisplaysSize) {
    const std::string data = contentWith("");
    for (const char* size : {"100000", "1e300"}) {
        SCOPED_TRACE(size);
        configLua = std::string("CONFIG = { screen_width = ") + size + ", screen_heigth = " + size +
                    ", fullscreen = 0, sound_volume = 50, music_volume = 50 }";
        frames = 0;
        int width = 0, height = 0;
        const int status = run(data, [&](zest::platform::Platform& p) {
            if (!loadingDone()) return;
            std::vector<std::uint32_t> pixels;
            EXPECT_TRUE(p.readFrame(pixels, width, height));
            zest::requestQuit();
        });
        EXPECT_EQ(status, 0);
        EXPECT_EQ(width, 1024);
        EXPECT_EQ(height, 768);
        const std::string saved = readUserFile("config.lua");
        EXPECT_NE(saved.find("screen_width = 1024;\nscreen_heigth = 768;"), std::string::npos)
            << saved;
        EXPECT_NE(
            readUserFile("game.log")
                .find("is larger than the display (1024x768): the start size 1024x768 is used"),
            std::string::npos);
    }
}

// A start-up that cannot open a window at all, not even at the start size:
// the player reads why (headless: on the error stream), the process ends
// with a failure status, and the size that failed is not written back.
TEST_F(GameRunTest, AStartUpWithoutAWindowEndsWithAFailureStatus) {
    const std::string data = contentWith("");
    ASSERT_TRUE(zest::platform::changeDir(data));
    zest::setPlatformFactory([] {
        auto p = std::make_unique<testing_support::FakePlatform>();
        p->failInitiate = true;
        return std::unique_ptr<zest::platform::Platform>(std::move(p));
    });
    writeUserFile("config.lua", "CONFIG = { screen_width = 100000, screen_heigth = 100000 }");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(app::runEntry(), 1);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("could not open its window"), std::string::npos) << err;
    EXPECT_EQ(readUserFile("config.lua").find("100000"), std::string::npos);
}

// A run from a folder without the engine script never starts: the box the
// engine puts up fails the test, which would otherwise go on to pass on a
// game that never ran.
TEST_F(GameRunTest, ARunThatCannotStartFailsTheTestWithTheEnginesNotice) {
    testing_support::TempDir empty;
    ::testing::TestPartResultArray failures;
    int status = 0;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        ::testing::internal::CaptureStderr();
        status = run(empty.path(), [](zest::platform::Platform&) { zest::requestQuit(); });
        ::testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(status, 1);
    ASSERT_EQ(failures.size(), 1);
    const std::string message = failures.GetTestPartResult(0).message();
    EXPECT_NE(message.find("could not start: Error: Tavolia 2 cannot start: its engine script "
                           "zest.lua in " +
                           empty.path()),
              std::string::npos)
        << message;
}

TEST_F(GameRunTest, TheGameplayLogStartsWithTheLocalDateAndTime) {
    const std::string data = contentWith("debug.is_gamelog = true");
    run(data, [](zest::platform::Platform&) { zest::requestQuit(); });
    const std::string log = readUserFile("gameplay.log");
    const std::regex line(
        "\n\n\nSTART GAME \\( [0-9]{4} (January|February|March|April|May|June|July|August|"
        "September|October|November|December) [0-9]{1,2} (Sunday|Monday|Tuesday|Wednesday|"
        "Thursday|Friday|Saturday) [0-9]{2}:[0-9]{2}:[0-9]{2} \\)\n\n\n");
    EXPECT_TRUE(std::regex_match(log, line)) << "[" << log << "]";
}

// The loading screen's key leads into the first level, whose start card is
// clicked; there a chain of three dragged with the mouse is knocked off and the field is full
// again.
TEST_F(GameRunTest, TheDemoLevelTakesAChainAndRefillsTheField) {
    const std::string data = contentWith("");
    writeUserFile("profile_list.lua", kOnePlayer);
    level::LevelStats::counters() = level::LevelStats::Counters();
    field::GameField& f = field::gameField();
    const int column = 3;
    std::vector<int> above;  // the kinds of the three elements above
    int step = -1;           // frames since the level opened
    bool checked = false;
    bool cardClicked = false;
    game_run_testing::FrontRoad road;
    game_run_testing::StartCardClick cardClick;
    game_run_testing::TipDismiss tips;
    run(data, [&](zest::platform::Platform& p) {
        if (!level::levelContext().levelRunning) {
            // The loading's key, then the level start card's ok button.
            if (isWindowOpen(WindowId::A35_LEVEL_START)) {
                if (!cardClicked) cardClicked = cardClick.step(p);
            } else {
                road.step(p);
            }
            return;
        }
        if (tips.inTheWay(p)) return;
        ++step;
        if (step == 0) {
            // Three cells of the first colour, under three elements that must fall.
            for (int r = 3; r <= 5; ++r) {
                f.elements[field::cellIndex(column, r)].kind = 0;
                f.elements[field::cellIndex(column, r)].skin = f.chipSkins.skin[0];
            }
            for (int r = 0; r < 3; ++r)
                above.push_back(f.elements[field::cellIndex(column, r)].kind);
        }
        if (step < 3) {
            const field::FieldCell& c = f.cells[field::cellIndex(column, 3 + step)];
            p.injectMouse(static_cast<float>(c.x), static_cast<float>(c.y));
            p.injectKey(zest::kLeftButton, true);
        } else if (step == 3) {
            p.injectKey(zest::kLeftButton, false);
        } else if (step == 7) {
            // Knocked off, ended, refilled, cleared: four frames after the release.
            checked = true;
            EXPECT_EQ(level::LevelStats::counters().chains, 1);
            EXPECT_EQ(f.resolutionPhase, field::ResolutionPhase::Idle);
            EXPECT_EQ(f.chainLength, 0);
            field::forEachCellByIndex([&](int i) {
                if (f.cells[i].present && f.cells[i].monolithGrade < 0) {
                    EXPECT_TRUE(f.cells[i].occupied) << i;
                }
            });
            // The elements above fell into the chain's cells.
            for (int r = 0; r < 3; ++r)
                EXPECT_EQ(f.elements[field::cellIndex(column, r + 3)].kind, above[r]) << r;
            // The chain's arrows went with it.
            field::forEachCellByIndex([&](int i) { EXPECT_FALSE(f.elements[i].arrowShown) << i; });
            zest::requestQuit();
        }
    });
    EXPECT_TRUE(checked);
    const std::string log = readUserFile("game.log");
    EXPECT_EQ(log.find("Critical"), std::string::npos) << log;
}

TEST(StartGameLine, NamesTheDateAndPadsTheTime) {
    std::tm t{};
    t.tm_year = 124;
    t.tm_mon = 2;
    t.tm_mday = 5;
    t.tm_wday = 2;
    t.tm_hour = 9;
    t.tm_min = 4;
    t.tm_sec = 0;
    EXPECT_EQ(app::startGameLine(t), "\n\n\nSTART GAME ( 2024 March 5 Tuesday 09:04:00 )\n\n");
    t.tm_mon = 11;
    t.tm_mday = 31;
    t.tm_wday = 0;
    t.tm_hour = 23;
    t.tm_min = 10;
    t.tm_sec = 59;
    EXPECT_EQ(app::startGameLine(t), "\n\n\nSTART GAME ( 2024 December 31 Sunday 23:10:59 )\n\n");
}

// One step per call: what each value does, and where it goes next. The
// sounds load a few files a step and the city a stage a step, so the bar
// moves through them instead of standing still.
TEST(StartupLoadStep, StepsThroughTheStagesSpreadingTheHeavyOnesAndStopsAt110) {
    struct Case {
        const char* what;
        int sounds;  // of kind 0 in SOUNDS
        std::vector<int> soundSteps;
    };
    const Case cases[] = {
        {"no sound device", -1, {}},
        {"ten sounds, four a step", 10, {58, 66}},
        {"four sounds, one step", 4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScopedFakePlatform platform;
        std::unique_ptr<testing_support::ScopedFakeSound> sound;
        std::string sounds = "saved_sounds = SOUNDS\nSOUNDS = {}\n";
        if (c.sounds >= 0) {
            sound = std::make_unique<testing_support::ScopedFakeSound>();
            sounds += "for i = 1, " + std::to_string(c.sounds) +
                      " do SOUNDS['s' .. i] = { 'gen/sound/s.wav', 0, false, 50 } end\n"
                      "SOUNDS.music = { 'gen/sound/m.ogg', 2, true, 50 }\n";
        }
        lua_State* L = zest::Lua::State::instance().raw();
        ASSERT_EQ(luaL_dostring(L, sounds.c_str()), 0);
        const std::vector<int> windowsBefore = testing_shell::openWindows();
        std::vector<int> seen;
        frontend::A13_LOADING::loadingProgress() = 0;
        for (int i = 0; i < 40; ++i) {
            seen.push_back(frontend::A13_LOADING::loadingProgress());
            EXPECT_TRUE(app::startupLoadStep());
        }
        std::vector<int> want;
        for (int v = 0; v <= 50; v += 5) want.push_back(v);
        want.insert(want.end(), c.soundSteps.begin(), c.soundSteps.end());
        // The city's six stages, one a step.
        for (int v : {70, 73, 76, 80, 83, 86, 90, 95, 100}) want.push_back(v);
        while (want.size() < 40) want.push_back(110);
        EXPECT_EQ(seen, want);
        // Every sound of kind 0 was loaded, the music was not.
        if (sound) {
            EXPECT_EQ(static_cast<int>(sound->audio.paths.size()), c.sounds);
        }
        // The steps load; they open no window.
        EXPECT_EQ(testing_shell::openWindows(), windowsBefore);
        EXPECT_TRUE(city::M_MAP::state().inputEnabled);
        frontend::A13_LOADING::loadingProgress() = 0;
        ASSERT_EQ(luaL_dostring(L, "SOUNDS = saved_sounds\nsaved_sounds = nil"), 0);
    }
}

// Nothing lowers the engine's quit flag once it is raised, so each case runs
// in a child process and reports through its exit code.
TEST(OnCloseRequest, OpensTheConfirmationOrEndsAtOnce) {
    struct Case {
        WindowId openWindowId;
        bool allowed;
        bool quitAtOnce;
        bool confirmationOpen;
    };
    const Case cases[] = {
        {WindowId::NONE, false, false, true},
        {WindowId::A2_MAIN_MENU, false, false, true},
        {WindowId::A13_LOADING, false, true, false},
        {WindowId::A23_COMICS, false, true, false},
        {WindowId::A10_EXIT, false, true, false},
        {WindowId::A22_QUIT_CONFIRM, true, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EXIT(
            {
                if (c.openWindowId != WindowId::NONE) openWindow(c.openWindowId);
                const bool ok = app::onCloseRequest() == c.allowed &&
                                zest::quitRequested() == c.quitAtOnce &&
                                isWindowOpen(WindowId::A22_QUIT_CONFIRM) == c.confirmationOpen;
                std::exit(ok ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << "window " << windowNumber(c.openWindowId);
    }
}

}  // namespace
}  // namespace shell
