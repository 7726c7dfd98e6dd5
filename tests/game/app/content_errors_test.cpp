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

// A reason as the stop notice shows it: a paragraph of its own, begun with
// a capital (the log keeps it as it was kept).
std::string opening(std::string reason) {
    if (!reason.empty()) reason[0] = static_cast<char>(std::toupper(reason[0]));
    return "\n\n" + reason;
}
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

// A content file that does not run is logged with the file that broke, its
// first error's line and Lua's words, and the game goes on with what it left.
// Should the game then stop on a gap in what the file left, the player reads
// that first error, not the gap; the Critical line holds both.
TEST_F(RunGuarded, AContentFileThatDoesNotRunGoesOnAndAGapItLeftIsToldAsItsError) {
    testing_support::TempDir dir;
    dir.write("runs.lua", "A = 1");
    dir.write("runs_an_absent_one.lua", "A = 2\ndofile('" + dir.file("absent.lua") + "')\n");
    dir.write("broken.lua", "A = 3\nB = = 1\n");
    dir.write("late.lua", "A = 4\nerror('too late')\n");
    dir.write("empty.lua", "");
    struct Case {
        const char* file;
        std::string fault;  // "": it runs
        const char* logged;
    };
    const Case cases[] = {
        {"runs.lua", "", ""},
        {"absent.lua", dir.file("absent.lua") + " is missing", "cannot open "},
        // A file it runs is missing: that file is named.
        {"runs_an_absent_one.lua", dir.file("absent.lua") + " is missing", "cannot open "},
        {"broken.lua", dir.file("broken.lua") + " is broken at line 2: unexpected symbol near '='",
         ":2: unexpected symbol near '='"},
        {"late.lua", dir.file("late.lua") + " is broken at line 2: too late", ":2: too late"},
        {"empty.lua", dir.file("empty.lua") + " is empty", ": the file is empty"},
    };
    const std::string gap =
        "the frame stopped on broken content: field [yy_0] read from a nil value, not from a table";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        clearGameFailure();
        platform->logLines.clear();
        zest::Lua::State lua;
        EXPECT_EQ(runContentFile(lua, dir.file(c.file), "the part cannot be read"),
                  c.fault.empty());
        EXPECT_FALSE(gameFailed());
        EXPECT_EQ(
            platform->logged("| Error     | can't do lua file [" + dir.file(c.file) + "]. error: "),
            !c.fault.empty());
        if (!c.fault.empty()) {
            EXPECT_TRUE(platform->logged(c.logged));
        }
        // What it set before it broke is there.
        const bool setA = c.fault.empty() || c.file == std::string("late.lua") ||
                          c.file == std::string("runs_an_absent_one.lua");
        EXPECT_EQ(lua.global("A").toInt() > 0, setA);

        EXPECT_FALSE(runGuarded("the frame", [&] { return lua.global("tiles")["yy_0"].isNil(); }));
        EXPECT_TRUE(gameFailed());
        const std::string reason =
            c.fault.empty() ? gap : "the part cannot be read: its content file " + c.fault;
        EXPECT_NE(stopNotice().find(opening(reason) + ".\n\n"), std::string::npos) << stopNotice();
        EXPECT_TRUE(platform->logged(
            "| Critical  | " + (c.fault.empty() ? gap : gap + " (first error: " + reason + ")") +
            "."));
    }
}

// Only a gap in the state the broken file ran into is told as that file's
// error, be it found by the binding or by the game itself, at a stop or as a
// reason noted at the start; a gap elsewhere is told as it is, and so is one
// after a later file ran whole into that state or the state was forgotten.
TEST_F(RunGuarded, OnlyAGapInTheBrokenFilesStateIsToldAsItsError) {
    testing_support::TempDir dir;
    dir.write("broken.lua", "B = = 1\n");
    dir.write("runs.lua", "A = 1\n");
    const std::string first = "the part cannot be read: its content file " +
                              dir.file("broken.lua") +
                              " is broken at line 1: unexpected symbol near '='";
    auto gapIn = [](zest::Lua::State& lua) {
        runGuarded("the frame", [&] { return lua.global("tiles")["yy_0"].isNil(); });
    };
    struct Case {
        const char* what;
        std::function<void(zest::Lua::State& broken, zest::Lua::State& other)> stop;
        std::string told;
    };
    const Case cases[] = {
        {"the binding's gap in it", [&](auto& broken, auto&) { gapIn(broken); }, first},
        {"the binding's gap in another state", [&](auto&, auto& other) { gapIn(other); },
         "the frame stopped on broken content: field [yy_0] read from a nil value, not from a "
         "table"},
        {"the game's gap in it",
         [](auto& broken, auto&) { stopOnBrokenContent("level [x] has no entry in [t]", broken); },
         first},
        {"the game's gap in another state",
         [](auto&, auto& other) { stopOnBrokenContent("level [x] has no entry in [t]", other); },
         "level [x] has no entry in [t]"},
        {"a reason noted at the start",
         [](auto& broken, auto&) { noteStopReason("z_game.lua has no table [debug]", broken); },
         first},
        {"after a later file ran whole",
         [&](auto& broken, auto&) {
             runContentFile(broken, dir.file("runs.lua"), "the part cannot be read");
             stopOnBrokenContent("level [x] has no entry in [t]", broken);
         },
         "level [x] has no entry in [t]"},
        {"after the state was forgotten",
         [](auto& broken, auto&) {
             forgetContentFile(broken);
             stopOnBrokenContent("level [x] has no entry in [t]", broken);
         },
         "level [x] has no entry in [t]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearGameFailure();
        zest::Lua::State broken, other;
        EXPECT_FALSE(runContentFile(broken, dir.file("broken.lua"), "the part cannot be read"));
        c.stop(broken, other);
        EXPECT_NE(stopNotice().find(opening(c.told) + ".\n\n"), std::string::npos) << stopNotice();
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
    EXPECT_NE(err.find(opening(broke)), std::string::npos) << err;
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

// A content file that does not run is named with its first error and that
// error's line in the log's Error line, as Lua gives it. Where the game can do
// without what the file left out (hover texts it does not reach, the city's
// people, a level's scene, a level file that stops with a run-time error after
// its tables) it goes on into the level without a Critical line; where it
// cannot (a level file without its tables, which a syntax error anywhere in it
// leaves it, a configuration part whose tables the start needs: the castle's
// upgrades, without which it would offer nothing to build), it stops, and what
// the player reads names that file, error and line, never the gap it left.
TEST_F(GameRunTest, AContentFileThatDoesNotRunIsNamedWithItsFirstErrorAndLine) {
    struct Case {
        const char* file;
        const char* statement;  // appended to it
        const char* error;      // Lua's words
        const char* logged;     // the file the Error line names as run ("": `file`)
        const char* reason;     // "": the game goes on; else what the player reads
    };
    const Case cases[] = {
        {"z_game_timer.lua", "levels_timer.x = = 1", "unexpected symbol near '='", "z_game.lua",
         "the game's configuration cannot be read: its content file z_game_timer.lua"},
        {"z_game_castle.lua", "m_castle.x = = 1", "unexpected symbol near '='", "z_game.lua",
         "the game's configuration cannot be read: its content file z_game_castle.lua"},
        {"levels/level_0_basic_01.lua", "tiles = { yy_0 = { 1, 1 } yy_1 = {} }",
         "'}' expected near 'yy_1'", "",
         "level [level_0_basic_01] cannot be entered: its content file "
         "levels/level_0_basic_01.lua"},
        {"levels/level_0_basic_01.lua", "error('the field is not ready')", "the field is not ready",
         "", ""},
        {"shared/covertext_houses.lua", "nowhere()",
         "attempt to call global 'nowhere' (a nil value)", "shared/covertext.lua", ""},
        {"config_gamedata/m_map/m_man.lua", "different_man = { 'anna' x }", "'}' expected near 'x'",
         "", ""},
        {"config_gamedata/g_back/g_back_meadow.lua", "max_textures = #nothing",
         "attempt to get length of global 'nothing' (a nil value)", "", ""},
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
        game_run_testing::LevelEntry entry;
        bool entered = false;
        ::testing::internal::CaptureStderr();
        const int status = run(data, [&](zest::platform::Platform& p) {
            if (entry.step(p) && !entered) {
                entered = true;
                zest::requestQuit();
            }
        });
        const std::string err = ::testing::internal::GetCapturedStderr();
        std::ofstream(data + "/" + c.file, std::ios::binary) << original;

        const std::string log = readUserFile("game.log");
        const std::string place = std::string(c.file) + ":" + std::to_string(line) + ": " + c.error;
        const std::string ran = *c.logged ? c.logged : c.file;
        EXPECT_NE(log.find("| Error     | can't do lua file [" + ran + "]. error: " + place + "."),
                  std::string::npos)
            << log;
        if (!*c.reason) {
            EXPECT_EQ(status, 0) << err;
            EXPECT_TRUE(entered);
            EXPECT_EQ(log.find("| Critical  |"), std::string::npos) << log;
            continue;
        }
        EXPECT_EQ(status, 1);
        const std::string reason =
            (boost::format("%1% is broken at line %2%: %3%") % c.reason % line % c.error).str();
        EXPECT_NE(err.find("Tavolia 2: The game had to stop: a file of its content (in " + data +
                           ") is broken or missing." + opening(reason)),
                  std::string::npos)
            << err;
        EXPECT_EQ(err.find("read from a"), std::string::npos) << err;
        EXPECT_NE(log.find("(first error: " + reason), std::string::npos) << log;
    }
}

// A broken file of the content that the engine script runs (the comics of
// the shipped content): the engine's box names it with its first error and
// that error's line, be it a syntax error or one met while it runs, and so
// does the log's Error line before the Critical one. An emptied one is named
// as empty: the game cannot do without it.
TEST_F(GameRunTest, ABrokenComicsFileIsNamedInTheEnginesBox) {
    struct Case {
        const char* statement;  // appended to it; nullptr: the file is emptied
        const char* fault;      // %1%: the line of the statement
    };
    const Case cases[] = {
        {"NODES.a23_x = { type = 4 x = 1 }", "is broken at line %1%: '}' expected near 'x'"},
        {"a23_setup()", "is broken at line %1%: attempt to call global 'a23_setup' (a nil value)"},
        {nullptr, "is empty"},
    };
    const std::string data = contentWith("");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement ? c.statement : "emptied");
        fs::remove_all(home.file(kUserDir));
        std::string original;
        const int line = appendLine(data + "/comics.lua", c.statement ? c.statement : "", original);
        if (!c.statement) std::ofstream(data + "/comics.lua", std::ios::binary | std::ios::trunc);
        const std::string fault = c.statement ? (boost::format(c.fault) % line).str() : c.fault;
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
        const std::string error =
            "| Error     | can't do lua file [zest.lua]. error: " +
            (c.statement
                 ? "comics.lua:" + std::to_string(line) + ": " + fault.substr(fault.find(": ") + 2)
                 : std::string("cannot read comics.lua: the file is empty")) +
            ". | at z_lua:";
        const std::size_t at = log.find(error);
        ASSERT_NE(at, std::string::npos) << log;
        EXPECT_NE(log.find("| Critical  | can't load engine config file.", at), std::string::npos)
            << log;
    }
}

}  // namespace
}  // namespace shell
