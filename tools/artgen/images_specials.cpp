// The art of the field's special elements and flights: a lightning bolt and
// its hit flash, a blast, shards for every debris family, a soft glow for
// scattered chips and coins, and their sounds (blast, crack, whoosh, coin).
#include <cmath>
#include <string>
#include <vector>

#include "artgen.h"
#include "draw.h"

namespace artgen {

// Pictures are drawn on a Canvas from distance functions, where a value below zero lies inside the
// shape, and saved as PNG. Sounds start as a silent sample buffer, have noise and sine sweeps
// added into it, and go out through the WAV writer declared here. That declaration stays outside
// the unnamed namespace because inside it would name a different, file-local function.
// addSpecialsArt ties each maker to the paths it writes, relative to the directory passed in, and
// a maker returns false when a save fails.
bool writeAmbientWav(const std::string& path, const std::vector<float>& samples);

namespace {

// Samples per second: buffer lengths, fades and pitches are all worked out from it.
constexpr int kRate = 22050;

// A jagged white-blue bolt along the picture's width, its hot spot at the
// left end when drawn; 256 x 32.
bool makeBolt(const std::string& dir) {
    Canvas c(256, 32);
    std::vector<Pt> pts;
    for (int i = 0; i <= 16; ++i) {
        const float x = 16.f * i;
        // The two ends stay on the centre line. With noise from 0 to 1 the inner points lie
        // between y 7 and 25, so the glow's reach of 6 still fits the height of 32.
        const float y = 16.f + (i == 0 || i == 16 ? 0.f : (hashNoise(i, 3, 7) - 0.5f) * 18.f);
        pts.push_back({x, y});
    }
    // Distance to the nearest segment; subtracting a half-width from it gives a stroke with round
    // joints.
    auto dist = [&](float x, float y) {
        float d = 1e9f;
        for (size_t i = 1; i < pts.size(); ++i)
            d = std::min(d, sdSegment(x, y, pts[i - 1], pts[i]));
        return d;
    };
    // The wide glow goes first so that the narrow core is painted over it.
    c.paint([&](float x, float y) { return dist(x, y) - 6.f; },
            [&](float x, float y) { return withAlpha(rgb(120, 170, 255), 0.35f); });
    c.paint([&](float x, float y) { return dist(x, y) - 2.f; },
            [](float, float) { return rgb(235, 245, 255); });
    return c.savePng(dir + "/specials/bolt.png");
}

// A round flash with eight rays, bright in the middle; 96 x 96.
bool makeFlash(const std::string& dir, const std::string& name, const Rgba& inner,
               const Rgba& outer) {
    Canvas c(96, 96);
    c.paint(
        [](float x, float y) {
            const float a = std::atan2(y - 48, x - 48);
            // The cosine's size peaks eight times a turn, once every 45 degrees, and the sixth
            // power narrows the peaks into rays. The radius runs from 26 between rays to 44 at a
            // tip, 4 short of the picture's edge.
            const float r = 26.f + 18.f * std::pow(std::fabs(std::cos(4 * a)), 6.f);
            return sdCircle(x, y, 48, 48, r);
        },
        [&](float x, float y) {
            const float t = std::min(1.f, std::hypot(x - 48, y - 48) / 44.f);
            // Opacity falls from 1 at the centre to 0.4 at a ray's tip.
            return withAlpha(mix(inner, outer, t), 1.f - 0.6f * t);
        });
    return c.savePng(dir + "/specials/" + name + ".png");
}

// A small white shard (tinted by its node); 16 x 16.
bool makeShard(const std::string& dir) {
    Canvas c(16, 16);
    const Pt a{2, 13}, b{8, 2}, d{14, 11};
    c.paint(
        [&](float x, float y) {
            auto side = [](Pt p, Pt q, float x, float y) {
                return ((q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x)) /
                       std::hypot(q.x - p.x, q.y - p.y);
            };
            return std::max({side(a, b, x, y), side(b, d, x, y), side(d, a, x, y)});
        },
        [](float x, float y) { return mix(rgb(255, 255, 255), rgb(170, 170, 170), y / 16.f); });
    return c.savePng(dir + "/specials/shard.png");
}

std::vector<float> silence(double seconds) {
    // A fraction of a sample is dropped: 0.25 s gives 5512, not 5512.5.
    return std::vector<float>(size_t(seconds * kRate), 0.f);
}

// Noise shaped by a decay, low-passed by `smooth` (0 raw, near 1 dull).
void addNoise(std::vector<float>& buf, float volume, double decay, float smooth, unsigned seed) {
    float last = 0;
    for (size_t i = 0; i < buf.size(); ++i) {
        const double t = double(i) / kRate;
        const float n = hashNoise(int(i), 0, seed) * 2.f - 1.f;
        // The two weights add up to 1, so the result never leaves the noise's own range; a higher
        // `smooth` also makes it quieter.
        last = last * smooth + n * (1.f - smooth);
        // Added, not assigned, so that layers can share a buffer.
        buf[i] += float(volume * last * std::exp(-t * decay));
    }
}

void addSweep(std::vector<float>& buf, double f0, double f1, float volume, double decay) {
    double phase = 0;
    for (size_t i = 0; i < buf.size(); ++i) {
        const double t = double(i) / kRate, k = t / (double(buf.size()) / kRate);
        // The phase is summed step by step because the pitch changes. Using sin(2 pi f t) with the
        // current f would bend the pitch twice as far: 120 to 40 would end at -40.
        phase += 6.283185307179586 * (f0 + (f1 - f0) * k) / kRate;
        buf[i] += float(volume * std::sin(phase) * std::exp(-t * decay));
    }
}

bool saveSound(const std::string& dir, const std::string& name, const std::vector<float>& buf) {
    return writeAmbientWav(dir + "/sound/" + name + ".wav", buf);
}

bool makeSounds(const std::string& dir) {
    std::vector<float> blast = silence(0.7);
    addNoise(blast, 0.9f, 6, 0.92f, 11);
    addSweep(blast, 120, 40, 0.5f, 5);
    std::vector<float> crack = silence(0.25);
    addNoise(crack, 0.7f, 22, 0.35f, 12);
    std::vector<float> rumble = silence(0.5);
    addNoise(rumble, 0.8f, 9, 0.8f, 13);
    addSweep(rumble, 90, 50, 0.35f, 8);
    std::vector<float> whoosh = silence(0.4);
    addNoise(whoosh, 0.5f, 5, 0.6f, 14);
    std::vector<float> coin = silence(0.3);
    addSweep(coin, 1760, 1800, 0.3f, 14);
    // A second tone about a fifth higher, at half the volume and fading sooner.
    addSweep(coin, 2637, 2700, 0.15f, 18);
    // The first failed save stops the rest from being written.
    return saveSound(dir, "spec_blast", blast) && saveSound(dir, "spec_crack", crack) &&
           saveSound(dir, "spec_rumble", rumble) && saveSound(dir, "spec_whoosh", whoosh) &&
           saveSound(dir, "spec_coin", coin);
}

}  // namespace

void addSpecialsArt(std::vector<Job>& jobs) {
    jobs.push_back({{"specials/bolt.png"}, makeBolt});
    // The name passed to makeFlash becomes the file name, so it must match the path listed for the
    // job.
    jobs.push_back({{"specials/hit.png"}, [](const std::string& dir) {
                        return makeFlash(dir, "hit", rgb(255, 255, 255), rgb(90, 150, 255));
                    }});
    jobs.push_back({{"specials/blast.png"}, [](const std::string& dir) {
                        return makeFlash(dir, "blast", rgb(255, 250, 200), rgb(250, 100, 20));
                    }});
    jobs.push_back({{"specials/shard.png"}, makeShard});
    // One job lists five outputs because makeSounds writes them together; keep the list in step
    // with its saveSound names.
    jobs.push_back({{"sound/spec_blast.wav", "sound/spec_crack.wav", "sound/spec_rumble.wav",
                     "sound/spec_whoosh.wav", "sound/spec_coin.wav"},
                    makeSounds});
}

}  // namespace artgen
