// The heroes panel's art: the slot's disc, ring, hover and pressed looks,
// a sheet of the charge fills (rank by rank, one pip per charge), the rank
// spots, the bursts of the rank-ups and reminders, a face per hero and the
// two aiming cursors. The pictures are white or grey where the nodes tint
// them, so one picture serves every hero.
#include <cmath>
#include <string>
#include <vector>

#include "artgen.h"
#include "draw.h"

namespace artgen {
namespace {

constexpr float kPi = 3.14159265f;
constexpr int kDisc = 84;
constexpr int kFillCell = 100, kFillsPerRank = 10, kRanks = 3;

std::string path(const std::string& dir, const char* file) { return dir + "/heroes/" + file; }

bool makeDisc(const std::string& dir) {
    Canvas c(kDisc, kDisc);
    const float m = kDisc / 2.f;
    c.paint([&](float x, float y) { return sdCircle(x, y, m, m, m - 1); },
            [&](float x, float y) {
                const float d = std::hypot(x - m + 10, y - m + 10) / kDisc;
                return mix(rgb(255, 255, 255), rgb(150, 150, 150), std::min(1.f, d * 1.4f));
            });
    return c.savePng(path(dir, "disc.png"));
}

bool makeRing(const std::string& dir) {
    Canvas c(kFillCell, kFillCell);
    const float m = kFillCell / 2.f;
    c.fill([&](float x, float y) { return std::fabs(sdCircle(x, y, m, m, 44)) - 3.f; },
           rgb(235, 205, 120));
    return c.savePng(path(dir, "ring.png"));
}

// Cell (k - 1, r) holds rank r + 1's arc with k pips: the ranks share the
// ring in thirds, from the left round over the top.
bool makeFills(const std::string& dir) {
    Canvas c(kFillCell * kFillsPerRank, kFillCell * kRanks);
    for (int r = 0; r < kRanks; ++r) {
        for (int k = 1; k <= kFillsPerRank; ++k) {
            const float cx = (k - 1) * kFillCell + kFillCell / 2.f;
            const float cy = r * kFillCell + kFillCell / 2.f;
            for (int p = 0; p < k; ++p) {
                const float a = kPi * (1.f + (r + (p + 0.5f) / kFillsPerRank) / kRanks);
                const float px = cx + 44 * std::cos(a), py = cy + 44 * std::sin(a);
                c.fillOutlined([&](float x, float y) { return sdCircle(x, y, px, py, 4.5f); },
                               rgb(255, 240, 150), rgb(150, 90, 20), 1.f);
            }
        }
    }
    return c.savePng(path(dir, "fills.png"));
}

bool makeSpot(const std::string& dir) {
    Canvas c(20, 20);
    c.fillOutlined([](float x, float y) { return sdCircle(x, y, 10, 10, 8); }, rgb(255, 255, 255),
                   rgb(90, 90, 90), 1.5f);
    return c.savePng(path(dir, "spot.png"));
}

bool makeBurst(const std::string& dir) {
    Canvas c(64, 64);
    std::vector<Pt> star;
    for (int i = 0; i < 16; ++i) {
        const float a = kPi * i / 8.f, len = i % 2 ? 12.f : 30.f;
        star.push_back({32 + len * std::cos(a), 32 + len * std::sin(a)});
    }
    c.fill([&](float x, float y) { return sdPolygon(x, y, star); }, rgb(255, 255, 255, 220));
    return c.savePng(path(dir, "burst.png"));
}

const char* const kHeroes[8] = {"zeus",   "prometheus", "athena",   "poseidon",
                                "cyclop", "heracles",   "odysseus", "aphrodite"};
const char* const kInitials[8] = {"Ze", "Pr", "At", "Po", "Cy", "He", "Od", "Ap"};

bool makeFace(const std::string& dir, int hero) {
    Canvas c(56, 56);
    const Rgba shadow = rgb(0, 0, 0, 180);
    if (!drawLabel(c, kInitials[hero], 26, true, 28, 28, rgb(255, 255, 255), 0, &shadow))
        c.fill([](float x, float y) { return sdCircle(x, y, 28, 28, 10); }, rgb(255, 255, 255));
    return c.savePng(dir + "/heroes/face_" + kHeroes[hero] + ".png");
}

// A cross hair; its centre is the hot spot. Prometheus's has a flame dot.
bool makeCursor(const std::string& dir, const char* name, const Rgba& colour) {
    Canvas c(32, 32);
    auto hair = [](float x, float y) {
        const float ring = std::fabs(sdCircle(x, y, 16, 16, 10)) - 1.5f;
        const float h = sdBox(x, y, 16, 16, 15, 1.2f);
        const float v = sdBox(x, y, 16, 16, 1.2f, 15);
        return std::min(ring, std::min(h, v));
    };
    c.fill([&](float x, float y) { return hair(x, y) - 1.2f; }, rgb(0, 0, 0, 160));
    c.fill(hair, colour);
    return c.savePng(dir + "/cursor/" + name + ".png");
}

}  // namespace

void addHeroImages(std::vector<Job>& jobs) {
    jobs.push_back({{"heroes/disc.png"}, makeDisc});
    jobs.push_back({{"heroes/ring.png"}, makeRing});
    jobs.push_back({{"heroes/fills.png"}, makeFills});
    jobs.push_back({{"heroes/spot.png"}, makeSpot});
    jobs.push_back({{"heroes/burst.png"}, makeBurst});
    for (int h = 0; h < 8; ++h)
        jobs.push_back({{std::string("heroes/face_") + kHeroes[h] + ".png"},
                        [h](const std::string& dir) { return makeFace(dir, h); }});
    jobs.push_back({{"cursor/cursor_prometheus.png"}, [](const std::string& dir) {
                        return makeCursor(dir, "cursor_prometheus", rgb(255, 140, 40));
                    }});
    jobs.push_back({{"cursor/cursor_heracles.png"}, [](const std::string& dir) {
                        return makeCursor(dir, "cursor_heracles", rgb(240, 220, 90));
                    }});
}

}  // namespace artgen
