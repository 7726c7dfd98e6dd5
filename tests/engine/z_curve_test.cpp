/*
 * Checks curves read from Lua descriptors, then two key-based function classes built directly.
 * Descriptor text goes through curveFrom, which yields an FxModule, and expectSamples evaluates
 * that module's function at chosen points. Key positions in the data are thousandths, or
 * hundredths when param is 1, while the function takes the scaled value.
 */
#include "z_curve.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "z_lua.h"

namespace zest {
namespace {

using testing_support::TempDir;

// Runs `C = <descriptor>` in a private state and reads the curve from it.
FxModule curveFrom(const std::string& descriptor) {
    // The Lua state and folder end with this call, so the returned module has to work without the
    // table it was read from.
    TempDir dir;
    Lua::State state;
    EXPECT_EQ(state.doFile(dir.write("curve.lua", "C = " + descriptor)), 0);
    return readCurve(state.global("C"));
}

struct Sample {
    float x;
    float y;
};

void expectSamples(const FxModule& m, std::initializer_list<Sample> samples) {
    ASSERT_TRUE(m.function);
    for (const Sample& s : samples) EXPECT_NEAR(m.function(s.x), s.y, 1e-4) << "at " << s.x;
}

TEST(Curve, LinearInterpolatesBetweenKeysAndHoldsTheEnds) {
    // Each triple is a key position followed by the bounds of its value; equal bounds leave
    // nothing to chance. Halfway between 0 and 255 the curve gives 127.5.
    FxModule m = curveFrom("{ type = 1, param = 0, data = { 0, 0, 0, 1000, 255, 255 } }");
    EXPECT_EQ(m.input, 0);
    EXPECT_EQ(m.period, 0.0f);
    expectSamples(m, {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 127.5f}, {1.0f, 255.0f}, {2.0f, 255.0f}});
}

TEST(Curve, DerivativeIntegratesTheRateFromTheStartValue) {
    FxModule m =
        curveFrom("{ type = 2, param = 0, start_value = 10, data = { 0, 0, 0, 1000, 255, 255 } }");
    // The rate climbs as 255x up to 1 s, so the value is 10 + 255x²/2: 41.875 at 0.5 and 137.5 at
    // 1. After that the rate stays at 255, adding 255 by 2 s.
    expectSamples(m,
                  {{-1.0f, 10.0f}, {0.0f, 10.0f}, {0.5f, 41.875f}, {1.0f, 137.5f}, {2.0f, 392.5f}});
}

TEST(Curve, KeysWrittenOutOfOrderEvaluateAsSorted) {
    expectSamples(curveFrom("{ type = 1, data = { 1000, 255, 255, 0, 0, 0 } }"),
                  {{0.5f, 127.5f}, {1.0f, 255.0f}});
    expectSamples(curveFrom("{ type = 2, start_value = 10, data = { 1000, 255, 255, 0, 0, 0 } }"),
                  {{0.5f, 41.875f}, {2.0f, 392.5f}});
}

TEST(Curve, RepeatTripleTakesThePreviousDrawnValue) {
    // The first key draws a value from 3 to 7 and the second repeats it, so the curve is flat.
    // Equal results also show that evaluating does not draw again.
    FxModule m = curveFrom("{ type = 1, data = { 0, 3, 7, 500, -10000, -10000 } }");
    ASSERT_TRUE(m.function);
    const float first = m.function(0.0f);
    EXPECT_GE(first, 3.0f);
    EXPECT_LE(first, 7.0f);
    EXPECT_EQ(m.function(0.25f), first);
    EXPECT_EQ(m.function(0.5f), first);
    EXPECT_EQ(m.function(9.0f), first);
}

TEST(Curve, RepeatValueOnTheFirstKeyIsTakenLiterally) {
    expectSamples(curveFrom("{ type = 1, data = { 0, -10000, -10000 } }"), {{0.0f, -10000.0f}});
}

TEST(Curve, LeftoverNumbersOfAnIncompleteTripleAreIgnored) {
    // A third key would be (5 ms, 0) and pull the value at 5 ms down to 0.
    expectSamples(curveFrom("{ type = 1, data = { 0, 1, 1, 1000, 2, 2, 5 } }"),
                  {{0.005f, 1.005f}, {1.0f, 2.0f}});
}

TEST(Curve, ProgressCurvesCountInHundredths) {
    FxModule m = curveFrom("{ type = 1, param = 1, period = 50, data = { 0, 0, 0, 100, 10, 10 } }");
    EXPECT_EQ(m.input, 1);
    EXPECT_NEAR(m.period, 0.5f, 1e-6);
    expectSamples(m, {{0.0f, 0.0f}, {0.5f, 5.0f}, {1.0f, 10.0f}});
}

TEST(Curve, PeriodIsScaledOnlyWhenPositive) {
    // 250 becomes 0.25, whereas -3 passes through unscaled.
    EXPECT_NEAR(curveFrom("{ type = 1, period = 250 }").period, 0.25f, 1e-6);
    EXPECT_EQ(curveFrom("{ type = 1, period = -3 }").period, -3.0f);
}

TEST(Curve, UnknownTypeOrNoTableGivesNoFunction) {
    EXPECT_FALSE(curveFrom("{ type = 3, data = { 0, 1, 1 } }").function);
    EXPECT_FALSE(curveFrom("{ data = { 0, 1, 1 } }").function);
    EXPECT_FALSE(curveFrom("5").function);
}

TEST(Curve, CurveWithoutDataIsConstant) {
    expectSamples(curveFrom("{ type = 1 }"), {{0.0f, 0.0f}, {3.0f, 0.0f}});
    // With no keys there is no rate to integrate, so the start value holds.
    expectSamples(curveFrom("{ type = 2, start_value = 4 }"), {{0.0f, 4.0f}, {3.0f, 4.0f}});
}

TEST(PieceLinear, OneKeyHoldsItsValueEverywhere) {
    PieceLinearFunction<float, float> f;
    f.addKey(1.0f, 7.0f);
    for (float x : {-5.0f, 1.0f, 5.0f}) EXPECT_EQ(f(x), 7.0f);
}

TEST(PieceLinear, KeysSharingAnXMakeAJumpWhereTheLaterOneWins) {
    PieceLinearFunction<float, float> f;
    f.addKey(0.0f, 0.0f);
    f.addKey(1.0f, 5.0f);
    f.addKey(1.0f, 10.0f);
    f.addKey(2.0f, 10.0f);
    // Halfway up the first segment, from 0 to 5; at x = 1 itself the later key's 10 applies.
    EXPECT_NEAR(f(0.5f), 2.5f, 1e-6);
    EXPECT_EQ(f(1.0f), 10.0f);
    EXPECT_EQ(f(1.5f), 10.0f);
}

TEST(PieceLinearDerivate, OneKeyStartsGrowingAtItsRateFromThatKey) {
    PieceLinearDerivateFunction<float, float> f({{1.0f, 2.0f}}, 3.0f);
    EXPECT_EQ(f(0.0f), 3.0f);
    EXPECT_EQ(f(1.0f), 3.0f);
    // Three units past the key at rate 2 add 6 to the start value 3.
    EXPECT_EQ(f(4.0f), 9.0f);
}

TEST(PieceLinearDerivate, KeysSharingAnXAddNothingAtTheJump) {
    // Rate 0 up to 1 s, then 10: the integral is continuous at the jump.
    PieceLinearDerivateFunction<float, float> f({{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 10.0f}}, 0.0f);
    EXPECT_EQ(f(1.0f), 0.0f);
    // The two keys at 1 enclose no width and add nothing; half a second at rate 10 then gives 5.
    EXPECT_NEAR(f(1.5f), 5.0f, 1e-5);
}

}  // namespace
}  // namespace zest
