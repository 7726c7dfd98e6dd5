// Timer panel art: the tube's liquid and its warning glow, the separator
// line, the three rank badges and the empty one, the warning light and a
// bubble. Every picture that takes an effect is drawn at its shown size, as
// an effect resets a node's scale and colour.
#include "artgen.h"
#include "draw.h"

namespace artgen {
namespace {

constexpr int kTubeW = 28, kTubeH = 256;

// A vertical liquid: lighter on the left, darker on the right.
bool makeLiquid(const std::string& path, Rgba body) {
    Canvas c(kTubeW, kTubeH);
    for (int y = 0; y < kTubeH; ++y)
        for (int x = 0; x < kTubeW; ++x) {
            const float t = x / float(kTubeW - 1);
            c.set(x, y, shade(body, 1.25f - 0.5f * t));
        }
    return c.savePng(path);
}

bool makeSeparator(const std::string& dir) {
    Canvas c(40, 5);
    c.clear(rgb(250, 230, 120));
    for (int x = 0; x < 40; ++x) c.set(x, 0, rgb(255, 250, 210));
    return c.savePng(dir + "/timer/separator.png");
}

// A round badge with a ring; the hero's gold, the expert's silver, the
// master's bronze, and a plain grey for a level without rank.
bool makeBadge(const std::string& path, Rgba body) {
    Canvas c(44, 44);
    c.fillOutlined([](float x, float y) { return sdCircle(x, y, 22, 22, 20); }, body,
                   shade(body, 0.55f), 3.f);
    c.fill([](float x, float y) { return sdCircle(x, y, 22, 22, 8); }, shade(body, 1.3f));
    return c.savePng(path);
}

bool makeLight(const std::string& dir) {
    Canvas c(48, 48);
    c.paint([](float x, float y) { return sdCircle(x, y, 24, 24, 23); },
            [](float x, float y) {
                const float dx = x - 24, dy = y - 24;
                const float k = 1.f - (dx * dx + dy * dy) / (23.f * 23.f);
                return rgb(255, 70, 40, int(255 * (k < 0 ? 0 : k)));
            });
    return c.savePng(dir + "/timer/light.png");
}

bool makeBubble(const std::string& dir) {
    Canvas c(8, 8);
    c.fillOutlined([](float x, float y) { return sdCircle(x, y, 4, 4, 3.2f); },
                   rgb(200, 235, 255, 90), rgb(235, 250, 255, 230), 1.f);
    return c.savePng(dir + "/timer/bubble.png");
}

}  // namespace

void addTimerImages(std::vector<Job>& jobs) {
    jobs.push_back({{"timer/fill.png"}, [](const std::string& d) {
                        return makeLiquid(d + "/timer/fill.png", rgb(60, 130, 230));
                    }});
    jobs.push_back({{"timer/warning.png"}, [](const std::string& d) {
                        return makeLiquid(d + "/timer/warning.png", rgb(230, 60, 40));
                    }});
    jobs.push_back({{"timer/separator.png"}, makeSeparator});
    jobs.push_back({{"timer/badge_hero.png"}, [](const std::string& d) {
                        return makeBadge(d + "/timer/badge_hero.png", rgb(240, 196, 40));
                    }});
    jobs.push_back({{"timer/badge_expert.png"}, [](const std::string& d) {
                        return makeBadge(d + "/timer/badge_expert.png", rgb(200, 205, 215));
                    }});
    jobs.push_back({{"timer/badge_master.png"}, [](const std::string& d) {
                        return makeBadge(d + "/timer/badge_master.png", rgb(190, 120, 60));
                    }});
    jobs.push_back({{"timer/badge_empty.png"}, [](const std::string& d) {
                        return makeBadge(d + "/timer/badge_empty.png", rgb(110, 120, 125));
                    }});
    jobs.push_back({{"timer/light.png"}, makeLight});
    jobs.push_back({{"timer/bubble.png"}, makeBubble});
}

}  // namespace artgen
