// Art of the field's triggers, doors, chests and combo elements: a star burst
// for explosions and a soft glow for cells coming to life. Both white, so the
// content tints them per use.
#include <cmath>
#include <string>

#include "artgen.h"
#include "draw.h"

namespace artgen {
namespace {

constexpr int kSize = 96;

bool makeBurst(const std::string& dir) {
    Canvas c(kSize, kSize);
    const float mid = kSize / 2.f;
    const std::vector<Pt> star = starPolygon(12, mid, mid, mid - 2, mid * 0.35f);
    c.paint([&](float x, float y) { return sdPolygon(x, y, star); },
            [&](float x, float y) {
                const float d = std::hypot(x - mid, y - mid) / mid;
                return withAlpha(rgb(255, 255, 255), std::clamp(1.2f - d, 0.f, 1.f));
            });
    return c.savePng(dir + "/field/trigger_burst.png");
}

bool makeGlow(const std::string& dir) {
    Canvas c(kSize, kSize);
    const float mid = kSize / 2.f;
    c.paint([&](float x, float y) { return sdCircle(x, y, mid, mid, mid - 1); },
            [&](float x, float y) {
                const float d = std::hypot(x - mid, y - mid) / mid;
                return withAlpha(rgb(255, 255, 255), std::clamp(1.f - d * d, 0.f, 1.f));
            });
    return c.savePng(dir + "/field/trigger_glow.png");
}

}  // namespace

void addTriggerImages(std::vector<Job>& jobs) {
    jobs.push_back({{"field/trigger_burst.png"}, makeBurst});
    jobs.push_back({{"field/trigger_glow.png"}, makeGlow});
}

}  // namespace artgen
