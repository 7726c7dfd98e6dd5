// The hero wall's hidden-object game: prometheus's temple scene, the
// closed, open and cover pictures of its four hidden objects (the idol's
// shrine, the lion fountain, the pillar, the torch), the four objects whose
// upright strips are the parts (bronze key, jug, hammer, fire bowl), the win
// object, the hidden-object tube's slot, marks and loading bar, the effects'
// sparks, bursts, flames and rings, the magnifying-glass cursor and the
// game's sounds.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "artgen.h"
#include "draw.h"

namespace artgen {

// Draws the pictures of one hidden-object scene and synthesizes its sounds, writing them as PNG
// and WAV files below an output directory. addWallIspyImages is the way in: it appends jobs that
// pair relative file paths with the function that writes them. Picture makers layer
// signed-distance shapes on a Canvas, so later calls cover earlier ones, and return whether saving
// worked. makeSounds runs a table of small functions that mix tones and noise into a float buffer,
// then hands each buffer to writeAmbientWav. Paths appear both in the job list and in the makers,
// so a rename has to touch both places.
bool writeAmbientWav(const std::string& path, const std::vector<float>& samples);

namespace {

constexpr float kPi = 3.14159265f;
// Samples per second, used for buffer lengths and for placing tones. writeAmbientWav is passed no
// rate, so this has to agree with the one it assumes, or pitch and duration shift.
constexpr int kRate = 22050;
constexpr int kSceneW = 726, kSceneH = 620;
constexpr int kObject = 80;

const Rgba kGold = rgb(226, 186, 92);
const Rgba kGoldDark = rgb(130, 88, 34);
const Rgba kBronze = rgb(176, 112, 52);
const Rgba kStone = rgb(196, 184, 160);
const Rgba kStoneDark = rgb(120, 108, 92);

// The hidden objects: screen centre and picture size (wall_ispy_nodes.lua).
struct Place {
    // w and h become the canvas size in makeHidden, and the draw functions read them back through
    // c.width() and c.height().
    int x, y, w, h;
};
// The order is shared: index n selects the size here, the function in makeHidden's draw table and
// the number n + 1 in the file names.
const Place kHidden[4] = {
    {170, 330, 170, 230}, {600, 250, 200, 200}, {400, 300, 110, 320}, {640, 560, 90, 180}};

// Gives a path relative to the output directory, without a leading slash. Makers put the directory
// in front; the job list uses it as it is.
std::string ispy(const std::string& file) { return "wall/ispy/" + file + ".png"; }

// The temple: a warm wall of stone courses over a floor of slabs, a frieze
// along the top and the shadow of columns.
bool makeScene(const std::string& dir) {
    Canvas c(kSceneW, kSceneH);
    const int floorY = 470;
    for (int y = 0; y < kSceneH; ++y)
        for (int x = 0; x < kSceneW; ++x) {
            Rgba col;
            if (y < floorY) {
                // Courses are 46 pixels high and blocks 126 long. Each course shifts by 63, half a
                // block, so upright joints alternate: x = 0 and 126 in the first course, x = 63
                // and 189 in the second.
                const bool joint = y % 46 < 2 || (x + (y / 46) * 63) % 126 < 2;
                col = mix(rgb(214, 190, 150), rgb(168, 140, 104), float(y) / floorY);
                if (joint) col = shade(col, 0.8f);
            } else {
                const float t = float(y - floorY) / (kSceneH - floorY);
                col = mix(rgb(150, 120, 90), rgb(104, 80, 60), t);
                // The first test slants the joints by moving them 6 pixels left for each 10 rows
                // down: at the floor's top one lies at x = 0, ten rows lower at x = 84. The second
                // draws a level joint every 50 rows.
                if ((x + int((y - floorY) * 0.6f)) % 90 < 2 || (y - floorY) % 50 < 2)
                    col = shade(col, 0.82f);
            }
            c.set(x, y, shade(col, 0.96f + 0.06f * hashNoise(x, y, 53)));
        }
    // The frieze: a band with a running meander of squares.
    c.fill(
        [](float x, float y) { return sdBox(x, y, kSceneW / 2.f, 20, kSceneW / 2.f, 20) + 0 * x; },
        rgb(150, 92, 56));
    for (int i = 0; i < 24; ++i)
        c.fill(
            [i](float x, float y) { return std::fabs(sdBox(x, y, 16.f + i * 31, 20, 9, 9)) - 2.f; },
            kGold);
    // Shadows of the columns that stand before the scene.
    for (float cx : {20.f, 706.f})
        c.fill([cx](float x, float y) { return sdBox(x, y, cx, 300, 18, 300) + 0 * y; },
               rgb(60, 40, 30, 90));
    return c.savePng(dir + "/" + ispy("back_prometheus"));
}

// The shrine: an arch of stone; closed, bronze doors; open, the golden idol.
void drawShrine(Canvas& c, bool open) {
    const float w = float(c.width()), h = float(c.height()), cx = w / 2;
    // The smaller of two distances joins a circle and a box into one arch. The circle's centre
    // stays at y = w / 2 whatever the inset, so the arches are concentric. With w = 170, h = 230
    // and inset 20, the radius is 65 around (85, 85) and the box runs from y = 85 to 210.
    auto arch = [&](float x, float y, float inset) {
        const float r = w / 2 - inset;
        return std::min(
            sdCircle(x, y, cx, r + inset, r),
            sdBox(x, y, cx, (r + inset + h - inset) / 2, r, (h - inset - r - inset) / 2));
    };
    c.fillOutlined([&](float x, float y) { return arch(x, y, 2); }, kStone, kStoneDark, 3.f);
    if (!open) {
        // The larger of two distances keeps the overlap, here the inner arch and the half plane
        // left of cx, which makes the left door. The next call flips the sign for the right door.
        c.fillOutlined([&](float x, float y) { return std::max(arch(x, y, 20), x - cx); }, kBronze,
                       kGoldDark, 2.f);
        c.fillOutlined([&](float x, float y) { return std::max(arch(x, y, 20), cx - x); },
                       shade(kBronze, 0.9f), kGoldDark, 2.f);
        for (float dx : {-10.f, 10.f})
            c.fill([&](float x, float y) { return sdCircle(x, y, cx + dx, h * 0.6f, 5); }, kGold);
        // The closed picture ends here; going on would paint the dark interior over the doors.
        return;
    }
    // The interior uses the same inset of 20 as the doors, so both states have the same opening.
    // It has to come before the idol, which it would otherwise hide.
    c.fill([&](float x, float y) { return arch(x, y, 20); }, rgb(60, 40, 36));
    // The idol: a small golden figure with a flame held high.
    c.fillOutlined([&](float x, float y) { return sdCircle(x, y, cx, h * 0.32f, 13); }, kGold,
                   kGoldDark, 1.5f);
    // The body is a trapezium, 44 pixels wide at the bottom and 20 at the top.
    c.fillOutlined(
        [&](float x, float y) {
            return sdPolygon(x, y,
                             {{cx - 22, h * 0.78f},
                              {cx + 22, h * 0.78f},
                              {cx + 10, h * 0.4f},
                              {cx - 10, h * 0.4f}});
        },
        kGold, kGoldDark, 1.5f);
    c.fill([&](float x, float y) { return sdCircle(x, y, cx + 20, h * 0.24f, 8); },
           rgb(255, 160, 40, 220));
    c.fillOutlined([&](float x, float y) { return sdBox(x, y, cx, h * 0.83f, 34, 8, 2); }, kStone,
                   kStoneDark, 1.5f);
}

// The lion fountain: a lion's head over a basin; open, water runs.
void drawFountain(Canvas& c, bool open) {
    const float w = float(c.width()), cx = w / 2;
    c.fillOutlined([&](float x, float y) { return sdCircle(x, y, cx, 60, 42); }, rgb(200, 160, 80),
                   kGoldDark, 2.f);
    c.fillOutlined([&](float x, float y) { return sdCircle(x, y, cx, 66, 24); }, rgb(222, 186, 104),
                   kGoldDark, 1.5f);
    for (float dx : {-10.f, 10.f})
        c.fill([&](float x, float y) { return sdCircle(x, y, cx + dx, 58, 4); }, rgb(60, 40, 20));
    c.fill([&](float x, float y) { return sdCircle(x, y, cx, 80, 7); }, rgb(60, 30, 20));
    // The 140 - y term cuts away the part of the circle above y = 140, leaving a bowl with a flat
    // rim.
    c.fillOutlined([&](float x, float y) { return std::max(sdCircle(x, y, cx, 120, 86), 140 - y); },
                   kStone, kStoneDark, 3.f);
    // What is drawn so far is common to both states, so the lion and basin stay in place when the
    // picture changes; the rest is water.
    if (!open) return;
    // The stream runs from y = 80, the middle of the mouth, to y = 144, just past the basin's rim
    // at 140. It must follow the basin to show in front of that rim.
    c.fill([&](float x, float y) { return sdBox(x, y, cx, 112, 5, 32, 3); },
           rgb(150, 200, 255, 210));
    // Cut like the basin but with radius 76 instead of 86 and from y = 146, so a border of stone
    // remains around the water.
    c.fill([&](float x, float y) { return std::max(sdCircle(x, y, cx, 122, 76), 146 - y); },
           rgb(90, 150, 220, 230));
}

// The pillar: fluted stone; open, a niche in its middle.
void drawPillar(Canvas& c, bool open) {
    const float w = float(c.width()), h = float(c.height()), cx = w / 2;
    c.fillOutlined([&](float x, float y) { return sdBox(x, y, cx, h / 2, 36, h / 2 - 20); }, kStone,
                   kStoneDark, 2.f);
    // The top and bottom slabs reach y = 22 and h - 22, two pixels over the ends of the shaft, and
    // are drawn after it to cover the seams.
    c.fillOutlined([&](float x, float y) { return sdBox(x, y, cx, 12, w / 2 - 2, 10, 2); }, kStone,
                   kStoneDark, 2.f);
    c.fillOutlined([&](float x, float y) { return sdBox(x, y, cx, h - 12, w / 2 - 2, 10, 2); },
                   kStone, kStoneDark, 2.f);
    // Five flutes 13 pixels apart lie between cx - 26 and cx + 26, inside the shaft's half width
    // of 36. They end 26 pixels from the picture's top and bottom, clear of the slabs.
    for (int i = -2; i <= 2; ++i)
        c.fill(
            [&](float x, float y) { return sdBox(x, y, cx + i * 13.f, h / 2, 1.5f, h / 2 - 26); },
            withAlpha(kStoneDark, 0.6f));
    // Both states use the same rounded box: filled when open, which covers the flutes behind it,
    // and a faint outline when closed. Change the two boxes together, or the niche will jump when
    // it opens.
    if (open)
        c.fillOutlined([&](float x, float y) { return sdBox(x, y, cx, h / 2, 28, 100, 12); },
                       rgb(56, 40, 34), kStoneDark, 2.f);
    else
        c.fill(
            [&](float x, float y) { return std::fabs(sdBox(x, y, cx, h / 2, 28, 100, 12)) - 0.8f; },
            withAlpha(kStoneDark, 0.5f));
}

// The torch on its bracket; lit, a flame.
void drawTorch(Canvas& c, bool open) {
    const float w = float(c.width()), cx = w / 2;
    c.fillOutlined(
        [&](float x, float y) {
            return sdPolygon(x, y, {{cx - 14, 70}, {cx + 14, 70}, {cx + 6, 170}, {cx - 6, 170}});
        },
        rgb(110, 72, 40), rgb(60, 36, 20), 1.5f);
    c.fillOutlined([&](float x, float y) { return sdBox(x, y, cx, 70, 20, 8, 3); }, kBronze,
                   kGoldDark, 1.5f);
    // Unlit, the torch gets a dark head just over the cup and ends here, so no flame is painted.
    if (!open) {
        c.fill([&](float x, float y) { return sdCircle(x, y, cx, 58, 10); }, rgb(60, 50, 46));
        return;
    }
    c.paint([&](float x, float y) { return sdCircle(x, y, cx, 40, 28); },
            [&](float x, float y) {
                // t is 0 at the flame's centre and 1 at its edge, where the alpha reaches 0 and no
                // hard rim shows. Halfway out, at 14 pixels, green is 160 and alpha 172.
                const float t = std::hypot(x - cx, y - 40) / 28.f;
                return rgb(255, int(220 - 120 * t), 60, int(230 * (1 - t * t)));
            });
}

// n must be 0 to 3, as it indexes both kHidden and the draw table without a check.
bool makeHidden(const std::string& dir, int n) {
    const Place& p = kHidden[n];
    const std::string base = "hidden_prometheus_" + std::to_string(n + 1);
    Canvas closed(p.w, p.h), open(p.w, p.h), cover(p.w, p.h);
    // Keep these in kHidden's order, since each function's fixed coordinates suit the canvas size
    // stored at the same index.
    void (*draw[4])(Canvas&, bool) = {drawShrine, drawFountain, drawPillar, drawTorch};
    draw[n](closed, false);
    draw[n](open, true);
    // The cover: a warm glow around the closed picture's outline.
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            // Reads the finished closed picture, so that must be drawn first. The tint fills its
            // whole silhouette, not just the outline; pixels with alpha up to 0.05 get none.
            const float a = closed.at(x, y).a;
            if (a > 0.05f) cover.blend(x, y, rgb(255, 236, 150), 0.35f);
            // Distance to the nearest border of the picture. It gives a frame 5 pixels wide that
            // fades inwards: strength 1 at the border, 0.6 two pixels in, nothing from 5 on.
            const float edge =
                std::min({float(x), float(y), float(p.w - 1 - x), float(p.h - 1 - y)});
            if (edge < 5) cover.blend(x, y, rgb(255, 214, 90), 1 - edge / 5);
        }
    // The chain stops at the first failed save, so the later pictures are then not written, while
    // those already saved stay.
    return closed.savePng(dir + "/" + ispy(base + "_closed")) &&
           open.savePng(dir + "/" + ispy(base + "_open")) &&
           cover.savePng(dir + "/" + ispy(base + "_cover"));
}

// The objects, each whole in an 80x80 picture: its parts are upright strips.
bool makeObject(const std::string& dir, int o) {
    // Objects share one square canvas with m as its middle. Pieces of an object overlap, and the
    // order of the calls decides which outline stays visible at a join.
    Canvas c(kObject, kObject);
    const float m = kObject / 2.f;
    switch (o) {
        case 0:  // the bronze key
            // The bow is a ring: radius 13 with 5 pixels to each side, leaving a hole of radius 8.
            c.fillOutlined(
                [&](float x, float y) { return std::fabs(sdCircle(x, y, 20, m, 13)) - 5; }, kBronze,
                kGoldDark, 1.5f);
            c.fillOutlined([&](float x, float y) { return sdBox(x, y, 50, m, 22, 4); }, kBronze,
                           kGoldDark, 1.5f);
            // The two teeth span y = 42 to 58 and so overlap the shaft, which ends at y = 44.
            for (float tx : {58.f, 68.f})
                c.fillOutlined([&](float x, float y) { return sdBox(x, y, tx, m + 10, 3, 8); },
                               kBronze, kGoldDark, 1.f);
            break;
        case 1:  // the jug
            c.fillOutlined([&](float x, float y) { return sdCircle(x, y, m, 50, 24); },
                           rgb(196, 96, 54), rgb(110, 50, 24), 1.5f);
            c.fillOutlined([&](float x, float y) { return sdBox(x, y, m, 18, 10, 12, 2); },
                           rgb(196, 96, 54), rgb(110, 50, 24), 1.5f);
            c.fill([&](float x, float y) { return std::fabs(sdCircle(x, y, 64, 36, 11)) - 2.5f; },
                   rgb(150, 70, 36));
            c.fill([&](float x, float y) { return sdBox(x, y, m, 50, 22, 2); }, rgb(30, 20, 16));
            break;
        case 2:  // the hammer
            c.fillOutlined([&](float x, float y) { return sdBox(x, y, m, 50, 5, 28, 2); },
                           rgb(140, 96, 56), rgb(70, 44, 24), 1.5f);
            c.fillOutlined([&](float x, float y) { return sdBox(x, y, m, 18, 30, 11, 3); },
                           rgb(150, 150, 164), rgb(70, 70, 84), 1.5f);
            break;
        // Index 3 lands here, and so would any other value not handled above.
        default:  // the fire bowl
            c.fillOutlined(
                [&](float x, float y) { return std::max(sdCircle(x, y, m, 36, 30), 40 - y); },
                kGold, kGoldDark, 1.5f);
            c.fillOutlined([&](float x, float y) { return sdBox(x, y, m, 70, 18, 4, 2); }, kGold,
                           kGoldDark, 1.5f);
            // The stem spans y = 56 to 72, bridging the bowl's underside at 66 and the foot below;
            // it is drawn last of the three to hide their join.
            c.fill([&](float x, float y) { return sdBox(x, y, m, 64, 4, 8); }, kGoldDark);
            // The flame reaches down to y = 44, past the bowl's rim at 40, so it is painted last
            // and fades out over the gold.
            c.paint([&](float x, float y) { return sdCircle(x, y, m, 30, 14); },
                    [&](float x, float y) {
                        const float t = std::hypot(x - m, y - 30) / 14.f;
                        return rgb(255, int(200 - 100 * t), 40, int(240 * (1 - t * t)));
                    });
    }
    return c.savePng(dir + "/" + ispy("object_prometheus_" + std::to_string(o + 1)));
}

// A soft round glow of `colour`.
void glow(Canvas& c, float cx, float cy, float r, const Rgba& colour) {
    c.paint([=](float x, float y) { return sdCircle(x, y, cx, cy, r); },
            [=](float x, float y) {
                const float t = std::hypot(x - cx, y - cy) / r;
                // The fall-off is squared: halfway out a quarter of the colour's own alpha is
                // left. The clamp matters because past r the factor 1 - t is negative, and
                // squaring it would make the glow rise again.
                return withAlpha(colour, colour.a * std::max(0.f, 1 - t) * std::max(0.f, 1 - t));
            });
}

bool makeEffects(const std::string& dir) {
    Canvas spark(24, 24), burst(128, 128), flame(64, 96), drops(120, 60), ring(96, 96);
    glow(spark, 12, 12, 12, rgb(255, 236, 160));
    // A soft ring around radius 48, strongest on that circle and fading to nothing 14 pixels to
    // either side. Its outer radius of 62 fits the half width of 64.
    burst.paint([](float x, float y) { return std::fabs(sdCircle(x, y, 64, 64, 48)) - 14; },
                [](float x, float y) {
                    const float d = std::fabs(std::hypot(x - 64, y - 64) - 48) / 14.f;
                    return rgb(255, 226, 130, int(230 * std::max(0.f, 1 - d)));
                });
    // The wide orange glow comes first; the small pale one goes over it, 8 pixels higher, as the
    // hot core.
    glow(flame, 32, 60, 32, rgb(255, 150, 40));
    glow(flame, 32, 52, 18, rgb(255, 230, 140));
    // Nine drops step 12.5 pixels to the right, from x = 10 to 110, while i % 3 cycles their
    // height through 20, 32 and 44.
    for (int i = 0; i < 9; ++i)
        drops.fill(
            [i](float x, float y) {
                return sdCircle(x, y, 10.f + i * 12.5f, 20.f + (i % 3) * 12, 4);
            },
            rgb(150, 200, 255, 220));
    ring.fill([](float x, float y) { return std::fabs(sdCircle(x, y, 48, 48, 40)) - 4; },
              rgb(255, 230, 120, 230));
    ring.fill([](float x, float y) { return std::fabs(sdCircle(x, y, 48, 48, 40)) - 1; },
              rgb(255, 255, 230));
    return spark.savePng(dir + "/" + ispy("spark")) && burst.savePng(dir + "/" + ispy("burst")) &&
           flame.savePng(dir + "/" + ispy("flame")) && drops.savePng(dir + "/" + ispy("drops")) &&
           ring.savePng(dir + "/" + ispy("ring"));
}

// The tube's slot, its marks, the loading bar and the win object.
bool makeTubeParts(const std::string& dir) {
    Canvas slot(210, 110), done(48, 48), slotRing(96, 96), barBack(180, 22), bar(180, 22);
    slot.fillOutlined([](float x, float y) { return sdBox(x, y, 105, 55, 102, 52, 14); },
                      rgb(70, 66, 100, 220), kGold, 2.5f);
    slot.fillOutlined([](float x, float y) { return sdCircle(x, y, 60, 55, 44); }, rgb(46, 42, 70),
                      kGoldDark, 1.5f);
    done.fillOutlined([](float x, float y) { return sdCircle(x, y, 24, 24, 21); }, rgb(70, 150, 80),
                      rgb(30, 80, 40), 2.f);
    done.fill(
        [](float x, float y) {
            // The smaller distance to two segments that share the point (21, 33) makes one tick;
            // subtracting 3 gives a stroke 6 pixels wide with round ends.
            return std::min(sdSegment(x, y, {13, 25}, {21, 33}),
                            sdSegment(x, y, {21, 33}, {35, 15})) -
                   3.f;
        },
        rgb(255, 255, 240));
    slotRing.fill([](float x, float y) { return std::fabs(sdCircle(x, y, 48, 48, 44)) - 3; },
                  rgb(255, 214, 90));
    glow(slotRing, 48, 48, 48, rgb(255, 230, 140, 110));
    barBack.fillOutlined([](float x, float y) { return sdBox(x, y, 90, 11, 88, 9, 5); },
                         rgb(40, 36, 60), kGoldDark, 1.5f);
    // The bar has the same canvas size as its back and is 2 pixels smaller on each side, so the
    // two line up when placed at the same position.
    bar.paint([](float x, float y) { return sdBox(x, y, 90, 11, 86, 7, 4); },
              [](float, float y) { return mix(rgb(255, 230, 140), rgb(220, 140, 40), y / 22.f); });
    Canvas win(120, 120);
    glow(win, 60, 60, 60, rgb(255, 220, 120, 200));
    win.fillOutlined([](float x, float y) { return std::max(sdCircle(x, y, 60, 58, 32), 60 - y); },
                     kGold, kGoldDark, 2.f);
    win.fillOutlined([](float x, float y) { return sdBox(x, y, 60, 100, 20, 5, 2); }, kGold,
                     kGoldDark, 1.5f);
    // Painted after the bowl, so the flame's fading lower part lies over the rim at y = 60.
    win.paint([](float x, float y) { return sdCircle(x, y, 60, 48, 20); },
              [](float x, float y) {
                  const float t = std::hypot(x - 60, y - 48) / 20.f;
                  return rgb(255, int(210 - 110 * t), 50, int(250 * (1 - t * t)));
              });
    return slot.savePng(dir + "/" + ispy("slot_back")) &&
           done.savePng(dir + "/" + ispy("slot_done")) &&
           slotRing.savePng(dir + "/" + ispy("slot_ring")) &&
           barBack.savePng(dir + "/" + ispy("bar_back")) && bar.savePng(dir + "/" + ispy("bar")) &&
           win.savePng(dir + "/" + ispy("win_object_prometheus"));
}

// A magnifying glass; its lens's middle (12, 12) is the hot spot.
bool makeCursor(const std::string& dir) {
    Canvas c(32, 32);
    // A translucent black stroke, wider and slightly longer than the handle, goes down first and
    // stays visible as a dark edge around it.
    c.fill(
        [](float x, float y) {
            return sdSegment(x, y, {19, 19}, {29, 29}) - 3.5f;
        },
        rgb(0, 0, 0, 160));
    c.fill(
        [](float x, float y) {
            return sdSegment(x, y, {19, 19}, {28, 28}) - 2.5f;
        },
        rgb(120, 80, 40));
    c.fill([](float x, float y) { return sdCircle(x, y, 12, 12, 8); }, rgb(200, 230, 255, 90));
    // The rim covers radii 7.2 to 10.8 and so hides the edge of the glass, which ends at 8.
    c.fill([](float x, float y) { return std::fabs(sdCircle(x, y, 12, 12, 9)) - 1.8f; }, kGold);
    return c.savePng(dir + "/cursor/cursor_spy.png");
}

// A tone with a soft attack and an exponential fade.
void addTone(std::vector<float>& buf, double at, double length, double freq, float volume,
             double decay) {
    // Times are in seconds and must not be negative, because they are converted to unsigned sample
    // counts. Samples past the end of the buffer are dropped, so the buffer never grows.
    const size_t first = size_t(at * kRate), count = size_t(length * kRate);
    for (size_t i = 0; i < count && first + i < buf.size(); ++i) {
        const double t = double(i) / kRate;
        // The attack rises from 0 to full in 5 ms, about 110 samples, which avoids a click at the
        // start. A higher decay fades faster: with decay 5, about 5% is left after 0.6 seconds.
        const double env = std::min(1.0, t / 0.005) * std::exp(-decay * t);
        // Adding instead of assigning lets tones overlap. Nothing is clamped here, so overlapping
        // volumes add up; the largest sum of tones in makeSounds is four times 0.2, or 0.8.
        buf[first + i] += float(volume * env * std::sin(2 * kPi * freq * t));
    }
}
// Noise shaped by an envelope, smoothed by `smooth` (0 harsh .. 1 dull).
void addNoise(std::vector<float>& buf, double at, double length, float volume, double smooth,
              unsigned seed) {
    const size_t first = size_t(at * kRate), count = size_t(length * kRate);
    float last = 0;
    for (size_t i = 0; i < count && first + i < buf.size(); ++i) {
        // Here t is the fraction of the length, from 0 towards 1, not seconds as in addTone.
        const double t = double(i) / count;
        const float n = hashNoise(int(i), int(seed), seed) * 2 - 1;
        // Each value mixes the previous output with new noise, a simple low-pass filter. With
        // smooth at 0.95 only 5% of each new value enters, which dulls the sound and also lowers
        // its level.
        last = float(last * smooth + n * (1 - smooth));
        // Half a sine wave swells from silence to full at the middle and back, so the noise has no
        // abrupt start or end.
        buf[first + i] += float(volume * last * std::sin(kPi * t));
    }
}

bool makeSounds(const std::string& dir) {
    // make is a plain function pointer, so the lambdas in the table cannot capture anything.
    struct Sound {
        const char* name;
        double seconds;
        void (*make)(std::vector<float>&);
    };
    const Sound sounds[] = {
        {"ispy_start", 1.0,
         [](std::vector<float>& b) {
             // A factor of 1.26 is close to four semitones, so the notes are about 392, 494, 622
             // and 784 Hz, the last an octave above the first. It starts at 0.3 and ends at 0.9
             // seconds, inside the buffer.
             for (int i = 0; i < 4; ++i)
                 addTone(b, 0.1 * i, 0.6, 392.0 * std::pow(1.26, i), 0.2f, 5);
         }},
        {"ispy_spy", 0.3, [](std::vector<float>& b) { addTone(b, 0, 0.3, 1320, 0.25f, 14); }},
        {"ispy_placed", 0.3, [](std::vector<float>& b) { addTone(b, 0, 0.3, 880, 0.25f, 12); }},
        {"ispy_full", 0.9,
         [](std::vector<float>& b) {
             for (int i = 0; i < 3; ++i) addTone(b, 0.08 * i, 0.7, 660.0 * (1 + 0.25 * i), 0.2f, 5);
         }},
        {"ispy_take", 0.2, [](std::vector<float>& b) { addNoise(b, 0, 0.15, 0.3f, 0.6, 7); }},
        {"ispy_use", 0.8,
         [](std::vector<float>& b) {
             addTone(b, 0, 0.8, 523.25, 0.22f, 4);
             addTone(b, 0.1, 0.7, 784, 0.18f, 4);
         }},
        {"ispy_hint", 0.6, [](std::vector<float>& b) { addTone(b, 0, 0.6, 1046.5, 0.2f, 6); }},
        {"ispy_gold", 0.9,
         [](std::vector<float>& b) {
             // i % 2 alternates the pitch between 1568 and 1768 Hz for a quick shimmer.
             for (int i = 0; i < 6; ++i) addTone(b, 0.07 * i, 0.4, 1568 + 200 * (i % 2), 0.12f, 10);
         }},
        {"ispy_win", 1.6,
         [](std::vector<float>& b) {
             const double notes[4] = {523.25, 659.25, 783.99, 1046.5};
             // The last note starts at 0.45 and ends at 1.45 seconds, so 1.6 seconds hold the
             // whole run. A longer step or note needs a longer buffer, or the end is cut off.
             for (int i = 0; i < 4; ++i) addTone(b, 0.15 * i, 1.0, notes[i], 0.2f, 3);
         }},
        {"ispy_idol", 1.0,
         [](std::vector<float>& b) {
             addTone(b, 0, 1.0, 220, 0.3f, 3);
             addTone(b, 0.05, 0.9, 330, 0.15f, 3);
         }},
        {"ispy_water", 1.2, [](std::vector<float>& b) { addNoise(b, 0, 1.2, 0.35f, 0.85, 11); }},
        {"ispy_stone", 0.8, [](std::vector<float>& b) { addNoise(b, 0, 0.8, 0.5f, 0.95, 13); }},
        {"ispy_fire", 1.0,
         [](std::vector<float>& b) {
             addNoise(b, 0, 1.0, 0.3f, 0.4, 17);
             addTone(b, 0, 0.5, 110, 0.2f, 5);
         }},
    };
    for (const Sound& s : sounds) {
        // The buffer starts as silence, since the helpers add to what is there; one second takes
        // 22050 samples.
        std::vector<float> buf(size_t(s.seconds * kRate), 0.f);
        s.make(buf);
        // The first failed write ends the job, and files written before it remain.
        if (!writeAmbientWav(dir + "/sound/" + s.name + ".wav", buf)) return false;
    }
    return true;
}

}  // namespace

// Each job lists the files its function writes, relative to the directory passed to it. Jobs are
// appended, so entries already in the list are kept.
void addWallIspyImages(std::vector<Job>& jobs) {
    jobs.push_back({{ispy("back_prometheus")}, makeScene});
    for (int n = 0; n < 4; ++n) {
        const std::string base = "hidden_prometheus_" + std::to_string(n + 1);
        // n is captured by value because the stored function outlives the loop variable.
        jobs.push_back({{ispy(base + "_closed"), ispy(base + "_open"), ispy(base + "_cover")},
                        [n](const std::string& d) { return makeHidden(d, n); }});
        jobs.push_back({{ispy("object_prometheus_" + std::to_string(n + 1))},
                        [n](const std::string& d) { return makeObject(d, n); }});
    }
    jobs.push_back(
        {{ispy("spark"), ispy("burst"), ispy("flame"), ispy("drops"), ispy("ring")}, makeEffects});
    jobs.push_back({{ispy("slot_back"), ispy("slot_done"), ispy("slot_ring"), ispy("bar_back"),
                     ispy("bar"), ispy("win_object_prometheus")},
                    makeTubeParts});
    jobs.push_back({{"cursor/cursor_spy.png"}, makeCursor});
    // These thirteen names have to match the table in makeSounds, which builds its paths from its
    // own copy of them. A new sound needs an entry in both.
    std::vector<std::string> sounds;
    for (const char* s : {"ispy_start", "ispy_spy", "ispy_placed", "ispy_full", "ispy_take",
                          "ispy_use", "ispy_hint", "ispy_gold", "ispy_win", "ispy_idol",
                          "ispy_water", "ispy_stone", "ispy_fire"})
        sounds.push_back(std::string("sound/") + s + ".wav");
    jobs.push_back({sounds, makeSounds});
}

}  // namespace artgen
