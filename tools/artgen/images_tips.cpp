// The tip window's art: the mentor (an old sage in a blue robe with a
// staff), the window plate, one sheet of eight arrows (each pointing from
// the middle of its cell's far side to the cell's middle), and the soft
// chime that comes with a tip.
#include <cmath>
#include <string>
#include <vector>

#include "artgen.h"
#include "draw.h"

namespace artgen {

bool writeAmbientWav(const std::string& path, const std::vector<float>& samples);

namespace {

constexpr int kArrowCell = 96;
constexpr int kSampleRate = 22050;

bool makePlate(const std::string& dir) {
    Canvas c(540, 210);
    const float w = float(c.width()), h = float(c.height());
    auto box = [&](float x, float y) {
        return sdBox(x, y, w / 2, h / 2, w / 2 - 2, h / 2 - 2, 26);
    };
    c.fill(box, rgb(150, 104, 36));
    c.paint([&](float x, float y) { return box(x, y) + 5.f; },
            [&](float x, float y) {
                const float n = hashNoise(int(x), int(y), 11) * 0.05f;
                return shade(mix(rgb(250, 238, 206), rgb(222, 196, 146), y / h), 1.f - n);
            });
    c.fill([&](float x, float y) { return std::fabs(box(x, y) + 14.f) - 0.9f; },
           rgb(170, 124, 50, 150));
    return c.savePng(dir + "/tips/plate.png");
}

bool makeMentor(const std::string& dir) {
    Canvas c(140, 190);
    const Rgba skin = rgb(236, 196, 160), robe = rgb(60, 90, 170), white = rgb(240, 240, 236);
    // The staff behind him.
    c.fill(
        [](float x, float y) {
            return sdSegment(x, y, {112, 20}, {104, 186}) - 3.5f;
        },
        rgb(120, 80, 40));
    c.fill([](float x, float y) { return sdCircle(x, y, 112, 18, 8); }, rgb(250, 200, 70));
    // Robe, a wide trapezoid, and the arms.
    c.fillOutlined(
        [](float x, float y) {
            return sdPolygon(x, y, {{70, 62}, {122, 186}, {18, 186}});
        },
        robe, shade(robe, 0.6f), 2.f);
    c.fill(
        [](float x, float y) {
            return sdSegment(x, y, {82, 96}, {106, 110}) - 9.f;
        },
        shade(robe, 0.85f));
    c.fill([](float x, float y) { return sdCircle(x, y, 108, 110, 7); }, skin);
    // Head with white hair and a long beard.
    c.fillOutlined([](float x, float y) { return sdCircle(x, y, 70, 46, 24); }, skin,
                   shade(skin, 0.7f), 1.5f);
    c.fill([](float x, float y) { return sdCircle(x, y, 70, 38, 25) + std::max(0.f, 38 - y); },
           white);
    c.fillOutlined(
        [](float x, float y) {
            return sdPolygon(x, y, {{48, 52}, {92, 52}, {76, 118}, {70, 126}, {64, 118}});
        },
        white, rgb(190, 190, 186), 1.5f);
    c.fill([](float x, float y) { return sdCircle(x, y, 62, 46, 2.5f); }, rgb(40, 40, 60));
    c.fill([](float x, float y) { return sdCircle(x, y, 78, 46, 2.5f); }, rgb(40, 40, 60));
    return c.savePng(dir + "/tips/mentor.png");
}

// Directions in the order of the sheet: up-left, left, down-left, up-right,
// right, down-right, up, down.
bool makeArrows(const std::string& dir) {
    static const Pt kWays[8] = {{-1, -1}, {-1, 0}, {-1, 1}, {1, -1},
                                {1, 0},   {1, 1},  {0, -1}, {0, 1}};
    Canvas c(kArrowCell * 8, kArrowCell);
    for (int i = 0; i < 8; ++i) {
        const float len = std::hypot(kWays[i].x, kWays[i].y);
        const float ux = kWays[i].x / len, uy = kWays[i].y / len;
        const float cx = i * kArrowCell + kArrowCell / 2.f, cy = kArrowCell / 2.f;
        // The tip sits on the middle; the head and the shaft trail behind it.
        const Pt tip{cx, cy}, base{cx - ux * 20, cy - uy * 20}, tail{cx - ux * 44, cy - uy * 44};
        const Pt left{base.x - uy * 13, base.y + ux * 13},
            right{base.x + uy * 13, base.y - ux * 13};
        const Rgba body = rgb(240, 70, 40), rim = rgb(120, 20, 10);
        c.fillOutlined(
            [&](float x, float y) {
                return std::min(sdPolygon(x, y, {tip, left, right}),
                                sdSegment(x, y, base, tail) - 5.f);
            },
            body, rim, 2.f);
    }
    return c.savePng(dir + "/tips/arrows.png");
}

// A soft rising chime: three bell notes, each with a faint octave above.
bool makeTipSound(const std::string& dir) {
    const double kTwoPi = 6.283185307179586;
    const double notes[3] = {659.25, 830.61, 987.77};
    std::vector<float> s(size_t(0.7 * kSampleRate), 0.f);
    for (int n = 0; n < 3; ++n) {
        const size_t start = size_t(0.09 * n * kSampleRate);
        for (size_t i = start; i < s.size(); ++i) {
            const double t = double(i - start) / kSampleRate;
            const double fadeIn = std::min(1.0, t / 0.005);
            const double fadeOut = std::min(1.0, (double(s.size() - i) / kSampleRate) / 0.02);
            const double ring = std::exp(-t * 6) * fadeIn * fadeOut;
            const double f = notes[n];
            s[i] += float(0.25 * ring *
                          (std::sin(kTwoPi * f * t) + 0.3 * std::sin(kTwoPi * 2 * f * t)));
        }
    }
    return writeAmbientWav(dir + "/sound/tip.wav", s);
}

}  // namespace

void addTipImages(std::vector<Job>& jobs) {
    jobs.push_back({{"tips/plate.png"}, makePlate});
    jobs.push_back({{"tips/mentor.png"}, makeMentor});
    jobs.push_back({{"tips/arrows.png"}, makeArrows});
    jobs.push_back({{"sound/tip.wav"}, makeTipSound});
}

}  // namespace artgen
