/*
 * Reads an emitter description and its shape data from a stream, then emits, moves and draws
 * particles from it. The data goes from readParticleFile through setRecord into the system; fireAt
 * starts the emission, moveTo shifts the emitter between updates, update ages the particles and
 * adds new ones, and render draws them. Live particles fill the front of a fixed array, slots 0 to
 * liveCount_ - 1, in no lasting order. One float, age_, holds both the emission clock and, as
 * negative values, the stopped and endless states.
 */
#include "z_particles.h"

#include <algorithm>
#include <boost/format.hpp>
#include <cmath>
#include <cstring>

#include "z_log.h"
#include "z_random.h"

namespace zest {

namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;

// Puts the value together byte by byte, so the result depends neither on the host's byte order nor
// on the alignment of p.
std::uint32_t readU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::int32_t readI32(const std::uint8_t* p) {
    std::uint32_t u = readU32(p);
    std::int32_t v;
    std::memcpy(&v, &u, sizeof v);
    return v;
}

// The bits are copied with memcpy because reading an integer through a float pointer is undefined
// in C++.
float readF32(const std::uint8_t* p) {
    std::uint32_t u = readU32(p);
    float v;
    std::memcpy(&v, &u, sizeof v);
    return v;
}

// A colour channel x 255 truncated toward zero. Particle colours are not
// clamped, so a channel may spill into its neighbour as the packing always
// did; a value no 32-bit integer holds packs as the hardware's "integer
// indefinite" instead of being undefined.
std::uint32_t channel(float v) {
    float scaled = v * 255.0f;
    // Written as a negated range test so that NaN, which fails both comparisons, takes this exit
    // too.
    if (!(scaled > -2147483648.0f && scaled < 2147483648.0f)) return 0x80000000u;
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(scaled));
}

// The channels are added, not or-ed, so an excess carries upward: a red of 2.0 gives 510, or
// 0x1FE, whose top bit adds 1 to alpha.
std::uint32_t packArgb(float a, float r, float g, float b) {
    return (channel(a) << 24) + (channel(r) << 16) + (channel(g) << 8) + channel(b);
}

void clearParticleFile(EmitterRecord& record, std::vector<std::uint8_t>& shapeData) {
    record = EmitterRecord();
    shapeData.clear();
}

}  // namespace

// ---- the particle file ----------------------------------------------------------

EmitterRecord decodeEmitterRecord(const std::uint8_t* b) {
    // The offsets belong to the file and not to the struct, so members may be reordered without
    // harm. Offset 24 is a single byte; the next field starts at 28.
    EmitterRecord r;
    r.emissionRate = readI32(b + 0);
    r.lifetime = readF32(b + 4);
    r.particleLifeMin = readF32(b + 8);
    r.particleLifeMax = readF32(b + 12);
    r.direction = readF32(b + 16);
    r.spread = readF32(b + 20);
    r.relative = b[24] != 0;
    r.speedMin = readF32(b + 28);
    r.speedMax = readF32(b + 32);
    r.gravityMin = readF32(b + 36);
    r.gravityMax = readF32(b + 40);
    r.radialAccelMin = readF32(b + 44);
    r.radialAccelMax = readF32(b + 48);
    r.tangentialAccelMin = readF32(b + 52);
    r.tangentialAccelMax = readF32(b + 56);
    r.sizeStart = readF32(b + 60);
    r.sizeEnd = readF32(b + 64);
    r.sizeVariation = readF32(b + 68);
    r.spinStart = readF32(b + 72);
    r.spinEnd = readF32(b + 76);
    r.spinVariation = readF32(b + 80);
    r.colourStartR = readF32(b + 84);
    r.colourStartG = readF32(b + 88);
    r.colourStartB = readF32(b + 92);
    r.colourStartA = readF32(b + 96);
    r.colourEndR = readF32(b + 100);
    r.colourEndG = readF32(b + 104);
    r.colourEndB = readF32(b + 108);
    r.colourEndA = readF32(b + 112);
    r.colourVariation = readF32(b + 116);
    r.alphaVariation = readF32(b + 120);
    r.blendMode = readI32(b + 124);
    r.shape = readI32(b + 128);
    r.shapeA = readF32(b + 132);
    r.shapeB = readF32(b + 136);
    r.forceMode = readI32(b + 140);
    r.forceAngle = readF32(b + 144);
    r.attractorX = readF32(b + 148);
    r.attractorY = readF32(b + 152);
    return r;
}

// The file comes from the content folder but is still outside input: every
// size it announces is checked against what the stream really holds before a
// byte is kept, and a file that does not add up is refused whole, so that a
// damaged effect shows nothing rather than garbage.
bool readParticleFile(InputStream& in, const std::string& name, EmitterRecord& record,
                      std::vector<std::uint8_t>& shapeData) {
    // Emptied before the first check, so that each early return below leaves the caller the empty
    // result.
    clearParticleFile(record, shapeData);
    if (!in.isOpen()) return false;

    std::uint8_t bytes[kEmitterRecordSize];
    if (!in.read(bytes, sizeof bytes)) {
        ZLOGF(kLogError,
              boost::format("particle file [%1%] is shorter than its emitter record") % name);
        return false;
    }
    // Kept in a local until the shape data has been read as well; a failure further down must not
    // leave a half-filled result.
    EmitterRecord read = decodeEmitterRecord(bytes);

    std::vector<std::uint8_t> data;
    // The count is read a byte first: no byte at all is the clean end of a
    // file without shape data, a count cut short is a damaged file.
    std::uint8_t countBytes[4];
    if (!in.eof() && in.read(countBytes, 1)) {
        if (!in.read(countBytes + 1, 3)) {
            ZLOGF(kLogError,
                  boost::format("particle file [%1%] ends inside its shape data count") % name);
            return false;
        }
        const std::int32_t count = readI32(countBytes);
        // A zero or negative count is accepted as a file without shape data.
        if (count > 0 && !in.eof()) {
            if (static_cast<std::uint32_t>(count) > kMaxShapeDataSize) {
                ZLOGF(kLogError,
                      boost::format(
                          "particle file [%1%]: shape data of %2% bytes is larger than %3% bytes") %
                          name % count % kMaxShapeDataSize);
                return false;
            }
            // Read in blocks, so a count larger than the file costs no more
            // memory than the file itself.
            const std::size_t want = static_cast<std::size_t>(count);
            std::uint8_t block[4096];
            while (data.size() < want) {
                // A count of 10000 is read as blocks of 4096, 4096 and 1808 bytes.
                const std::size_t n = std::min(sizeof block, want - data.size());
                if (!in.read(block, n)) {
                    ZLOGF(kLogError, boost::format("particle file [%1%]: shape data of %2% bytes "
                                                   "runs past the end of the file") %
                                         name % count);
                    return false;
                }
                data.insert(data.end(), block, block + n);
            }
        }
    }
    record = read;
    shapeData.swap(data);
    return true;
}

// ---- the system ----------------------------------------------------------------

void ParticleSystem::setRecord(const EmitterRecord& record, std::vector<std::uint8_t> shapeData) {
    record_ = record;
    shapeData_ = std::move(shapeData);
    decodeShapeData();
}

void ParticleSystem::decodeShapeData() {
    shapeFloats_.clear();
    // One to three bytes left over at the end are ignored: 10 bytes give 2 floats.
    const std::size_t n = shapeData_.size() / 4;
    shapeFloats_.reserve(n);
    for (std::size_t i = 0; i < n; ++i) shapeFloats_.push_back(readF32(&shapeData_[i * 4]));
}

void ParticleSystem::fireAt(float x, float y) {
    // Both locations are set, so the first particles do not trail in from where the emitter stood
    // before. Particles still alive and the emission residue are kept.
    previousLocation_ = location_ = hgeVector(x, y);
    age_ = record_.lifetime == kEndless ? kEndless : 0.0f;
}

void ParticleSystem::stop(bool killLive) {
    // Live particles that are not killed go on moving and being drawn until their own age runs
    // out.
    age_ = kStopped;
    if (killLive) liveCount_ = 0;
}

void ParticleSystem::moveTo(float x, float y, bool moveParticles) {
    const hgeVector to(x, y);
    if (moveParticles) {
        const hgeVector d = to - location_;
        for (int i = 0; i < liveCount_; ++i) {
            particles_[static_cast<std::size_t>(i)].x += d.x;
            particles_[static_cast<std::size_t>(i)].y += d.y;
        }
        // The previous location shifts by the same step, so the stretch along which new particles
        // appear moves as a whole and does not grow.
        previousLocation_ += d;
    } else {
        // While the emitter runs, the old location is kept so that the next update spreads its new
        // particles along the path just travelled. Of several moves between two updates only the
        // last one counts as that path.
        previousLocation_ = age_ == kStopped ? to : location_;
    }
    location_ = to;
}

void ParticleSystem::update(float dt) {
    // Stopped and endless are both negative, so the clock runs only for a limited emission. It is
    // checked before emitting: with a lifetime of 0.05 and a dt of 0.1 the system stops without
    // emitting anything.
    if (age_ >= 0.0f) {
        age_ += dt;
        if (age_ >= record_.lifetime) age_ = kStopped;
    }

    for (int i = 0; i < liveCount_;) {
        Particle& p = particles_[static_cast<std::size_t>(i)];
        p.age += dt;
        if (p.age >= p.terminalAge) {
            // The last live particle takes the slot and is aged in this pass.
            --liveCount_;
            p = particles_[static_cast<std::size_t>(liveCount_)];
            continue;
        }

        // n becomes the unit vector from the emitter to the particle. A particle exactly on the
        // emitter has no such direction and gets neither radial nor tangential acceleration in
        // this step.
        hgeVector n(p.x - location_.x, p.y - location_.y);
        if (n.x == 0.0f && n.y == 0.0f) {
            n = hgeVector();
        } else {
            n *= invSqrt(n.dot(n));
        }
        // Tangential acceleration acts along (-n.y, n.x), the radial direction turned by a right
        // angle.
        p.vx += (n.x * p.radialAccel + -n.y * p.tangentialAccel) * dt;
        p.vy += (n.y * p.radialAccel + n.x * p.tangentialAccel) * dt;

        switch (record_.forceMode) {
            case kForceDirection:
                p.vx += std::cos(record_.forceAngle) * p.gravity * dt;
                p.vy += std::sin(record_.forceAngle) * p.gravity * dt;
                break;
            case kForceAttractor:
            case kForceAttractorLinear: {
                const float tx = location_.x + record_.attractorX;
                const float ty = location_.y + record_.attractorY;
                const float vx = tx - p.x, vy = ty - p.y;
                float d = std::sqrt(vx * vx + vy * vy);
                if (record_.forceMode == kForceAttractor) {
                    // The vector's own length cancels one power of d, which leaves a pull of
                    // gravity * 10000 / d^2: with gravity 1 it is 1 at distance 100 and 4 at
                    // distance 50. The floor of 30 keeps the division from blowing up near the
                    // attractor.
                    if (!(d > 30.0f)) d = 30.0f;
                    const float k = p.gravity * 10000.0f / (d * d * d) * dt;
                    p.vx += vx * k;
                    p.vy += vy * k;
                } else {
                    // Dividing by the length leaves a pull of exactly gravity at any distance
                    // above 1; closer in, it fades to zero instead of dividing by almost nothing.
                    if (!(d > 1.0f)) d = 1.0f;
                    const float k = p.gravity / d * dt;
                    p.vx += vx * k;
                    p.vy += vy * k;
                }
                break;
            }
            default:
                break;
        }

        // The position uses the velocity just changed above; swapping the two steps would alter
        // every path.
        p.x += p.vx * dt;
        p.y += p.vy * dt;
        p.spin += p.spinRate * dt;
        p.size += p.sizeRate * dt;
        p.r += p.rateR * dt;
        p.g += p.rateG * dt;
        p.b += p.rateB * dt;
        p.a += p.rateA * dt;
        ++i;
    }

    // Emission comes after the ageing loop, so a new particle is first drawn at age 0, where it
    // appeared.
    if (age_ != kStopped) {
        // The fraction is carried to the next update, or low rates would never emit. At 50 per
        // second and a dt of 0.03, 1.5 are due: one is emitted and 0.5 kept, and the next update
        // has 2.0 and emits two.
        const float needed = static_cast<float>(record_.emissionRate) * dt + emissionResidue_;
        const float whole = std::trunc(needed);
        emissionResidue_ = needed - whole;
        // More than a full system's worth would be dropped anyway; the bound
        // also keeps a huge rate from overflowing the count.
        int count = 0;
        if (whole >= static_cast<float>(kMaxParticles))
            count = kMaxParticles;
        else if (whole > 0.0f)
            count = static_cast<int>(whole);
        for (int k = 0; k < count && liveCount_ < kMaxParticles; ++k) emitOne();
    }

    // Closes the path: if no move follows, the next update emits from one point.
    previousLocation_ = location_;
}

void ParticleSystem::emitOne() {
    const EmitterRecord& r = record_;
    // Takes the first free slot, so the caller must have checked that liveCount_ is below
    // kMaxParticles. The slot may hold a dead particle's values, and a field added to Particle has
    // to be set here as well.
    Particle& p = particles_[static_cast<std::size_t>(liveCount_)];

    p.age = 0.0f;
    p.terminalAge = randomFloat(r.particleLifeMin, r.particleLifeMax);

    // A random point on the path since the last update, so that a fast emitter leaves an even
    // trail and not one clump per frame.
    const hgeVector along =
        previousLocation_ + (location_ - previousLocation_) * randomFloat(0.0f, 1.0f);
    hgeVector offset = emitterOffset();
    // Scaled before it is rotated, so that the two scales act along the node's own axes; the other
    // order would skew a turned shape.
    offset.x *= nodeData_.hscale;
    offset.y *= nodeData_.vscale;
    offset.rotate(nodeData_.angle);
    p.x = along.x + offset.x;
    p.y = along.y + offset.y;

    // Subtracting a quarter turn makes direction 0 point along (0, -1). The spread is centred: 1.0
    // gives -0.5 to +0.5 around the direction.
    float angle = r.direction - kHalfPi + randomFloat(0.0f, r.spread) - r.spread * 0.5f;
    // The atan2 points from the emitter back to where it was, and the added quarter turn cancels
    // the one above, so direction 0 flies straight back along the path.
    if (r.relative)
        angle += std::atan2(previousLocation_.y - location_.y, previousLocation_.x - location_.x) +
                 kHalfPi;
    angle += nodeData_.angle;

    const float speed = randomFloat(r.speedMin, r.speedMax);
    p.vx = std::cos(angle) * speed;
    p.vy = std::sin(angle) * speed;

    p.gravity = randomFloat(r.gravityMin, r.gravityMax);
    p.radialAccel = randomFloat(r.radialAccelMin, r.radialAccelMax);
    p.tangentialAccel = randomFloat(r.tangentialAccelMin, r.tangentialAccelMax);

    // Variation says how far towards the end value a particle may start. With start 1, end 3 and
    // variation 0.5 it begins between 1 and 2; from 2, with a life of 4 seconds, the rate is 0.25
    // per second and the size arrives at 3. Spin and colours work the same way.
    p.size = randomFloat(r.sizeStart, r.sizeStart + (r.sizeEnd - r.sizeStart) * r.sizeVariation);
    p.sizeRate = (r.sizeEnd - p.size) / p.terminalAge;

    p.spin = randomFloat(r.spinStart, r.spinStart + (r.spinEnd - r.spinStart) * r.spinVariation);
    p.spinRate = (r.spinEnd - p.spin) / p.terminalAge;

    p.r = randomFloat(r.colourStartR,
                      r.colourStartR + (r.colourEndR - r.colourStartR) * r.colourVariation);
    p.g = randomFloat(r.colourStartG,
                      r.colourStartG + (r.colourEndG - r.colourStartG) * r.colourVariation);
    p.b = randomFloat(r.colourStartB,
                      r.colourStartB + (r.colourEndB - r.colourStartB) * r.colourVariation);
    p.a = randomFloat(r.colourStartA,
                      r.colourStartA + (r.colourEndA - r.colourStartA) * r.alphaVariation);
    const float inverseLife = 1.0f / p.terminalAge;
    p.rateR = (r.colourEndR - p.r) * inverseLife;
    p.rateG = (r.colourEndG - p.g) * inverseLife;
    p.rateB = (r.colourEndB - p.b) * inverseLife;
    p.rateA = (r.colourEndA - p.a) * inverseLife;

    ++liveCount_;
}

hgeVector ParticleSystem::emitterOffset() const {
    const float a = record_.shapeA, b = record_.shapeB;
    const std::vector<float>& d = shapeFloats_;
    switch (record_.shape) {
        case kShapeBoxArea: {
            float x = randomFloat(-a, a);
            float y = randomFloat(-b, b);
            return hgeVector(x, y);
        }
        case kShapeEllipseArea: {
            float x = randomFloat(-a, a);
            // Half the height of the ellipse at x: for a = 10, b = 5 and x = 6 it is 4. The order
            // of the max arguments matters: when a is 0 the quotient is NaN, and max then returns
            // its first argument, 0.
            float h = b * std::sqrt(std::max(0.0f, 1.0f - x * x / (a * a)));
            float y = randomFloat(-h, h);
            return hgeVector(x, y);
        }
        case kShapeBoxEdge: {
            // The side is picked before the place on it, whatever the lengths of the sides.
            switch (randomInt(0, 3)) {
                case 0:
                    return hgeVector(-a, randomFloat(-b, b));
                case 1:
                    return hgeVector(randomFloat(-a, a), -b);
                case 2:
                    return hgeVector(randomFloat(-a, a), b);
                default:
                    return hgeVector(a, randomFloat(-b, b));
            }
        }
        case kShapeEllipseEdge: {
            float t = randomFloat(0.0f, kTwoPi);
            return hgeVector(a * std::cos(t), b * std::sin(t));
        }
        case kShapeTriangles: {
            // Only whole triangle records count; the total is the file's word.
            const std::size_t triangles = d.empty() ? 0 : (d.size() - 1) / 7;
            if (triangles == 0) return hgeVector();
            const float pick = randomFloat(0.0f, d[0]);
            // A total larger than the sum of the weights (or no number at
            // all) would point past the last triangle; that one is taken.
            std::size_t chosen = triangles - 1;
            float sum = 0.0f;
            // Walks the running sum of the weights up to the pick: with weights 1 and 3 a pick of
            // 2.5 passes the first triangle and stops at the second, where the sum is 4.
            for (std::size_t t = 0; t < triangles; ++t) {
                sum += d[1 + t * 7 + 6];
                if (sum >= pick) {
                    chosen = t;
                    break;
                }
            }
            const float* tri = &d[1 + chosen * 7];
            float u = randomFloat(0.0f, 1.0f);
            float v = randomFloat(0.0f, 1.0f);
            // u and v cover a whole parallelogram; a point in its far half is mirrored back into
            // the triangle, as (0.8, 0.6) becomes (0.2, 0.4).
            if (u + v > 1.0f) {
                u = 1.0f - u;
                v = 1.0f - v;
            }
            return hgeVector(tri[0] + u * (tri[2] - tri[0]) + v * (tri[4] - tri[0]),
                             tri[1] + u * (tri[3] - tri[1]) + v * (tri[5] - tri[1]));
        }
        case kShapePolygonEdge: {
            // An odd float at the end is ignored: 7 floats make 3 points.
            const int n = static_cast<int>(std::min<std::size_t>(d.size() / 2, 0x7FFFFFFF));
            if (n < 2) return hgeVector();
            const int i = randomBelow(n);
            // The wrap to point 0 makes the edge that closes the polygon.
            const int j = (i + 1) % n;
            const float t = randomFloat(0.0f, 1.0f);
            const std::size_t pi = static_cast<std::size_t>(i) * 2,
                              qi = static_cast<std::size_t>(j) * 2;
            return hgeVector(t * d[pi] + (1.0f - t) * d[qi],
                             t * d[pi + 1] + (1.0f - t) * d[qi + 1]);
        }
        case kShapePoints: {
            const int n = static_cast<int>(std::min<std::size_t>(d.size() / 2, 0x7FFFFFFF));
            if (n < 1) return hgeVector();
            const std::size_t i = static_cast<std::size_t>(randomBelow(n)) * 2;
            return hgeVector(d[i], d[i + 1]);
        }
        default:
            return hgeVector();
    }
}

void ParticleSystem::render() {
    if (!image_ || liveCount_ == 0) return;
    // Each particle recolours the image itself; without putting this colour back, the last
    // particle's tint would stay on it for whatever draws it next.
    const std::uint32_t remembered = image_->color(0);
    const Color& tint = nodeData_.color;
    for (int i = 0; i < liveCount_; ++i) {
        const Particle& p = particles_[static_cast<std::size_t>(i)];
        image_->setColor(packArgb(p.a * tint.a, p.r * tint.r, p.g * tint.g, p.b * tint.b));
        // The angle is not accumulated but is the present spin times the age: a spin of 2 at age
        // 1.5 gives 3 radians, to which the node's angle is added.
        image_->renderEx(p.x, p.y, p.spin * p.age + nodeData_.angle, p.size * nodeData_.hscale,
                         0.0f);
    }
    image_->setColor(remembered);
}

}  // namespace zest
