// Demo particle files in the engine's binary format: a 156-byte emitter
// record of 39 little-endian 4-byte fields, then an int32 count and that
// many bytes of shape data. spark.psi bursts from a point, smoke.psi rises
// from an ellipse without end, shape.psi draws along a star outline; the
// city's rockets fly with rocket_head.psi and rocket_trail.psi and burst
// with burst_1..3.psi, and sparkle.psi follows the mouse over the castle.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "artgen.h"

namespace artgen {
namespace {

// Builds small particle effect files from settings written in code. Each maker fills an Emitter,
// changing only the fields that differ from the defaults here. It passes this to encode, which
// turns it into bytes through the put helpers, and hands the result to writeFileAtomically.
// addParticles registers the makers as jobs that share no state, so they can run in any order. The
// struct is never copied to disk as a whole, so its padding and one-byte bool don't affect the
// file; the order of writes in encode does.
struct Emitter {
    int32_t emissionRate = 0;
    float lifetime = 0, lifeMin = 0, lifeMax = 0, direction = 0, spread = 0;
    bool relative = false;
    float speedMin = 0, speedMax = 0, gravityMin = 0, gravityMax = 0;
    float radialMin = 0, radialMax = 0, tangentialMin = 0, tangentialMax = 0;
    float sizeStart = 1, sizeEnd = 1, sizeVariation = 0;
    float spinStart = 0, spinEnd = 0, spinVariation = 0;
    float start[4] = {1, 1, 1, 1};  // r g b a
    // Alpha ends at 0 by default, so a maker that sets just the three colour parts still gets
    // particles that fade out.
    float end[4] = {1, 1, 1, 0};
    float colourVariation = 0, alphaVariation = 0;
    // The smoke keeps this default; the other makers set 0.
    int32_t blendMode = 2;
    int32_t shape = -1;
    float shapeA = 0, shapeB = 0;
    int32_t forceMode = 0;
    float forceAngle = 1.5707964f;
    float attractorX = 0, attractorY = 0;
};

// Shifting out the low byte first gives little-endian output whatever the host's byte order: 200
// becomes C8 00 00 00.
void putWord(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xff);
}
void putInt(std::string& out, int32_t v) {
    uint32_t u;
    std::memcpy(&u, &v, 4);
    putWord(out, u);
}
// Copies the bit pattern instead of converting the value, so 1.0f is written as 00 00 80 3F.
// memcpy does this without breaking the aliasing rules.
void putFloat(std::string& out, float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    putWord(out, u);
}

// The order of the calls is the file layout, and no field carries a tag, so swapping two of them
// still gives a file of the right size with wrong meanings. The words add up as 1 + 5 + 1 + 24 + 8
// = 39, or 156 bytes. A new field in Emitter reaches the file only if it is also written here.
std::string encode(const Emitter& e, const std::vector<float>& shapeData) {
    std::string b;
    putInt(b, e.emissionRate);
    for (float f : {e.lifetime, e.lifeMin, e.lifeMax, e.direction, e.spread}) putFloat(b, f);
    // The flag is widened to a full word, which keeps every later field at a multiple of four
    // bytes.
    putWord(b, e.relative ? 1u : 0u);
    for (float f :
         {e.speedMin,      e.speedMax,      e.gravityMin,      e.gravityMax,    e.radialMin,
          e.radialMax,     e.tangentialMin, e.tangentialMax,   e.sizeStart,     e.sizeEnd,
          e.sizeVariation, e.spinStart,     e.spinEnd,         e.spinVariation, e.start[0],
          e.start[1],      e.start[2],      e.start[3],        e.end[0],        e.end[1],
          e.end[2],        e.end[3],        e.colourVariation, e.alphaVariation})
        putFloat(b, f);
    putInt(b, e.blendMode);
    putInt(b, e.shape);
    putFloat(b, e.shapeA);
    putFloat(b, e.shapeB);
    putInt(b, e.forceMode);
    putFloat(b, e.forceAngle);
    putFloat(b, e.attractorX);
    putFloat(b, e.attractorY);
    if (!shapeData.empty()) {
        // The count is in bytes, not floats or points. With no shape data the count is left out
        // too, and the record ends at 156 bytes.
        putInt(b, int32_t(shapeData.size() * 4));
        for (float f : shapeData) putFloat(b, f);
    }
    return b;
}

bool makeSpark(const std::string& dir) {
    Emitter e;
    e.emissionRate = 200;
    e.lifetime = 0.3f;
    e.lifeMin = 0.4f;
    e.lifeMax = 0.9f;
    e.spread = 6.2831855f;
    e.speedMin = 120;
    e.speedMax = 260;
    e.gravityMin = e.gravityMax = 300;
    e.sizeStart = 0.6f;
    e.sizeEnd = 0.1f;
    e.sizeVariation = 0.3f;
    e.start[0] = 1;
    e.start[1] = 0.9f;
    e.start[2] = 0.4f;
    e.end[0] = 1;
    e.end[1] = 0.3f;
    e.end[2] = 0;
    e.blendMode = 0;  // added onto what lies below
    return writeFileAtomically(dir + "/particles/spark.psi", encode(e, {}));
}

bool makeSmoke(const std::string& dir) {
    Emitter e;
    e.emissionRate = 25;
    // A negative lifetime marks an emitter that runs without end; the bursts use a short positive
    // one instead.
    e.lifetime = -1;
    e.lifeMin = 1.5f;
    e.lifeMax = 3.0f;
    e.spread = 0.6f;
    e.speedMin = 20;
    e.speedMax = 45;
    // Negative gravity lifts the smoke, while the falling sparks of the other effects use positive
    // values.
    e.gravityMin = -10;
    e.gravityMax = -5;
    e.tangentialMin = -15;
    e.tangentialMax = 15;
    e.sizeStart = 0.5f;
    e.sizeEnd = 1.6f;
    e.sizeVariation = 0.2f;
    e.spinStart = -0.5f;
    e.spinEnd = 0.5f;
    e.spinVariation = 1;
    for (int i = 0; i < 3; ++i) {
        e.start[i] = 0.7f;
        e.end[i] = 0.4f;
    }
    e.start[3] = 0.6f;
    e.colourVariation = 0.2f;
    // Shape 1 is the ellipse, and shapeA and shapeB give its size, so no shape data follows the
    // record.
    e.shape = 1;
    e.shapeA = 30;
    e.shapeB = 8;
    return writeFileAtomically(dir + "/particles/smoke.psi", encode(e, {}));
}

// A five-pointed star outline as a closed polygon.
bool makeShape(const std::string& dir) {
    Emitter e;
    e.emissionRate = 150;
    e.lifetime = -1;
    e.lifeMin = 0.5f;
    e.lifeMax = 1.0f;
    e.spread = 6.2831855f;
    e.speedMin = 2;
    e.speedMax = 8;
    e.forceMode = 9;  // no pull
    e.sizeStart = 0.3f;
    e.sizeEnd = 0.05f;
    e.start[0] = 0.5f;
    e.start[1] = 0.8f;
    e.start[2] = 1;
    e.end[0] = 1;
    e.end[1] = 1;
    e.end[2] = 1;
    e.blendMode = 0;
    // Shape 5 takes its outline from the data after the record, so it needs the points built
    // below.
    e.shape = 5;
    std::vector<float> star;
    // Ten corners, 36 degrees apart, alternate between radius 60 and 25, starting at -90 degrees:
    // the first is (0, -60), the second about (14.7, -20.2). The first corner isn't repeated at
    // the end. The 20 floats make a count of 80 and a file of 240 bytes.
    for (int i = 0; i < 10; ++i) {
        const double a = -1.5707963 + i * 0.6283185307;
        const double r = i % 2 == 0 ? 60.0 : 25.0;
        star.push_back(float(r * std::cos(a)));
        star.push_back(float(r * std::sin(a)));
    }
    return writeFileAtomically(dir + "/particles/shape.psi", encode(e, star));
}

// A rocket's head: a bright spark that glows while it flies.
bool makeRocketHead(const std::string& dir) {
    Emitter e;
    e.emissionRate = 60;
    e.lifetime = -1;
    e.lifeMin = 0.08f;
    e.lifeMax = 0.15f;
    e.spread = 6.2831855f;
    e.speedMin = 5;
    e.speedMax = 15;
    e.sizeStart = 0.5f;
    e.sizeEnd = 0.3f;
    // The start colour stays at the default white, so the spark is white first and then turns
    // warm.
    e.end[0] = 1;
    e.end[1] = 0.9f;
    e.end[2] = 0.6f;
    e.blendMode = 0;
    return writeFileAtomically(dir + "/particles/rocket_head.psi", encode(e, {}));
}

// The trail: sparks left behind where the rocket passed, falling and fading.
bool makeRocketTrail(const std::string& dir) {
    Emitter e;
    e.emissionRate = 90;
    e.lifetime = -1;
    e.lifeMin = 0.3f;
    e.lifeMax = 0.7f;
    e.spread = 0.8f;
    e.direction = 1.5707964f;
    e.speedMin = 10;
    e.speedMax = 30;
    e.gravityMin = e.gravityMax = 60;
    e.sizeStart = 0.35f;
    e.sizeEnd = 0.05f;
    e.start[0] = 1;
    e.start[1] = 0.8f;
    e.start[2] = 0.4f;
    e.end[0] = 0.8f;
    e.end[1] = 0.3f;
    e.end[2] = 0.1f;
    e.blendMode = 0;
    return writeFileAtomically(dir + "/particles/rocket_trail.psi", encode(e, {}));
}

// A burst: one short puff of sparks in every direction, in its colour.
bool makeBurst(const std::string& dir, int variant) {
    // Indexed by variant - 1, so variant must be 1 to 3; another value would read outside the
    // table.
    const float colours[3][3] = {{1, 0.4f, 0.4f}, {0.5f, 0.8f, 1}, {1, 0.9f, 0.3f}};
    Emitter e;
    e.emissionRate = 900;
    e.lifetime = 0.1f;
    e.lifeMin = 0.7f;
    e.lifeMax = 1.3f;
    e.spread = 6.2831855f;
    // Later variants fly faster: variant 1 gets 80 to 160, variant 3 gets 120 to 200.
    e.speedMin = 60 + 20 * variant;
    e.speedMax = 140 + 20 * variant;
    e.gravityMin = e.gravityMax = 50;
    e.radialMin = -40;
    e.radialMax = -20;
    e.sizeStart = 0.6f;
    e.sizeEnd = 0.15f;
    e.sizeVariation = 0.3f;
    // Only red, green and blue are set, which leaves the default fade from alpha 1 to 0. Variant 2
    // darkens from (0.5, 0.8, 1) to (0.3, 0.48, 0.6).
    for (int i = 0; i < 3; ++i) {
        e.start[i] = colours[variant - 1][i];
        e.end[i] = colours[variant - 1][i] * 0.6f;
    }
    e.colourVariation = 0.15f;
    e.blendMode = 0;
    return writeFileAtomically(dir + "/particles/burst_" + std::to_string(variant) + ".psi",
                               encode(e, {}));
}

// The sparkle under the mouse over the castle or the museum.
bool makeSparkle(const std::string& dir) {
    Emitter e;
    e.emissionRate = 40;
    e.lifetime = -1;
    e.lifeMin = 0.4f;
    e.lifeMax = 0.8f;
    e.spread = 6.2831855f;
    e.speedMin = 15;
    e.speedMax = 40;
    e.gravityMin = e.gravityMax = 20;
    e.sizeStart = 0.4f;
    e.sizeEnd = 0.05f;
    e.start[0] = 1;
    e.start[1] = 0.95f;
    e.start[2] = 0.6f;
    e.end[0] = 1;
    e.end[1] = 0.7f;
    e.end[2] = 0.2f;
    e.blendMode = 0;
    return writeFileAtomically(dir + "/particles/sparkle.psi", encode(e, {}));
}

}  // namespace

// Each output name must match the path its maker writes below the same folder, because the run
// looks for these names to decide whether a job is needed.
void addParticles(std::vector<Job>& jobs) {
    jobs.push_back({{"particles/rocket_head.psi"}, makeRocketHead});
    jobs.push_back({{"particles/rocket_trail.psi"}, makeRocketTrail});
    // The lambda captures v by value since the job runs after this loop has ended.
    for (int v = 1; v <= 3; ++v)
        jobs.push_back({{"particles/burst_" + std::to_string(v) + ".psi"},
                        [v](const std::string& d) { return makeBurst(d, v); }});
    jobs.push_back({{"particles/sparkle.psi"}, makeSparkle});
    jobs.push_back({{"particles/spark.psi"}, makeSpark});
    jobs.push_back({{"particles/smoke.psi"}, makeSmoke});
    jobs.push_back({{"particles/shape.psi"}, makeShape});
}

}  // namespace artgen
