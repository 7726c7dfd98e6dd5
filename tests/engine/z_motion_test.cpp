/*
 * Checks the motion modules that carry an object from a start to an end point. A module is made
 * from a Lua table by its type number, `reset` gives it the two points, and each `advance` takes
 * seconds and a speed in pixels per second. Position, direction, progress and activity are read
 * afterwards. For the spline kinds the tests also look at the control points that `reset` lays
 * out, since the walk follows from them.
 */
#include "z_motion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/temp_dir.h"
#include "z_lua.h"

namespace zest {
namespace {

using testing_support::TempDir;

// Makes a module from the `motion` table `M = <motion>` of a private state.
MotionPtr motionFrom(const std::string& motion) {
    // The folder and the Lua state are gone when this returns, so a module has to take over its
    // data while it is being created and may not keep references into the table.
    TempDir dir;
    Lua::State state;
    EXPECT_EQ(state.doFile(dir.write("motion.lua", "M = " + motion)), 0);
    return createMotion(state.global("M"));
}

// Throws if the module is not of a spline kind. The reference is good only as long as the caller
// holds the module.
const SplineMotion& spline(const MotionPtr& m) { return dynamic_cast<const SplineMotion&>(*m); }

TEST(MotionRegistry, MakesTheFourKindsByType) {
    EXPECT_TRUE(dynamic_cast<LineMotion*>(motionFrom("{ type = 1 }").get()));
    EXPECT_TRUE(
        dynamic_cast<DirectionCurveMotion*>(motionFrom("{ type = 2, data = { type = 1 } }").get()));
    EXPECT_TRUE(dynamic_cast<PathMotion*>(motionFrom("{ type = 3, data = {} }").get()));
    EXPECT_TRUE(dynamic_cast<RandomArcMotion*>(motionFrom("{ type = 4, data = {} }").get()));
    // The type is cut to a whole number, so 1.9 still selects type 1.
    EXPECT_TRUE(dynamic_cast<LineMotion*>(motionFrom("{ type = 1.9 }").get()));
}

TEST(MotionRegistry, UnregisteredTypeGivesNoModule) {
    for (const char* m : {"{ type = 0 }", "{ type = 5 }", "{}", "{ type = -1 }"})
        EXPECT_FALSE(motionFrom(m)) << m;
}

TEST(LineMotion, MovesAlongTheLineAndStopsAtTheEnd) {
    LineMotion m;
    m.reset(0, 0, 3, 4);
    EXPECT_TRUE(m.isActive());
    // The line is 5 px long, so 2.5 px is half of it: (1.5, 2). The next call would overshoot by
    // 7.5 px and has to stop exactly on the end point.
    m.advance(1.0f, 2.5f);
    EXPECT_FLOAT_EQ(m.getX(), 1.5f);
    EXPECT_FLOAT_EQ(m.getY(), 2.0f);
    EXPECT_FLOAT_EQ(m.getProgress(), 0.5f);
    EXPECT_FLOAT_EQ(m.getDirection(), std::atan2(4.0f, 3.0f));
    EXPECT_TRUE(m.isActive());
    m.advance(1.0f, 10.0f);
    EXPECT_FLOAT_EQ(m.getX(), 3.0f);
    EXPECT_FLOAT_EQ(m.getY(), 4.0f);
    EXPECT_FLOAT_EQ(m.getProgress(), 1.0f);
    EXPECT_FALSE(m.isActive());
}

// With no length there is nothing to travel, so the module is inactive from the start and its
// progress stays 0 instead of jumping to 1.
TEST(LineMotion, ZeroLengthIsInactiveWithoutDividing) {
    LineMotion m;
    m.reset(7, 8, 7, 8);
    EXPECT_FALSE(m.isActive());
    m.advance(1.0f, 100.0f);
    EXPECT_EQ(m.getX(), 7.0f);
    EXPECT_EQ(m.getY(), 8.0f);
    EXPECT_EQ(m.getProgress(), 0.0f);
    EXPECT_EQ(m.getDirection(), 0.0f);
}

TEST(DirectionCurveMotion, ConstantHeadingOf90MovesDownTheScreen) {
    MotionPtr m = motionFrom("{ type = 2, data = { type = 1, data = { 0, 90, 90 } } }");
    ASSERT_TRUE(m);
    // The end point plays no part in this kind: only the heading and the speed move it. It
    // therefore reports itself inactive with progress 0 even while it moves.
    m->reset(10, 20, 500, 500);
    m->advance(0.5f, 40.0f);
    EXPECT_NEAR(m->getX(), 10.0f, 1e-4);
    EXPECT_NEAR(m->getY(), 40.0f, 1e-4);
    m->advance(0.5f, 40.0f);
    EXPECT_NEAR(m->getY(), 60.0f, 1e-4);
    // In degrees, unlike the line motion, whose direction is in radians.
    EXPECT_FLOAT_EQ(m->getDirection(), 90.0f);
    EXPECT_FALSE(m->isActive());
    EXPECT_EQ(m->getProgress(), 0.0f);
}

TEST(DirectionCurveMotion, HeadingFollowsTheCurveOverItsOwnTime) {
    // Heading 0 for the first second, 180 from then on.
    MotionPtr m = motionFrom(
        "{ type = 2, data = { type = 1, data = { 0, 0, 0, 1000, 0, 0, 1000, 180, 180 } } }");
    m->reset(0, 0, 0, 0);
    m->advance(0.5f, 10.0f);
    EXPECT_NEAR(m->getX(), 5.0f, 1e-4);
    // The heading is read at the end of the step. The clock reaches 1 s here, so the whole step
    // already goes back by 5 px.
    m->advance(0.5f, 10.0f);
    EXPECT_NEAR(m->getX(), 0.0f, 1e-4);
    // A reset restarts the curve's clock as well as the position, so the heading is 0 again.
    m->reset(0, 0, 0, 0);
    EXPECT_EQ(m->getDirection(), 0.0f);
}

TEST(PathMotion, StraightPointsFollowTheLastOffsetEveryStep) {
    MotionPtr m = motionFrom("{ type = 3, data = { start_path = { 100, 0 } } }");
    m->reset(0, 0, 1000, 0);
    const std::vector<PointF>& p = spline(m).points();
    ASSERT_EQ(p.size(), 9u);
    EXPECT_EQ(p[0].x, 0.0f);
    EXPECT_EQ(p[1].x, 100.0f);
    // The step is the length of the last offset, 100. Points are added at 100 + k x 100 from k = 3
    // while k x 100 is below the 900 px that remain, which gives k = 3 to 8 and, with start,
    // offset point and end, 9 points.
    const float expected[] = {400, 500, 600, 700, 800, 900};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(p[2 + i].x, expected[i], expected[i] * 0.002f) << i;
        EXPECT_NEAR(p[2 + i].y, 0.0f, 1e-4);
    }
    EXPECT_EQ(p[8].x, 1000.0f);
    EXPECT_EQ(p[8].y, 0.0f);
}

TEST(PathMotion, StepBelowTenPixelsIsRaisedToTen) {
    MotionPtr m = motionFrom("{ type = 3, data = { start_path = { 5, 0 } } }");
    m->reset(0, 0, 100, 0);
    const std::vector<PointF>& p = spline(m).points();
    // From x = 5, steps of 10 from k = 3 while k * 10 < 95: 35 ... 95.
    ASSERT_EQ(p.size(), 10u);
    EXPECT_NEAR(p[2].x, 35.0f, 0.1f);
    EXPECT_NEAR(p[8].x, 95.0f, 0.2f);
}

// Offsets are read in pairs, so a lone number counts as none.
TEST(PathMotion, WithoutOffsetsThePathIsStartAndEnd) {
    for (const char* m : {"{ type = 3, data = {} }", "{ type = 3 }",
                          "{ type = 3, data = { start_path = { 1 } } }"}) {
        MotionPtr path = motionFrom(m);
        path->reset(1, 2, 30, 40);
        const std::vector<PointF>& p = spline(path).points();
        ASSERT_EQ(p.size(), 2u) << m;
        EXPECT_TRUE(pointsEqual(p[0], PointF(1, 2)));
        EXPECT_TRUE(pointsEqual(p[1], PointF(30, 40)));
    }
}

TEST(PathMotion, WalksTheWholePathAtTheGivenSpeed) {
    MotionPtr m = motionFrom("{ type = 3, data = { start_path = { 0, 100, 100, 100 } } }");
    m->reset(0, 0, 100, 300);
    EXPECT_EQ(m->getX(), 0.0f);
    EXPECT_EQ(m->getY(), 0.0f);
    EXPECT_EQ(m->getProgress(), 0.0f);
    float lastProgress = 0.0f;
    int steps = 0;
    // The step limit keeps a path that fails to end from hanging the test.
    while (m->isActive() && steps < 10000) {
        const PointF before(m->getX(), m->getY());
        m->advance(0.1f, 50.0f);
        ++steps;
        // The final step is cut short at the end point and may cover less than 0.1 x 50 = 5 px, so
        // it is left out of this check.
        if (m->isActive()) {
            // Each step ends at least the distance to move from where it began.
            EXPECT_GE(std::hypot(m->getX() - before.x, m->getY() - before.y), 5.0f - 1e-3f);
            EXPECT_GE(m->getProgress(), lastProgress);
        }
        lastProgress = m->getProgress();
    }
    EXPECT_FALSE(m->isActive());
    EXPECT_LT(steps, 10000);
    EXPECT_EQ(m->getProgress(), 1.0f);
    EXPECT_EQ(m->getX(), 100.0f);
    EXPECT_EQ(m->getY(), 300.0f);
    EXPECT_TRUE(std::isfinite(m->getDirection()));

    // Goes back to the start of the same path without being given the points again.
    m->rewind();
    EXPECT_TRUE(m->isActive());
    EXPECT_EQ(m->getX(), 0.0f);
    EXPECT_EQ(m->getY(), 0.0f);
}

// Opens the spline evaluation to the test.
struct OpenSpline : SplineMotion {
    using SplineMotion::evaluate;
    std::unique_ptr<CFXMotionModule> clone() const override { return nullptr; }
    void reset(float, float, float, float) override {}
};

TEST(SplineMotion, CatmullRomThroughThePoints) {
    OpenSpline s;
    // The middle of the first segment shows how the ends are treated: the missing point before the
    // start is the start itself. At t = 0.5 the weights are -1/16, 9/16, 9/16 and -1/16, so x =
    // (90 - 10) / 16 = 5 and y = -10 / 16 = -0.625.
    s.setPoints({PointF(0, 0), PointF(10, 0), PointF(10, 10)});
    struct Case {
        int segment;
        float t, x, y;
    };
    const Case cases[] = {
        {0, 0.0f, 0, 0},   {0, 1.0f, 10, 0},      {1, 0.0f, 10, 0},
        {1, 1.0f, 10, 10}, {0, 0.5f, 5, -0.625f},
    };
    for (const Case& c : cases) {
        const PointF p = s.evaluate(c.segment, c.t);
        EXPECT_NEAR(p.x, c.x, 1e-5) << c.segment << " " << c.t;
        EXPECT_NEAR(p.y, c.y, 1e-5) << c.segment << " " << c.t;
    }
    EXPECT_NEAR(s.getDirection(), 0.0f, 0.1f);
    EXPECT_NEAR(s.getProgress(), 0.0f, 1e-6);
}

TEST(PathMotion, NoMoveWithoutPositiveSpeed) {
    MotionPtr m = motionFrom("{ type = 3, data = { start_path = { 100, 0 } } }");
    m->reset(0, 0, 1000, 0);
    for (float v : {0.0f, -50.0f}) {
        m->advance(1.0f, v);
        EXPECT_EQ(m->getX(), 0.0f);
        EXPECT_EQ(m->getProgress(), 0.0f);
    }
    // A negative time step must not walk backwards either.
    m->advance(-1.0f, 50.0f);
    EXPECT_EQ(m->getX(), 0.0f);
}

// Unlike the line motion, a spline of no length still waits for one `advance`, and that call
// finishes it with progress 1.
TEST(PathMotion, ZeroLengthPathsFinishWithoutDividing) {
    for (const char* motion : {"{ type = 3 }", "{ type = 3, data = { start_path = { 0, 0 } } }",
                               "{ type = 3, data = { start_path = { 0, 0, 0, 0 } } }"}) {
        MotionPtr m = motionFrom(motion);
        m->reset(5, 5, 5, 5);
        EXPECT_EQ(m->getProgress(), 0.0f) << motion;
        EXPECT_TRUE(std::isfinite(m->getDirection())) << motion;
        m->advance(0.1f, 10.0f);
        EXPECT_FALSE(m->isActive()) << motion;
        EXPECT_EQ(m->getX(), 5.0f) << motion;
        EXPECT_EQ(m->getY(), 5.0f) << motion;
        EXPECT_EQ(m->getProgress(), 1.0f) << motion;
    }
}

TEST(PathMotion, TinyMoveOnALongSegmentStillReturns) {
    MotionPtr m = motionFrom("{ type = 3 }");
    m->reset(0, 0, 100000, 0);
    // Asks for a millionth of a pixel on a segment of 100000 px. A search along the curve in such
    // tiny steps could stall on float rounding, so the move may come out larger than asked, but it
    // must end and stay under a pixel.
    m->advance(0.001f, 0.001f);
    EXPECT_TRUE(m->isActive());
    EXPECT_GT(m->getX(), 0.0f);
    EXPECT_LT(m->getX(), 1.0f);
}

TEST(RandomArcMotion, BendOfHalfATurnPutsTheMiddleOnTheLine) {
    // Equal limits and no spread take the chance out of the draw. The middle point lies 0.25 x 200
    // = 50 px from the start, and a bend of 180 degrees points it straight at the end.
    MotionPtr m = motionFrom(
        "{ type = 4, data = { rmin = 0.25, rmax = 0.25, angle_dir = 180, angle_spread = 0 } }");
    m->reset(0, 0, 200, 0);
    const std::vector<PointF>& p = spline(m).points();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_NEAR(p[1].x, 50.0f, 1e-3);
    EXPECT_NEAR(p[1].y, 0.0f, 1e-3);
    EXPECT_TRUE(pointsEqual(p[2], PointF(200, 0)));
}

TEST(RandomArcMotion, DrawsOncePerModule) {
    const char* data =
        "{ type = 4, data = { rmin = 0, rmax = 1, angle_dir = 0, angle_spread = 360 } }";
    MotionPtr a = motionFrom(data);
    MotionPtr b = motionFrom(data);
    const auto& ra = dynamic_cast<const RandomArcMotion&>(*a);
    const auto& rb = dynamic_cast<const RandomArcMotion&>(*b);
    // The two modules draw separately; only a match in both values would count as the same draw.
    EXPECT_TRUE(ra.bendFactor() != rb.bendFactor() || ra.bendAngle() != rb.bendAngle());

    a->reset(0, 0, 100, 50);
    const PointF first = spline(a).points()[1];
    a->advance(0.5f, 30.0f);
    // Neither a reset nor a clone draws again, so the same end points give the same middle point.
    a->reset(0, 0, 100, 50);
    EXPECT_TRUE(pointsEqual(spline(a).points()[1], first));
    MotionPtr c = a->clone();
    c->reset(0, 0, 100, 50);
    EXPECT_TRUE(pointsEqual(spline(c).points()[1], first));
}

TEST(RandomArcMotion, MissingDataReadsAsZero) {
    MotionPtr m = motionFrom("{ type = 4 }");
    m->reset(0, 0, 10, 0);
    // r 0 puts the middle point on the start.
    EXPECT_TRUE(pointsEqual(spline(m).points()[1], PointF(0, 0)));
}

TEST(MotionClone, CopyIsIndependentAndInTheSameState) {
    MotionPtr m = motionFrom("{ type = 3, data = { start_path = { 50, 50 } } }");
    m->reset(0, 0, 300, 0);
    m->advance(0.5f, 100.0f);
    MotionPtr c = m->clone();
    EXPECT_EQ(c->getX(), m->getX());
    EXPECT_EQ(c->getY(), m->getY());
    EXPECT_EQ(c->getProgress(), m->getProgress());
    // Moving only the copy must leave the original where it was.
    c->advance(0.5f, 100.0f);
    EXPECT_NE(c->getX(), m->getX());
}

}  // namespace
}  // namespace zest
