// The front end's scroll windows and the options' controls: an unrolled
// parchment with its two rolls (the statistics, the credits and the final
// window), the laurel logo they carry, and the options' slider track, fill
// and knob and the arrow of their switches.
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

bool makeScrollLogo(const std::string& dir) {
    Canvas c(200, 120);
    // Two laurel branches of leaves around the game's name.
    for (int side : {-1, 1})
        for (int i = 0; i < 7; ++i) {
            const float a = 2.2f - 0.28f * i;
            const float lx = 100 + side * 78 * std::cos(a), ly = 64 - 48 * std::sin(a) + 30;
            c.fill([=](float x, float y) { return sdCircle(x, y, lx, ly, 7); }, rgb(110, 150, 60));
        }
    drawLabel(c, "Tavolia 2", 30, true, 100, 62, rgb(150, 90, 30), 130);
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
