/*
 * Tests the emitter file reader and the particle system that runs on its result. Helpers turn an
 * EmitterRecord and optional shape floats into bytes; the file tests pass these to the decoder and
 * the reader, while the system tests hand a record and shape bytes straight to setRecord. From
 * there the order is setRecord, fireAt, update, and render where drawing matters. The system tests
 * start from stillRecord and change only the fields they study, so that any movement or colour
 * comes from those fields.
 */
#include "z_particles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "support/fake_platform.h"
#include "support/temp_dir.h"
#include "z_random.h"

namespace zest {
namespace {

using testing_support::ScopedFakePlatform;
using testing_support::TempDir;

// Writes the low byte first whatever the machine's own order: 8 becomes 08 00 00 00. The signed
// and float versions copy their bits with memcpy, since reading them through a cast pointer would
// break the aliasing rules.
void putU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void putI32(std::string& out, std::int32_t v) {
    std::uint32_t u;
    std::memcpy(&u, &v, 4);
    putU32(out, u);
}
void putF32(std::string& out, float v) {
    std::uint32_t u;
    std::memcpy(&u, &v, 4);
    putU32(out, u);
}

// The file image of a record, field by field in file order.
std::string recordBytes(const EmitterRecord& r) {
    // The order here has to match decodeEmitterRecord, because the bytes carry no field names. The
    // flag takes a whole 32-bit word like the other fields, so 39 fields make 156 bytes. A new
    // field must be added here at its file position.
    std::string b;
    putI32(b, r.emissionRate);
    for (float f : {r.lifetime, r.particleLifeMin, r.particleLifeMax, r.direction, r.spread})
        putF32(b, f);
    putU32(b, r.relative ? 1u : 0u);
    for (float f : {r.speedMin,       r.speedMax,       r.gravityMin,         r.gravityMax,
                    r.radialAccelMin, r.radialAccelMax, r.tangentialAccelMin, r.tangentialAccelMax,
                    r.sizeStart,      r.sizeEnd,        r.sizeVariation,      r.spinStart,
                    r.spinEnd,        r.spinVariation,  r.colourStartR,       r.colourStartG,
                    r.colourStartB,   r.colourStartA,   r.colourEndR,         r.colourEndG,
                    r.colourEndB,     r.colourEndA,     r.colourVariation,    r.alphaVariation})
        putF32(b, f);
    putI32(b, r.blendMode);
    putI32(b, r.shape);
    putF32(b, r.shapeA);
    putF32(b, r.shapeB);
    putI32(b, r.forceMode);
    putF32(b, r.forceAngle);
    putF32(b, r.attractorX);
    putF32(b, r.attractorY);
    return b;
}

std::string floatsBytes(const std::vector<float>& fs) {
    std::string b;
    for (float f : fs) putF32(b, f);
    return b;
}

// Particles that stand still where they were born and live ten seconds.
EmitterRecord stillRecord(int rate) {
    EmitterRecord r;
    r.emissionRate = rate;
    r.lifetime = -1.0f;
    // Long enough that nothing dies in a test that runs for a second or two, so liveCount equals
    // the number of particles born.
    r.particleLifeMin = r.particleLifeMax = 10.0f;
    r.sizeStart = r.sizeEnd = 1.0f;
    r.colourStartR = r.colourStartG = r.colourStartB = r.colourStartA = 1.0f;
    r.colourEndR = r.colourEndG = r.colourEndB = r.colourEndA = 1.0f;
    // The attractor test replaces this with mode 1 or 2 to get a pull.
    r.forceMode = 99;
    return r;
}

std::vector<std::uint8_t> bytesOf(const std::vector<float>& fs) {
    std::string s = floatsBytes(fs);
    return std::vector<std::uint8_t>(s.begin(), s.end());
}

// ---- the file ----------------------------------------------------------------------

TEST(ParticleFileTest, RecordFieldsSitAtTheirOffsets) {
    EmitterRecord r = stillRecord(30);
    // The changed fields are spread over the record, up to attractorY in its last word. A field
    // read with the wrong width or in the wrong order moves the later ones and shows up here.
    r.relative = true;
    r.spread = 0.5f;
    r.blendMode = 3;
    r.shape = 5;
    r.shapeB = 7.5f;
    r.attractorY = -4.0f;
    std::string bytes = recordBytes(r);
    ASSERT_EQ(bytes.size(), kEmitterRecordSize);
    EmitterRecord d = decodeEmitterRecord(reinterpret_cast<const std::uint8_t*>(bytes.data()));
    EXPECT_EQ(d.emissionRate, 30);
    EXPECT_EQ(d.lifetime, -1.0f);
    EXPECT_EQ(d.spread, 0.5f);
    EXPECT_TRUE(d.relative);
    EXPECT_EQ(d.colourEndA, 1.0f);
    EXPECT_EQ(d.blendMode, 3);
    EXPECT_EQ(d.shape, 5);
    EXPECT_EQ(d.shapeB, 7.5f);
    EXPECT_EQ(d.forceMode, 99);
    EXPECT_EQ(d.attractorY, -4.0f);
}

struct FileCase {
    const char* what;
    std::string bytes;
    bool accepted;
    // Size of the shape buffer after the call; 0 for a refused file, whatever the buffer held
    // before.
    std::size_t shapeBytes;
    const char* logged;  // part of the Error line, or null
};

TEST(ParticleFileTest, ReaderAcceptsWholeFilesAndRefusesWhatDoesNotFit) {
    const std::string rec = recordBytes(stillRecord(12));
    // Each count is the 4-byte number of shape data bytes that follows the record: 8 announces two
    // floats.
    std::string count8, countHuge, countNeg, count0;
    putI32(count8, 8);
    putI32(countHuge, 0x7FFFFFFF);
    putI32(countNeg, -5);
    putI32(count0, 0);
    std::string justOverCap;
    // The smallest count above the cap. No data follows it, so it would also run past the end; the
    // expected message shows that the cap is the reason reported.
    putI32(justOverCap, static_cast<std::int32_t>(kMaxShapeDataSize + 1));
    const std::vector<FileCase> cases = {
        {"record only", rec, true, 0, nullptr},
        {"record and shape data", rec + count8 + floatsBytes({1, 2}), true, 8, nullptr},
        {"negative count", rec + countNeg, true, 0, nullptr},
        {"zero count", rec + count0, true, 0, nullptr},
        {"empty file", "", false, 0, "is shorter than its emitter record"},
        {"cut inside the record", rec.substr(0, 100), false, 0,
         "is shorter than its emitter record"},
        {"cut inside the count", rec + count8.substr(0, 2), false, 0,
         "ends inside its shape data count"},
        {"count announced at the end", rec + count8, false, 0, "runs past the end of the file"},
        {"count larger than the data", rec + count8 + floatsBytes({1}), false, 0,
         "runs past the end of the file"},
        {"count beyond every buffer", rec + countHuge + floatsBytes({1, 2}), false, 0,
         "is larger than"},
        {"count just over the cap", rec + justOverCap, false, 0, "is larger than"},
    };
    for (const FileCase& c : cases) {
        ScopedFakePlatform fake;
        // A new fake for each case starts with an empty log, which the check for silent success
        // needs.
        TempDir dir;
        std::string path = dir.write("p.psi", c.bytes);
        FileInputStream in(path);
        EmitterRecord record;
        record.emissionRate = 77;  // must be overwritten either way
        // Old contents that must not survive, not even when the file has no shape data at all.
        std::vector<std::uint8_t> shape = {1, 2, 3};
        bool ok = readParticleFile(in, "p.psi", record, shape);
        EXPECT_EQ(ok, c.accepted) << c.what;
        EXPECT_EQ(shape.size(), c.shapeBytes) << c.what;
        // stillRecord(12) went into the file; a refused file must leave rate 0, so that a caller
        // who ignores the result gets an emitter that makes nothing.
        EXPECT_EQ(record.emissionRate, c.accepted ? 12 : 0) << c.what;
        if (c.logged) {
            EXPECT_TRUE(fake->logged(c.logged)) << c.what;
            EXPECT_TRUE(fake->logged("Error")) << c.what;
            EXPECT_TRUE(fake->logged("[p.psi]")) << c.what;
        } else {
            EXPECT_TRUE(fake->logLines.empty()) << c.what;
        }
    }
}

TEST(ParticleFileTest, MissingFileLeavesAnEmptyEmitter) {
    ScopedFakePlatform fake;
    TempDir dir;
    // The file was not written, so opening it fails and the reader gets a stream with nothing in
    // it.
    FileInputStream in(dir.file("none.psi"));
    EmitterRecord record;
    record.emissionRate = 5;
    std::vector<std::uint8_t> shape;
    EXPECT_FALSE(readParticleFile(in, "none.psi", record, shape));
    EXPECT_EQ(record.emissionRate, 0);
    // Only the stream's own line.
    ASSERT_EQ(fake->logLines.size(), 1u);
    EXPECT_TRUE(fake->logged("can't open file"));
}

// ---- emission ----------------------------------------------------------------------

TEST(ParticleSystemTest, RateThirtyAtSixteenMillisecondsMakesOneParticleInTheThirdFrame) {
    ParticleSystem ps;
    ps.setRecord(stillRecord(30), {});
    ps.fireAt(0, 0);
    ps.update(0.016f);
    EXPECT_EQ(ps.liveCount(), 0);
    // 30 x 0.016 = 0.48 of a particle. The fraction is kept between updates: 0.96 after the
    // second, 1.44 after the third, which makes one particle and leaves 0.44. Dropping it would
    // mean that this rate never emits at such short steps.
    EXPECT_NEAR(ps.emissionResidue(), 0.48f, 1e-5);
    ps.update(0.016f);
    EXPECT_EQ(ps.liveCount(), 0);
    EXPECT_NEAR(ps.emissionResidue(), 0.96f, 1e-5);
    ps.update(0.016f);
    EXPECT_EQ(ps.liveCount(), 1);
    EXPECT_NEAR(ps.emissionResidue(), 0.44f, 1e-5);
}

TEST(ParticleSystemTest, EmissionCountsOverFixedFrames) {
    struct Case {
        int rate;
        float lifetime;
        float dt;
        int frames;
        int expected;
    } cases[] = {
        {100, -1.0f, 0.1f, 10, 100},   // endless: 10 a frame
        {100, 0.5f, 0.1f, 10, 40},     // stops in the update that reaches 0.5 s
        {1000, -1.0f, 0.1f, 10, 500},  // never more than 500
        {60, -1.0f, 0.25f, 4, 60},    {0, -1.0f, 0.1f, 10, 0}, {-50, -1.0f, 0.1f, 10, 0},
        {100, -3.0f, 0.1f, 5, 0},  // any negative lifetime but -1 stops at once
    };
    // No run lasts longer than 1 s, so with a life of 10 s nothing dies and liveCount is the total
    // born. Rate 100 at 0.1 s gives 10 a frame; with a lifetime of 0.5 s, four updates emit and
    // the fifth only stops, which gives 40. Rate 1000 would reach 1000 but is held at 500.
    for (const Case& c : cases) {
        ParticleSystem ps;
        EmitterRecord r = stillRecord(c.rate);
        r.lifetime = c.lifetime;
        ps.setRecord(r, {});
        ps.fireAt(10, 10);
        for (int i = 0; i < c.frames; ++i) ps.update(c.dt);
        EXPECT_EQ(ps.liveCount(), c.expected) << "rate " << c.rate << " lifetime " << c.lifetime;
    }
}

TEST(ParticleSystemTest, AgeStaysEndlessOrStopsAtTheLifetime) {
    ParticleSystem ps;
    EXPECT_TRUE(ps.isStopped());
    EmitterRecord r = stillRecord(10);
    ps.setRecord(r, {});
    ps.fireAt(0, 0);
    // -1 is the age of an endless system; it must not grow with time, or the system would start to
    // look like one with a lifetime.
    EXPECT_EQ(ps.age(), -1.0f);
    for (int i = 0; i < 100; ++i) ps.update(0.1f);
    EXPECT_EQ(ps.age(), -1.0f);

    // The age goes 0.1, 0.2, 0.3, so the third update passes 0.25 and stops the system. Firing
    // again has to replace the endless age with 0 first.
    r.lifetime = 0.25f;
    ps.setRecord(r, {});
    ps.fireAt(0, 0);
    EXPECT_EQ(ps.age(), 0.0f);
    ps.update(0.1f);
    EXPECT_NEAR(ps.age(), 0.1f, 1e-6);
    ps.update(0.1f);
    ps.update(0.1f);
    EXPECT_TRUE(ps.isStopped());
}

TEST(ParticleSystemTest, ParticlesOutliveTheSystemUntilTheirLifeEndsOrAKill) {
    ParticleSystem ps;
    EmitterRecord r = stillRecord(10);
    r.lifetime = 1.0f;
    r.particleLifeMin = r.particleLifeMax = 0.5f;
    ps.setRecord(r, {});
    ps.fireAt(0, 0);
    // The tenth update reaches the lifetime of 1 s and emits nothing, so the youngest particles
    // come from the ninth.
    for (int i = 0; i < 10; ++i) ps.update(0.1f);
    EXPECT_TRUE(ps.isStopped());
    // The last ones were born in the final emitting frame and live 0.5 s.
    EXPECT_GT(ps.liveCount(), 0);
    for (int i = 0; i < 5; ++i) ps.update(0.1f);
    EXPECT_EQ(ps.liveCount(), 0);

    // A stopped system can be fired again without setting its record anew.
    ps.fireAt(0, 0);
    ps.update(0.1f);
    ASSERT_GT(ps.liveCount(), 0);
    ps.stop(false);
    EXPECT_GT(ps.liveCount(), 0);
    ps.update(0.1f);
    EXPECT_GT(ps.liveCount(), 0);  // stopped emitting, the live ones go on
    // With true the live particles go at once, without another update.
    ps.stop(true);
    EXPECT_EQ(ps.liveCount(), 0);
}

TEST(ParticleSystemTest, ADyingParticleIsReplacedByTheLastAndAgedInTheSamePass) {
    ParticleSystem ps;
    EmitterRecord r = stillRecord(2);
    // Different lives make particles die out of birth order, so gaps open in the middle of the
    // live ones and not just at the front.
    r.particleLifeMin = 0.5f;
    r.particleLifeMax = 1.5f;
    r.lifetime = -1.0f;
    ps.setRecord(r, {});
    seedRandom(7);
    ps.fireAt(0, 0);
    for (int i = 0; i < 20; ++i) {
        ps.update(0.25f);
        // Rule checked after each update: no live particle has reached its terminal age. If the
        // particle moved into a freed slot were left out of that pass, it could stay in the list
        // past its end.
        for (int k = 0; k < ps.liveCount(); ++k)
            EXPECT_LT(ps.particle(k).age, ps.particle(k).terminalAge);
    }
    EXPECT_GT(ps.liveCount(), 0);
}

// ---- shapes ------------------------------------------------------------------------

struct ShapeCase {
    const char* name;
    int shape;
    // Half the width and half the height for the box and ellipse shapes: a = 20 allows offsets
    // from -20 to 20. The shapes that read data leave both at 0.
    float a, b;
    // Shape 4 takes the total weight first, then seven floats a triangle: three corners and a
    // weight. Shapes 5 and 6 take plain x, y pairs.
    std::vector<float> data;
    // True when the offset (x, y) belongs to the shape.
    bool (*inside)(float x, float y);
};

// The slack covers float rounding, as offsets are found by subtracting the fire location from a
// position.
bool near(float a, float b) { return std::fabs(a - b) < 1e-3f; }

TEST(ParticleSystemTest, ShapeEmittersStayInTheirShape) {
    const std::vector<ShapeCase> cases = {
        {"box area",
         0,
         20,
         10,
         {},
         [](float x, float y) { return std::fabs(x) <= 20 && std::fabs(y) <= 10; }},
        {"ellipse area",
         1,
         20,
         10,
         {},
         [](float x, float y) { return x * x / 400 + y * y / 100 <= 1.0001f; }},
        {"box edge",
         2,
         20,
         10,
         {},
         [](float x, float y) {
             // A point on an edge has one coordinate at its limit while the other may lie anywhere
             // up to its own limit.
             bool vertical = near(std::fabs(x), 20) && std::fabs(y) <= 10;
             bool horizontal = near(std::fabs(y), 10) && std::fabs(x) <= 20;
             return vertical || horizontal;
         }},
        {"ellipse edge",
         3,
         20,
         10,
         {},
         [](float x, float y) { return std::fabs(x * x / 400 + y * y / 100 - 1) < 1e-3f; }},
        // Two triangles; the weights favour the second.
        {"weighted triangles",
         4,
         0,
         0,
         {4, 0, 0, 10, 0, 0, 10, 1, 100, 100, 110, 100, 100, 110, 3},
         [](float x, float y) {
             // Each triangle has two legs of 10 along the axes, so inside means that both offsets
             // from its corner are at least 0 and their sum is at most 10. The second has its
             // corner at 100, 100. Weights 1 and 3 add up to the leading total of 4.
             bool first = x >= -1e-3f && y >= -1e-3f && x + y <= 10.001f;
             bool second = x >= 99.999f && y >= 99.999f && (x - 100) + (y - 100) <= 10.001f;
             return first || second;
         }},
        {"polygon edge",
         5,
         0,
         0,
         {0, 0, 10, 0, 10, 10},
         [](float x, float y) {
             bool bottom = near(y, 0) && x >= -1e-3f && x <= 10.001f;
             bool right = near(x, 10) && y >= -1e-3f && y <= 10.001f;
             // The outline is closed: the last point, 10, 10, joins back to the first at 0, 0.
             bool diagonal = near(x, y) && x >= -1e-3f && x <= 10.001f;
             return bottom || right || diagonal;
         }},
        {"point list",
         6,
         0,
         0,
         {3, 4, -5, 6},
         [](float x, float y) {
             return (near(x, 3) && near(y, 4)) || (near(x, -5) && near(y, 6));
         }},
        {"unknown shape", 9, 20, 10, {}, [](float x, float y) { return x == 0 && y == 0; }},
    };
    for (const ShapeCase& c : cases) {
        ParticleSystem ps;
        // Rate 500 and one update of 1 s fill the system to its limit in a single step, before any
        // particle has aged or moved.
        EmitterRecord r = stillRecord(500);
        r.shape = c.shape;
        r.shapeA = c.a;
        r.shapeB = c.b;
        ps.setRecord(r, bytesOf(c.data));
        seedRandom(1234);
        // A location away from the origin shows that the shape's offset is added to it and does
        // not replace it.
        ps.fireAt(100, 200);
        ps.update(1.0f);
        ASSERT_EQ(ps.liveCount(), 500) << c.name;
        for (int i = 0; i < ps.liveCount(); ++i) {
            const Particle& p = ps.particle(i);
            EXPECT_TRUE(c.inside(p.x - 100, p.y - 200))
                << c.name << ": " << p.x - 100 << ", " << p.y - 200;
        }
    }
}

TEST(ParticleSystemTest, ShapesWithoutTheirDataEmitAtTheLocation) {
    const struct {
        int shape;
        std::vector<float> data;
    } cases[] = {{4, {}}, {4, {5}}, {5, {1, 2}}, {6, {}}, {6, {7}}};
    // The data is missing or too short for one whole item: a total without triangles, a single
    // point that has no edge, or half a point. The exact comparison shows that no offset is added
    // at all.
    for (const auto& c : cases) {
        ParticleSystem ps;
        EmitterRecord r = stillRecord(50);
        r.shape = c.shape;
        ps.setRecord(r, bytesOf(c.data));
        ps.fireAt(40, 30);
        ps.update(1.0f);
        ASSERT_EQ(ps.liveCount(), 50);
        for (int i = 0; i < ps.liveCount(); ++i) {
            EXPECT_EQ(ps.particle(i).x, 40.0f) << "shape " << c.shape;
            EXPECT_EQ(ps.particle(i).y, 30.0f) << "shape " << c.shape;
        }
    }
}

TEST(ParticleSystemTest, TriangleTotalAboveTheWeightsTakesTheLastTriangle) {
    // The total promises more weight than the records hold: a draw beyond
    // the sum lands on the last triangle instead of past the data.
    ParticleSystem ps;
    EmitterRecord r = stillRecord(500);
    r.shape = 4;
    // The weights add up to 2 while the total says 1000, so about 998 draws in 1000 fall beyond
    // the sum.
    ps.setRecord(r, bytesOf({1000, 0, 0, 1, 0, 0, 1, 1, 50, 50, 51, 50, 50, 51, 1}));
    ps.fireAt(0, 0);
    ps.update(1.0f);
    int onLast = 0;
    for (int i = 0; i < ps.liveCount(); ++i)
        if (ps.particle(i).x >= 49.999f) ++onLast;
    // Only about one draw in 1000 should pick the first triangle. The wide margin keeps the test
    // steady, since no seed is set here.
    EXPECT_GT(onLast, 450);
}

// ---- motion --------------------------------------------------------------------------

TEST(ParticleSystemTest, AParticleExactlyAtTheLocationFeelsNoRadialPull) {
    ParticleSystem ps;
    EmitterRecord r = stillRecord(1);
    r.radialAccelMin = r.radialAccelMax = 100.0f;
    r.tangentialAccelMin = r.tangentialAccelMax = 100.0f;
    ps.setRecord(r, {});
    ps.fireAt(5, 5);
    ps.update(1.0f);
    ASSERT_EQ(ps.liveCount(), 1);
    // A step of 0 adds no acceleration, but dividing by a distance of 0 would give NaN, and NaN
    // stays NaN even when multiplied by 0. The comparisons with 0 would then fail.
    ps.update(0.0f);  // at the location: no pull
    EXPECT_EQ(ps.particle(0).vx, 0.0f);
    EXPECT_EQ(ps.particle(0).vy, 0.0f);
    ps.moveTo(0, 5, false);  // now the particle is 5 px to the right
    // Rate 1 adds just 0.1 of a particle here, so no second one is born and particle 0 is still
    // the same.
    ps.update(0.1f);
    EXPECT_GT(ps.particle(0).vx, 0.0f);  // pushed away
    EXPECT_GT(ps.particle(0).vy, 0.0f);  // tangential: (-n.y, n.x) = (0, 1)
}

TEST(ParticleSystemTest, EmissionPointsUpWithDirectionZero) {
    ParticleSystem ps;
    EmitterRecord r = stillRecord(1);
    r.speedMin = r.speedMax = 10.0f;
    ps.setRecord(r, {});
    ps.fireAt(0, 0);
    ps.update(1.0f);
    ASSERT_EQ(ps.liveCount(), 1);
    EXPECT_NEAR(ps.particle(0).vx, 0.0f, 1e-4);
    // Up is negative y, as on the screen. The tolerance allows for rounding in the sine and
    // cosine.
    EXPECT_NEAR(ps.particle(0).vy, -10.0f, 1e-4);
}

TEST(ParticleSystemTest, MovingTheEmitterDragsParticlesOnlyWhenAsked) {
    EmitterRecord r = stillRecord(10);
    for (bool drag : {true, false}) {
        ParticleSystem ps;
        ps.setRecord(r, {});
        ps.fireAt(0, 0);
        ps.update(1.0f);
        ASSERT_EQ(ps.liveCount(), 10);
        // Dragging shifts the live particles and the previous location together, so no path is
        // left between the old and new place. Without it the previous location stays at 0 and the
        // next update spreads its births towards 100.
        ps.moveTo(100, 0, drag);
        EXPECT_EQ(ps.particle(0).x, drag ? 100.0f : 0.0f);
        EXPECT_EQ(ps.previousLocation().x, drag ? 100.0f : 0.0f);
        ps.update(1.0f);
        // New particles: at the new place when dragged, along the path else.
        bool alongPath = false;
        // The first ten are still alive in slots 0 to 9, so the ten born in the second update
        // follow them.
        for (int i = 10; i < 20; ++i) {
            if (drag) {
                EXPECT_EQ(ps.particle(i).x, 100.0f);
            }
            // One birth clearly short of 100 is enough, as the positions along the path are
            // random.
            if (ps.particle(i).x < 99.0f) alongPath = true;
        }
        EXPECT_EQ(alongPath, !drag);
    }
}

TEST(ParticleSystemTest, AttractorsPullTowardsTheirPoint) {
    for (int mode : {1, 2}) {
        ParticleSystem ps;
        EmitterRecord r = stillRecord(1);
        r.forceMode = mode;
        r.gravityMin = r.gravityMax = 50.0f;
        r.attractorX = 100.0f;
        ps.setRecord(r, {});
        ps.fireAt(0, 0);
        ps.update(1.0f);
        // The first update only gives birth to the particle; this one applies the pull. The
        // attractor lies at the same height, so vy has to stay exactly 0.
        ps.update(0.1f);
        EXPECT_GT(ps.particle(0).vx, 0.0f) << mode;
        EXPECT_EQ(ps.particle(0).vy, 0.0f) << mode;
    }
}

// ---- drawing ---------------------------------------------------------------------------

TEST(ParticleSystemTest, RenderTintsEachParticleAndRestoresTheImageColour) {
    ScopedFakePlatform fake;
    ParticleSystem ps;
    EmitterRecord r = stillRecord(2);
    r.colourStartR = r.colourEndR = 0.5f;
    r.sizeStart = r.sizeEnd = 2.0f;
    ps.setRecord(r, {});
    auto image = std::make_shared<Image>(0, 0, 0, 10, 10);
    // An arbitrary colour, different from the tint, so that a render that fails to put it back is
    // noticed.
    image->setColor(0x12345678);
    ps.setImage(image);
    NodeData nd;
    // The node halves blue and alpha while the record halves red, so the packed result shows that
    // the two colours are multiplied channel by channel.
    nd.color = Color(1.0f, 1.0f, 0.5f, 0.5f);
    nd.hscale = 3.0f;
    nd.vscale = 100.0f;  // does not scale particles
    ps.setNodeData(nd);
    ps.fireAt(0, 0);
    ps.update(1.0f);
    ASSERT_EQ(ps.liveCount(), 2);
    ps.render();
    ASSERT_EQ(fake->quads.size(), 2u);
    const platform::Quad& q = fake->quads[0];
    // a 0.5 -> 127, r 0.5 -> 127, g 1 -> 255, b 0.5 -> 127
    EXPECT_EQ(q.v[0].col, 0x7F7FFF7Fu);
    EXPECT_NEAR(q.v[2].x - q.v[0].x, 60.0f, 1e-3);  // 10 px x size 2 x hscale 3
    // The height also comes to 60 and not 2000, so hscale alone scales both directions.
    EXPECT_NEAR(q.v[2].y - q.v[0].y, 60.0f, 1e-3);
    EXPECT_EQ(image->color(0), 0x12345678u);
}

TEST(ParticleSystemTest, ColoursOutOfRangePackWithoutUndefinedConversions) {
    ScopedFakePlatform fake;
    ParticleSystem ps;
    EmitterRecord r = stillRecord(1);
    // Converting a float that does not fit, or NaN, to an integer is undefined in C++. The test
    // asks only that the particle is still drawn and expects no particular colour.
    r.colourStartA = r.colourEndA = 1e30f;
    r.colourStartR = r.colourEndR = std::nanf("");
    ps.setRecord(r, {});
    ps.setImage(std::make_shared<Image>(0, 0, 0, 1, 1));
    ps.fireAt(0, 0);
    ps.update(1.0f);
    ps.render();
    ASSERT_EQ(fake->quads.size(), 1u);
}

}  // namespace
}  // namespace zest
