// The art of the hero powers on the field: prometheus's fireball and its
// burst, athena's arrow, poseidon's storm cloud, water blob and splash,
// cyclop's glowing shot, heracles's golden star, zeus's flash and a
// shockwave ring, and the powers' sounds (a whoosh, a boom, a splash, a zap
// and a chime).
#include <cmath>
#include <string>
#include <vector>

#include "artgen.h"
#include "draw.h"

namespace artgen {

bool writeAmbientWav(const std::string& path, const std::vector<float>& samples);

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kRate = 22050;

std::string path(const std::string& dir, const char* file) {
    return dir + "/hero_powers/" + file + ".png";
}

// A round glow: `core` in the middle fading to `rim` and out; with `rays`
// above 0 the edge has that many soft points. `size` square.
bool makeGlow(const std::string& dir, const char* file, int size, const Rgba& core, const Rgba& rim,
              int rays) {
    Canvas c(size, size);
    const float m = size / 2.f;
    c.paint(
        [&](float x, float y) {
            const float a = std::atan2(y - m, x - m);
            const float spike = rays > 0 ? std::pow(std::fabs(std::cos(rays * a / 2)), 8.f) : 0.f;
            return sdCircle(x, y, m, m, m * (0.62f + 0.34f * spike));
        },
        [&](float x, float y) {
            const float t = std::min(1.f, std::hypot(x - m, y - m) / m);
            return withAlpha(mix(core, rim, t), 1.f - 0.75f * t * t);
        });
    return c.savePng(path(dir, file));
}

// A thin ring, white (tinted by its nodes); 128 x 128.
bool makeRing(const std::string& dir) {
    Canvas c(128, 128);
    c.paint([](float x, float y) { return std::fabs(sdCircle(x, y, 64, 64, 54)) - 5.f; },
            [](float x, float y) {
                return withAlpha(rgb(255, 255, 255),
                                 0.4f + 0.6f * hashNoise(int(x / 6), int(y / 6), 41));
            });
    return c.savePng(path(dir, "ring"));
}

// An arrow flying down and to the right at 20 degrees from the vertical,
// its point at the picture's centre; 96 x 96.
bool makeArrow(const std::string& dir) {
    Canvas c(96, 96);
    const float dx = std::sin(20.f * kPi / 180.f), dy = std::cos(20.f * kPi / 180.f);
    const Pt tip{48, 48}, tail{48 - 46 * dx, 48 - 46 * dy};
    c.fill([&](float x, float y) { return sdSegment(x, y, tail, tip) - 2.f; }, rgb(150, 110, 60));
    const float nx = -dy, ny = dx;  // across the shaft
    const std::vector<Pt> head = {{tip.x + 4 * dx, tip.y + 4 * dy},
                                  {tip.x - 12 * dx + 7 * nx, tip.y - 12 * dy + 7 * ny},
                                  {tip.x - 12 * dx - 7 * nx, tip.y - 12 * dy - 7 * ny}};
    c.fillOutlined([&](float x, float y) { return sdPolygon(x, y, head); }, rgb(230, 235, 245),
                   rgb(90, 100, 120), 1.5f);
    for (int k = 0; k < 2; ++k) {
        const float s = k == 0 ? 1.f : -1.f;
        const Pt a{tail.x + 4 * dx, tail.y + 4 * dy};
        const Pt b{tail.x - 3 * dx + s * 8 * nx, tail.y - 3 * dy + s * 8 * ny};
        c.fill([&](float x, float y) { return sdSegment(x, y, a, b) - 2.f; }, rgb(240, 240, 255));
    }
    return c.savePng(path(dir, "arrow"));
}

// A dark storm cloud of overlapping puffs; 320 x 140.
bool makeCloud(const std::string& dir) {
    Canvas c(320, 140);
    const float puffs[][3] = {{70, 80, 46},  {130, 58, 58}, {195, 62, 54},
                              {250, 84, 44}, {160, 92, 48}, {100, 96, 36}};
    auto sdf = [&](float x, float y) {
        float d = 1e9f;
        for (const auto& p : puffs) d = std::min(d, sdCircle(x, y, p[0], p[1], p[2]));
        return d;
    };
    c.paint(sdf, [](float x, float y) {
        return mix(rgb(120, 130, 150), rgb(45, 50, 70), std::min(1.f, y / 130.f));
    });
    return c.savePng(path(dir, "cloud"));
}

// A falling water drop, its round end downwards; 48 x 64.
bool makeDrop(const std::string& dir) {
    Canvas c(48, 64);
    c.paint(
        [](float x, float y) {
            const float round = sdCircle(x, y, 24, 42, 17);
            const float cone = sdPolygon(x, y, {{24, 4}, {39, 36}, {9, 36}});
            return std::min(round, cone);
        },
        [](float x, float y) {
            const float light = std::hypot(x - 18, y - 36) / 30.f;
            return mix(rgb(200, 235, 255), rgb(30, 90, 200), std::min(1.f, light));
        });
    return c.savePng(path(dir, "drop"));
}

// A five-pointed golden star; 48 x 48.
bool makeStar(const std::string& dir) {
    Canvas c(48, 48);
    const std::vector<Pt> star = starPolygon(5, 24, 25, 22, 10);
    c.fillOutlined([&](float x, float y) { return sdPolygon(x, y, star); }, rgb(255, 214, 80),
                   rgb(170, 110, 20), 2.f);
    return c.savePng(path(dir, "star"));
}

// One sound: a tone sliding from f0 to f1 mixed with noise (`noise` 0 to 1,
// `dull` near 1 for a low rumble), fading by `decay`.
std::vector<float> voice(double seconds, double f0, double f1, float noise, float dull,
                         double decay, unsigned seed) {
    std::vector<float> out(size_t(seconds * kRate), 0.f);
    double phase = 0;
    float hiss = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate, k = double(i) / out.size();
        phase += 2 * kPi * (f0 + (f1 - f0) * k) / kRate;
        hiss = hiss * dull + (hashNoise(int(i), 5, seed) * 2.f - 1.f) * (1.f - dull);
        const float tone = float(std::sin(phase));
        out[i] = float(0.8 * std::exp(-t * decay)) * (noise * hiss * 3.f + (1.f - noise) * tone);
    }
    return out;
}

bool makeSounds(const std::string& dir) {
    auto save = [&](const char* name, const std::vector<float>& buf) {
        return writeAmbientWav(dir + "/sound/" + name + ".wav", buf);
    };
    return save("hero_whoosh", voice(0.45, 300, 120, 0.8f, 0.7f, 4, 21)) &&
           save("hero_boom", voice(0.8, 110, 35, 0.6f, 0.9f, 5, 22)) &&
           save("hero_splash", voice(0.5, 900, 300, 0.85f, 0.4f, 8, 23)) &&
           save("hero_zap", voice(0.35, 1400, 500, 0.4f, 0.2f, 9, 24)) &&
           save("hero_chime", voice(0.6, 1320, 1330, 0.05f, 0.5f, 6, 25));
}

}  // namespace

void addHeroPowerArt(std::vector<Job>& jobs) {
    struct Glow {
        const char* file;
        int size;
        Rgba core, rim;
        int rays;
    };
    const Glow glows[] = {
        {"fireball", 64, rgb(255, 250, 200), rgb(240, 90, 10), 0},
        {"fire_burst", 160, rgb(255, 245, 190), rgb(230, 60, 10), 9},
        {"splash", 128, rgb(230, 250, 255), rgb(40, 120, 230), 7},
        {"cyclop_shot", 48, rgb(255, 255, 220), rgb(255, 90, 40), 0},
        {"cyclop_burst", 128, rgb(255, 240, 200), rgb(200, 70, 30), 6},
        {"star_burst", 128, rgb(255, 255, 220), rgb(240, 180, 40), 10},
        {"zeus_flash", 256, rgb(255, 255, 255), rgb(110, 150, 255), 12},
    };
    for (const Glow& g : glows) {
        jobs.push_back(
            {{std::string("hero_powers/") + g.file + ".png"}, [g](const std::string& dir) {
                 return makeGlow(dir, g.file, g.size, g.core, g.rim, g.rays);
             }});
    }
    jobs.push_back({{"hero_powers/ring.png"}, makeRing});
    jobs.push_back({{"hero_powers/arrow.png"}, makeArrow});
    jobs.push_back({{"hero_powers/cloud.png"}, makeCloud});
    jobs.push_back({{"hero_powers/drop.png"}, makeDrop});
    jobs.push_back({{"hero_powers/star.png"}, makeStar});
    jobs.push_back({{"sound/hero_whoosh.wav", "sound/hero_boom.wav", "sound/hero_splash.wav",
                     "sound/hero_zap.wav", "sound/hero_chime.wav"},
                    makeSounds});
}

}  // namespace artgen
