// Demo images: the test sprites (checker, numbered strip, ball, white), the
// curtain panel and the menu cursor.
#include "artgen.h"
#include "draw.h"

namespace artgen {
namespace {

bool makeChecker(const std::string& dir) {
    // 8×8 squares of 8 pixels, two clearly different colours.
    Canvas c(64, 64);
    const Rgba light = rgb(230, 230, 220), dark = rgb(40, 110, 140);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) c.set(x, y, ((x / 8 + y / 8) % 2 == 0) ? light : dark);
    return c.savePng(dir + "/demo/checker.png");
}

// Draws a digit 0-9 as seven rounded segments, so the frame numbers need no
// font.
void drawSevenSegment(Canvas& c, int digit, float cx, float cy, float h, const Rgba& colour) {
    static const unsigned char kSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66,
                                                0x6d, 0x7d, 0x07, 0x7f, 0x6f};
    const float w = h * 0.55f, hw = w / 2, hh = h / 2, t = h * 0.07f;
    const Pt a{cx - hw, cy - hh}, b{cx + hw, cy - hh}, m0{cx - hw, cy}, m1{cx + hw, cy},
        d0{cx - hw, cy + hh}, d1{cx + hw, cy + hh};
    // Segments a..g: top, upper right, lower right, bottom, lower left,
    // upper left, middle.
    const Pt seg[7][2] = {{a, b}, {b, m1}, {m1, d1}, {d0, d1}, {m0, d0}, {a, m0}, {m0, m1}};
    for (int s = 0; s < 7; ++s)
        if (kSegments[digit] & (1 << s)) {
            Pt p = seg[s][0], q = seg[s][1];
            c.fill([&](float x, float y) { return sdSegment(x, y, p, q) - t; }, colour);
        }
}

bool makeStrip(const std::string& dir) {
    // Four frames, each a disc of its own colour carrying its number.
    Canvas c(256, 64);
    const Rgba colours[4] = {rgb(220, 60, 60), rgb(60, 170, 80), rgb(60, 110, 220),
                             rgb(230, 180, 40)};
    for (int i = 0; i < 4; ++i) {
        float cx = 64.f * i + 32.f;
        c.fillOutlined([&](float x, float y) { return sdCircle(x, y, cx, 32, 29); }, colours[i],
                       shade(colours[i], 0.5f), 2.5f);
        drawSevenSegment(c, i + 1, cx, 32, 30, rgb(255, 255, 255));
    }
    return c.savePng(dir + "/demo/strip4.png");
}

bool makeBall(const std::string& dir) {
    Canvas c(64, 64);
    c.fill([](float x, float y) { return sdCircle(x, y, 32, 32, 31); }, rgb(255, 160, 32));
    return c.savePng(dir + "/demo/ball.png");
}

bool makeWhite(const std::string& dir) {
    Canvas c(8, 8);
    c.clear(rgb(255, 255, 255));
    return c.savePng(dir + "/demo/white.png");
}

bool makeCurtain(const std::string& dir) {
    const int w = 1024, h = 768;
    Canvas c(w, h);
    const Rgba top = rgb(22, 30, 62), bottom = rgb(6, 9, 24);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = (x - w / 2.f) / w, dy = (y - h / 2.f) / h;
            // Vertical gradient, gently darkened towards the corners.
            Rgba col = shade(mix(top, bottom, y / float(h - 1)), 1.f - 0.9f * (dx * dx + dy * dy));
            c.set(x, y, col);
        }
    // A thin inner frame.
    c.fill(
        [&](float x, float y) {
            return std::fabs(sdBox(x, y, w / 2.f, h / 2.f, w / 2.f - 28, h / 2.f - 28, 18)) - 1.5f;
        },
        rgb(70, 95, 160, 200));
    const Rgba shadow = rgb(0, 0, 0, 160);
    drawLabel(c, "Tavolia 2", 96, true, w / 2.f, h / 2.f, rgb(205, 218, 255), 0, &shadow);
    return c.savePng(dir + "/curtain/curtain.png");
}

bool makeCursor(const std::string& dir) {
    Canvas c(32, 32);
    // The arrow's tip is the hot spot, at (1, 1).
    const std::vector<Pt> arrow = {{1.5f, 1.5f},  {1.5f, 24.5f},  {7.5f, 19.f},  {12.f, 28.5f},
                                   {16.f, 26.7f}, {11.7f, 17.5f}, {19.5f, 17.5f}};
    std::vector<Pt> dropped = arrow;
    for (Pt& p : dropped) p.x += 1.5f, p.y += 1.5f;
    c.fill([&](float x, float y) { return sdPolygon(x, y, dropped) - 0.5f; }, rgb(0, 0, 0, 80));
    c.fill([&](float x, float y) { return sdPolygon(x, y, arrow) - 0.6f; }, rgb(16, 18, 30));
    c.paint([&](float x, float y) { return sdPolygon(x, y, arrow) + 0.9f; },
            [](float, float y) { return mix(rgb(255, 255, 255), rgb(205, 215, 235), y / 30.f); });
    return c.savePng(dir + "/cursor/cursor_menu.png");
}

}  // namespace

void addDemoImages(std::vector<Job>& jobs) {
    jobs.push_back({{"demo/checker.png"}, makeChecker});
    jobs.push_back({{"demo/strip4.png"}, makeStrip});
    jobs.push_back({{"demo/ball.png"}, makeBall});
    jobs.push_back({{"demo/white.png"}, makeWhite});
    jobs.push_back({{"curtain/curtain.png"}, makeCurtain});
    jobs.push_back({{"cursor/cursor_menu.png"}, makeCursor});
}

}  // namespace artgen
