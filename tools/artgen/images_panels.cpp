// The art of the level screen's small panels and of the medallion finale:
// the menu, help and view buttons and their plates, the top panel's strip,
// the demo medallion (its back, ring, three parts and the glow of the whole
// one), and the animated bombs with their spark, whose fuse burns shorter
// frame by frame.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "artgen.h"
#include "draw.h"

namespace artgen {
namespace {

constexpr float kPi = 3.14159265f;
// The fuse and the glint both divide by the frame count, so changing it re-spaces them over the
// strip; the fuse also divides by one less, so at least two frames are needed.
constexpr int kBombFrames = 8, kBombSize = 64;
constexpr int kMedSize = 200;
// The part count sets each sector's angle, the number of part colours and the med_part files
// written, so the output list in addPanelImages has to change with it.
constexpr int kMedParts = 3;

const Rgba kInk = rgb(24, 20, 28);

// Where the fuse ends at frame k of the bomb strip, in the frame's pixels;
// the spark's displacements in the content follow these points.
Pt fuseTip(int k, float scale) {
    // t falls from 1 in the first frame to 0.45 in the last. At scale 1 the tip therefore moves
    // from (55, 6) to about (47.3, 13.7), and some fuse is still left at the end.
    const float t = 1.f - 0.55f * k / float(kBombFrames - 1);
    return {32 + scale * (9 + 14 * t), 32 - scale * (12 + 14 * t)};
}

// Draws back to front: fuse, body, rim, cap, glint. `ox` is the frame's left edge in the strip and
// is added to every x. Nothing clips to the frame, so the shapes have to fit in 64 pixels; the
// mega fuse comes closest, its tip starting at about (58.5, 2.1) with a half width of 1.8.
void drawBombFrame(Canvas& c, int k, float ox, bool mega) {
    const float r = mega ? 21.f : 17.f;
    const float s = mega ? 1.15f : 1.f;
    // The same formula as fuseTip with t = 0, so the fuse shortens along its own line towards this
    // point. Change the offsets in both places together.
    const Pt base = {ox + 32 + 9 * s, 32 - 12 * s};
    Pt tip = fuseTip(k, s);
    tip.x += ox;
    c.fill([&](float x, float y) { return sdSegment(x, y, base, tip) - 1.8f; }, rgb(170, 130, 80));
    const Rgba hot = mega ? rgb(190, 50, 36) : rgb(70, 74, 90);
    const Rgba dark = mega ? rgb(40, 8, 8) : rgb(14, 14, 20);
    // The glint wanders round the body as the frames go.
    const float a = -2.3f + 0.25f * std::sin(k * 2 * kPi / kBombFrames);
    const float gx = ox + 32 + std::cos(a) * r * 0.45f, gy = 34 + std::sin(a) * r * 0.45f;
    c.paint([&](float x, float y) { return sdCircle(x, y, ox + 32, 34, r); },
            [&](float x, float y) {
                // The glint sits 0.45 r from the centre, so the farthest body point is 1.45 r away
                // and t peaks near 0.91, just short of the full dark colour.
                const float t = std::clamp(std::hypot(x - gx, y - gy) / (1.6f * r), 0.f, 1.f);
                return mix(hot, dark, t);
            });
    // The absolute distance to the circle less 0.8 gives a band 1.6 pixels wide centred on the
    // body's edge.
    c.fill([&](float x, float y) { return std::fabs(sdCircle(x, y, ox + 32, 34, r)) - 0.8f; },
           kInk);
    c.fillOutlined([&](float x, float y) { return sdBox(x, y, base.x, base.y + 2, 5, 3.5f, 1); },
                   rgb(80, 76, 80), kInk, 1.f);
    c.fill([&](float x, float y) { return sdCircle(x, y, gx, gy, 3.5f); }, rgb(255, 255, 255, 110));
}

bool makeBombStrip(const std::string& dir, bool mega) {
    Canvas c(kBombSize * kBombFrames, kBombSize);
    for (int k = 0; k < kBombFrames; ++k) drawBombFrame(c, k, float(k * kBombSize), mega);
    return c.savePng(dir + (mega ? "/panels/bomb_mega.png" : "/panels/bomb.png"));
}

bool makeSpark(const std::string& dir) {
    Canvas c(24, 24);
    c.paint([](float x, float y) { return sdCircle(x, y, 12, 12, 11); },
            [](float x, float y) {
                const float d = std::hypot(x - 12, y - 12) / 11.f;
                return rgb(255, 200, 80, int(150 * std::max(0.f, 1.f - d)));
            });
    // Being static, the star can be used in the lambda below without a capture, and it is built
    // only once.
    static const std::vector<Pt> star = starPolygon(8, 12, 12, 9, 3.5f);
    c.fillOutlined([](float x, float y) { return sdPolygon(x, y, star); }, rgb(255, 240, 140),
                   rgb(240, 110, 30), 1.f);
    return c.savePng(dir + "/panels/spark.png");
}

// The medallion: a bronze disc with three sectors for the parts, a ring
// over them and a glow behind the finished one.
float sectorSdf(float x, float y, int part) {
    const float cx = kMedSize / 2.f, cy = kMedSize / 2.f;
    const float d = sdCircle(x, y, cx, cy, 82);
    // atan2 is 0 to the right and grows clockwise as y points down; the quarter turn moves 0 to
    // the top. A point up and to the left gives -135 + 90 = -45 degrees, which the next line wraps
    // to 315.
    float a = std::atan2(y - cy, x - cx) + kPi / 2;  // 0 at the top, clockwise
    if (a < 0) a += 2 * kPi;
    const float span = 2 * kPi / kMedParts;
    const float from = part * span, to = from + span;
    // Angle times radius turns the gap to the nearer edge into pixels along the arc. Taking it
    // from 2 pulls each edge in by 2 pixels, leaving about 4 between neighbours: at radius 50, 0.1
    // radians past an edge is 5 pixels, giving -3.
    const float inside = std::min(a - from, to - a) * std::hypot(x - cx, y - cy);
    return std::max(d, 2.f - inside);
}

// Back, ring and parts share one canvas size and centre, so they line up when laid on the same
// spot. The ring covers radii 80 to 92 and so hides the parts' outer edge at 82, while its hub
// hides their inner points. The first failed save ends the job, leaving the files already written.
bool makeMedallion(const std::string& dir) {
    const float m = kMedSize / 2.f;
    {
        Canvas c(kMedSize, kMedSize);
        c.paint([&](float x, float y) { return sdCircle(x, y, m, m, 90); },
                [&](float x, float y) {
                    return mix(rgb(120, 84, 44), rgb(60, 40, 20), std::hypot(x - m, y - m) / 90.f);
                });
        c.fill([&](float x, float y) { return sdCircle(x, y, m, m, 80); }, rgb(40, 28, 18, 200));
        if (!c.savePng(dir + "/panels/med_back.png")) return false;
    }
    {
        Canvas c(kMedSize, kMedSize);
        c.fill([&](float x, float y) { return std::fabs(sdCircle(x, y, m, m, 86)) - 6.f; },
               rgb(230, 190, 90));
        c.fill([&](float x, float y) { return std::fabs(sdCircle(x, y, m, m, 86)) - 1.f; },
               rgb(120, 80, 30));
        c.fillOutlined([&](float x, float y) { return sdCircle(x, y, m, m, 16); },
                       rgb(240, 210, 110), rgb(120, 80, 30), 2.f);
        if (!c.savePng(dir + "/panels/med_ring.png")) return false;
    }
    const Rgba looks[kMedParts] = {rgb(90, 170, 230), rgb(220, 90, 80), rgb(120, 200, 100)};
    for (int p = 0; p < kMedParts; ++p) {
        Canvas c(kMedSize, kMedSize);
        c.paint([p](float x, float y) { return sectorSdf(x, y, p); },
                [&](float x, float y) {
                    const float t = std::hypot(x - m, y - m) / 82.f;
                    return mix(shade(looks[p], 1.3f), shade(looks[p], 0.7f), t);
                });
        c.fill([p](float x, float y) { return std::fabs(sectorSdf(x, y, p)) - 0.8f; }, kInk);
        if (!c.savePng(dir + "/panels/med_part_" + std::to_string(p) + ".png")) return false;
    }
    // The glow's canvas is 20 pixels wider on each side, so it has to be placed by its centre to
    // match the other layers. Its alpha fades from 200 at the middle to about 46 at the ring's
    // outer edge.
    Canvas c(kMedSize + 40, kMedSize + 40);
    const float g = (kMedSize + 40) / 2.f;
    c.paint([&](float x, float y) { return sdCircle(x, y, g, g, g - 1); },
            [&](float x, float y) {
                const float t = std::hypot(x - g, y - g) / g;
                return rgb(255, 230, 120, int(200 * std::max(0.f, 1.f - t)));
            });
    return c.savePng(dir + "/panels/med_glow.png");
}

bool makeButton(const std::string& dir, const std::string& name, const std::string& label,
                const Rgba& body) {
    Canvas c(96, 40);
    auto box = [](float x, float y) { return sdBox(x, y, 48, 20, 46, 18, 9); };
    c.fill(box, rgb(240, 220, 160));
    // Adding 2.5 to the distance shrinks the same box, so the cream fill beneath stays visible as
    // an even border.
    c.paint([&](float x, float y) { return box(x, y) + 2.5f; },
            [&](float, float y) { return mix(shade(body, 1.25f), shade(body, 0.7f), y / 40.f); });
    const Rgba shadow = rgb(0, 0, 0, 150);
    drawLabel(c, label, 18, true, 48, 20, rgb(255, 250, 235), 84, &shadow);
    return c.savePng(dir + "/panels/" + name + ".png");
}

bool makePlate(const std::string& dir) {
    Canvas c(64, 32);
    c.paint(
        [](float x, float y) { return sdBox(x, y, 32, 16, 31, 15, 10); },
        [](float, float y) { return mix(rgb(40, 36, 60, 200), rgb(20, 18, 30, 200), y / 32.f); });
    return c.savePng(dir + "/panels/plate.png");
}

}  // namespace

// Each job pairs the files it makes, relative to the output directory, with the function that
// writes them. The paths are spelled out again inside those functions, so a rename has to be made
// in both places.
void addPanelImages(std::vector<Job>& jobs) {
    jobs.push_back(
        {{"panels/bomb.png"}, [](const std::string& d) { return makeBombStrip(d, false); }});
    jobs.push_back(
        {{"panels/bomb_mega.png"}, [](const std::string& d) { return makeBombStrip(d, true); }});
    jobs.push_back({{"panels/spark.png"}, makeSpark});
    jobs.push_back({{"panels/med_back.png", "panels/med_ring.png", "panels/med_part_0.png",
                     "panels/med_part_1.png", "panels/med_part_2.png", "panels/med_glow.png"},
                    makeMedallion});
    jobs.push_back({{"panels/button_menu.png"}, [](const std::string& d) {
                        return makeButton(d, "button_menu", "Menu", rgb(70, 110, 170));
                    }});
    jobs.push_back({{"panels/button_help.png"}, [](const std::string& d) {
                        return makeButton(d, "button_help", "Help", rgb(80, 150, 90));
                    }});
    jobs.push_back({{"panels/button_view.png"}, [](const std::string& d) {
                        return makeButton(d, "button_view", "View", rgb(150, 100, 60));
                    }});
    jobs.push_back({{"panels/plate.png"}, makePlate});
}

}  // namespace artgen
