#include "shell/content_errors.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/format.hpp>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game_run_fixture.h"
#include "level/level_context.h"
#include "shell/player_profile.h"
#include "shell/transitions.h"
#include "shell/window_table.h"
#include "support/fake_platform.h"
#include "support/run_headless.h"
#include "support/temp_dir.h"
#include "z_core.h"
#include "z_lua.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using game_run_testing::GameRunTest;
using game_run_testing::kOnePlayer;
using game_run_testing::kUserDir;

// A level under way whose totals were kept at its start.
void startLevelTotals() {
    levelStartProfile().score = 100;
    levelStartProfile().gold = 5;
    playerProfile().score = 990;
    playerProfile().gold = 77;
    level::levelContext().progressSaved = true;
}

class RunGuarded : public ::testing::Test {
protected:
    testing_support::ScopedFakePlatform platform;
};

TEST_F(RunGuarded, AStepThatRunsGivesItsOwnAnswer) {
    for (bool answer : {true, false}) {
        SCOPED_TRACE(answer);
        EXPECT_EQ(runGuarded("the frame", [answer] { return answer; }), answer);
        EXPECT_FALSE(gameFailed());
        EXPECT_FALSE(zest::quitRequested());
    }
}

// The binding's error: a Critical line with its message, the unfinished level
// rolled back, the program asked to end, and no step runs after it.
TEST_F(RunGuarded, BrokenContentEndsTheGameInOrder) {
    startLevelTotals();
    EXPECT_FALSE(runGuarded("the frame", []() -> bool {
        throw zest::Lua::Error("field [yy_0] read from a number value, not from a table");
    }));
    EXPECT_TRUE(platform->logged(
        "the frame stopped on broken content: field [yy_0] read from a number value, not from "
        "a table"));
    EXPECT_TRUE(platform->logged("Critical"));
    EXPECT_TRUE(zest::quitRequested());
    EXPECT_TRUE(gameFailed());
    EXPECT_FALSE(level::levelContext().progressSaved);
    EXPECT_EQ(playerProfile().score, 100);
    EXPECT_EQ(playerProfile().gold, 5);

    bool ran = false;
    EXPECT_FALSE(runGuarded("the drawing", [&] { return ran = true; }));
    EXPECT_FALSE(ran);

    clearGameFailure();
    EXPECT_TRUE(runGuarded("the frame", [] { return true; }));
}

// A content file read for some part of the game: what ran is kept; one
// that does not run stops the game, naming it with its first error, unless
// the part can do without the file itself and only that file is absent.
TEST_F(RunGuarded, AContentFileThatDoesNotRunStopsTheGameUnlessItMayBeAbsent) {
    testing_support::TempDir dir;
    dir.write("runs.lua", "A = 1");
    dir.write("runs_an_absent_one.lua", "A = 2\ndofile('" + dir.file("absent.lua") + "')\n");
    dir.write("broken.lua", "A = 3\nB = = 1\n");
    struct Case {
        const char* file;
        WhenAbsent absent;
        bool ran;
        std::string fault;  // "": the game goes on
    };
    const Case cases[] = {
        {"runs.lua", WhenAbsent::Broken, true, ""},
        {"absent.lua", WhenAbsent::Empty, false, ""},
        {"absent.lua", WhenAbsent::Broken, false, dir.file("absent.lua") + " is missing"},
        // A file it runs is missing: it is broken all the same.
        {"runs_an_absent_one.lua", WhenAbsent::Empty, false,
         dir.file("absent.lua") + " is missing"},
        {"broken.lua", WhenAbsent::Empty, false,
         dir.file("broken.lua") + " is broken at line 2: unexpected symbol near '='"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) +
                     (c.absent == WhenAbsent::Empty ? ", may be absent" : ""));
        clearGameFailure();
        platform->logLines.clear();
        zest::Lua::State lua;
        EXPECT_EQ(runContentFile(lua, dir.file(c.file), "the part cannot be read", c.absent),
                  c.ran);
        EXPECT_EQ(gameFailed(), !c.fault.empty());
        if (c.fault.empty()) {
            EXPECT_FALSE(platform->logged("Critical"));
        } else {
            EXPECT_TRUE(platform->logged(
                "| Critical  | the part cannot be read: its content file " + c.fault + "."));
            EXPECT_NE(stopNotice().find("\n\nThe part cannot be read: its content file " + c.fault),
                      std::string::npos);
        }
        EXPECT_EQ(platform->logged("| Error     | can't do lua file ["), !c.ran);
    }
}

// A level file whose `tiles` is a number, met when the first level starts:
// the game stops as on any broken content. A Critical line names the level
// and what broke, the player reads it, the level is not entered, and the
// totals the level start found are what is saved.
TEST_F(GameRunTest, AWrongTypedTableInALevelStopsTheGameNamingTheLevel) {
    const std::string data = contentWith("");
    std::ofstream(content.file("levels/level_0_basic_01.lua"), std::ios::app) << "\ntiles = 7\n";
    writeUserFile("profile_list.lua", kOnePlayer);
    bool started = false;
    // On the way into the level, after the new game's profile.
    game_run_testing::LevelEntry entry;
    entry.prepare = [&](PlayerProfile&) {
        started = true;
        startLevelTotals();
    };
    ::testing::internal::CaptureStderr();
    const int status = run(data, [&](zest::platform::Platform& p) { entry.step(p); });
    const std::string err = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(status, 1);
    EXPECT_TRUE(started);
    EXPECT_TRUE(gameFailed());
    EXPECT_FALSE(isWindowOpen(WindowId::LEVEL_SCREEN));
    const std::string broke =
        "level [level_0_basic_01] cannot be entered: field [yy_0] read from a number value, not "
        "from a table";
    // What the player reads (headless: on the error stream): the reason as
    // a paragraph of its own, begun with a capital.
    EXPECT_NE(err.find("Tavolia 2: The game had to stop"), std::string::npos) << err;
    EXPECT_NE(err.find("\n\nL" + broke.substr(1)), std::string::npos) << err;
    const std::string log = readUserFile("game.log");
    const size_t line = log.find(broke);
    ASSERT_NE(line, std::string::npos) << log;
    const size_t lineStart = log.rfind('\n', line) + 1;  // 0 for the first line
    EXPECT_NE(log.substr(lineStart, line - lineStart).find("Critical"), std::string::npos);
    EXPECT_NE(log.find("average FPS: ", line), std::string::npos);  // the engine shut down
    // The level start kept the totals it began with; taking it down restored them.
    const std::string profile = readUserFile("profile_0.lua");
    EXPECT_NE(profile.find("score = 990;"), std::string::npos) << profile;
    EXPECT_NE(profile.find("gold = 77;"), std::string::npos) << profile;
    EXPECT_FALSE(level::levelContext().progressSaved);
}

// Appends `statement` on a line of its own to the file at `path` and gives
// the line it stands on; `original` keeps what the file held.
int appendLine(const std::string& path, const std::string& statement, std::string& original) {
    {
        std::ifstream in(path, std::ios::binary);
        original.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string text = original;
    if (!text.empty() && text.back() != '\n') text += '\n';
    const int line = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    std::ofstream(path, std::ios::binary) << text << statement << "\n";
    return line;
}

// A content file that does not run stops the game where it is first read,
// at the start, in the loading or on the way into a level: what the player
// reads names the file that broke (a file another one runs names itself),
// its first error and that error's line; the log's Error line, just before
// the first Critical one, holds the same place; and no knock-on error of
// what the broken file left out is told instead.
TEST_F(GameRunTest, AContentFileThatDoesNotRunIsNamedWithItsFirstErrorAndLine) {
    struct Case {
        const char* file;
        const char* statement;  // appended to it
        const char* reason;     // %1%: the line of the statement
        const char* where;      // added to the notice while a level is played
    };
    const Case cases[] = {
        {"z_game_timer.lua", "levels_timer.x = = 1",
         "the game's configuration cannot be read: its content file z_game_timer.lua is broken at "
         "line %1%: unexpected symbol near '='",
         ""},
        {"shared/covertext_houses.lua", "nowhere()",
         "the hover texts cannot be read: its content file shared/covertext_houses.lua is broken "
         "at line %1%: attempt to call global 'nowhere' (a nil value)",
         ""},
        {"config_gamedata/m_map/m_man.lua", "different_man = { 'anna' x }",
         "the city's people cannot be read: its content file config_gamedata/m_map/m_man.lua is "
         "broken at line %1%: '}' expected near 'x'",
         ""},
        {"levels/level_0_basic_01.lua", "tiles = { yy_0 = { 1, 1 } yy_1 = {} }",
         "level [level_0_basic_01] cannot be entered: its content file "
         "levels/level_0_basic_01.lua is broken at line %1%: '}' expected near 'yy_1'",
         ""},
        {"levels/level_0_basic_01.lua", "error('the field is not ready')",
         "level [level_0_basic_01] cannot be entered: its content file "
         "levels/level_0_basic_01.lua is broken at line %1%: the field is not ready",
         ""},
        {"config_gamedata/g_back/g_back_meadow.lua", "max_textures = #nothing",
         "the scene [g_back_meadow] cannot be loaded: its content file "
         "config_gamedata/g_back/g_back_meadow.lua is broken at line %1%: attempt to get length "
         "of global 'nothing' (a nil value)",
         " (while the level [level_0_basic_01] of the file [levels/level_0_basic_01.lua] was "
         "played)"},
    };
    const std::string data = contentWith("");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.statement);
        testing_support::freshStart();
        fs::remove_all(home.file(kUserDir));
        writeUserFile("profile_list.lua", kOnePlayer);
        frames = 0;
        std::string original;
        const int line = appendLine(data + "/" + c.file, c.statement, original);
        const std::string reason = (boost::format(c.reason) % line).str();
        // The notice opens its paragraph with the reason, in capitals.
        const std::string shown = static_cast<char>(std::toupper(reason[0])) + reason.substr(1);
        game_run_testing::LevelEntry entry;
        ::testing::internal::CaptureStderr();
        const int status = run(data, [&](zest::platform::Platform& p) { entry.step(p); });
        const std::string err = ::testing::internal::GetCapturedStderr();
        std::ofstream(data + "/" + c.file, std::ios::binary) << original;

        EXPECT_EQ(status, 1);
        EXPECT_NE(err.find("Tavolia 2: The game had to stop: a file of its content (in " + data +
                           ") is broken or missing.\n\n" + shown + c.where + ".\n\nReinstall"),
                  std::string::npos)
            << err;
        const std::string log = readUserFile("game.log");
        const std::size_t critical = log.find("| Critical  | " + reason + ". |");
        ASSERT_NE(critical, std::string::npos) << log;
        EXPECT_EQ(log.find("| Critical  |"), critical) << log;
        const std::size_t lineStart = log.rfind('\n', critical) + 1;
        const std::size_t errorStart = log.rfind('\n', lineStart - 2) + 1;
        const std::string error = log.substr(errorStart, lineStart - errorStart);
        const std::string place = reason.substr(reason.find("its content file ") + 17);
        EXPECT_NE(error.find("| Error     | can't do lua file ["), std::string::npos) << error;
        EXPECT_NE(error.find("]. error: " + place.substr(0, place.find(' ')) + ":" +
                             std::to_string(line) + ": "),
                  std::string::npos)
            << error;
        EXPECT_EQ(log.find("read from a"), std::string::npos) << log;
    }
}

// A broken file of the content that the engine script runs (the comics of
// the shipped content): the engine's box names it with its first error and
// that error's line, be it a syntax error or one met while it runs, and so
// does the log's Error line before the Critical one.
TEST_F(GameRunTest, ABrokenComicsFileIsNamedInTheEnginesBox) {
    struct Case {
        const char* statement;
        const char* fault;  // %1%: the line of the statement
    };
    const Case cases[] = {
        {"NODES.a23_x = { type = 4 x = 1 }", "is broken at line %1%: '}' expected near 'x'"},
        {"a23_setup()", "is broken at line %1%: attempt to call global 'a23_setup' (a nil value)"},
    };
    const std::string data = contentWith("");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        fs::remove_all(home.file(kUserDir));
        std::string original;
        const int line = appendLine(data + "/comics.lua", c.statement, original);
        const std::string fault = (boost::format(c.fault) % line).str();
        ::testing::TestPartResultArray failures;
        int status = 0;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                &failures);
            ::testing::internal::CaptureStderr();
            status = run(data, [](zest::platform::Platform&) { zest::requestQuit(); });
            ::testing::internal::GetCapturedStderr();
        }
        std::ofstream(data + "/comics.lua", std::ios::binary) << original;
        EXPECT_EQ(status, 1);
        ASSERT_EQ(failures.size(), 1);
        // The failure holds the box's first line.
        const std::string box = failures.GetTestPartResult(0).message();
        EXPECT_NE(box.find("Error: Tavolia 2 cannot start: its content file comics.lua in " + data +
                           " " + fault + "."),
                  std::string::npos)
            << box;
        const std::string log = readUserFile("game.log");
        const std::string error = "| Error     | can't do lua file [zest.lua]. error: comics.lua:" +
                                  std::to_string(line) + ": " + fault.substr(fault.find(": ") + 2) +
                                  ". | at z_lua:";
        const std::size_t at = log.find(error);
        ASSERT_NE(at, std::string::npos) << log;
        EXPECT_NE(log.find("| Critical  | can't load engine config file.", at), std::string::npos)
            << log;
    }
}

}  // namespace
}  // namespace shell
