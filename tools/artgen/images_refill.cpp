// The refill's and the idle effects' art: the glow a tile cell flashes with
// (a soft hexagon of the cell's size) and the sparkle ring a feather
// appears in.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "artgen.h"
#include "draw.h"

namespace artgen {
namespace {

bool makeTileGlow(const std::string& dir) {
    constexpr int kSize = 80;
    Canvas c(kSize, kSize);
    const std::vector<Pt> hex = regularPolygon(6, kSize / 2.f, kSize / 2.f, 34, 0);
    // Brightest at the rim, fading towards the middle.
    c.paint([&](float x, float y) { return sdPolygon(x, y, hex); },
            [&](float x, float y) {
                const float d = -sdPolygon(x, y, hex);
                const float a = std::max(0.f, 1.f - d / 14.f);
                return rgb(255, 250, 210, static_cast<int>(40 + 200 * a));
            });
    return c.savePng(dir + "/refill/tile_glow.png");
}

bool makeFeatherRing(const std::string& dir) {
    constexpr int kSize = 72;
    Canvas c(kSize, kSize);
    const float m = kSize / 2.f;
    c.paint([&](float x, float y) { return std::fabs(sdCircle(x, y, m, m, 26)) - 4; },
            [&](float x, float y) {
                const float a = std::atan2(y - m, x - m);
                const float sparkle = 0.6f + 0.4f * std::cos(a * 8);
                return rgb(255, 180, 70, static_cast<int>(255 * sparkle));
            });
    return c.savePng(dir + "/refill/feather_ring.png");
}

}  // namespace

void addRefillImages(std::vector<Job>& jobs) {
    jobs.push_back({{"refill/tile_glow.png"}, makeTileGlow});
    jobs.push_back({{"refill/feather_ring.png"}, makeFeatherRing});
}

}  // namespace artgen
