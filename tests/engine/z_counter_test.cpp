#include "z_counter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <lua.hpp>
#include <set>
#include <string>
#include <vector>

#include "support/fake_platform.h"
#include "z_core.h"
#include "z_lua.h"
#include "z_random.h"

namespace zest {
namespace {

using testing_support::ScopedFakePlatform;

class CounterTest : public ::testing::Test {
protected:
    void SetUp() override { seedRandom(12345); }

    void run(const std::string& code) {
        ASSERT_EQ(luaL_dostring(Lua::State::instance().raw(), code.c_str()), 0) << code;
    }
    // Loads `COUNTER.t` = the given table text into `c`.
    void load(Counter& c, const std::string& table) {
        run("COUNTER = { t = " + table + " }");
        c.load("t");
        ASSERT_TRUE(c.isLoaded()) << table;
    }
    // The frames the counter shows, each change appended, over `steps`
    // updates of `ms` milliseconds.
    static std::vector<int> play(Counter& c, int ms, int steps) {
        std::vector<int> seen{c.frame()};
        for (int i = 0; i < steps; ++i) {
            c.advance(ms);
            if (c.frame() != seen.back()) seen.push_back(c.frame());
        }
        return seen;
    }

    ScopedFakePlatform fake_;
};

// Every frame lasts 100 or 101 ms; at 10-ms steps the first move comes at
// step 11 and every further one 10 steps later either way, so the sequences
// do not depend on the draws.
TEST_F(CounterTest, FrameSequences) {
    struct Case {
        const char* name;
        const char* table;
        int steps;
        std::vector<int> frames;
    };
    const Case cases[] = {
        {"forward wrap", "{0, 0, 0, 3, 0, -10000, 0, 1, false, 100}", 45, {0, 1, 2, 3, 0}},
        {"backward wrap", "{0, 1, 0, 3, 3, -10000, 0, 1, false, 100}", 45, {3, 2, 1, 0, 3}},
        {"back and forth",
         "{1, 0, 0, 3, 0, -10000, 0, 1, false, 100}",
         88,
         {0, 1, 2, 3, 2, 1, 0, 1, 2}},
        {"back and forth from the far end",
         "{1, 1, 0, 3, 3, -10000, 0, 1, false, 100}",
         66,
         {3, 2, 1, 0, 1, 2, 3}},
        {"two frames per step", "{0, 0, 0, 3, 0, -10000, 0, 2, false, 100}", 44, {0, 2, 0, 2, 0}},
        {"other loop mode runs off the range",
         "{5, 0, 0, 2, 0, -10000, 0, 1, false, 100}",
         55,
         {0, 1, 2, 3, 4, 5}},
        {"subcycle repeats twice",
         "{0, 0, 0, 5, 0, -10000, 0, 1, false, 100,"
         " subcycles = {{frame1 = 2, frame2 = 3, repeat_min = 2, repeat_max = 2}}}",
         110,
         {0, 1, 2, 3, 2, 3, 2, 3, 4, 5, 0}},
        {"subcycle ends given swapped",
         "{0, 0, 0, 5, 0, -10000, 0, 1, false, 100,"
         " subcycles = {{frame1 = 3, frame2 = 2, repeat_min = 2, repeat_max = 2}}}",
         88,
         {0, 1, 2, 3, 2, 3, 2, 3, 4}},
        {"subcycle backward",
         "{0, 1, 0, 5, 5, -10000, 0, 1, false, 100,"
         " subcycles = {{frame1 = 2, frame2 = 3, repeat_min = 1, repeat_max = 1}}}",
         88,
         {5, 4, 3, 2, 3, 2, 1, 0, 5}},
        {"subcycle clipped to the range",
         "{0, 0, 0, 3, 0, -10000, 0, 1, false, 100,"
         " subcycles = {{frame1 = 2, frame2 = 9, repeat_min = 1, repeat_max = 1}}}",
         66,
         {0, 1, 2, 3, 2, 3, 0}},
        {"subcycle with no repeats",
         "{0, 0, 0, 3, 0, -10000, 0, 1, false, 100,"
         " subcycles = {{frame1 = 1, frame2 = 2, repeat_min = 0, repeat_max = 0}}}",
         45,
         {0, 1, 2, 3, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Counter c;
        load(c, k.table);
        EXPECT_EQ(play(c, 10, k.steps), k.frames);
        EXPECT_FALSE(c.isFinished());
    }
}

TEST_F(CounterTest, WrapsOnceIn450Milliseconds) {
    Counter c;
    load(c, "{0, 0, 0, 3, 0, -10000, 0, 1, false, 100}");
    int wraps = 0;
    for (int i = 0; i < 45; ++i) {
        int before = c.frame();
        c.advance(10);
        if (c.frame() < before) ++wraps;
        EXPECT_EQ(c.previousFrame(), c.frame() == 0 ? (i < 10 ? 0 : 3) : c.frame() - 1);
    }
    EXPECT_EQ(wraps, 1);
    EXPECT_EQ(c.frame(), 0);
}

TEST_F(CounterTest, RandomDurationsStayInTheirRanges) {
    // Frames 0..3 last 20..40 ms, frame 2 its own 200..300 ms (one more at
    // the top: the draw includes maximum + 1).
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        seedRandom(seed);
        Counter c;
        load(c, "{0, 0, 0, 3, 0, -10000, 0, 1, true, 20, 40, 2, 200, 300}");
        for (int i = 0; i < 400; ++i) {
            c.advance(5);
            float d = c.frameDuration();
            if (c.frame() == 2) {
                EXPECT_GE(d, 200);
                EXPECT_LE(d, 301);
            } else {
                EXPECT_GE(d, 20);
                EXPECT_LE(d, 41);
            }
        }
    }
}

TEST_F(CounterTest, FixedDurationIsTheValueOrOneMore) {
    std::set<int> seen;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        seedRandom(seed);
        Counter c;
        load(c, "{0, 0, 0, 3, 0, -10000, 0, 1, false, 50}");
        seen.insert(static_cast<int>(c.frameDuration()));
    }
    EXPECT_EQ(seen, (std::set<int>{50, 51}));
}

TEST_F(CounterTest, PerFrameEntriesAndBackwardSpeed) {
    struct Case {
        int direction;
        const char* durations;  // from index 9 on
        int frame0Min, frame0Max, frame1Min, frame1Max;
    };
    const Case cases[] = {
        // Frame 0 of its own; 1000 closes the list and 50 is the backward
        // speed, which only applies going backward.
        {0, "false, 100, 0, 200, 1000, 50", 200, 201, 100, 101},
        {1, "false, 100, 0, 200, 1000, 50", 100, 100, 50, 50},
        // A list ending without the closing number has no backward speed.
        {1, "false, 100, 0, 200", 200, 201, 100, 101},
        // Frames without a slot are read past and stored nowhere.
        {1, "false, 100, -1, 7, 150, 9, 999, 8, 1, 300, 1000, 50", 50, 50, 150, 150},
        {0, "true, 10, 10, 120, 1, 2, 1, 30, 30", 10, 11, 30, 31},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.durations);
        for (int start = 0; start <= 1; ++start) {
            for (std::uint32_t seed = 1; seed <= 8; ++seed) {
                seedRandom(seed);
                Counter c;
                load(c, "{0, " + std::to_string(k.direction) + ", 0, 3, " + std::to_string(start) +
                            ", -10000, 0, 1, " + k.durations + "}");
                EXPECT_GE(c.frameDuration(), start == 0 ? k.frame0Min : k.frame1Min);
                EXPECT_LE(c.frameDuration(), start == 0 ? k.frame0Max : k.frame1Max);
            }
        }
    }
}

TEST_F(CounterTest, StopFrameFinishesOnTheSetPass) {
    Counter c;
    load(c, "{0, 0, 0, 3, 0, 3, 2, 1, false, 100}");
    std::vector<int> seen{c.frame()};
    int steps = 0;
    while (!c.isFinished() && steps < 1000) {
        c.advance(10);
        ++steps;
        if (c.frame() != seen.back()) seen.push_back(c.frame());
    }
    ASSERT_TRUE(c.isFinished());
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3}));
    EXPECT_EQ(steps, 71);  // the 7th move, 10 steps apart after the first at step 11
    // A finished counter stands still.
    float time = c.frameTime();
    c.advance(1000);
    EXPECT_EQ(c.frame(), 3);
    EXPECT_FLOAT_EQ(c.frameTime(), time);
}

TEST_F(CounterTest, OneLongUpdateMovesOnlyWhileTimeExceedsTheDuration) {
    Counter c;
    load(c, "{0, 0, 0, 19, 0, -10000, 0, 1, false, 100}");
    c.advance(1000);
    EXPECT_EQ(c.frame(), 9);
    EXPECT_EQ(c.previousFrame(), 8);
    // 1000 - 9 x (100 or 101) left over.
    EXPECT_GE(c.frameTime(), 91);
    EXPECT_LE(c.frameTime(), 100);

    Counter equal;
    load(equal, "{0, 0, 0, 19, 0, -10000, 0, 1, false, 100}");
    equal.advance(static_cast<int>(equal.frameDuration()));
    EXPECT_EQ(equal.frame(), 0);  // equal is not past
    equal.advance(1);
    EXPECT_EQ(equal.frame(), 1);
}

TEST_F(CounterTest, UpdateUsesTheEngineFrameDelta) {
    Counter c;
    load(c, "{0, 0, 0, 3, 0, -10000, 0, 1, false, 100}");
    fake_->frameDelta = 0.2f;  // 200 ms
    ASSERT_EQ(getFrameDeltaMs(), 200);
    c.update();
    EXPECT_EQ(c.frame(), 1);
}

TEST_F(CounterTest, UnloadedMissingAndReloaded) {
    Counter c;
    EXPECT_FALSE(c.isLoaded());
    c.advance(500);
    EXPECT_EQ(c.frame(), 0);
    EXPECT_EQ(c.previousFrame(), 0);
    EXPECT_EQ(c.frameDuration(), 0);
    EXPECT_EQ(c.frameTime(), 0);
    EXPECT_FALSE(c.isFinished());

    c.load("t_missing");
    EXPECT_TRUE(fake_->logged("counter descriptor [t_missing] not found"));
    EXPECT_FALSE(c.isLoaded());

    // A missing name keeps a loaded counter as it was.
    load(c, "{0, 0, 2, 5, 4, -10000, 0, 1, false, 100}");
    EXPECT_EQ(c.frame(), 4);
    c.advance(150);
    EXPECT_EQ(c.frame(), 5);
    c.load("t_missing");
    EXPECT_EQ(c.frame(), 5);
    EXPECT_TRUE(c.isLoaded());

    // Loading again restarts from the start frame.
    c.load("t");
    EXPECT_EQ(c.frame(), 4);
    EXPECT_EQ(c.frameTime(), 0);

    c.reset();
    EXPECT_FALSE(c.isLoaded());
    EXPECT_EQ(c.frame(), 0);

    // No COUNTER table at all.
    run("COUNTER = nil");
    Counter d;
    d.load("t");
    EXPECT_FALSE(d.isLoaded());
    run("COUNTER = {}");
}

TEST_F(CounterTest, UpdatesEndEvenWhenFramesTakeNoTime) {
    // Durations of -1 draw as -1 or 0, and frames per step of 0 never moves:
    // both would keep an update going for ever. Each case gives the frames
    // the counter may show afterwards.
    struct Case {
        const char* table;
        int lowest, highest;
    };
    const Case cases[] = {
        {"{0, 0, 0, 3, 0, -10000, 0, 1, false, -1}", 0, 3},
        {"{0, 0, 0, 3, 0, -10000, 0, 0, false, -1}", 0, 0},
        {"{1, 0, 0, 0, 0, -10000, 0, 1, false, -1}", -1, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.table);
        Counter c;
        load(c, k.table);
        c.advance(10);
        c.advance(10);
        EXPECT_GE(c.frame(), k.lowest);
        EXPECT_LE(c.frame(), k.highest);
    }

    // A counter that runs on past its last frame shows every step in its
    // frame number: each update moves it, by a thousand steps at most.
    Counter c;
    load(c, "{2, 0, 0, 3, 0, -10000, 0, 1, false, -1}");
    int before = c.frame();
    for (int update = 0; update < 3; ++update) {
        SCOPED_TRACE(update);
        c.advance(10);
        EXPECT_GT(c.frame(), before);
        EXPECT_LE(c.frame() - before, 1000);
        before = c.frame();
    }
}

}  // namespace
}  // namespace zest
