/*
 * Checks how the engine settings are read from and written to "config.lua" in the user folder, and
 * what is logged on the way. Most tests share a fixture that points the user folder at a scratch
 * directory and gives the settings known start values. A test then writes Lua text, has it loaded
 * over the live settings, and compares the settings, the fake platform's log lines and often the
 * file saved again. The settings object and the Lua state belong to the whole process, so loops
 * reset fields and clear the log before each case.
 */
#include "z_config.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/system.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"
#include "z_lua.h"
#include "z_userdir.h"

namespace zest {
namespace {

using testing_support::ScopedFakePlatform;
using testing_support::TempDir;

class Config : public ::testing::Test {
protected:
    // Some loops also call this by hand at the start of each case, so it must stay repeatable and
    // put back every setting that an earlier case could have changed.
    void SetUp() override {
        setUserFolder(dir.path());
        // The game's start values.
        setEngineDefaults();
        // These values differ from the engine defaults (800x600, windowed, volumes 0), so a check
        // can tell a kept start value from a default that slipped in.
        EngineConfig& c = engineConfig();
        c.screenWidth = 1024;
        c.screenHeight = 768;
        c.fullscreen = true;
        c.soundVolume = 50;
        c.musicVolume = 50;
    }
    void TearDown() override { setUserFolder(""); }
    // Loading changes only what the file decides. A setting the loader keeps still has the value
    // from before the call, which is why callers set fields first.
    void loadText(const std::string& text) {
        dir.write("config.lua", text);
        loadConfig();
    }
    // The closing line matches the one saveConfig writes and ends the statement, so a test can add
    // more Lua before or after the table.
    static std::string configText(const std::string& keys) {
        return "CONFIG = {\n" + keys + "};\n";
    }

    ScopedFakePlatform platform;
    TempDir dir;
};

TEST(ConfigDefaults, EngineDefaults) {
    // Moved off their defaults first, so the checks below prove a reset and not merely untouched
    // values.
    engineConfig().screenWidth = 5;
    engineConfig().customCursor = true;
    setEngineDefaults();
    const EngineConfig& c = engineConfig();
    EXPECT_EQ(c.screenWidth, 800);
    EXPECT_EQ(c.screenHeight, 600);
    EXPECT_EQ(c.screenBpp, 32);
    EXPECT_FALSE(c.fullscreen);
    EXPECT_FALSE(c.customCursor);
    EXPECT_EQ(c.soundVolume, 0);
    EXPECT_EQ(c.musicVolume, 0);
}

TEST_F(Config, StartValuesAreWrittenExactly) {
    saveConfig();
    // The whole text is compared, so key order, the spelling screen_heigth and booleans written as
    // 1 or 0 are all part of the format. Loading looks the height up under the same spelling.
    EXPECT_EQ(dir.read("config.lua"),
              "CONFIG = {\nscreen_width = 1024;\nscreen_heigth = 768;\nscreen_bpp = 32;\n"
              "fullscreen = 1;\ncustom_cursor = 0;\nsound_volume = 50;\nmusic_volume = 50;\n};\n");
}

TEST_F(Config, SavedFileReadsBackTheSameValues) {
    EngineConfig& c = engineConfig();
    c.screenWidth = 1280;
    c.screenHeight = 720;
    c.screenBpp = 16;
    c.fullscreen = false;
    c.customCursor = true;
    c.soundVolume = 100;
    c.musicVolume = 7;
    saveConfig();
    // A copy, while c refers to the live settings. The reset on the next line changes c but not
    // this, so the width can return from 800 to 1280 only through the file.
    const EngineConfig saved = c;
    setEngineDefaults();
    loadConfig();
    EXPECT_EQ(c.screenWidth, saved.screenWidth);
    EXPECT_EQ(c.screenHeight, saved.screenHeight);
    EXPECT_EQ(c.screenBpp, saved.screenBpp);
    EXPECT_EQ(c.fullscreen, saved.fullscreen);
    EXPECT_EQ(c.customCursor, saved.customCursor);
    EXPECT_EQ(c.soundVolume, saved.soundVolume);
    EXPECT_EQ(c.musicVolume, saved.musicVolume);
    EXPECT_FALSE(platform->logged("Warning"));
    EXPECT_FALSE(platform->logged("Error"));
}

TEST_F(Config, MissingKeysReadAsZeroOrFalse) {
    // Left out are the depth, both flags and the music volume. The fixture set fullscreen to true,
    // so reading false shows that an absent flag is cleared, not kept.
    loadText(configText("screen_width = 1024; screen_heigth = 768; sound_volume = 40;"));
    const EngineConfig& c = engineConfig();
    EXPECT_EQ(c.musicVolume, 0);  // not the start value 50
    EXPECT_EQ(c.soundVolume, 40);
    EXPECT_EQ(c.screenBpp, 32);  // no screen has a depth of 0: the start value stays
    EXPECT_FALSE(c.fullscreen);
}

// A volume outside 0..100 is held at the nearer end as it is read, so the
// rest of the run and the file written at its end see only a valid one.
TEST_F(Config, VolumesAreHeldInsideTheirRangeWhenRead) {
    struct Case {
        const char* value;
        int read;
    };
    // In Lua 0/0 is NaN, which fails every comparison with a bound, yet it must end at 0. 1e300
    // fits no int, so it has to be held to 100 before it is converted.
    const Case cases[] = {{"150", 100}, {"-5", 0}, {"1e300", 100}, {"0/0", 0}, {"40", 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        platform->logLines.clear();
        loadText(configText(std::string("sound_volume = ") + c.value +
                            "; music_volume = " + c.value + ";"));
        EXPECT_EQ(engineConfig().soundVolume, c.read);
        EXPECT_EQ(engineConfig().musicVolume, c.read);
        // A value counts as held when its text differs from the result: "150" against "100"
        // expects a log line, "40" against "40" none. In-range cases must therefore be written as
        // plain integers.
        const bool held = std::string(c.value) != std::to_string(c.read);
        EXPECT_EQ(platform->logged("config value sound_volume"), held);
        EXPECT_EQ(platform->logged("config value music_volume"), held);
        saveConfig();
        // The semicolon belongs to the search, since without it an expected 10 would also match
        // 100.
        EXPECT_NE(dir.read("config.lua").find("sound_volume = " + std::to_string(c.read) + ";"),
                  std::string::npos);
    }
}

// The depth is one the options offer, 16 or 32: a number is held to the
// nearer, anything else keeps the start value, and either is logged and
// written back as held (1e300 once came back as 2147483647).
TEST_F(Config, TheColourDepthIsHeldToTheDepthsOffered) {
    struct Case {
        const char* value;
        int read;
    };
    // 24 lies 8 from both depths and goes to 16, while 25 is 7 from 32 and 9 from 16 and goes to
    // 32. NaN and the string have no nearer depth, so they keep 32.
    const Case cases[] = {{"16", 16},    {"32", 32}, {"24", 16},  {"25", 32},
                          {"1e300", 32}, {"-8", 16}, {"0/0", 32}, {"'deep'", 32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Needed for each case: "-8" leaves 16 behind, and "0/0" after it would then keep 16
        // instead of the expected 32.
        engineConfig().screenBpp = 32;
        platform->logLines.clear();
        loadText(configText(std::string("screen_bpp = ") + c.value + ";"));
        EXPECT_EQ(engineConfig().screenBpp, c.read);
        EXPECT_EQ(platform->logged("config value screen_bpp"),
                  std::string(c.value) != std::to_string(c.read));
        saveConfig();
        EXPECT_NE(dir.read("config.lua").find("screen_bpp = " + std::to_string(c.read) + ";"),
                  std::string::npos);
    }
}

TEST_F(Config, BooleanForms) {
    struct Case {
        const char* value;
        bool fullscreen;
    };
    // This is not Lua's own truth rule, under which 0 and any string are true. Here 0 and "no"
    // read as false, and a nil entry is the same as an absent key.
    const Case cases[] = {
        {"true", true},    {"1", true},      {"2", true},  {"'1'", true},
        {"\"no\"", false}, {"false", false}, {"0", false}, {"nil", false},
    };
    for (const Case& c : cases) {
        // Both flags start at the opposite of the expected result, so a load that left them alone
        // would fail.
        engineConfig().fullscreen = !c.fullscreen;
        engineConfig().customCursor = !c.fullscreen;
        loadText(configText(std::string("fullscreen = ") + c.value +
                            "; custom_cursor = " + c.value + ";"));
        EXPECT_EQ(engineConfig().fullscreen, c.fullscreen) << c.value;
        EXPECT_EQ(engineConfig().customCursor, c.fullscreen) << c.value;
    }
}

TEST_F(Config, ScreenSizeMissingOrNotPositiveKeepsItsValue) {
    struct Case {
        const char* keys;
        int width, height;
    };
    // Each side is judged alone: the first case keeps the width 1024 and still takes the height
    // 600. A fraction is cut off, so 900.7 gives 900.
    const Case cases[] = {
        {"screen_heigth = 600;", 1024, 600},
        {"screen_width = 0; screen_heigth = -5;", 1024, 768},
        {"screen_width = 'wide'; screen_heigth = 900.7;", 1024, 900},
        {"screen_width = 640; screen_heigth = 480;", 640, 480},
    };
    for (const Case& c : cases) {
        engineConfig().screenWidth = 1024;
        engineConfig().screenHeight = 768;
        platform->logLines.clear();
        loadText(configText(c.keys));
        EXPECT_EQ(engineConfig().screenWidth, c.width) << c.keys;
        EXPECT_EQ(engineConfig().screenHeight, c.height) << c.keys;
        // In these cases an expected 1024 or 768 means that side was kept, which must be warned
        // about even if its key is just missing. The prefix also matches screen_bpp, so the last
        // case shows that a missing depth brings no warning.
        EXPECT_EQ(platform->logged("| Warning   | config value screen_"),
                  c.width == 1024 || c.height == 768)
            << c.keys;
    }
}

// The log says which it was: a file that could not be read (kept aside) or
// one that read but set no CONFIG table.
TEST_F(Config, BrokenOrAbsentFileKeepsStartValues) {
    struct Case {
        const char* text;
        const char* what;
    };
    // The second file assigns its table before it fails, and 640 must still not be taken: a file
    // counts as a whole or not at all.
    const Case cases[] = {
        {"CONFIG = { screen_width = 640", "could not be read"},                   // does not load
        {"CONFIG = { screen_width = 640 }\nerror('late')", "could not be read"},  // fails running
        {"CONFIG = 5", "sets no CONFIG table"},                                   // no table
        {"OTHER = { screen_width = 640 }", "sets no CONFIG table"},               // no CONFIG
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SetUp();
        platform->logLines.clear();
        loadText(c.text);
        const EngineConfig& config = engineConfig();
        EXPECT_EQ(config.screenWidth, 1024);
        // With no table to read, the volume stays at 50. A table that merely lacks the key would
        // have made it 0.
        EXPECT_EQ(config.soundVolume, 50);
        EXPECT_TRUE(config.fullscreen);
        EXPECT_TRUE(platform->logged("| Warning   | config file [" + dir.path() + "/config.lua] " +
                                     c.what + ": the start values are used. | at z_config:"));
    }
}

// A first start has no file yet: that is told as a Notice, nothing is wrong.
TEST_F(Config, AFirstStartWithoutAFileKeepsTheStartValuesWithANotice) {
    loadConfig();
    EXPECT_EQ(engineConfig().screenWidth, 1024);
    EXPECT_EQ(engineConfig().soundVolume, 50);
    EXPECT_TRUE(platform->logged("| Notice    | no config file [" + dir.path() +
                                 "/config.lua] yet: the start values are used."));
    EXPECT_FALSE(platform->logged("Error"));
    EXPECT_FALSE(platform->logged("Warning"));
}

TEST_F(Config, PlantedCommandDoesNotRun) {
    const std::string planted = dir.file("planted");
    // The command stands before the table. The call fails the whole file, as the log line shows,
    // so the width 640 after it is not applied either.
    loadText("os.execute('touch " + planted + "')\n" + configText("screen_width = 640;"));
    EXPECT_FALSE(platform::fileExists(planted));
    EXPECT_EQ(engineConfig().screenWidth, 1024);
    EXPECT_TRUE(platform->logged("can't do lua file [" + dir.path() + "/config.lua]"));
    EXPECT_TRUE(platform->logged("config file [" + dir.path() + "/config.lua] could not be read"));
}

// The file shares the state of the content: it may set CONFIG and nothing
// else, so it cannot swap a level table or name a file outside the content.
TEST_F(Config, AConfigFileCannotReplaceTheContentsTables) {
    Lua::State& lua = Lua::State::instance();
    ASSERT_EQ(lua.doFile(dir.write("content.lua",
                                   "levels_startxy = { demo_1 = { 107, 48 } }\n"
                                   "levels_back = { demo_1 = { name = 'g_back_meadow' } }\n"
                                   "dir_leveldata = 'levels\\\\'")),
              0);
    // Runs after the content has set its globals, and reuses their names beside a valid table. The
    // load must succeed and take 640, while the other assignments leave the content's values as
    // they were and log no error.
    loadText(configText("screen_width = 640;") +
             "levels_startxy = { demo_1 = { 1, 2 } }\n"
             "levels_back = { demo_1 = { name = '../../../../tmp/planted' } }\n"
             "dir_leveldata = '/tmp/'\n");
    EXPECT_EQ(engineConfig().screenWidth, 640);
    EXPECT_EQ(lua.global("levels_startxy")["demo_1"][1].toInt(), 107);
    EXPECT_EQ(lua.global("levels_back")["demo_1"]["name"].toString(), "g_back_meadow");
    // Two rounds of escaping apply: four backslashes in the C++ literal are two in the Lua source
    // and one in the resulting string.
    EXPECT_EQ(lua.global("dir_leveldata").toString(), "levels\\");
    EXPECT_FALSE(platform->logged("Error"));
}

TEST_F(Config, ABrokenOrBoundlessConfigIsKeptAsideAndTheStartValuesStay) {
    // One file does not parse, one never ends, and one doubles a string 40 times, towards 2^40
    // bytes. Loading must give up on the last two by itself, and their valid table counts for
    // nothing.
    const std::string files[] = {
        "CONFIG = { screen_width = 640",
        configText("screen_width = 640;") + "while true do end\n",
        configText("screen_width = 640;") + "local s = 'x' for i = 1, 40 do s = s .. s end\n",
    };
    for (const std::string& text : files) {
        SCOPED_TRACE(text);
        SetUp();
        platform->logLines.clear();
        loadText(text);
        EXPECT_EQ(engineConfig().screenWidth, 1024);
        EXPECT_EQ(dir.read("config.lua.damaged-1"), text);
        EXPECT_FALSE(platform::fileExists(dir.file("config.lua")));
        EXPECT_TRUE(platform->logged("| Error     | can't do lua file ["));
        // The save at the end of a run writes a fresh "config.lua" and must leave the player's
        // damaged file as it was.
        saveConfig();
        EXPECT_EQ(dir.read("config.lua.damaged-1"), text);
        // Frees the name, because each round expects its own file to be kept under the ending -1.
        std::remove(dir.file("config.lua.damaged-1").c_str());
    }
}

TEST_F(Config, LoadingRemovesWhatAnInterruptedSaveLeft) {
    dir.write("config.lua.tmp-a1B2c3", "CONFIG = { screen_wi");
    // A leftover of another saved file is cleared as well, though loading the settings has no
    // other use for it.
    dir.write("profile_0.lua.tmp-Zz9Yy8", "gold = ");
    loadText(configText("screen_width = 640;"));
    EXPECT_FALSE(platform::fileExists(dir.file("config.lua.tmp-a1B2c3")));
    EXPECT_FALSE(platform::fileExists(dir.file("profile_0.lua.tmp-Zz9Yy8")));
    EXPECT_EQ(engineConfig().screenWidth, 640);
}

TEST_F(Config, NothingWrittenWithoutUserFolder) {
    const std::string cwd = platform::currentDir();
    // From inside the scratch folder, a save to a bare relative name would show up there. An empty
    // folder joined with a slash would give "/config.lua", so both places are checked.
    ASSERT_TRUE(platform::changeDir(dir.path()));
    setUserFolder("");
    saveConfig();
    platform->logLines.clear();
    loadConfig();
    EXPECT_FALSE(platform::fileExists(dir.file("config.lua")));
    EXPECT_FALSE(platform::fileExists("/config.lua"));
    EXPECT_EQ(engineConfig().screenWidth, 1024);
    EXPECT_TRUE(platform->logged(
        "| Notice    | no user folder, so no config file: the start values are used."));
    EXPECT_FALSE(platform->logged("Warning"));
    // The working directory belongs to the process, so later tests need the old one back.
    ASSERT_TRUE(platform::changeDir(cwd));
}

TEST_F(Config, UnwritableFolderLogsTheOpen) {
    // Saving does not create the folder, so opening the file fails and the log has to name the
    // full path.
    setUserFolder(dir.path() + "/missing");
    saveConfig();
    EXPECT_TRUE(platform->logged("| Error     | can't open file [" + dir.path() +
                                 "/missing/config.lua] for writing"));
}

}  // namespace
}  // namespace zest
