/*
 * Checks the spawner that starts surf effects in a limited set of slots. A test configures it with
 * init and setArea, or with load from a Lua table, then runs frames that advance the game's tick
 * and render the spawner. Spawning happens on ticks, in batches, up to a ceiling drawn at set-up
 * and until an optional run time has passed. Slots are freed again when their effects end, so the
 * number of used slots is the main thing observed.
 */
#include "backgrounds/surf_spawner.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "decor_fixture.h"
#include "shell/timers.h"

namespace backgrounds {
namespace {

class SurfSpawnerTest : public backgrounds_testing::DecorTest {
protected:
    // A spawner of the two plain surf nodes; `fx` and the numbers as given.
    SurfSpawner::Settings settings(const std::string& fx, int minSurfs, int maxSurfs, int batch,
                                   int runTime = 0) {
        SurfSpawner::Settings s;
        s.nodeBase = "t_surf";
        s.nodeVariants = 2;
        s.fxBase = fx;
        s.fxVariants = 1;
        s.minSurfs = minSurfs;
        s.maxSurfs = maxSurfs;
        // Equal minimum and maximum here and below leave no random spread, which keeps the slot
        // counts predictable.
        s.minSurfsTime = s.maxSurfsTime = 1000000;
        // A chance of 1 makes each tick spawn, so tests can count ticks by counting slots.
        s.minChance = s.maxChance = 1;
        s.minChanceTime = s.maxChanceTime = 1000000;
        s.batch = batch;
        // 0 means no limit: tests that leave it out keep spawning however much time has passed.
        s.runTime = runTime;
        return s;
    }
    // One frame of `ms` through the game's frame tick, then the spawner's render.
    void frame(SurfSpawner& s, int ms) {
        // The order matters: the tick is computed from the frame time just set, and render then
        // acts on that tick.
        setFrameMs(ms);
        shell::updateFrameTick();
        s.render();
    }
};

TEST_F(SurfSpawnerTest, TheCeilingIsDrawnBelowItsMaximum) {
    struct Case {
        int min, max;
        std::set<int> ceilings;
    };
    // The maximum is excluded, so 2..5 gives 2, 3 or 4. Equal bounds still give that one value
    // instead of an empty range.
    const Case cases[] = {{2, 5, {2, 3, 4}}, {3, 3, {3}}, {3, 4, {3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.min << ".." << c.max);
        std::set<int> seen;
        SurfSpawner s;
        // With 200 draws over at most three values, missing one by chance is practically
        // impossible, so the sets can be compared for equality.
        for (int i = 0; i < 200; ++i) {
            s.init(settings("t_still", c.min, c.max, 1));
            seen.insert(s.ceiling());
        }
        EXPECT_EQ(seen, c.ceilings);
    }
}

TEST_F(SurfSpawnerTest, ChanceOneSpawnsABatchOnEveryTickOnly) {
    SurfSpawner s;
    // A ceiling of 50 is far above the 11 spawns expected, so ticks alone decide the count.
    s.init(settings("t_still", 50, 51, 1));
    s.setArea(zest::Rect(0, 0, 10, 10), zest::Rect(0, 0, 10, 10));
    for (int i = 0; i < 10; ++i) frame(s, 33);
    EXPECT_EQ(s.usedSlots(), 10);
    // Frames too short to tick start nothing.
    for (int i = 0; i < 3; ++i) frame(s, 10);
    EXPECT_EQ(s.usedSlots(), 10);
    // Three short frames add up to 30 ms without a tick; the fourth brings them to 40 ms and
    // causes one.
    frame(s, 10);
    EXPECT_EQ(s.usedSlots(), 11);
}

TEST_F(SurfSpawnerTest, ABatchStopsAtTheCeiling) {
    SurfSpawner s;
    s.init(settings("t_still", 3, 3, 3));
    s.setArea(zest::Rect(0, 0, 10, 10), zest::Rect(0, 0, 10, 10));
    frame(s, 33);
    EXPECT_EQ(s.usedSlots(), 3);
    frame(s, 33);
    EXPECT_EQ(s.usedSlots(), 3);
    // One effect ends: the next batch of three has room for one.
    for (int i = 0; i < SurfSpawner::kSlots; ++i)
        if (s.used(i)) {
            // Ends one of the three effects; the next frame must notice this, free the slot and
            // refill it, giving 2 + 1 = 3.
            s.node(i)->kill(true);
            break;
        }
    frame(s, 33);
    EXPECT_EQ(s.usedSlots(), 3);
    EXPECT_EQ(s.liveCount(), 3);
}

TEST_F(SurfSpawnerTest, SpawningStopsForGoodAfterTheRunTime) {
    SurfSpawner s;
    // The ceiling of 100 cannot be reached in ten frames, so the 5000 ms run time is what stops
    // the spawning.
    s.init(settings("t_still", 100, 101, 1, 5000));
    s.setArea(zest::Rect(0, 0, 10, 10), zest::Rect(0, 0, 10, 10));
    // 1000 ms frames: the fifth frame reaches 5000, which is not beyond it.
    for (int i = 0; i < 5; ++i) frame(s, 1000);
    // A 1000 ms frame counts as one tick, however long it is, hence five spawns from five frames.
    EXPECT_EQ(s.usedSlots(), 5);
    for (int i = 0; i < 5; ++i) frame(s, 1000);
    EXPECT_EQ(s.usedSlots(), 5);
}

TEST_F(SurfSpawnerTest, AtMostNineteenVariantsAreNamed) {
    struct Case {
        int count, named;
    };
    // The rows lie around the limit: 25 and 20 are cut, 19 just fits, and 0 leaves the lists
    // empty.
    for (const Case& c : {Case{25, 19}, Case{20, 19}, Case{19, 19}, Case{2, 2}, Case{0, 0}}) {
        SCOPED_TRACE(c.count);
        SurfSpawner s;
        SurfSpawner::Settings st = settings("t_blink", 1, 2, 1);
        st.nodeVariants = st.fxVariants = c.count;
        s.init(st);
        EXPECT_EQ(s.nodeVariants(), c.named);
        EXPECT_EQ(s.fxVariants(), c.named);
        if (c.named > 0) {
            EXPECT_EQ(s.nodeName(0), "t_surf_1");
            EXPECT_EQ(s.fxName(c.named - 1), "t_blink_" + std::to_string(c.named));
        }
        // One index past the last name gives an empty string, also when there are no names at all.
        EXPECT_EQ(s.nodeName(c.named), "");
    }
}

TEST_F(SurfSpawnerTest, LoadReadsTheTableAndRectanglesWinOverCircles) {
    struct Case {
        const char* areas;
        int kind;
    };
    const Case cases[] = {
        {"intersect_rect = { start = { 0, 0, 5, 5 }, endd = { 0, 0, 5, 5 } }, "
         "intersect_col = { start = { 0, 0, 5 }, endd = { 0, 0, 5 } }",
         SurfSpawner::kRectangles},
        {"intersect_col = { start = { 100, 100, 5 }, endd = { 0, 0, 5 } }", SurfSpawner::kCircles},
        {"intersect_rect = { start = { 0, 0, 5, 5 }, endd = { 0, 0, 5, 5 } }",
         SurfSpawner::kRectangles},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.areas);
        SurfSpawner s;
        s.load(table(std::string("{ node = 't_surf', num_nodes = 2, fx = 't_blink', num_fx = 2, "
                                 "min_surfs = 4, max_surfs = 5, num_every_time = 4, "
                                 "min_surfs_ver = 1, max_surfs_ver = 1, ") +
                     c.areas + " }"));
        EXPECT_TRUE(s.active());
        EXPECT_EQ(s.areaKind(), c.kind);
        EXPECT_EQ(s.ceiling(), 4);
        EXPECT_FALSE(s.hasParent());
        // The ceiling and the batch are both 4, so one tick fills slots 0 to 3, which the loop
        // below reads directly.
        frame(s, 33);
        EXPECT_EQ(s.usedSlots(), 4);
        for (int i = 0; i < 4; ++i) {
            const zest::FxPtr fx = s.node(i)->getFx();
            ASSERT_TRUE(fx);
            if (c.kind == SurfSpawner::kCircles) {
                // The starting circle is centred on x = 100 with radius 5, well away from the
                // rectangle's 0 to 5, so the two kinds of area cannot be confused.
                EXPECT_LT(std::abs(fx->startX() - 100), 5);
            } else {
                EXPECT_GE(fx->startX(), 0);
                EXPECT_LT(fx->startX(), 5);
            }
        }
    }
}

TEST_F(SurfSpawnerTest, TheParentRestartsAsOneOfItsVariantsAndCarriesTheAreas) {
    SurfSpawner s;
    s.load(
        table("{ node = 't_surf', num_nodes = 1, fx = 't_blink', num_fx = 1, "
              "min_surfs = 1, max_surfs = 2, num_every_time = 1, "
              "min_surfs_ver = 1, max_surfs_ver = 1, "
              "intersect_rect = { start = { 0, 0, 1, 1 }, endd = { 0, 0, 1, 1 } }, "
              "is_parent = true, parent_name = 't_parent', parent_num = 3 }"));
    ASSERT_TRUE(s.hasParent());
    std::set<std::string> seen;
    // Sixty frames, each long enough for a tick, make it practically certain that all three
    // variants turn up.
    for (int i = 0; i < 60; ++i) {
        frame(s, 60);
        seen.insert(s.parentEffect().name());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"t_parent_1", "t_parent_2", "t_parent_3"}));
    // The one live effect started at the parent's place of that frame.
    for (int i = 0; i < SurfSpawner::kSlots; ++i)
        if (s.used(i)) {
            // The area alone would give a start below 1, so a value from 1 to 3 shows that the
            // parent's place was added.
            EXPECT_GE(s.node(i)->getFx()->startX(), 1);
            EXPECT_LE(s.node(i)->getFx()->startX(), 3);
        }
}

TEST_F(SurfSpawnerTest, ASpawnedEffectThatCannotRunFreesItsSlot) {
    SurfSpawner s;
    s.init(settings("t_no_such_fx", 50, 51, 1));
    s.setArea(zest::Rect(0, 0, 10, 10), zest::Rect(0, 0, 10, 10));
    frame(s, 33);
    // Too short for a tick, so this frame can release the slot of the failed effect but cannot
    // spawn a new one into it.
    frame(s, 10);
    EXPECT_EQ(s.usedSlots(), 0);
}

TEST_F(SurfSpawnerTest, NothingRunsBeforeAnAreaIsSet) {
    SurfSpawner s;
    s.init(settings("t_still", 50, 51, 1));
    // Long enough for a tick with a chance of 1, so the missing area is what keeps the slots
    // empty.
    frame(s, 33);
    EXPECT_FALSE(s.active());
    EXPECT_EQ(s.usedSlots(), 0);
}

}  // namespace
}  // namespace backgrounds
