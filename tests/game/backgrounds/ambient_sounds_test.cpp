/*
 * Tests how a list of ambient sounds is read from a Lua table and then played by elapsed time.
 * Each test builds a Lua chunk as text, runs it in the fixture's Lua state and reads the resulting
 * global into an AmbientSounds. Reading draws an interval for each sound from its range; stepping
 * adds frame time and reports the sounds that fall due through a callback.
 */
#include "backgrounds/ambient_sounds.h"

#include <gtest/gtest.h>
#include <lauxlib.h>

#include <set>
#include <string>
#include <vector>

#include "support/fake_platform.h"
#include "z_lua.h"
#include "z_random.h"

namespace backgrounds {
namespace {

using Played = std::vector<std::string>;

// The first two texts turn up in logged messages, as in "list: [sounds.names]"; the last three are
// the fields looked up in the Lua table.
const AmbientSounds::Keys kKeys{"list", "sounds.", "num", "names", "times"};

// A list of `entries` sounds "s1".."sN", each {min, max}, whose count says `count`.
std::string listOf(int count, int entries, int min, int max) {
    std::string names, times;
    for (int i = 1; i <= entries; ++i) {
        names += "'s" + std::to_string(i) + "',";
        times += "{" + std::to_string(min) + "," + std::to_string(max) + "},";
    }
    return "list = { num = " + std::to_string(count) + ", names = {" + names + "}, times = {" +
           times + "} }";
}

class AmbientSoundsTest : public ::testing::Test {
protected:
    void SetUp() override { zest::seedRandom(4711); }

    // Reads the global `list` of `chunk` into `sounds`.
    void read(const std::string& chunk) {
        ASSERT_EQ(luaL_dostring(lua.raw(), chunk.c_str()), 0) << chunk;
        sounds.read(lua.global("list"), kKeys);
    }
    // Steps `frames` frames of `ms`; what played.
    Played step(int frames, int ms) {
        Played played;
        for (int i = 0; i < frames; ++i)
            sounds.step(ms, [&played](const std::string& n) { played.push_back(n); });
        return played;
    }

    testing_support::ScopedFakePlatform platform;
    zest::Lua::State lua;
    AmbientSounds sounds;
};

TEST_F(AmbientSoundsTest, ReadsNamesAndRanges) {
    read(listOf(2, 2, 100, 200));
    ASSERT_EQ(sounds.count(), 2);
    EXPECT_EQ(sounds.sound(1).name, "s2");
    EXPECT_EQ(sounds.sound(1).minMs, 100);
    EXPECT_EQ(sounds.sound(1).maxMs, 200);
    EXPECT_EQ(sounds.sound(1).elapsedMs, 0);
}

TEST_F(AmbientSoundsTest, ListsBeyondTheRecordOrBrokenAreCut) {
    struct Case {
        const char* what;
        std::string chunk;
        int count;
        const char* message;  // logged, or nullptr for no message
    };
    const Case cases[] = {
        {"25 sounds", listOf(25, 25, 10, 20), kMaxAmbientSounds, nullptr},
        {"a count of 0", listOf(0, 2, 10, 20), 0, nullptr},
        {"a negative count", listOf(-3, 2, 10, 20), 0, nullptr},
        {"no list of times", "list = { num = 2, names = { 'a', 'b' } }", 0,
         "list: [sounds.names] or [sounds.times] is no table; no ambient sounds"},
        {"a time that is no table",
         "list = { num = 3, names = { 'a', 'b', 'c' }, times = { { 1, 2 }, 5 } }", 1,
         "list: [sounds.times][2] is no table; only the first 1 ambient sounds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Messages of the case before must not satisfy this one.
        platform->logLines.clear();
        read(c.chunk);
        EXPECT_EQ(sounds.count(), c.count);
        if (c.message) {
            EXPECT_TRUE(platform->logged(c.message));
        }
    }
    read(listOf(25, 25, 10, 20));
    // The list is cut at its end, so the last sound kept is the twentieth.
    EXPECT_EQ(sounds.sound(kMaxAmbientSounds - 1).name, "s20");
}

// The maximum itself is not drawn: 3000 to 3001 gives just 3000, and 3000 to 3010 gives 3000 to
// 3009. Equal ends give that one value. Each read draws again, and with the fixed seed 100 draws
// meet all ten values of the widest range.
TEST_F(AmbientSoundsTest, IntervalsAreDrawnBelowTheirMaximum) {
    struct Case {
        int min, max;
        std::set<int> allowed;
    };
    std::set<int> wide;
    for (int v = 3000; v < 3010; ++v) wide.insert(v);
    const Case cases[] = {{3000, 3000, {3000}}, {3000, 3001, {3000}}, {3000, 3010, wide}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max);
        std::set<int> seen;
        for (int i = 0; i < 100; ++i) {
            read(listOf(1, 1, c.min, c.max));
            seen.insert(sounds.sound(0).intervalMs);
        }
        EXPECT_EQ(seen, c.allowed);
    }
}

TEST_F(AmbientSoundsTest, ASoundPlaysOnceItsIntervalIsExceededAndCountsAgainFromZero) {
    read(listOf(2, 2, 3000, 3000));
    // 187 frames of 16 ms make 2992, still short of 3000; one more makes 3008. The 8 ms over are
    // dropped, not carried on, so the second round starts from zero too.
    EXPECT_TRUE(step(187, 16).empty());
    EXPECT_EQ(sounds.sound(0).elapsedMs, 2992);
    EXPECT_EQ(step(1, 16), (Played{"s1", "s2"}));  // 3008 ms gathered
    EXPECT_EQ(sounds.sound(0).elapsedMs, 0);
    EXPECT_TRUE(step(187, 16).empty());
    EXPECT_EQ(step(1, 16), (Played{"s1", "s2"}));
}

TEST_F(AmbientSoundsTest, AClearedListPlaysNothing) {
    read(listOf(1, 1, 10, 10));
    sounds.clear();
    EXPECT_EQ(sounds.count(), 0);
    // One second is far beyond the 10 ms interval, so a sound left in the list would play.
    EXPECT_TRUE(step(1, 1000).empty());
}

}  // namespace
}  // namespace backgrounds
