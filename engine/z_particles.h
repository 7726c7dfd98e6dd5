// The particle system: one emitter of at most 500 particles, described by a
// binary particle file (a 156-byte emitter record, optionally followed by
// shape data) and drawn with one image. The particle node owns one system.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "z_fstreams.h"
#include "z_node.h"
#include "z_sprite.h"
#include "z_vector.h"

namespace zest {

// Where new particles appear around the emitter location.
enum EmitterShape : int {
    kShapeBoxArea = 0,
    kShapeEllipseArea = 1,
    kShapeBoxEdge = 2,
    kShapeEllipseEdge = 3,
    kShapeTriangles = 4,    // shape data: total weight, then {x1 y1 x2 y2 x3 y3 weight}...
    kShapePolygonEdge = 5,  // shape data: {x y}... of a closed polygon
    kShapePoints = 6,       // shape data: {x y}...
};

// How each particle's gravity value pulls on it.
enum ForceMode : int {
    kForceDirection = 0,        // along forceAngle
    kForceAttractor = 1,        // towards the attractor, falling off with d^2
    kForceAttractorLinear = 2,  // towards the attractor, constant strength
};

// The first 156 bytes of a particle file: 39 little-endian fields of 4 bytes.
struct EmitterRecord {
    std::int32_t emissionRate = 0;  // particles per second
    float lifetime = 0;             // seconds of emission after a fire; -1 = without end
    float particleLifeMin = 0, particleLifeMax = 0;
    float direction = 0;  // radians, 0 = straight up
    float spread = 0;
    bool relative = false;  // one byte, then three unused ones
    float speedMin = 0, speedMax = 0;
    float gravityMin = 0, gravityMax = 0;
    float radialAccelMin = 0, radialAccelMax = 0;
    float tangentialAccelMin = 0, tangentialAccelMax = 0;
    float sizeStart = 0, sizeEnd = 0, sizeVariation = 0;
    float spinStart = 0, spinEnd = 0, spinVariation = 0;
    float colourStartR = 0, colourStartG = 0, colourStartB = 0, colourStartA = 0;
    float colourEndR = 0, colourEndG = 0, colourEndB = 0, colourEndA = 0;
    float colourVariation = 0, alphaVariation = 0;
    std::int32_t blendMode = 0;  // platform blend flags, handed to the image
    std::int32_t shape = 0;      // EmitterShape
    float shapeA = 0, shapeB = 0;
    std::int32_t forceMode = 0;  // ForceMode
    float forceAngle = 0;
    float attractorX = 0, attractorY = 0;
};

constexpr std::size_t kEmitterRecordSize = 156;
// Shape data beyond this size is refused: no content needs more than a few
// thousand points, and the reader must not grow without bound on a damaged
// count.
constexpr std::size_t kMaxShapeDataSize = 1u << 20;

// Decodes the record from exactly kEmitterRecordSize bytes.
EmitterRecord decodeEmitterRecord(const std::uint8_t* bytes);

// Reads a particle file from the stream: the record, then, while the stream
// has more, an int32 count and that many bytes of shape data. A file shorter
// than the record, a cut-off count, or shape data that runs past the end of
// the file or beyond kMaxShapeDataSize is refused with an Error line naming
// `name`; the record and the shape data are then all zero and empty (the
// emitter emits nothing). A stream that is not open gives the same empty
// result without a further line (the stream logged its own).
bool readParticleFile(InputStream& in, const std::string& name, EmitterRecord& record,
                      std::vector<std::uint8_t>& shapeData);

// 21 floats, in this order.
struct Particle {
    float x = 0, y = 0;
    float vx = 0, vy = 0;
    float gravity = 0;
    float radialAccel = 0;
    float tangentialAccel = 0;
    float spin = 0, spinRate = 0;
    float size = 0, sizeRate = 0;
    float r = 0, g = 0, b = 0, a = 0;
    float rateR = 0, rateG = 0, rateB = 0, rateA = 0;
    float age = 0, terminalAge = 0;
};

class ParticleSystem {
public:
    static constexpr int kMaxParticles = 500;
    static constexpr float kStopped = -2.0f;
    static constexpr float kEndless = -1.0f;

    ParticleSystem() = default;

    // Takes a record and its shape data (as read from a particle file).
    void setRecord(const EmitterRecord& record, std::vector<std::uint8_t> shapeData);
    const EmitterRecord& record() const { return record_; }
    const std::vector<std::uint8_t>& shapeData() const { return shapeData_; }

    void setImage(ImagePtr image) { image_ = std::move(image); }
    const ImagePtr& image() const { return image_; }

    // Starts emitting at (x, y).
    void fireAt(float x, float y);
    // Ends emission; killLive also removes the live particles.
    void stop(bool killLive);
    // Moves the emitter; moveParticles drags the live particles along.
    void moveTo(float x, float y, bool moveParticles);
    // Ages and moves the particles, then emits for dt seconds.
    void update(float dt);
    // Draws every live particle with the image.
    void render();
    void setNodeData(const NodeData& data) { nodeData_ = data; }
    const NodeData& nodeData() const { return nodeData_; }

    // -2 stopped, -1 running without end, else seconds since the fire.
    float age() const { return age_; }
    bool isStopped() const { return age_ == kStopped; }
    int liveCount() const { return liveCount_; }
    const Particle& particle(int i) const { return particles_[static_cast<std::size_t>(i)]; }
    float emissionResidue() const { return emissionResidue_; }
    hgeVector location() const { return location_; }
    hgeVector previousLocation() const { return previousLocation_; }

    // The offset of a new particle from the emitter location for the
    // record's shape (exposed for tests).
    hgeVector emitterOffset() const;

private:
    void emitOne();
    void decodeShapeData();

    EmitterRecord record_;
    std::vector<std::uint8_t> shapeData_;
    // The shape data as floats, decoded once; whole records only.
    std::vector<float> shapeFloats_;
    ImagePtr image_;
    float age_ = kStopped;
    float emissionResidue_ = 0;
    hgeVector previousLocation_, location_;
    int liveCount_ = 0;
    std::array<Particle, kMaxParticles> particles_{};
    NodeData nodeData_;
};

}  // namespace zest
