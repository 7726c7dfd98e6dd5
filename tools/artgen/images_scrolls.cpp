// The front end's scroll windows and the options' controls: an unrolled
// parchment with its two rolls (the statistics, the credits and the final
// window), the laurel wreath around the game's name at their head, and the
// options' slider track, fill and knob and the arrow of their switches.
#include <cmath>
#include <string>

#include "artgen.h"
#include "draw.h"

namespace artgen {

namespace {

constexpr int kScrollW = 620, kScrollH = 480;

bool makeScroll(const std::string& dir) {
    Canvas c(kScrollW, kScrollH);
    const float cx = kScrollW / 2.f;
    // The sheet, lighter in its middle, with a faint grain.
    c.paint([=](float x, float y) { return sdBox(x, y, cx, kScrollH / 2.f, 280, 210, 6); },
            [=](float x, float y) {
                const float d = std::fabs(y - kScrollH / 2.f) / 210.f;
                const Rgba sheet = mix(rgb(246, 230, 190), rgb(222, 196, 146), d);
                return shade(sheet, 0.94f + 0.06f * hashNoise(int(x), int(y), 7));
            });
    c.fill([=](float x,
               float y) { return std::fabs(sdBox(x, y, cx, kScrollH / 2.f, 262, 192, 4)) - 1.2f; },
           rgb(150, 110, 60, 200));
    // The two rolls, top and bottom.
    for (float ry : {22.f, kScrollH - 22.f})
        c.paint([=](float x, float y) { return sdBox(x, y, cx, ry, 304, 18, 16); },
                [=](float, float y) {
                    return mix(rgb(200, 160, 100), rgb(120, 80, 40), std::fabs(y - ry) / 18.f);
                });
    return c.savePng(dir + "/frontend/scroll.png");
}

// A laurel wreath open at the top: two branches rise from a knot under the
// middle and curve round either side, leaving the band across the middle
// clear for the game's name, which the scroll writes over it.
bool makeScrollLogo(const std::string& dir) {
    constexpr float kW = 260, kH = 130, cx = kW / 2, cy = 65, rx = 112, ry = 56;
    constexpr float kDeg = 3.14159265f / 180;
    Canvas c{int(kW), int(kH)};
    const Rgba leaf = rgb(110, 150, 60), vein = rgb(70, 100, 36);
    for (int side : {-1, 1}) {
        // The stem along the lower part of the ellipse.
        c.fill(
            [=](float x, float y) {
                const float u = (x - cx) / rx, v = (y - cy) / ry;
                const bool onSide = side * (x - cx) >= 0 && y > cy - ry * 0.45f;
                return onSide ? std::fabs(std::hypot(u, v) - 1) * ry - 1.2f : 10.f;
            },
            vein);
        for (int i = 0; i < 9; ++i) {
            const float a = (80.f - 13.f * i) * kDeg;
            const float lx = cx + side * rx * std::cos(a), ly = cy + ry * std::sin(a);
            // Each leaf points along the branch, up and away from the knot.
            const float ta = std::atan2(-ry * std::cos(a), side * rx * std::sin(a));
            c.fillOutlined(
                [=](float x, float y) {
                    const float u = (x - lx) * std::cos(ta) + (y - ly) * std::sin(ta);
                    const float v = -(x - lx) * std::sin(ta) + (y - ly) * std::cos(ta);
                    return (std::hypot(u / 11.f, v / 5.f) - 1.f) * 5.f;
                },
                leaf, vein, 1.f);
        }
    }
    c.fill([=](float x, float y) { return sdCircle(x, y, cx, kH - 8, 5); }, rgb(180, 60, 40));
    return c.savePng(dir + "/frontend/scroll_logo.png");
}

bool makeControls(const std::string& dir) {
    Canvas track(256, 20);
    track.fill([](float x, float y) { return sdBox(x, y, 128, 10, 124, 6, 6); }, rgb(90, 60, 30));
    Canvas fill(256, 20);
    fill.fill([](float x, float y) { return sdBox(x, y, 128, 10, 124, 6, 6); }, rgb(230, 180, 70));
    Canvas knob(32, 32);
    knob.fillOutlined([](float x, float y) { return sdCircle(x, y, 16, 16, 14); },
                      rgb(250, 224, 150), rgb(120, 80, 30), 2.5f);
    Canvas arrow(36, 36);
    arrow.fillOutlined(
        [](float x, float y) {
            return sdPolygon(x, y, {{8, 18}, {28, 6}, {28, 30}});
        },
        rgb(240, 200, 110), rgb(110, 70, 30), 2.f);
    return track.savePng(dir + "/frontend/options_track.png") &&
           fill.savePng(dir + "/frontend/options_fill.png") &&
           knob.savePng(dir + "/frontend/options_knob.png") &&
           arrow.savePng(dir + "/frontend/options_arrow.png");
}

}  // namespace

void addScrollImages(std::vector<Job>& jobs) {
    jobs.push_back({{"frontend/scroll.png"}, makeScroll});
    jobs.push_back({{"frontend/scroll_logo.png"}, makeScrollLogo});
    jobs.push_back({{"frontend/options_track.png", "frontend/options_fill.png",
                     "frontend/options_knob.png", "frontend/options_arrow.png"},
                    makeControls});
}

}  // namespace artgen
