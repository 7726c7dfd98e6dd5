#include "z_lua.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <lua.hpp>
#include <memory>

#include "platform/system.h"
#include "support/fake_platform.h"
#include "support/planted.h"
#include "support/temp_dir.h"

namespace zest {
namespace {

using testing_support::ScopedFakePlatform;
using testing_support::TempDir;

class LuaState : public ::testing::Test {
protected:
    // Runs a script given as text through a file, the way content arrives.
    int run(const std::string& text) { return state.doFile(dir.write("script.lua", text)); }
    int height() { return lua_gettop(state.raw()); }

    ScopedFakePlatform platform;
    TempDir dir;
    Lua::State state;
};

TEST_F(LuaState, MiddleValueReleasedFirstStaysAsMarkerUntilTopGoes) {
    ASSERT_EQ(run("A = 1; B = 2; C = 3"), 0);
    const int before = height();
    auto a = std::make_unique<Lua::StackValue>(state.global("A"));
    auto b = std::make_unique<Lua::StackValue>(state.global("B"));
    auto c = std::make_unique<Lua::StackValue>(state.global("C"));
    ASSERT_EQ(height(), before + 3);

    b.reset();
    EXPECT_EQ(height(), before + 3);
    EXPECT_EQ(lua_type(state.raw(), before + 2), LUA_TLIGHTUSERDATA);
    EXPECT_EQ(a->toInt(), 1);
    EXPECT_EQ(c->toInt(), 3);

    c.reset();
    EXPECT_EQ(height(), before + 1);
    EXPECT_EQ(a->toInt(), 1);

    a.reset();
    EXPECT_EQ(height(), before);
}

TEST_F(LuaState, CopyOutlivingItsSourceKeepsTheSlot) {
    ASSERT_EQ(run("T = { x = 7 }"), 0);
    const int before = height();
    auto source = std::make_unique<Lua::StackValue>(state.global("T"));
    Lua::StackValue copy(*source);
    Lua::StackValue assigned = state.global("T");  // a slot of its own ...
    EXPECT_EQ(height(), before + 2);
    assigned = copy;  // ... given back when it joins the other ring
    EXPECT_EQ(height(), before + 1);

    source.reset();
    EXPECT_EQ(height(), before + 1);
    EXPECT_EQ(copy["x"].toInt(), 7);
    EXPECT_EQ(height(), before + 1);  // the field's slot went with its handle
    {
        Lua::StackValue last = copy;
        copy = state.global("T");  // copy leaves the ring; `last` still holds it
        EXPECT_EQ(last["x"].toInt(), 7);
    }
    copy = Lua::StackValue(copy);  // self-ring assignment keeps it readable
    EXPECT_EQ(copy["x"].toInt(), 7);
}

TEST_F(LuaState, ConversionsOfScalars) {
    ASSERT_EQ(run("V = { s0 = '0', yes = 'yes', two = 2, one = '1', t = true, f = false,"
                  " five = 5, num = '12.9', neg = -3.7, word = 'abc', tab = {} }"),
              0);
    Lua::StackValue v = state.global("V");
    struct Case {
        const char* key;
        bool asBool;
        int asInt;
        const char* asText;
    };
    const Case cases[] = {
        {"s0", false, 0, "0"},     {"yes", false, 0, "yes"},  {"two", true, 2, "2"},
        {"one", true, 1, "1"},     {"t", true, 0, ""},        {"f", false, 0, ""},
        {"five", true, 5, "5"},    {"num", true, 12, "12.9"}, {"neg", true, -3, "-3.7"},
        {"word", false, 0, "abc"}, {"tab", false, 0, ""},     {"missing", false, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(v[c.key].toBool(), c.asBool) << c.key;
        EXPECT_EQ(v[c.key].toInt(), c.asInt) << c.key;
        EXPECT_EQ(v[c.key].toString(), c.asText) << c.key;
    }
    EXPECT_DOUBLE_EQ(v["num"].toNumber(), 12.9);
    EXPECT_EQ(v["word"].length(), 3);
}

TEST_F(LuaState, ArraysAreOneBasedAndTypesAreLuaCodes) {
    ASSERT_EQ(run("ARR = { 10, 'b', { 1, 2, 3 } }"), 0);
    Lua::StackValue arr = state.global("ARR");
    EXPECT_EQ(arr.type(), 5);
    EXPECT_EQ(arr.length(), 3);
    EXPECT_EQ(arr[1].toInt(), 10);
    EXPECT_EQ(arr[1].type(), 3);
    EXPECT_EQ(arr[2].type(), 4);
    EXPECT_EQ(arr[3].length(), 3);
    EXPECT_EQ(arr[3][3].toInt(), 3);
    EXPECT_TRUE(arr[4].isNil());
    EXPECT_TRUE(state.global("NOT_THERE").isNil());
}

TEST_F(LuaState, IndexingWhatIsNotATableThrows) {
    ASSERT_EQ(run("N = 3; S = 'text'"), 0);
    const int before = height();
    EXPECT_THROW(state.global("NOTHING")["x"], Lua::Error);
    EXPECT_THROW(state.global("NOTHING")[1], Lua::Error);
    EXPECT_THROW(state.global("N")["x"], Lua::Error);
    EXPECT_THROW(state.global("S")[1], Lua::Error);
    EXPECT_EQ(height(), before);  // the handles died with the throw
}

// The message names the field and what it was read from, so a log line can
// point at the broken content.
TEST_F(LuaState, AnIndexingErrorNamesTheFieldAndTheValueType) {
    ASSERT_EQ(run("N = 3; T = { inner = 'text' }"), 0);
    const struct {
        std::function<void()> read;
        std::string message;
    } cases[] = {
        {[&] { state.global("N")["x"]; }, "field [x] read from a number value, not from a table"},
        {[&] { state.global("T")["inner"][2]; },
         "field [2] read from a string value, not from a table"},
        {[&] { state.global("NOTHING")["yy_0"]; },
         "field [yy_0] read from a nil value, not from a table"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            c.read();
            ADD_FAILURE() << "nothing thrown";
        } catch (const Lua::Error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
            EXPECT_EQ(e.state(), state.raw());  // told apart from another state's
        }
    }
}

TEST_F(LuaState, DoFileOfMissingFileLogsAndReturnsOne) {
    std::string path = dir.file("no_such.lua");
    EXPECT_EQ(state.doFile(path), 1);
    EXPECT_TRUE(
        platform->logged("| Error     | can't do lua file [" + path + "]. error: cannot open"));
    EXPECT_EQ(height(), 0);
}

TEST_F(LuaState, DoFileWithErrorsLogsAndStateStaysUsable) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"X = = 1", "unexpected symbol"},                // does not load
        {"X = 1; error('broken here')", "broken here"},  // fails while running
    };
    for (const Case& c : cases) {
        platform->logLines.clear();
        EXPECT_EQ(run(c.text), 1) << c.text;
        EXPECT_TRUE(platform->logged("can't do lua file [")) << c.text;
        EXPECT_TRUE(platform->logged(c.message)) << c.text;
        EXPECT_EQ(height(), 0);
    }
    EXPECT_EQ(run("Y = 4"), 0);
    EXPECT_EQ(state.global("Y").toInt(), 4);
}

// Content as it arrives: paths relative to the content folder, and a file
// that runs another through dofile.
class LuaFileError : public LuaState {
protected:
    void SetUp() override {
        cwd_ = platform::currentDir();
        ASSERT_TRUE(platform::changeDir(dir.path()));
    }
    void TearDown() override { platform::changeDir(cwd_); }

    std::string cwd_;
};

// Whatever broke, and however deep, the failure names the file that broke
// (not the one that ran it), its first error and that error's line; the
// log's line holds the same place.
TEST_F(LuaFileError, NamesTheFileThatBrokeItsFirstErrorAndItsLine) {
    using Kind = Lua::FileError::Kind;
    struct Case {
        const char* what;
        const char* inner;  // what main.lua runs; nullptr: no such file
        Kind kind;
        const char* file;
        int line;
        const char* fault;
    };
    const Case cases[] = {
        {"a syntax error", "T = {\n  a = 1\n  b = 2 }\n", Kind::Broken, "inner.lua", 3,
         "is broken at line 3: '}' expected (to close '{' at line 1) near 'b'"},
        {"an error raised", "B = 1\nerror('no more')\n", Kind::Broken, "inner.lua", 2,
         "is broken at line 2: no more"},
        {"a call of nil", "B = 1\nnowhere()\n", Kind::Broken, "inner.lua", 2,
         "is broken at line 2: attempt to call global 'nowhere' (a nil value)"},
        // Errors Lua raises without a place get the line that was running.
        {"a library function's refusal", "B = 1\nstring.rep()\n", Kind::Broken, "inner.lua", 2,
         "is broken at line 2: bad argument #1 to 'rep' (string expected, got no value)"},
        {"an error at level 0", "B = 1\nerror('no place', 0)\n", Kind::Broken, "inner.lua", 2,
         "is broken at line 2: no place"},
        {"an error value that is no text", "B = 1\nerror({})\n", Kind::Broken, "inner.lua", 2,
         "is broken at line 2: (error object is a table value)"},
        {"a missing file", nullptr, Kind::Missing, "inner.lua", 0, "is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform->logLines.clear();
        std::remove("inner.lua");
        if (c.inner) dir.write("inner.lua", c.inner);
        dir.write("main.lua", "A = 1\ndofile('inner.lua')\nC = 3\n");
        Lua::FileError e;
        EXPECT_EQ(state.doFile("main.lua", &e), 1);
        EXPECT_EQ(e.kind, c.kind);
        EXPECT_EQ(e.file, c.file);
        EXPECT_EQ(e.line, c.line);
        EXPECT_EQ(e.fault(), c.fault);
        EXPECT_EQ(height(), 0);
        const std::string place =
            c.line > 0 ? "inner.lua:" + std::to_string(c.line) + ": " : "cannot open inner.lua";
        EXPECT_TRUE(
            platform->logged("| Error     | can't do lua file [main.lua]. error: " + place));
    }
    EXPECT_EQ(run("Y = 4"), 0);  // the state is still of use
}

// The file asked for itself: broken, missing, or a folder where it should be.
TEST_F(LuaFileError, TheFileAskedForNamesItself) {
    Lua::FileError e;
    dir.write("main.lua", "A = 1\nB = = 2\n");
    EXPECT_EQ(state.doFile("main.lua", &e), 1);
    EXPECT_EQ(e.file, "main.lua");
    EXPECT_EQ(e.fault(), "is broken at line 2: unexpected symbol near '='");

    EXPECT_EQ(state.doFile("sub\\absent.lua", &e), 1);
    EXPECT_EQ(e.kind, Lua::FileError::Kind::Missing);
    EXPECT_EQ(e.file, "sub/absent.lua");
    EXPECT_EQ(e.fault(), "is missing");

    // Lua cuts a long path to its tail in its message; the file is named whole.
    const std::string deep =
        dir.file("a-folder-name-long-enough/to-push-the-whole-path/past-what-lua-shows.lua");
    dir.write("a-folder-name-long-enough/to-push-the-whole-path/past-what-lua-shows.lua",
              "A = {\n");
    EXPECT_EQ(state.doFile(deep, &e), 1);
    EXPECT_EQ(e.file, deep);
    EXPECT_EQ(e.line, 2);

    ASSERT_TRUE(platform::makeDirs(dir.file("folder.lua")));
    EXPECT_EQ(state.doFile("folder.lua", &e), 1);
    EXPECT_EQ(e.kind, Lua::FileError::Kind::NotPlain);
    EXPECT_EQ(e.file, "folder.lua");
    EXPECT_EQ(e.fault(), "is not a plain file (a folder)");
    EXPECT_EQ(height(), 0);
}

// Whatever stands at a content file's name that is no plain file is named
// as what it is, the file asked for as much as one it runs or loads, and
// nothing waits on it: a FIFO without a writer would hold the game for ever.
// A link to a plain file is a plain file.
TEST_F(LuaFileError, WhatIsNoPlainFileIsNamedAsWhatItIsAndNeverWaitedOn) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> plant;
        const char* is;  // nullptr: a plain file that runs
    };
    const Case cases[] = {
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "a FIFO"},
        {"a device", [](const std::string& p) { ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); },
         "a device"},
        {"a folder", [](const std::string& p) { ASSERT_TRUE(platform::makeDirs(p)); }, "a folder"},
        {"a link loop",
         [](const std::string& p) {
             ASSERT_EQ(::symlink((p + ".b").c_str(), p.c_str()), 0);
             ASSERT_EQ(::symlink(p.c_str(), (p + ".b").c_str()), 0);
         },
         "a loop of symbolic links"},
        {"a link to nowhere",
         [](const std::string& p) { ASSERT_EQ(::symlink("nowhere.lua", p.c_str()), 0); },
         "a symbolic link to nowhere"},
        {"a link to a plain file",
         [this](const std::string& p) {
             dir.write("real.lua", "INNER = 7\nreturn 5\n");
             ASSERT_EQ(::symlink("real.lua", p.c_str()), 0);
         },
         nullptr},
    };
    dir.write("main.lua", "A = 1\ndofile('inner.lua')\nC = 3\n");
    dir.write("loads.lua", "F, WHY = loadfile('inner.lua')\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir.file("inner.lua"));
        std::remove(dir.file("inner.lua.b").c_str());
        c.plant(dir.file("inner.lua"));
        testing_support::FifoWatchdog watchdog(dir.file("inner.lua"));
        platform->logLines.clear();
        Lua::FileError asked, run;
        const int askedStatus = state.doFile("inner.lua", &asked);
        const int runStatus = state.doFile("main.lua", &run);
        ASSERT_EQ(state.doFile("loads.lua"), 0);
        EXPECT_FALSE(watchdog.fired()) << "the open waited on the FIFO";
        if (!c.is) {
            EXPECT_EQ(askedStatus, 0);
            EXPECT_EQ(runStatus, 0);
            EXPECT_EQ(state.global("INNER").toInt(), 7);
            EXPECT_EQ(state.global("C").toInt(), 3);
            EXPECT_TRUE(state.global("WHY").isNil());
            continue;
        }
        const std::string fault = std::string("is not a plain file (") + c.is + ")";
        for (const Lua::FileError* e : {&asked, &run}) {
            EXPECT_EQ(e->kind, Lua::FileError::Kind::NotPlain);
            EXPECT_EQ(e->file, "inner.lua");
            EXPECT_EQ(e->fault(), fault);
        }
        EXPECT_EQ(askedStatus, 1);
        EXPECT_EQ(runStatus, 1);
        const std::string said =
            std::string("cannot open inner.lua: ") + c.is + ", not a plain file";
        EXPECT_TRUE(platform->logged("can't do lua file [main.lua]. error: " + said));
        EXPECT_EQ(state.global("WHY").toString(), said);
        EXPECT_TRUE(state.global("F").isNil());
        EXPECT_EQ(height(), 0);
    }
}

// Content is read as text: a compiled chunk, which nothing checks to be
// sound, is refused with the file's name, where Lua's own loader would
// take it (and a chunk of another build fails as "not enough memory",
// blamed on the file that ran it). A first "#!" line is skipped as Lua
// skips it, the lines keeping their numbers.
TEST_F(LuaFileError, ACompiledChunkIsRefusedNamingTheFile) {
    lua_State* L = state.raw();
    ASSERT_EQ(luaL_loadstring(L, "INNER = 1"), 0);
    std::string compiled;
    lua_dump(
        L,
        [](lua_State*, const void* p, size_t n, void* out) {
            static_cast<std::string*>(out)->append(static_cast<const char*>(p), n);
            return 0;
        },
        &compiled);
    lua_pop(L, 1);
    dir.write("main.lua", "A = 1\ndofile('inner.lua')\nC = 3\n");
    struct Case {
        const char* what;
        std::string inner;
    };
    const Case cases[] = {
        {"a chunk compiled by this Lua", compiled},
        {"a chunk after an interpreter line", "#!/usr/bin/lua\n" + compiled},
        {"bytes that only begin like one", "\x1bLua garbage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dir.write("inner.lua", c.inner);
        platform->logLines.clear();
        Lua::FileError e;
        EXPECT_EQ(state.doFile("main.lua", &e), 1);
        EXPECT_EQ(e.kind, Lua::FileError::Kind::Compiled);
        EXPECT_EQ(e.file, "inner.lua");
        EXPECT_EQ(e.fault(), "is a compiled Lua chunk, not text");
        EXPECT_TRUE(platform->logged(
            "can't do lua file [main.lua]. error: cannot read inner.lua: a compiled Lua chunk"));
        EXPECT_EQ(state.doFile("inner.lua", &e), 1);
        EXPECT_EQ(e.kind, Lua::FileError::Kind::Compiled);
        EXPECT_TRUE(state.global("INNER").isNil());
    }

    dir.write("inner.lua", "#!/usr/bin/lua\nINNER = 2\nX = = 3\n");
    Lua::FileError e;
    EXPECT_EQ(state.doFile("inner.lua", &e), 1);
    EXPECT_EQ(e.fault(), "is broken at line 3: unexpected symbol near '='");
    dir.write("inner.lua", "#!/usr/bin/lua\nINNER = 2\n");
    EXPECT_EQ(state.doFile("main.lua"), 0);
    EXPECT_EQ(state.global("INNER").toInt(), 2);
    EXPECT_EQ(height(), 0);
}

// What content runs of other content takes the paths content writes (with
// backslashes), gives back what the file returns, and needs a name: without one
// Lua's own would wait on the standard input.
TEST_F(LuaFileError, ContentRunsContentByNameOnly) {
    dir.write("sub/inner.lua", "return 4, 5\n");
    dir.write("main.lua",
              "A, B = dofile('sub\\\\inner.lua')\nF = loadfile('sub/inner.lua')\nC = F()\n");
    ASSERT_EQ(state.doFile("main.lua"), 0);
    EXPECT_EQ(state.global("A").toInt(), 4);
    EXPECT_EQ(state.global("B").toInt(), 5);
    EXPECT_EQ(state.global("C").toInt(), 4);
    for (const char* text : {"dofile()", "loadfile()"}) {
        SCOPED_TRACE(text);
        dir.write("main.lua", text);
        Lua::FileError e;
        EXPECT_EQ(state.doFile("main.lua", &e), 1);
        EXPECT_EQ(e.line, 1);
        EXPECT_NE(e.error.find("string expected, got no value"), std::string::npos) << e.error;
    }
    EXPECT_EQ(height(), 0);
}

// A file that holds nothing but white space would run and leave nothing, so
// that its reader broke later on some missing table: it is named as empty,
// asked for itself or run by another, and what other files give back through
// dofile still arrives.
TEST_F(LuaFileError, AFileThatHoldsNothingIsNamedEmpty) {
    dir.write("layout.lua", "return { x = 7 }, 8\n");
    dir.write("main.lua", "local t, n = dofile('layout.lua')\nX = t.x + n\ndofile('inner.lua')\n");
    for (const char* nothing : {"", " \n\t\r\n"}) {
        SCOPED_TRACE(::testing::PrintToString(nothing));
        dir.write("inner.lua", nothing);
        Lua::FileError e;
        for (const char* asked : {"inner.lua", "main.lua"}) {
            SCOPED_TRACE(asked);
            platform->logLines.clear();
            EXPECT_EQ(state.doFile(asked, &e), 1);
            EXPECT_EQ(e.kind, Lua::FileError::Kind::Empty);
            EXPECT_EQ(e.file, "inner.lua");
            EXPECT_EQ(e.fault(), "is empty");
            EXPECT_TRUE(platform->logged(std::string("| Error     | can't do lua file [") + asked +
                                         "]. error: cannot read inner.lua: the file is empty"));
            EXPECT_EQ(height(), 0);
        }
    }
    EXPECT_EQ(state.global("X").toInt(), 15);
    dir.write("inner.lua", "-- a comment is Lua\n");
    EXPECT_EQ(state.doFile("main.lua"), 0);
}

TEST_F(LuaState, DoFileTakesBackslashPaths) {
    dir.write("sub/inner.lua", "INNER = 9");
    EXPECT_EQ(state.doFile(dir.path() + "\\sub\\inner.lua"), 0);
    EXPECT_EQ(state.global("INNER").toInt(), 9);
}

TEST_F(LuaState, KeysFollowNextOrderAndSkipOtherKeyTypes) {
    ASSERT_EQ(run("T = { alpha = 1, beta = 2, gamma = 3 }\n"
                  "M = { 'one', 'two', name = 'x', [true] = 1, [2.5] = 2, [{}] = 3, last = 4 }\n"
                  "E = {}"),
              0);
    // The reference order is whatever `next` gives.
    auto expected = [&](const char* name) {
        std::vector<std::string> out;
        lua_State* L = state.raw();
        lua_getglobal(L, name);
        lua_pushnil(L);
        while (lua_next(L, -2)) {
            if (lua_type(L, -2) == LUA_TSTRING) out.emplace_back(lua_tostring(L, -2));
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
        return out;
    };
    const int before = height();
    std::vector<std::string> names = state.global("T").keys();
    EXPECT_EQ(names, expected("T"));
    EXPECT_EQ(names.size(), 3u);

    std::vector<std::string> mixed = state.global("M").keys();
    EXPECT_EQ(mixed, expected("M"));
    EXPECT_EQ(mixed.size(), 2u);

    EXPECT_TRUE(state.global("E").keys().empty());
    EXPECT_TRUE(state.global("NONE").keys().empty());
    EXPECT_EQ(height(), before);
}

TEST_F(LuaState, DataFileGlobalsAreReadable) {
    std::string path = dir.write("options.lua",
                                 "OPTIONS = { volume = 30, name = string.upper('ab'),"
                                 " n = tonumber('4') }\nCOUNT = #OPTIONS");
    EXPECT_EQ(state.doDataFile(path, {"OPTIONS", "COUNT"}), 0);
    Lua::StackValue options = state.global("OPTIONS");
    EXPECT_EQ(options["volume"].toInt(), 30);
    EXPECT_EQ(options["name"].toString(), "AB");
    EXPECT_EQ(options["n"].toInt(), 4);
    EXPECT_TRUE(state.global("COUNT").type() == 3);
}

TEST_F(LuaState, DataFileCannotReachTheSystem) {
    const std::string planted = dir.file("planted");
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"os", "CFG = 1\nos.execute('touch " + planted + "')"},
        {"io", "io.open('" + planted + "', 'w'):close()"},
        {"require", "require('os').execute('touch " + planted + "')"},
        {"loadstring", "loadstring(\"os.execute('touch " + planted + "')\")()"},
        {"dofile", "dofile('" + dir.file("other.lua") + "')"},
        {"getfenv", "getfenv(0).os.execute('touch " + planted + "')"},
        {"string metatable", "('x').os.execute('touch " + planted + "')"},
    };
    dir.write("other.lua", "os.execute('touch " + planted + "')");
    for (const Case& c : cases) {
        platform->logLines.clear();
        std::string path = dir.write("data.lua", c.text);
        EXPECT_EQ(state.doDataFile(path, {"CFG"}), 1) << c.name;
        EXPECT_TRUE(platform->logged("can't do lua file [" + path + "]. error: ")) << c.name;
        EXPECT_FALSE(platform::fileExists(planted)) << c.name;
    }
    // Nothing of a failed file is kept.
    EXPECT_TRUE(state.global("CFG").isNil());
    EXPECT_EQ(height(), 0);
}

TEST_F(LuaState, DataFileRefusesPrecompiledChunks) {
    lua_State* L = state.raw();
    ASSERT_EQ(luaL_loadstring(L, "BIN = 1"), 0);
    std::string bytes;
    lua_dump(
        L,
        [](lua_State*, const void* p, size_t n, void* out) {
            static_cast<std::string*>(out)->append(static_cast<const char*>(p), n);
            return 0;
        },
        &bytes);
    lua_pop(L, 1);
    std::string path = dir.write("bin.lua", bytes);
    EXPECT_EQ(state.doDataFile(path, {"BIN"}), 1);
    EXPECT_TRUE(platform->logged("precompiled"));
    EXPECT_TRUE(state.global("BIN").isNil());
}

TEST_F(LuaState, DataFileGivesNothingButTheGlobalsAskedFor) {
    ASSERT_EQ(run("levels_back = { L = { name = 'g_back_meadow' } }; OLD = 'old'"), 0);
    std::string path = dir.write("data.lua",
                                 "string.format = nil; math = 3; pairs = 1; os = {}; KEPT = 1\n"
                                 "levels_back = { L = { name = '../../../elsewhere' } }\n");
    EXPECT_EQ(state.doDataFile(path, {"KEPT", "OLD"}), 0);
    EXPECT_EQ(state.global("KEPT").toInt(), 1);
    EXPECT_TRUE(state.global("OLD").isNil());  // asked for and absent from the file
    EXPECT_EQ(state.global("levels_back")["L"]["name"].toString(), "g_back_meadow");
    EXPECT_EQ(run("R = string.format('%d', 5) .. type(math) .. type(pairs) .. type(os.time)"), 0);
    EXPECT_EQ(state.global("R").toString(), "5tablefunctionfunction");
    EXPECT_EQ(height(), 0);
}

TEST_F(LuaState, DataFileValuesArriveAsPlainData) {
    std::string path = dir.write("data.lua",
                                 "local shared = { 7 }\n"
                                 "T = { a = shared, b = shared, f = print, s = 'ab\\0cd', [2.5] = "
                                 "true, deep = { { { 'x' } } } }\n"
                                 "T.self = T\n"
                                 "M = setmetatable and 1 or { n = 1 }\n");
    ASSERT_EQ(state.doDataFile(path, {"T", "M"}), 0);
    lua_State* L = state.raw();
    ASSERT_EQ(luaL_dostring(L,
                            "R = (T.a == T.b) and (T.self == T) and T.f == nil and T[2.5] "
                            "and T.deep[1][1][1] == 'x' and T.a[1] == 7 and M.n == 1"),
              0);
    EXPECT_TRUE(state.global("R").toBool());
    EXPECT_EQ(state.global("T")["s"].toString(), std::string("ab\0cd", 5));
    EXPECT_EQ(height(), 0);
}

TEST_F(LuaState, DataFileThatGoesPastItsLimitsStopsAndGivesNothing) {
    std::string deep = "D = ";
    for (int i = 0; i <= Lua::DataFileLimits::kMaxTableDepth; ++i) deep += "{";
    for (int i = 0; i <= Lua::DataFileLimits::kMaxTableDepth; ++i) deep += "}";
    struct Case {
        const char* name;
        std::string text;
        const char* logged;
    };
    const Case cases[] = {
        {"endless loop", "D = 1\nwhile true do end", "instructions"},
        {"endless recursion of calls", "D = 1\nlocal function f() return tostring(f()) end f()",
         "stack overflow"},
        {"doubling text", "D = 'x'\nfor i = 1, 40 do D = D .. D end", "memory"},
        {"growing table", "D = {}\nlocal t = D for i = 1, 1e9 do t[i] = {} end", ""},
        {"huge repeat", "D = string.rep('x', 2^30)", "rep"},
        {"backtracking pattern",
         "D = ('" + std::string(40, 'a') + "'):find('a-a-a-a-a-a-a-a-a-a-a-a-b')", "find"},
        {"nested too deep", deep, "nested deeper"},
        {"too large", "D = 1 --" + std::string(Lua::DataFileLimits::kMaxFileBytes, 'x'),
         "larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform->logLines.clear();
        std::string path = dir.write("data.lua", c.text);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(state.doDataFile(path, {"D"}), 1);
        // The file stops by its limits, not by running on: the bound is loose
        // so that a loaded machine or a sanitizer build does not fail it.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
        EXPECT_TRUE(platform->logged("| Error     | can't do lua file [" + path + "]. error: "));
        // On a slow enough machine the time limit can end a running file
        // before its own limit (instructions, memory) does; either stops it.
        const bool runs =
            std::string(c.logged) != "nested deeper" && std::string(c.logged) != "larger than";
        EXPECT_TRUE(platform->logged(c.logged) || (runs && platform->logged(" ms")));
        EXPECT_TRUE(state.global("D").isNil());
        EXPECT_EQ(height(), 0);
    }
}

// What a file leaves is copied into the game's state within bounds of its
// own: a short file that names one long text many times over (a 150-byte
// file, 200 000 times a 2 MB text) or makes very many values runs within
// the run's limits, and its copy stops at the bytes or the values copied
// instead of holding the start for half a minute. A file just within the
// bytes is copied whole.
TEST_F(LuaState, DataFileCopyIsBoundedLikeItsRun) {
    const std::string longText = "local s = \"xxxxxxxxxxxxxxxx\" for i = 1, 17 do s = s .. s end ";
    struct Case {
        const char* name;
        std::string text;
        const char* logged;  // "" when the file is copied whole
    };
    const Case cases[] = {
        {"one long text 200 000 times",
         longText + "local t = {} for i = 1, 200000 do t[i] = s end D = t", "bytes of text"},
        {"one long text as 200 000 keys' values of a table under a key",
         longText + "local t = {} for i = 1, 200000 do t[i] = s end D = { v = t }",
         "bytes of text"},
        // Each key and each value is one value copied.
        {"60 000 numbers", "D = {} for i = 1, 60000 do D[i] = i end", "values"},
        {"60 000 keys", "D = {} for i = 1, 60000 do D['k' .. i] = true end", "values"},
        {"one table shared 60 000 times", "local t = { 1 } D = {} for i = 1, 60000 do D[i] = t end",
         "values"},
        {"16 MB of text in one 1 MB text",
         "local s = 'x' for i = 1, 20 do s = s .. s end D = {} for i = 1, 16 do D[i] = s end", ""},
        {"a byte more",
         "local s = 'x' for i = 1, 20 do s = s .. s end D = { 'x' } "
         "for i = 2, 17 do D[i] = s end",
         "bytes of text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform->logLines.clear();
        std::string path = dir.write("data.lua", c.text);
        const auto start = std::chrono::steady_clock::now();
        const bool whole = std::string(c.logged).empty();
        EXPECT_EQ(state.doDataFile(path, {"D"}), whole ? 0 : 1);
        // Bounded by the run's deadline; loose, for a loaded machine or a
        // sanitizer build (unbounded, the first case took 30 to 50 s).
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        if (whole) {
            EXPECT_EQ(state.global("D").length(), 16);
        } else {
            EXPECT_TRUE(
                platform->logged("| Error     | can't do lua file [" + path + "]. error: "));
            EXPECT_TRUE(platform->logged(c.logged) || platform->logged(" ms"));
            EXPECT_TRUE(state.global("D").isNil());
        }
        lua_pushnil(state.raw());
        lua_setglobal(state.raw(), "D");
        EXPECT_EQ(height(), 0);
    }
}

// A text the game made itself reads as a file would.
TEST_F(LuaState, DataTextReadsAsAFileWould) {
    EXPECT_EQ(state.doDataText("unsaved.lua", "A = { 1, 'b' }\nB = os", {"A", "B"}), 0);
    EXPECT_EQ(state.global("A")[2].toString(), "b");
    EXPECT_TRUE(state.global("B").isNil());
    EXPECT_EQ(state.doDataText("unsaved.lua", "A = {", {"A"}), 1);
    EXPECT_TRUE(platform->logged("can't do lua file [unsaved.lua]"));
    EXPECT_EQ(height(), 0);
}

TEST_F(LuaState, TextKeepsItsZeroBytes) {
    ASSERT_EQ(run("S = 'ab\\0cd'"), 0);
    EXPECT_EQ(state.global("S").toString(), std::string("ab\0cd", 5));
    EXPECT_EQ(state.global("S").length(), 5);
    // A key given as a text is its whole text, never the part before a zero
    // byte.
    ASSERT_EQ(run("K = { ab = 1, ['ab\\0cd'] = 2 }"), 0);
    Lua::StackValue k = state.global("K");
    EXPECT_EQ(k[std::string("ab\0cd", 5)].toInt(), 2);
    EXPECT_TRUE(k[std::string("ab\0x", 4)].isNil());
    EXPECT_EQ(k[std::string("ab")].toInt(), 1);
}

TEST_F(LuaState, DataFileMissingOrBrokenReportsOne) {
    EXPECT_EQ(state.doDataFile(dir.file("absent.lua"), {"A"}), 1);
    EXPECT_TRUE(
        platform->logged("can't do lua file [" + dir.file("absent.lua") + "]. error: cannot open"));
    EXPECT_EQ(state.doDataFile(dir.write("bad.lua", "A = {"), {"A"}), 1);
    EXPECT_TRUE(platform->logged("expected"));
    EXPECT_EQ(height(), 0);
}

}  // namespace
}  // namespace zest

namespace zest {
namespace {

TEST(LuaPanic, UnprotectedErrorIsLoggedBeforeTheProcessEnds) {
    testing_support::ScopedFakePlatform platform;
    testing_support::TempDir dir;
    platform->logPath = dir.file("game.log");
    EXPECT_EXIT(
        {
            Lua::State state;
            state.doFile(dir.write(
                "t.lua", "T = setmetatable({}, { __index = function() error('no field') end })"));
            state.global("T")["x"];
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_NE(dir.read("game.log").find("| Error     | "), std::string::npos);
    EXPECT_NE(dir.read("game.log").find("no field"), std::string::npos);
}

}  // namespace
}  // namespace zest
