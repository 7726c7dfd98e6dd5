// The city map's castle hill, museum and trees, their hover covers, and the
// celebrations' kites, ribbons, smoke and rocket sounds (the rockets'
// particles are in particles.cpp). Everything lands in gen/city/ and
// gen/sound/.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "artgen.h"
#include "draw.h"

namespace artgen {

bool writeAmbientWav(const std::string& path, const std::vector<float>& samples);

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kRate = 22050;
// The hover covers' glow at its middle, of 255.
const float kCoverPeakAlpha = 64.f;
const Rgba kStone = rgb(226, 218, 196), kStoneDark = rgb(150, 138, 112);

std::string out(const std::string& dir, const std::string& name) {
    return dir + "/city/" + name + ".png";
}

// The castle's hill: a grassy mound with a stone footing on which the parts
// stand, and a small hall that is there from the start.
bool castleMain(const std::string& dir) {
    Canvas c(240, 110);
    c.fillOutlined([](float x, float y) { return sdBox(x, y, 120, 86, 116, 22, 20); },
                   rgb(120, 150, 80), rgb(80, 110, 56), 2.f);
    c.fillOutlined([](float x, float y) { return sdBox(x, y, 120, 72, 84, 10, 3); }, kStone,
                   kStoneDark, 2.f);
    c.fillOutlined([](float x, float y) { return sdBox(x, y, 120, 44, 30, 20, 2); }, kStone,
                   kStoneDark, 2.f);
    c.fillOutlined(
        [](float x, float y) {
            return sdPolygon(x, y, {{84, 26}, {156, 26}, {120, 4}});
        },
        rgb(176, 70, 50), rgb(120, 40, 30), 2.f);
    c.fill([](float x, float y) { return sdBox(x, y, 120, 56, 7, 9, 6); }, rgb(90, 60, 40));
    return c.savePng(out(dir, "castle_main"));
}

// The light over the lit castle or museum: a soft golden glow, strongest in
// the middle and gone before the ellipse's edge. It is drawn adding its
// colour by its alpha, so the alpha stays low: a rim or a strong middle
// would lay a heavy yellow ellipse over the building instead of lighting it.
bool glowCover(const std::string& dir, const std::string& name, int w, int h) {
    Canvas c(w, h);
    const float rx = w / 2.f - 4, ry = h / 2.f - 4;
    c.paint(
        [=](float x, float y) {
            const float d = std::hypot((x - w / 2.f) / rx, (y - h / 2.f) / ry);
            return (d - 1.f) * std::min(rx, ry);
        },
        [=](float x, float y) {
            const float d = std::hypot((x - w / 2.f) / rx, (y - h / 2.f) / ry);
            const float fall = std::max(0.f, 1.f - d * d);
            return rgb(255, 220, 110, int(kCoverPeakAlpha * fall * fall));
        });
    return c.savePng(out(dir, name));
}

// The museum: a small temple of the treasures with a golden pediment.
bool museum(const std::string& dir) {
    Canvas c(150, 110);
    c.fillOutlined([](float x, float y) { return sdBox(x, y, 75, 100, 70, 8, 2); }, kStone,
                   kStoneDark, 2.f);
    for (int i = 0; i < 5; ++i) {
        const float px = 27 + i * 24.f;
        c.fillOutlined([=](float x, float y) { return sdBox(x, y, px, 66, 6, 28); }, kStone,
                       kStoneDark, 1.5f);
    }
    c.fillOutlined([](float x, float y) { return sdBox(x, y, 75, 34, 62, 5); }, kStone, kStoneDark,
                   1.5f);
    c.fillOutlined(
        [](float x, float y) {
            return sdPolygon(x, y, {{10, 30}, {140, 30}, {75, 4}});
        },
        rgb(236, 200, 110), rgb(170, 130, 60), 2.f);
    return c.savePng(out(dir, "museum"));
}

bool light(const std::string& dir) {
    Canvas c(24, 24);
    c.paint([](float x, float y) { return sdCircle(x, y, 12, 12, 11); },
            [](float x, float y) {
                const float d = std::hypot(x - 12, y - 12) / 11.f;
                return rgb(255, 230, 140, int(255 * std::clamp(1.f - d, 0.f, 1.f)));
            });
    return c.savePng(out(dir, "museum_light"));
}

// A tree, its crown a cluster of circles over a trunk; `overlay` draws only
// the crown's sunlit side, which the swaying effect fades in and out.
bool tree(const std::string& dir, int kind, bool overlay) {
    Canvas c(48, 64);
    const Rgba leaves[3] = {rgb(60, 130, 60), rgb(90, 150, 70), rgb(50, 110, 80)};
    const float r = 13.f + kind * 2.f;
    auto crown = [=](float x, float y) {
        return std::min({sdCircle(x, y, 24, 24, r), sdCircle(x, y, 16, 32, r * 0.75f),
                         sdCircle(x, y, 32, 32, r * 0.75f)});
    };
    if (overlay) {
        c.paint(crown, [=](float x, float y) {
            const float k = std::clamp((x - 10.f) / 30.f - (y - 10.f) / 60.f, 0.f, 1.f);
            return rgb(200, 240, 140, int(150 * k));
        });
        return c.savePng(out(dir, "tree_anim_" + std::to_string(kind)));
    }
    c.fill([](float x, float y) { return sdBox(x, y, 24, 52, 4, 11, 1); }, rgb(110, 80, 50));
    c.fillOutlined(crown, leaves[kind - 1], shade(leaves[kind - 1], 0.65f), 1.5f);
    return c.savePng(out(dir, "tree_" + std::to_string(kind)));
}

// A kite: a diamond with a cross and a tail of bows.
bool kite(const std::string& dir, int kind) {
    const Rgba colours[2] = {rgb(230, 70, 60), rgb(60, 120, 220)};
    Canvas c(40, 70);
    c.fillOutlined(
        [](float x, float y) {
            return sdPolygon(x, y, {{20, 2}, {37, 20}, {20, 44}, {3, 20}});
        },
        colours[kind - 1], shade(colours[kind - 1], 0.6f), 1.5f);
    c.fill(
        [](float x, float y) {
            return sdSegment(x, y, {20, 2}, {20, 44}) - 1.f;
        },
        rgb(250, 240, 200));
    c.fill(
        [](float x, float y) {
            return sdSegment(x, y, {3, 20}, {37, 20}) - 1.f;
        },
        rgb(250, 240, 200));
    for (int i = 0; i < 3; ++i) {
        const float by = 50.f + i * 7.f, bx = 20.f + (i % 2 ? 3.f : -3.f);
        c.fill(
            [=](float x, float y) {
                return sdSegment(x, y, {20, 44}, {bx, by}) - 0.6f;
            },
            rgb(80, 60, 40));
        c.fill([=](float x, float y) { return sdBox(x, y, bx, by, 4, 2, 1); }, rgb(250, 220, 80));
    }
    return c.savePng(out(dir, "kite_" + std::to_string(kind)));
}

// A ribbon streaming in the wind: a wavy band.
bool ribbon(const std::string& dir, int kind) {
    const Rgba colours[2] = {rgb(250, 200, 60), rgb(220, 90, 200)};
    Canvas c(90, 24);
    c.fill(
        [=](float x, float y) {
            const float mid = 12.f + 6.f * std::sin(x / 9.f + kind);
            return std::max(std::fabs(y - mid) - (4.f - x / 40.f), std::fabs(x - 45.f) - 44.f);
        },
        colours[kind - 1]);
    return c.savePng(out(dir, "ribbon_" + std::to_string(kind)));
}

// The smoke a rocket leaves where it burst.
bool smoke(const std::string& dir) {
    Canvas c(64, 64);
    c.paint([](float x, float y) { return sdCircle(x, y, 32, 32, 31); },
            [](float x, float y) {
                const float d = std::hypot(x - 32, y - 32) / 31.f;
                const float n = hashNoise(int(x) / 4, int(y) / 4, 41);
                return rgb(220, 220, 230, int(120 * std::clamp(1.f - d, 0.f, 1.f) * (0.6f + n)));
            });
    return c.savePng(out(dir, "firework_cloud"));
}

// The spark every rocket, burst and sparkle particle is drawn with.
bool spark(const std::string& dir) {
    Canvas c(16, 16);
    c.paint([](float x, float y) { return sdCircle(x, y, 8, 8, 7.5f); },
            [](float x, float y) {
                const float d = std::hypot(x - 8, y - 8) / 7.5f;
                return rgb(255, 255, 255, int(255 * std::clamp(1.f - d * d, 0.f, 1.f)));
            });
    return c.savePng(out(dir, "firework_spark"));
}

// A rocket taking off: a rising hiss; a burst: a bang that crackles away.
bool trailSound(const std::string& dir, int variant) {
    const float length = 0.6f + 0.1f * variant;
    std::vector<float> s(size_t(length * kRate));
    float low = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / kRate;
        low += (hashNoise(int(i), 1, 50 + variant) * 2.f - 1.f - low) * (0.05f + 0.3f * t);
        s[i] = 0.35f * low * std::min(1.f, t * 20.f) * std::min(1.f, (length - t) * 8.f);
    }
    return writeAmbientWav(dir + "/sound/city_fw_trail_" + std::to_string(variant) + ".wav", s);
}

bool fireSound(const std::string& dir, int variant) {
    const float length = 1.2f;
    std::vector<float> s(size_t(length * kRate));
    float low = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / kRate;
        low += (hashNoise(int(i), 2, 60 + variant) * 2.f - 1.f - low) * 0.2f;
        const float crackle = hashNoise(int(i) / 300, 3, 70 + variant) > 0.8f ? 0.5f : 0.f;
        s[i] = (0.6f * std::exp(-t * 9.f) * low +
                crackle * std::exp(-t * 2.f) * std::sin(2 * kPi * 1800.f * t)) *
               std::min(1.f, t * 400.f) * std::min(1.f, (length - t) * 10.f);
    }
    return writeAmbientWav(dir + "/sound/city_fw_fire_" + std::to_string(variant) + ".wav", s);
}

}  // namespace

void addCityObjectArt(std::vector<Job>& jobs) {
    using Maker = std::function<bool(const std::string&)>;
    auto add = [&jobs](const std::string& name, Maker make) {
        jobs.push_back({{"city/" + name + ".png"}, std::move(make)});
    };
    add("castle_main", castleMain);
    add("castle_cover",
        [](const std::string& d) { return glowCover(d, "castle_cover", 260, 190); });
    add("museum", museum);
    add("museum_light", light);
    add("museum_cover",
        [](const std::string& d) { return glowCover(d, "museum_cover", 170, 130); });
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        add("tree_" + n, [k](const std::string& d) { return tree(d, k, false); });
        add("tree_anim_" + n, [k](const std::string& d) { return tree(d, k, true); });
    }
    for (int k = 1; k <= 2; ++k) {
        const std::string n = std::to_string(k);
        add("kite_" + n, [k](const std::string& d) { return kite(d, k); });
        add("ribbon_" + n, [k](const std::string& d) { return ribbon(d, k); });
    }
    add("firework_cloud", smoke);
    add("firework_spark", spark);
    for (int v = 1; v <= 3; ++v) {
        const std::string n = std::to_string(v);
        jobs.push_back({{"sound/city_fw_trail_" + n + ".wav"},
                        [v](const std::string& d) { return trailSound(d, v); }});
        jobs.push_back({{"sound/city_fw_fire_" + n + ".wav"},
                        [v](const std::string& d) { return fireSound(d, v); }});
    }
}

}  // namespace artgen
