/*
 * Drives effects described by entries of the Lua table `FX` through their whole life: loading,
 * stepping, pausing, restarting, copying and ending. A test first writes the table, then builds an
 * `Fx` by name, steps it with `update` and reads position, scales, angle and colour back. The Lua
 * state, the kept descriptors and the random generator are shared by the tests, so the fixtures
 * state `FX` anew, drop kept entries or seed where the result depends on it. Descriptor times are
 * in milliseconds, while `update` and `elapsed` use seconds.
 */
#include "z_fx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/system.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"
#include "z_lua.h"
#include "z_random.h"

namespace zest {
namespace {

using testing_support::ScopedFakePlatform;
using testing_support::TempDir;

// Each test states the whole `FX` table in the engine's state.
class FxTest : public ::testing::Test {
protected:
    // The whole table is replaced, so entries of an earlier call are gone, even within one test.
    // Several entries are passed as one string, separated by commas.
    void setFx(const std::string& entries) {
        ASSERT_EQ(Lua::State::instance().doFile(dir_.write("fx.lua", "FX = {\n" + entries + "\n}")),
                  0);
    }

    // The results of `update` over `steps` steps of dt.
    static std::string updates(Fx& fx, int steps, float dt) {
        // One character per step: 'T' where `update` returned true, which it does in the step that
        // ends the effect and not again later.
        std::string out;
        for (int i = 0; i < steps; ++i) out += fx.update(dt) ? 'T' : '.';
        return out;
    }

    ScopedFakePlatform platform_;
    TempDir dir_;
};

TEST_F(FxTest, NewEffectIsStoppedAndFinished) {
    setFx("");
    Fx fx;
    // An effect that was never started counts as finished, and its getters give neutral values, so
    // it can be asked before any descriptor is loaded.
    EXPECT_TRUE(fx.isFinished());
    EXPECT_FALSE(fx.update(1.0f));
    EXPECT_EQ(fx.elapsed(), 0.0f);
    EXPECT_EQ(fx.getHScale(), 1.0f);
    EXPECT_EQ(fx.getVScale(), 1.0f);
    EXPECT_EQ(fx.getAlpha(), 255.0f);
    EXPECT_EQ(fx.getColor().toArgb(), 0xFFFFFFFFu);
    EXPECT_EQ(fx.getDirection(), 0.0f);
}

TEST_F(FxTest, LifetimeAndRestartsDecideWhenUpdateReportsTheEnd) {
    struct Case {
        const char* restarts;
        const char* expected;
    };
    // Two steps of 0.25 s make one run of 500 ms.
    const Case cases[] = {
        {"0", ".T......"},
        {"2", ".....T......"},
        {"-1", "................................"},
    };
    // With restarts = 2 there are three runs of two steps, so the T stands at step six. The
    // restarts in between report nothing, and with -1 no end is ever reported.
    for (const Case& c : cases) {
        setFx(std::string("life = { stopflags = 1, lifetime = 500, restarts = ") + c.restarts +
              " }");
        Fx fx("life", 0, 0, 0, 0);
        const int steps = static_cast<int>(std::string(c.expected).size());
        EXPECT_EQ(updates(fx, steps, 0.25f), c.expected) << c.restarts;
        EXPECT_EQ(fx.isFinished(), std::string(c.restarts) != "-1") << c.restarts;
    }
}

TEST_F(FxTest, RestartDropsTheOvershootAndCountsDown) {
    setFx("life = { stopflags = 1, lifetime = 500, restarts = 2 }");
    Fx fx("life", 0, 0, 0, 0);
    EXPECT_EQ(fx.restartsLeft(), 2);
    fx.update(0.3f);
    fx.update(0.3f);
    // Two steps of 0.3 s pass the 0.5 s lifetime by 0.1 s. The new run starts at 0, not at 0.1, so
    // restarts do not stay in step with real time.
    EXPECT_EQ(fx.elapsed(), 0.0f);
    EXPECT_EQ(fx.restartsLeft(), 1);
    EXPECT_FALSE(fx.isFinished());
}

TEST_F(FxTest, StopFinishesForGoodEvenAnEndlessEffect) {
    setFx("endless = { stopflags = 1, lifetime = 100, restarts = -1 }");
    Fx fx("endless", 0, 0, 0, 0);
    fx.update(0.05f);
    fx.stop();
    EXPECT_TRUE(fx.isFinished());
    // After `stop` no update returns true. Code that waits for that result would miss this end and
    // has to ask `isFinished`.
    EXPECT_EQ(updates(fx, 5, 1.0f), ".....");
    EXPECT_EQ(fx.elapsed(), 0.05f);
}

TEST_F(FxTest, WithoutStopflagsTheEffectRunsOn) {
    // Curve data come in triples: a position and two values. Equal values, as here, leave nothing
    // to the random draw. Both the 100 ms lifetime and the arrival after 10 pixels are passed in
    // the first step, yet without `stopflags` neither ends the effect.
    setFx(
        "still = { lifetime = 100, motion = { type = 1 }, velocity = { type = 1, data = { 0, 1000, "
        "1000 } } }");
    Fx fx("still", 0, 0, 10, 0);
    EXPECT_EQ(updates(fx, 10, 1.0f), "..........");
    EXPECT_FALSE(fx.isFinished());
}

TEST_F(FxTest, MotionEndFinishesOnlyWithAMotionModule) {
    setFx(
        "line = { stopflags = 2, motion = { type = 1 }, velocity = { type = 1, data = { 0, 100, "
        "100 } } },\n"
        "none = { stopflags = 2 },\n"
        "unknown = { stopflags = 2, motion = { type = 9 } },\n"
        "curve = { stopflags = 2, motion = { type = 2, data = { type = 1 } } }");
    Fx line("line", 0, 0, 150, 0);
    // At 100 pixels per second the first step reaches 100 and the second would reach 200. The
    // motion stops at the end point, 150, and that step reports the end.
    EXPECT_EQ(updates(line, 3, 1.0f), ".T.");
    EXPECT_EQ(line.getX(), 150.0f);

    // With `stopflags` = 2 and no usable motion there is nothing to arrive, so the effect never
    // ends by itself and stays at its start point.
    for (const char* name : {"none", "unknown"}) {
        Fx fx(name, 7, 8, 150, 0);
        EXPECT_FALSE(fx.motion()) << name;
        EXPECT_EQ(updates(fx, 3, 1.0f), "...") << name;
        EXPECT_FALSE(fx.isFinished()) << name;
        EXPECT_EQ(fx.getX(), 7.0f);
        EXPECT_EQ(fx.getY(), 8.0f);
    }

    // The heading motion never counts as moving.
    Fx curve("curve", 0, 0, 0, 0);
    // No update has run yet: with `stopflags` = 2 such an effect is finished as soon as it is
    // built.
    EXPECT_TRUE(curve.isFinished());
}

TEST_F(FxTest, SetPauseFreezesTimeThenRunsAtNormalSpeed) {
    setFx("plain = { }");
    Fx fx("plain", 0, 0, 0, 0);
    fx.setPause(1000, 0);
    // The pause lasts 1000 ms of real time. Steps one to three end at 250, 500 and 750 ms and add
    // nothing. The fourth ends at exactly 1000 ms, where the speed is already normal, and counts
    // in full.
    const float expected[] = {0.0f, 0.0f, 0.0f, 0.25f, 0.5f, 0.75f};
    for (float e : expected) {
        fx.update(0.25f);
        EXPECT_FLOAT_EQ(fx.elapsed(), e) << fx.realTime();
    }
}

TEST_F(FxTest, PauseCurveOfTheDescriptorScalesTime) {
    setFx("slow = { pause = { type = 1, param = 1, period = 10, data = { 0, 0.5, 0.5 } } }");
    Fx fx("slow", 0, 0, 0, 0);
    fx.update(1.0f);
    fx.update(1.0f);
    // Each real second counts half, so two steps give 1 s of effect time against 2 s of real time.
    EXPECT_FLOAT_EQ(fx.elapsed(), 1.0f);
    EXPECT_FLOAT_EQ(fx.realTime(), 2.0f);
}

TEST_F(FxTest, MinusOneTakesTheFrameDelta) {
    setFx("plain = { }");
    platform_->frameDelta = 0.125f;
    Fx fx("plain", 0, 0, 0, 0);
    // A step of -1 is a marker, not a time: the length is taken from the platform's frame delta.
    fx.update(-1.0f);
    EXPECT_FLOAT_EQ(fx.elapsed(), 0.125f);
}

TEST_F(FxTest, StartTakesTheEndFromPosOrKeepsMinusThousand) {
    setFx(
        "withpos = { pos = { 0, 0, 300, 400 }, motion = { type = 1 } },\n"
        "nopos = { motion = { type = 1 } }");
    Fx fx;
    fx.startNamed("withpos", 0, 0, 0, 0);
    // `start` gives no end point, so it comes from the third and fourth numbers of `pos`. The
    // direction then follows from the differences, 400 - 20 and 300 - 10.
    fx.start(10, 20);
    EXPECT_EQ(fx.startX(), 10.0f);
    EXPECT_EQ(fx.startY(), 20.0f);
    EXPECT_EQ(fx.endX(), 300.0f);
    EXPECT_EQ(fx.endY(), 400.0f);
    EXPECT_FLOAT_EQ(fx.getDirection(), std::atan2(380.0f, 290.0f));

    fx.startNamed("nopos", 10, 20, -1000, -1000);
    EXPECT_EQ(fx.endX(), -1000.0f);
    EXPECT_EQ(fx.endY(), -1000.0f);
    // Without `pos` the marker -1000 is kept and used as a real coordinate, so the effect heads
    // for (-1000, -1000).
    EXPECT_FLOAT_EQ(fx.getDirection(), std::atan2(-1020.0f, -1010.0f));
}

TEST_F(FxTest, OnlyCoordinatesOfExactlyMinusThousandComeFromPos) {
    setFx("p = { pos = { 1, 2 } }");
    Fx fx;
    // -1000 asks for the value from `pos`, compared exactly, so -999.5 is an ordinary coordinate.
    // A `pos` that is too short gives 0 for the missing number, unlike an absent `pos`, which
    // leaves -1000.
    fx.startNamed("p", -1000, 5, -1000, -999.5f);
    EXPECT_EQ(fx.startX(), 1.0f);
    EXPECT_EQ(fx.startY(), 5.0f);
    EXPECT_EQ(fx.endX(), 0.0f);  // missing pos[3]
    EXPECT_EQ(fx.endY(), -999.5f);
}

TEST_F(FxTest, MotionCarriesThePointAtTheVelocityCurve) {
    setFx(
        "move = { stopflags = 2, motion = { type = 1 }, velocity = { type = 1, data = { 0, 100, "
        "100 } } }");
    Fx fx("move", 10, 20, 310, 420);
    fx.update(2.5f);
    // The path from (10, 20) to (310, 420) is 300 by 400, so 500 long with direction (0.6, 0.8).
    // In 2.5 s at 100 per second the point covers 250 of it.
    EXPECT_FLOAT_EQ(fx.getX(), 10 + 250 * 0.6f);
    EXPECT_FLOAT_EQ(fx.getY(), 20 + 250 * 0.8f);
    EXPECT_EQ(fx.getPosition().x, fx.getX());
    EXPECT_FLOAT_EQ(fx.getVelocity(), 100.0f);
}

TEST_F(FxTest, ScalesAngleAndColourChannels) {
    setFx(
        "look = { hscale = { type = 1, data = { 0, 2, 2 } },\n"
        "         angle = { type = 1, data = { 0, 180, 180 } },\n"
        "         color_a = { type = 1, data = { 0, 128, 128 } },\n"
        "         color_r = { type = 1, data = { 0, 255.9, 255.9 } },\n"
        "         color_g = { type = 1, data = { 0, 0, 0 } } },\n"
        "both = { hscale = { type = 1, data = { 0, 2, 2 } }, vscale = { type = 1, data = { 0, 3, 3 "
        "} } }");
    Fx look("look", 0, 0, 0, 0);
    EXPECT_EQ(look.getHScale(), 2.0f);
    // No `vscale` is given, so the vertical scale follows the horizontal one. The entry `both`
    // shows that its own curve takes precedence.
    EXPECT_EQ(look.getVScale(), 2.0f);
    // Descriptors give angles in degrees, and the getter returns radians.
    EXPECT_FLOAT_EQ(look.getAngle(), 3.14159265f);
    EXPECT_EQ(look.getAlpha(), 128.0f);
    // Truncated to whole bytes; blue is empty and reads 255.
    EXPECT_EQ(look.getColor().toArgb(), 0x80FF00FFu);

    Fx both("both", 0, 0, 0, 0);
    EXPECT_EQ(both.getVScale(), 3.0f);
}

TEST_F(FxTest, ChannelsFollowTimeOrProgressWrappedByTheirPeriod) {
    setFx(
        "wave = { motion = { type = 1 }, velocity = { type = 1, data = { 0, 10, 10 } },\n"
        "         angle = { type = 1, param = 0, period = 1000, data = { 0, 0, 0, 1000, 360, 360 } "
        "},\n"
        "         hscale = { type = 1, param = 1, data = { 0, 1, 1, 100, 3, 3 } },\n"
        "         vscale = { type = 1, param = 7, data = { 0, 5, 5, 1000, 9, 9 } } }");
    Fx fx("wave", 0, 0, 100, 0);
    fx.update(1.25f);
    // The angle is driven by time: 1250 ms wrapped by the period of 1000 leaves 250, a quarter of
    // the way to 360 degrees. The factor turns 90 degrees into radians.
    EXPECT_NEAR(fx.getAngle(), 90.0f * 0.017453292f, 1e-5);
    // Here the curve runs over progress in percent. 12.5 of 100 pixels is position 12.5, and the
    // scale goes from 1 to 3 over 100, which gives 1 + 2 * 0.125.
    EXPECT_NEAR(fx.getHScale(), 1.25f, 1e-5);  // progress 0.125
    EXPECT_EQ(fx.getVScale(), 5.0f);           // an unknown input drives with 0
}

TEST_F(FxTest, MissingDescriptorIsLoggedAndLeavesTheEffectStopped) {
    setFx("");
    Fx fx("nope", 0, 0, 0, 0);
    EXPECT_TRUE(platform_->logged("fx descriptor [nope] not found"));
    EXPECT_TRUE(fx.isFinished());
    EXPECT_FALSE(fx.update(1.0f));
}

TEST_F(FxTest, RestartModes) {
    setFx(
        "move = { motion = { type = 1 }, velocity = { type = 1, data = { 0, 10, 10 } },\n"
        "         hscale = { type = 1, data = { 0, 2, 2 } } }");
    Fx fx("move", 0, 0, 100, 0);
    fx.update(1.0f);

    // Only the coordinates change; the running motion keeps its path.
    fx.restart(50, 50, 60, 60, Fx::kRestartCoordsOnly);
    // The new start is stored, but the point stays where one second at 10 per second took it. The
    // coordinates wait for the next rewind or reload.
    EXPECT_EQ(fx.startX(), 50.0f);
    EXPECT_EQ(fx.getX(), 10.0f);
    EXPECT_EQ(fx.elapsed(), 1.0f);

    // Rewind starts again without reading the descriptor.
    setFx("move = { motion = { type = 1 } }");
    fx.restart(0, 0, 0, 100, Fx::kRestartRewind);
    EXPECT_EQ(fx.elapsed(), 0.0f);
    // The scale of 2 is from the descriptor read at construction, although `FX` no longer has it.
    // The velocity of 10 survives in the same way, which the next step shows on the new path.
    EXPECT_EQ(fx.getHScale(), 2.0f);
    fx.update(1.0f);
    EXPECT_FLOAT_EQ(fx.getY(), 10.0f);

    // Reload reads it again.
    fx.restart(0, 0, 0, 100, Fx::kRestartReload);
    // The entry now has no `hscale`, so the reload goes back to the default of 1.
    EXPECT_EQ(fx.getHScale(), 1.0f);
}

TEST_F(FxTest, LoadWithoutMotionKeepsTheCurrentModuleAnUnknownTypeDropsIt) {
    setFx("a = { motion = { type = 1 } }, b = { }, c = { motion = { type = 77 } }");
    Fx fx("a", 0, 0, 100, 0);
    // An `Fx` reused for another name carries its motion over when the new entry has no `motion`
    // key, and that motion gets the new coordinates. To be rid of it the entry must name a type
    // that does not exist, as `c` does.
    fx.startNamed("b", 0, 0, 0, 50);
    ASSERT_TRUE(fx.motion());
    EXPECT_FLOAT_EQ(fx.getDirection(), std::atan2(50.0f, 0.0f));
    fx.startNamed("c", 3, 4, 0, 50);
    EXPECT_FALSE(fx.motion());
    EXPECT_EQ(fx.getX(), 3.0f);
}

TEST_F(FxTest, EachRestartMakesANewMotionWithNewRandomDraws) {
    setFx(
        "arc = { stopflags = 1, lifetime = 100, restarts = -1,\n"
        "        motion = { type = 4, data = { rmin = 0, rmax = 1, angle_dir = 0, angle_spread = "
        "360 } } }");
    Fx fx("arc", 0, 0, 100, 0);
    // The motion is fetched anew on each call because a restart replaces the object, so a pointer
    // kept from before would not show the new draw.
    auto bend = [&fx] { return dynamic_cast<const RandomArcMotion&>(*fx.motion()).bendAngle(); };
    const float first = bend();
    fx.rewind();
    // A rewind keeps the motion object and with it the bend already drawn, unlike the automatic
    // restarts below.
    EXPECT_EQ(bend(), first);
    bool changed = false;
    for (int i = 0; i < 3; ++i) {
        // Each step of 0.2 s exceeds the 100 ms lifetime and so causes one restart. Three new
        // draws make it very unlikely that all of them equal the first.
        fx.update(0.2f);
        changed = changed || bend() != first;
    }
    EXPECT_TRUE(changed);
}

TEST_F(FxTest, AdditionalModulesKeepTheFirstOfAName) {
    setFx(
        "extra = { additional_modules = {\n"
        "  { name = 'glow', func = { type = 1, data = { 0, 1, 1 } } },\n"
        "  5,\n"
        "  { name = 'glow', func = { type = 1, data = { 0, 2, 2 } } },\n"
        "  { name = 'pulse', func = { type = 1, param = 1, data = { 0, 3, 3 } } } } }");
    Fx fx("extra", 0, 0, 0, 0);
    const auto& m = fx.additionalModules();
    // Four list items give two modules: the 5 is no table and is skipped, and the second `glow`
    // does not replace the first.
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m.at("glow").function(0.0f), 1.0f);
    EXPECT_EQ(m.at("pulse").input, 1);
}

TEST_F(FxTest, CopyClonesTheMotionAndKeepsTheState) {
    setFx(
        "arc = { stopflags = 3, lifetime = 5000, restarts = 1,\n"
        "        motion = { type = 4, data = { rmin = 0.2, rmax = 0.8, angle_dir = 90, "
        "angle_spread = 60 } },\n"
        "        velocity = { type = 1, data = { 0, 50, 50 } } }");
    Fx fx("arc", 0, 0, 200, 0);
    fx.update(1.0f);
    Fx copy(fx);
    ASSERT_TRUE(copy.motion());
    // The motion holds the moving point, so a shared one would let an update of the copy move the
    // original. The lines below check this by stepping the copy alone.
    EXPECT_NE(copy.motion(), fx.motion());
    EXPECT_EQ(copy.getX(), fx.getX());
    EXPECT_EQ(copy.getY(), fx.getY());
    EXPECT_EQ(copy.elapsed(), fx.elapsed());
    EXPECT_EQ(copy.restartsLeft(), fx.restartsLeft());
    EXPECT_EQ(copy.name(), "arc");

    const float x = fx.getX();
    copy.update(1.0f);
    EXPECT_EQ(fx.getX(), x);
    EXPECT_NE(copy.getX(), x);

    Fx assigned;
    assigned = copy;
    EXPECT_EQ(assigned.getX(), copy.getX());
    EXPECT_NE(assigned.motion(), copy.motion());
}

// Entries of FX are read once and kept; the effects built from a kept entry
// draw their own random values.
class FxDescriptorTest : public FxTest {
protected:
    // Kept entries outlive a test, and the tests below compare their exact number, so the store is
    // emptied before and after each one.
    FxDescriptorTest() { dropFxDescriptors(); }
    ~FxDescriptorTest() override { dropFxDescriptors(); }
    // Unlike `setFx` this runs any code against the state as it stands, so a test can change one
    // entry and leave the `FX` table itself in place.
    void run(const std::string& code) {
        ASSERT_EQ(Lua::State::instance().doFile(dir_.write("more.lua", code)), 0) << code;
    }
    // What an effect shows over a few steps, then the next random number.
    static std::vector<float> trace(Fx& fx) {
        std::vector<float> values;
        for (int step = 0; step < 4; ++step) {
            for (float v : {fx.getX(), fx.getY(), fx.getDirection(), fx.getVelocity(),
                            fx.getAngle(), fx.getHScale(), fx.getVScale(), fx.getAlpha(),
                            fx.lifetime(), fx.startX(), fx.endY()})
                values.push_back(v);
            values.push_back(static_cast<float>(fx.getColor().toArgb()));
            for (const auto& m : fx.additionalModules()) values.push_back(m.second.function(0.1f));
            fx.update(0.15f);
        }
        // The closing random number shows how far the generator has moved. If one way of building
        // drew more or fewer numbers than another, this value would differ even where all visible
        // values agree.
        values.push_back(randomFloat(0.0f, 1.0f));
        return values;
    }
};

TEST_F(FxDescriptorTest, AKeptEntryGivesTheEffectAndTheRandomDrawsOfAFreshRead) {
    setFx(
        "arc = { stopflags = 1, lifetime = 400, restarts = 2, pos = { 5, 6, 70, 80 },\n"
        "  motion = { type = 4, data = { rmin = 0.1, rmax = 0.9, angle_dir = 90, "
        "angle_spread = 120 } },\n"
        "  pause = { type = 1, data = { 0, 0.5, 1, 200, 1, 1 } },\n"
        "  velocity = { type = 2, start_value = 3, data = { 0, 40, 90, 300, -10000, -10000 } },\n"
        "  angle = { type = 1, period = 200, data = { 0, 0, 360, 400, 10, 20 } },\n"
        "  hscale = { type = 1, param = 1, data = { 0, 1, 2, 100, 0.5, 1 } },\n"
        "  color_a = { type = 1, data = { 0, 255, 255, 400, 0, 90 } },\n"
        "  color_g = { type = 1, data = { 0, 0, 255 } },\n"
        "  additional_modules = { { name = 'glow', func = { type = 1, data = { 0, 1, 9 } } },\n"
        "    { name = 'glow', func = { type = 1, data = { 0, 5, 7 } } },\n"
        "    { name = 'pulse', func = { type = 1, data = { 0, 2, 4, 100, 8, 9 } } } } },\n"
        "turn = { stopflags = 1, lifetime = 500, motion = { type = 2, data = { type = 1, "
        "data = { 0, 0, 360, 500, 90, 180 } } },\n"
        "  velocity = { type = 1, data = { 0, 100, 200 } } },\n"
        "path = { stopflags = 2, motion = { type = 3, data = { start_path = { 10, 0, 20, 30 } } "
        "},\n"
        "  velocity = { type = 1, data = { 0, 300, 400 } } }");
    struct Case {
        const char* name;
        float x, y, endX, endY;
    };
    const Case cases[] = {
        {"arc", Fx::kDescriptorPos, 20, Fx::kDescriptorPos, Fx::kDescriptorPos},
        {"turn", 100, 100, 0, 0},
        {"path", 0, 0, 200, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dropFxDescriptors();
        seedRandom(77);
        Fx fresh(c.name, c.x, c.y, c.endX, c.endY);
        // The reference effect must read the Lua table both times. Without this second drop the
        // reload would already use the kept entry, and the comparison below would prove nothing
        // about it.
        dropFxDescriptors();
        fresh.restart(c.x, c.y, c.endX, c.endY, Fx::kRestartReload);
        const std::vector<float> expected = trace(fresh);
        EXPECT_EQ(fxDescriptorCount(), 1);

        // Built twice from the kept entry, as a node given an effect and
        // then restarted at its place does.
        seedRandom(77);
        Fx kept(c.name, c.x, c.y, c.endX, c.endY);
        kept.restart(c.x, c.y, c.endX, c.endY, Fx::kRestartReload);
        // Exact equality of the floats is meant: the same seed and the same order of draws must
        // lead to the same arithmetic.
        EXPECT_EQ(trace(kept), expected);
        EXPECT_EQ(fxDescriptorCount(), 1);

        // Other seeds give other effects: the values are drawn, not kept.
        seedRandom(78);
        Fx other(c.name, c.x, c.y, c.endX, c.endY);
        other.restart(c.x, c.y, c.endX, c.endY, Fx::kRestartReload);
        EXPECT_NE(trace(other), expected);
    }
    EXPECT_TRUE(platform_->logLines.empty());
}

TEST_F(FxDescriptorTest, KeptEntriesGoWhenFxIsReadAgainOrTheEntryIsReplaced) {
    const std::string entry = "life = { stopflags = 1, lifetime = 100, pos = { 1, 2, 3, 4 } }";
    struct Case {
        const char* what;
        std::string change;
        float lifetime, x;  // of the next effect
        int kept;           // entries kept after it
    };
    // What counts is which table stands in `FX`, not what it contains. A new `FX` drops all kept
    // entries, and a new table under a name is read in place of the old one. Removing a name makes
    // the next effect fail to load, but the kept entry still counts, hence 1 in the last row
    // against 0 for the empty `FX`.
    const Case cases[] = {
        {"FX read again", "FX = { life = { stopflags = 1, lifetime = 300, pos = { 9 } } }", 0.3f, 9,
         1},
        {"FX replaced by an empty table", "FX = {}", 0, -1000, 0},
        {"the entry replaced by an equal table", "FX." + entry, 0.1f, 1, 1},
        {"the entry replaced", "FX.life = { lifetime = 200, pos = { 7, 7 } }", 0.2f, 7, 1},
        {"the entry removed", "FX.life = nil", 0, -1000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setFx(entry);
        // This temporary is gone at once; it is built so that the entry gets read and kept.
        Fx("life", Fx::kDescriptorPos, 0, 0, 0);
        ASSERT_EQ(fxDescriptorCount(), 1);
        run(c.change);
        Fx next("life", Fx::kDescriptorPos, 0, 0, 0);
        EXPECT_FLOAT_EQ(next.lifetime(), c.lifetime);
        EXPECT_EQ(next.startX(), c.x);
        EXPECT_EQ(fxDescriptorCount(), c.kept);
    }
    platform_->logLines.clear();

    // A change inside the entry's own table is not seen until the kept
    // entries are dropped.
    setFx(entry);
    Fx("life", 0, 0, 0, 0);
    run("FX.life.lifetime = 700");
    EXPECT_FLOAT_EQ(Fx("life", 0, 0, 0, 0).lifetime(), 0.1f);
    dropFxDescriptors();
    EXPECT_EQ(fxDescriptorCount(), 0);
    EXPECT_FLOAT_EQ(Fx("life", 0, 0, 0, 0).lifetime(), 0.7f);
}

// The content pack's effects: every entry runs, and the curtains end.
class FxContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is noted before it is changed, because `TearDown` also runs after a failed
        // `SetUp` and needs a valid folder to go back to. The working folder is shared by the
        // whole process.
        previous_ = platform::currentDir();
        // Content paths are relative to the data folder.
        ASSERT_TRUE(platform::changeDir(TAVOLIA_SOURCE_DATA_DIR));
        ASSERT_EQ(Lua::State::instance().doFile("zest.lua"), 0);
    }
    void TearDown() override { platform::changeDir(previous_); }

    ScopedFakePlatform platform_;
    std::string previous_;
};

// The black fades stretch an 8 x 8 white plate over the 1024 x 768 screen and
// colour it black all the way.
TEST_F(FxContentTest, CurtainsFadeInHalfASecondAndEnd) {
    struct Case {
        const char* name;
        float from, to;
    };
    for (const Case& c : {Case{"trans_fadeout", 255, 0}, Case{"trans_fadein", 0, 255}}) {
        SCOPED_TRACE(c.name);
        Fx fx(c.name, 0, 0, -1000, -1000);
        // The scales must come to 128 and 96, as 8 * 128 = 1024 and 8 * 96 = 768. This is checked
        // at the start, in the middle and at the end, since a curve could be right at one moment
        // and leave a gap at another.
        auto blackOverTheScreen = [&fx] {
            const Color col = fx.getColor();
            EXPECT_FLOAT_EQ(col.r + col.g + col.b, 0.f);
            EXPECT_FLOAT_EQ(fx.getHScale() * 8, 1024.f);
            EXPECT_FLOAT_EQ(fx.getVScale() * 8, 768.f);
        };
        EXPECT_EQ(fx.getAlpha(), c.from);
        blackOverTheScreen();
        EXPECT_FALSE(fx.update(0.25f));
        EXPECT_NEAR(fx.getAlpha(), (c.from + c.to) / 2, 1e-3);
        blackOverTheScreen();
        EXPECT_TRUE(fx.update(0.25f));
        EXPECT_TRUE(fx.isFinished());
        // The last alpha stays after the end, so a finished curtain does not jump back to its
        // first value.
        EXPECT_NEAR(fx.getAlpha(), c.to, 1e-3);
        blackOverTheScreen();
    }
}

TEST_F(FxContentTest, EveryEntryLoadsAndRuns) {
    Lua::StackValue table = Lua::State::instance().global("FX");
    const std::vector<std::string> names = table.keys();
    // An empty `FX` would let the loop below pass without testing anything.
    EXPECT_GE(names.size(), 10u);
    for (const std::string& name : names) {
        Fx fx(name, 100, 100, 600, 400);
        // 400 steps of 0.05 s are 20 s of effect time, long enough for restarts and arrivals to
        // happen. The checks then catch infinite values and NaN, which would spread into whatever
        // is drawn.
        for (int i = 0; i < 400; ++i) fx.update(0.05f);
        EXPECT_TRUE(std::isfinite(fx.getX()) && std::isfinite(fx.getY())) << name;
        EXPECT_TRUE(std::isfinite(fx.getAngle()) && std::isfinite(fx.getHScale())) << name;
    }
    EXPECT_TRUE(platform_->logLines.empty());
}

}  // namespace
}  // namespace zest
