// Fuzz target: the particle-file reader and a few frames of the emitter it
// describes. Particle files come from the content folder, which a player can
// edit, so whatever bytes they hold must be refused or played without a read
// or write outside the buffers.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "z_fstreams.h"
#include "z_particles.h"
#include "z_random.h"

namespace {

// An input stream over the fuzzer's bytes, ending like a file does: a read
// that asks for more than is left fails and sets the end flag.
class ByteStream : public zest::InputStream {
public:
    ByteStream(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    int read(void* out, std::size_t n) override {
        if (n == 0) return 1;
        if (n > size_ - pos_) {
            pos_ = size_;
            eof_ = true;
            return 0;
        }
        std::memcpy(out, data_ + pos_, n);
        pos_ += n;
        return 1;
    }
    bool eof() const override { return eof_; }
    bool isOpen() const override { return true; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    bool eof_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteStream in(data, size);
    zest::EmitterRecord record;
    std::vector<std::uint8_t> shape;
    if (!zest::readParticleFile(in, "fuzz.psi", record, shape)) return 0;

    zest::seedRandom(1);
    auto system = std::make_unique<zest::ParticleSystem>();
    zest::ParticleSystem& ps = *system;
    ps.setRecord(record, std::move(shape));
    ps.setImage(std::make_shared<zest::Image>(0, 0.0f, 0.0f, 4.0f, 4.0f));
    ps.fireAt(100.0f, 100.0f);
    for (int frame = 0; frame < 4; ++frame) {
        ps.update(0.25f);
        ps.moveTo(100.0f + 10.0f * static_cast<float>(frame), 100.0f, frame % 2 == 0);
        ps.render();
    }
    ps.stop(false);
    ps.update(0.25f);
    return 0;
}
