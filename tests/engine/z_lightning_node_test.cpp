/*
 * Loads bolts from Lua keys and checks their path, their timing, the sway of their joints and the
 * quads they draw. loadSpecific lays out the segments at once; updateSelf then adds the platform's
 * fixed delta to the bolt's time, leads it through appearing, shown, fading and done, and sets
 * corner alphas and joint displacements, and renderSelf draws one quad for each segment. Tests
 * that look only at the path load a bolt without setting up a fake platform.
 */
#include "z_lightning_node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <lua.hpp>
#include <string>

#include "support/fake_platform.h"
#include "z_lua.h"
#include "z_random.h"

namespace zest {
namespace {

using testing_support::ScopedFakePlatform;

// Each call replaces the Lua global T, so no key of an earlier bolt carries over. The check is an
// EXPECT because ASSERT cannot be used in a function that returns a value.
std::shared_ptr<LightningNode> loadBolt(const std::string& keys) {
    const std::string code = "T = { " + keys + " }";
    EXPECT_EQ(luaL_dostring(Lua::State::instance().raw(), code.c_str()), 0) << code;
    auto node = std::make_shared<LightningNode>();
    node->loadSpecific(Lua::State::instance().global("T"));
    return node;
}

// A straight bolt along x, 100 px in segments of 10: nine regular segments
// and the closing one.
const char* kStraight =
    "start_x = 0, start_y = 50, end_x = 100, end_y = 50, segment_length = 10, segment_width = 4, "
    "alfa1 = 10, alfa2 = 0.1, stay_time = 2";

TEST(LightningNodeTest, AStraightBoltHasItsSegmentsAndNarrowsToTheEnd) {
    auto bolt = loadBolt(kStraight);
    ASSERT_EQ(bolt->segments().size(), 10u);
    EXPECT_EQ(bolt->displacements().size(), 10u);
    const BoltSegment& first = bolt->segments().front();
    EXPECT_NEAR(first.corners[0].y, 54.0f, 1e-4);  // start plus: +w, w = (0, 4)
    EXPECT_NEAR(first.corners[1].y, 46.0f, 1e-4);
    const BoltSegment& last = bolt->segments().back();
    // Both far corners of the last segment meet in the end point, which makes it a triangle and
    // gives the bolt its tip.
    EXPECT_EQ(last.corners[2], hgeVector(100, 50));
    EXPECT_EQ(last.corners[3], hgeVector(100, 50));
}

TEST(LightningNodeTest, ABoltShorterThanASegmentAndAHalfIsOneTriangle) {
    // 10 px is less than 1.5 * 10 = 15, so the closing segment alone spans the bolt. The width
    // goes to each side of the path: 3 means 6 px across at the start.
    auto bolt = loadBolt(
        "start_x = 0, start_y = 0, end_x = 10, end_y = 0, segment_length = 10, segment_width = 3");
    ASSERT_EQ(bolt->segments().size(), 1u);
    const BoltSegment& s = bolt->segments()[0];
    EXPECT_NEAR(s.corners[0].y, 3.0f, 1e-5);
    EXPECT_NEAR(s.corners[1].y, -3.0f, 1e-5);
    EXPECT_EQ(s.corners[2], hgeVector(10, 0));
}

TEST(LightningNodeTest, ABoltFromAPointToItselfStaysFiniteAndRunsItsStates) {
    ScopedFakePlatform fake;
    fake->setFixedDelta(0.125f);
    // With start and end equal the path has no direction, and a segment length of 0 adds a
    // possible division by zero. A NaN from either would fail the comparisons with 5, since NaN
    // equals nothing.
    for (const char* length : {"segment_length = 10", "segment_length = 0"}) {
        auto bolt = loadBolt(
            std::string("start_x = 5, start_y = 5, end_x = 5, end_y = 5, segment_width = 4, "
                        "alfa1 = 10, alfa2 = 0.1, stay_time = 0, amplitude = 3, frequency = 2, "
                        "shape_amplitude = 20, shape_freq = 1, ") +
            length);
        ASSERT_EQ(bolt->segments().size(), 1u) << length;
        // 20 * 0.125 = 2.5 s is ample: a single segment is at full alpha once (time - 0.1) * 10
        // reaches 1, at 0.2 s, and there is no stay time.
        for (int i = 0; i < 20; ++i) {
            bolt->updateSelf();
            bolt->renderSelf();
        }
        EXPECT_EQ(bolt->state(), kLightningDone) << length;
        ASSERT_FALSE(fake->quads.empty());
        for (const platform::Vertex& v : fake->quads.back().v) {
            EXPECT_EQ(v.x, 5.0f);
            EXPECT_EQ(v.y, 5.0f);
        }
        fake->quads.clear();
    }
}

TEST(LightningNodeTest, TheSweepAppearsStaysAndFadesOnTime) {
    ScopedFakePlatform fake;
    // 0.125 is exact in binary, so the times add up without rounding error and the update in which
    // a state changes is certain.
    fake->setFixedDelta(0.125f);
    auto bolt = loadBolt(kStraight);
    // Appearing: the last segment's end alpha (time - 10 x 0.1) x 10 reaches 1
    // at 1.1 s, so in the 9th update (1.125 s).
    for (int i = 1; i <= 8; ++i) bolt->updateSelf();
    EXPECT_EQ(bolt->state(), kLightningAppearing);
    // The first segment has no delay, so its start alpha would be 1.0 * 10 = 10; it is held at 1.
    EXPECT_FLOAT_EQ(bolt->segments()[0].colors[0].a, 1.0f);
    // At 1.0 s the last segment's start alpha is (1.0 - 0.9) x 10, its end (1.0 - 1.0) x 10.
    EXPECT_NEAR(bolt->segments()[9].colors[0].a, 1.0f, 1e-5);
    EXPECT_EQ(bolt->segments()[9].colors[2].a, 0.0f);
    bolt->updateSelf();
    EXPECT_EQ(bolt->state(), kLightningShown);
    // Shown until time passes stay_time 2: the 17th update (2.125 s) fades.
    for (int i = 10; i <= 16; ++i) bolt->updateSelf();
    EXPECT_EQ(bolt->state(), kLightningShown);
    bolt->updateSelf();
    EXPECT_EQ(bolt->state(), kLightningFading);
    EXPECT_FLOAT_EQ(bolt->segments()[9].colors[2].a, 1.0f);  // the fade starts from full
    // Fading: the last end alpha 1 - (fade - 1.0) x 10 reaches 0 at 1.1 s.
    for (int i = 1; i <= 8; ++i) bolt->updateSelf();
    EXPECT_EQ(bolt->state(), kLightningFading);
    // The fade has its own clock, which starts at 0 with the change of state: the ninth update
    // brings it to 1.125, past 1.1.
    bolt->updateSelf();
    EXPECT_EQ(bolt->state(), kLightningDone);
    const float frozen = bolt->time();
    bolt->updateSelf();
    // A finished bolt no longer counts time, so further updates leave it as it is.
    EXPECT_EQ(bolt->time(), frozen);
}

TEST(LightningNodeTest, WithoutDelayEverySegmentFadesInTogether) {
    ScopedFakePlatform fake;
    fake->setFixedDelta(0.05f);
    // Without alfa2 no segment waits for the one before it: after one update each has alpha 0.05 *
    // 2 = 0.1.
    auto bolt = loadBolt(
        "start_x = 0, start_y = 0, end_x = 100, end_y = 0, segment_length = 10, alfa1 = 2");
    bolt->updateSelf();
    for (const BoltSegment& s : bolt->segments()) {
        EXPECT_FLOAT_EQ(s.colors[0].a, 0.1f);
        EXPECT_FLOAT_EQ(s.colors[3].a, 0.1f);
    }
    // Without alfa1 the alpha has no slope. It is still 0 after 100 * 0.05 = 5 s, and the bolt
    // never leaves its first state.
    auto never = loadBolt(
        "start_x = 0, start_y = 0, end_x = 100, end_y = 0, segment_length = 10, alfa2 = 0.1");
    for (int i = 0; i < 100; ++i) never->updateSelf();
    EXPECT_EQ(never->state(), kLightningAppearing);
    EXPECT_EQ(never->segments()[0].colors[0].a, 0.0f);
}

TEST(LightningNodeTest, JointsMoveAlongTheNormalButTheEndsStay) {
    ScopedFakePlatform fake;
    fake->setFixedDelta(0.1f);
    auto bolt = loadBolt(std::string(kStraight) + ", amplitude = 5, frequency = 3, velocity = 0.2");
    bolt->updateSelf();
    const auto& d = bolt->displacements();
    // The last joint is the end point itself, so its displacement has to stay zero for the bolt to
    // hit its target. The loop below leaves it out for that reason.
    EXPECT_EQ(d.back(), hgeVector());
    bool moved = false;
    for (std::size_t i = 0; i + 1 < d.size(); ++i) {
        EXPECT_NEAR(d[i].x, 0.0f, 1e-4);  // the normal of a bolt along x is y
        // A single joint off by more than 0.01 is enough, as others may happen to pass through
        // zero at this moment.
        if (std::fabs(d[i].y) > 0.01f) moved = true;
    }
    EXPECT_TRUE(moved);
    bolt->renderSelf();
    ASSERT_EQ(fake->quads.size(), bolt->segments().size());
    // Vertex 0 and 3 of the first quad: start minus and start plus, unmoved.
    EXPECT_NEAR(fake->quads[0].v[0].y, 46.0f, 1e-4);
    // The quad's order is not that of corners: there start plus comes first, here it is vertex 3.
    EXPECT_NEAR(fake->quads[0].v[3].y, 54.0f, 1e-4);
    EXPECT_EQ(fake->quads.back().v[1].x, 100.0f);
    EXPECT_EQ(fake->quads.back().v[1].y, 50.0f);
}

TEST(LightningNodeTest, EveryPointStaysInsideTheConeSeenFromTheEnd) {
    // The path is random within its limits, so a fixed seed makes a failure repeatable.
    seedRandom(99);
    auto bolt = loadBolt(
        "start_x = 500, start_y = 0, end_x = 500, end_y = 600, segment_length = 12, segment_width "
        "= 3, "
        "delta_angle = 60, shape_amplitude = 40, shape_freq = 5");
    ASSERT_GT(bolt->segments().size(), 10u);
    for (const BoltSegment& s : bolt->segments()) {
        // End minus + w: the path point of the segment's end.
        const hgeVector p = (s.corners[2] + s.corners[3]) * 0.5f - hgeVector(500, 600);
        // At the end point the vector is almost zero and its angle means nothing.
        if (p.length() < 1e-3f) continue;
        const float off = std::fabs(std::atan2(p.x, -p.y));  // angle from straight up
        // 0.5235988 is 30 degrees in radians, half of delta_angle 60, as the cone opens to both
        // sides; 0.1 is slack.
        EXPECT_LT(off, 0.5235988f + 0.1f);
    }
}

TEST(LightningNodeTest, ACloneShowsTheSamePath) {
    auto bolt = loadBolt(
        "start_x = 0, start_y = 0, end_x = 300, end_y = 100, segment_length = 15, delta_angle = "
        "30");
    // With a delta_angle the path is random, so a clone that laid out its own would differ; the
    // segments have to be copied.
    NodePtr copy = bolt->clone();
    auto* other = dynamic_cast<LightningNode*>(copy.get());
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(other->segments().size(), bolt->segments().size());
    for (std::size_t i = 0; i < bolt->segments().size(); ++i)
        EXPECT_EQ(other->segments()[i].corners[2], bolt->segments()[i].corners[2]);
    EXPECT_EQ(other->image(), bolt->image());
}

}  // namespace
}  // namespace zest
