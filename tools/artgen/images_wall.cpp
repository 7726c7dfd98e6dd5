// The hero wall's art: the marble frame (top band with its name plaque,
// bottom band with a meander, the side columns) and its clouds, the locked
// slot's relief with the empty medallion recess, the light, the hero tube
// with its slot places, the open and locked portrait of every slot, the
// hover and selection marks, the game mark's sparkle strip, the list arrow,
// the medallion opening's burst and rays, the whole medallion of each hero,
// and the wall's music and the medallion's chime.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "artgen.h"
#include "draw.h"

namespace artgen {

bool writeAmbientWav(const std::string& path, const std::vector<float>& samples);

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kRate = 22050;
// These sizes fit together with the picture's: 726 + 2 * 26 gives the frame's 778, and 86 + 620 +
// 62 gives the screen's 768. Changing one of them means changing its partners, or gaps and
// overlaps appear between the pieces.
constexpr int kFrameW = 778, kTopH = 86, kBottomH = 62, kSideW = 26, kScreenH = 768;
constexpr int kPictureW = 726, kPictureH = 620;
// Together with the frame's 778 this makes 1024 pixels across.
constexpr int kTubeW = 246;
constexpr int kSlotW = 100, kSlotH = 124;
// The strip is 8 * 44 = 352 pixels wide. Whoever plays it has to step by the same frame width.
constexpr int kMarkFrames = 8, kMarkSize = 44;
constexpr int kMedSize = 200;

const Rgba kInk = rgb(34, 28, 40);
const Rgba kGold = rgb(226, 186, 92);
const Rgba kGoldDark = rgb(130, 88, 34);

// The heroes of the eight slots, in slot order.
struct Hero {
    // Used for the medallion's file alone; the slot pictures are named by number.
    const char* name;   // file names
    const char* label;  // the portrait's caption
    Rgba colour;
};
// The index is the slot number, and it also picks the sign in drawEmblem and the number in the
// slot file names. Moving a row therefore means moving its case in drawEmblem as well.
const Hero kHeroes[8] = {
    {"prometheus", "Prometheus", rgb(214, 104, 48)}, {"athena", "Athena", rgb(128, 150, 96)},
    {"poseidon", "Poseidon", rgb(46, 112, 196)},     {"cyclop", "Cyclops", rgb(150, 104, 64)},
    {"heracles", "Heracles", rgb(202, 150, 52)},     {"odysseus", "Odysseus", rgb(48, 146, 146)},
    {"aphrodite", "Aphrodite", rgb(212, 108, 150)},  {"player", "You", rgb(124, 94, 196)},
};

// Veined marble: a soft vertical gradient broken by faint diagonal veins.
Rgba marble(float x, float y, const Rgba& light, const Rgba& dark, float h) {
    // The inner sine bends the diagonal bands. With the grain added, the factor below stays
    // between 0.94 and about 1.06, so the veins hardly change the overall tone.
    const float vein = 0.5f + 0.5f * std::sin(x * 0.045f + y * 0.02f + 3 * std::sin(y * 0.013f));
    const float grain = hashNoise(int(x), int(y), 21) * 0.06f;
    return shade(mix(light, dark, y / h), 0.94f + 0.06f * vein + grain);
}

// An arch: a box with a half circle on top, `top` its highest point.
float sdArch(float x, float y, float cx, float top, float hw, float bottom) {
    const float cy = top + hw;
    return std::min(sdCircle(x, y, cx, cy, hw),
                    sdBox(x, y, cx, (cy + bottom) / 2, hw, (bottom - cy) / 2));
}

// The hero's sign, light on the hero's colour, in a circle of radius r.
void drawEmblem(Canvas& c, int slot, float cx, float cy, float r, const Rgba& ink) {
    // Maps the sign's own coordinates to pixels: (0, 0) is the centre, 1 is the radius, and
    // negative v points up. Line widths are multiplied by r too, so the sign keeps its proportions
    // at radius 28 on a portrait and 52 on a medallion.
    auto at = [&](float u, float v) { return Pt{cx + u * r, cy + v * r}; };
    switch (slot) {
        case 0: {  // a flame of three tongues
            const std::vector<Pt> middle = {at(0, -0.95f),    at(0.3f, -0.45f), at(0.5f, 0.15f),
                                            at(0.4f, 0.62f),  at(0, 0.85f),     at(-0.4f, 0.62f),
                                            at(-0.5f, 0.15f), at(-0.25f, -0.3f)};
            const std::vector<Pt> left = {at(-0.62f, -0.35f), at(-0.3f, 0.2f), at(-0.35f, 0.7f),
                                          at(-0.62f, 0.45f), at(-0.72f, 0.05f)};
            const std::vector<Pt> right = {at(0.6f, -0.5f), at(0.74f, 0.0f), at(0.62f, 0.45f),
                                           at(0.35f, 0.7f), at(0.32f, 0.15f)};
            // One fill over the three tongues together lays the ink once where they overlap. This
            // matters for the locked portraits, whose ink is translucent.
            c.fill(
                [&](float x, float y) {
                    return std::min(
                        {sdPolygon(x, y, middle), sdPolygon(x, y, left), sdPolygon(x, y, right)});
                },
                ink);
            const std::vector<Pt> core = {at(0, -0.25f), at(0.22f, 0.3f), at(0.14f, 0.62f),
                                          at(-0.14f, 0.62f), at(-0.22f, 0.3f)};
            c.fill([&](float x, float y) { return sdPolygon(x, y, core); }, withAlpha(kInk, 0.35f));
            break;
        }
        case 1: {  // an olive branch
            c.fill(
                [&](float x, float y) {
                    return sdSegment(x, y, at(0.1f, 0.95f), at(-0.05f, -0.85f)) - 0.05f * r;
                },
                ink);
            for (int i = 0; i < 4; ++i) {
                // The four pairs of leaves sit at v 0.55, 0.15, -0.25 and -0.65, from the foot of
                // the twig upwards.
                const float v = 0.55f - i * 0.4f;
                for (float side : {-1.f, 1.f}) {
                    const Pt m = at(side * 0.3f, v - 0.12f);
                    // The sign of the tilt changes with the side, so each pair is mirrored, with
                    // the outer ends hanging lower.
                    const float a = side * 0.6f;
                    c.fill(
                        [&](float x, float y) {
                            // Turns the point into the leaf's own axes, u along it and w across
                            // it, so the ellipse test below can ignore the tilt.
                            const float u = (x - m.x) * std::cos(a) + (y - m.y) * std::sin(a);
                            const float w = -(x - m.x) * std::sin(a) + (y - m.y) * std::cos(a);
                            // An ellipse measured as a scaled circle: the length is 1 on the rim,
                            // and the short half axis turns the difference back into pixels. The
                            // distance is right across the leaf but too small beyond its tips, by
                            // the ratio 0.11 to 0.3.
                            return (std::hypot(u / (0.3f * r), w / (0.11f * r)) - 1.f) * 0.11f * r;
                        },
                        ink);
                }
            }
            break;
        }
        case 2: {  // a trident
            const float w = 0.07f * r;
            c.fill(
                [&](float x, float y) { return sdSegment(x, y, at(0, -0.5f), at(0, 0.95f)) - w; },
                ink);
            c.fill([&](float x,
                       float y) { return sdSegment(x, y, at(-0.5f, -0.3f), at(0.5f, -0.3f)) - w; },
                   ink);
            for (float u : {-0.5f, 0.f, 0.5f}) {
                c.fill([&](float x,
                           float y) { return sdSegment(x, y, at(u, -0.3f), at(u, -0.8f)) - w; },
                       ink);
                // The head's base at -0.75 lies a little below the prong's end at -0.8, so no gap
                // shows between them. At radius 28 the head is about 7 pixels wide and 7 high.
                c.fill(
                    [&](float x, float y) {
                        return sdPolygon(
                            x, y, {at(u - 0.13f, -0.75f), at(u + 0.13f, -0.75f), at(u, -1.f)});
                    },
                    ink);
            }
            break;
        }
        case 3: {  // a single eye
            c.fill(
                [&](float x, float y) {
                    const float dx = (x - cx) / (0.85f * r), dy = (y - cy) / (0.45f * r);
                    return (std::hypot(dx, dy) - 1.f) * 0.45f * r;
                },
                ink);
            c.fill([&](float x, float y) { return sdCircle(x, y, cx, cy, 0.36f * r); },
                   withAlpha(kInk, 0.8f));
            // The highlight sits up and to the right of the centre. Its far side is about 0.26 r
            // away, so it stays within the iris of 0.36 r.
            c.fill([&](float x,
                       float y) { return sdCircle(x, y, cx + 0.1f * r, cy - 0.12f * r, 0.1f * r); },
                   rgb(255, 255, 255, 220));
            break;
        }
        case 4: {  // a club
            c.fill(
                [&](float x, float y) {
                    return sdPolygon(x, y,
                                     {at(-0.12f, 0.9f), at(0.12f, 0.9f), at(0.34f, -0.5f),
                                      at(0.18f, -0.88f), at(-0.18f, -0.88f), at(-0.34f, -0.5f)});
                },
                ink);
            for (float v : {-0.55f, -0.15f, 0.25f})
                c.fill(
                    [&](float x, float y) {
                        return sdCircle(x, y, cx + 0.22f * r, cy + v * r, 0.07f * r);
                    },
                    withAlpha(kInk, 0.35f));
            break;
        }
        case 5: {  // a ship under sail
            c.fill(
                [&](float x, float y) {
                    return sdPolygon(
                        x, y,
                        {at(-0.9f, 0.35f), at(0.9f, 0.35f), at(0.6f, 0.75f), at(-0.6f, 0.75f)});
                },
                ink);
            c.fill(
                [&](float x, float y) {
                    return sdSegment(x, y, at(0, 0.35f), at(0, -0.95f)) - 0.05f * r;
                },
                ink);
            // The sails start 0.08 r from the mast's middle line, while the mast is 0.05 r thick
            // to each side. The strip of 0.03 r left between them keeps the mast visible.
            c.fill(
                [&](float x, float y) {
                    return sdPolygon(x, y, {at(0.08f, -0.85f), at(0.75f, 0.2f), at(0.08f, 0.2f)});
                },
                ink);
            c.fill(
                [&](float x, float y) {
                    return sdPolygon(x, y, {at(-0.08f, -0.6f), at(-0.08f, 0.2f), at(-0.6f, 0.2f)});
                },
                ink);
            break;
        }
        case 6: {  // a heart
            // Two circles make the lobes and a triangle the point. They are joined in one fill, so
            // translucent ink does not darken where they overlap.
            c.fill(
                [&](float x, float y) {
                    return std::min(
                        {sdCircle(x, y, cx - 0.3f * r, cy - 0.25f * r, 0.36f * r),
                         sdCircle(x, y, cx + 0.3f * r, cy - 0.25f * r, 0.36f * r),
                         sdPolygon(x, y, {at(-0.64f, -0.12f), at(0.64f, -0.12f), at(0, 0.8f)})});
                },
                ink);
            break;
        }
        default: {  // the player: a star
            const std::vector<Pt> star = starPolygon(5, cx, cy + 0.05f * r, 0.92f * r, 0.4f * r);
            c.fill([&](float x, float y) { return sdPolygon(x, y, star); }, ink);
            break;
        }
    }
}

// Paints the five pieces of the frame apart, each on a canvas of its own size, and saves them in
// one chain that stops at the first failure.
bool makeFrame(const std::string& dir) {
    const Rgba light = rgb(238, 232, 218), dark = rgb(196, 184, 160);
    Canvas top(kFrameW, kTopH);
    top.paint(
        [](float x, float y) {
            return sdBox(x, y, kFrameW / 2.f, kTopH / 2.f, kFrameW / 2.f, kTopH / 2.f);
        },
        [&](float x, float y) { return marble(x, y, light, dark, kTopH); });
    // A gold fillet along the lower edge and a row of dentils above it.
    top.fill([](float x, float y) { return std::fabs(y - (kTopH - 5.f)) - 2.5f + 0 * x; }, kGold);
    // One dentil every 18 pixels, centred in its step. They cover y 68 to 76 and so stay clear of
    // the gold line, which starts at 78.5.
    for (int i = 0; i * 18 < kFrameW; ++i)
        top.fill([i](float x, float y) { return sdBox(x, y, 9.f + i * 18, kTopH - 14.f, 5, 4); },
                 rgb(176, 162, 136));
    Canvas plaque(440, 60);
    plaque.fillOutlined([](float x, float y) { return sdBox(x, y, 220, 30, 216, 26, 24); },
                        rgb(248, 232, 190), kGoldDark, 3.f);
    plaque.fill(
        [](float x, float y) { return std::fabs(sdBox(x, y, 220, 30, 206, 18, 16)) - 0.8f; },
        withAlpha(kGoldDark, 0.6f));
    Canvas bottom(kFrameW, kBottomH);
    bottom.paint(
        [](float x, float y) {
            return sdBox(x, y, kFrameW / 2.f, kBottomH / 2.f, kFrameW / 2.f, kBottomH / 2.f);
        },
        [&](float x, float y) { return marble(x, y + 20, light, dark, kBottomH + 20); });
    bottom.fill([](float x, float y) { return std::fabs(y - 4.f) - 2.5f + 0 * x; }, kGold);
    // The meander: a key pattern of one unit every 28 pixels.
    Canvas meander(700, 24);
    // 700 / 28 gives 25 whole units, so the pattern does not break off in the middle of a key.
    for (int i = 0; i * 28 < 700; ++i) {
        const float ox = 4.f + i * 28;
        // Each stroke starts where the one before ended: along the bottom, up the right side, back
        // along the top, then inwards in three shorter steps. The distance to a segment has round
        // ends, which close the corners.
        const std::vector<std::pair<Pt, Pt>> strokes = {
            {{ox, 20}, {ox + 24, 20}},     {{ox + 24, 20}, {ox + 24, 4}},
            {{ox + 24, 4}, {ox + 8, 4}},   {{ox + 8, 4}, {ox + 8, 14}},
            {{ox + 8, 14}, {ox + 16, 14}}, {{ox + 16, 14}, {ox + 16, 10}}};
        for (const auto& s : strokes)
            meander.fill(
                [&](float x, float y) { return sdSegment(x, y, s.first, s.second) - 1.6f; },
                kGoldDark);
    }
    Canvas side(kSideW, kScreenH);
    side.paint(
        [](float x, float y) {
            return sdBox(x, y, kSideW / 2.f, kScreenH / 2.f, kSideW / 2.f, kScreenH / 2.f);
        },
        [&](float x, float y) {
            // Fluting: light and shade across the column.
            const float f = 0.88f + 0.12f * std::cos((x - kSideW / 2.f) / kSideW * 2 * kPi);
            return shade(marble(x, y, light, dark, kScreenH), f);
        });
    side.fill(
        [](float x, float y) {
            // The smaller of the two distances draws both edges at once, as gold lines over x 0 to
            // 3 and 23 to 26.
            return std::min(std::fabs(x - 1.5f), std::fabs(x - (kSideW - 1.5f))) - 1.5f + 0 * y;
        },
        kGold);
    return top.savePng(dir + "/wall/back_up.png") &&
           plaque.savePng(dir + "/wall/name_plaque.png") &&
           bottom.savePng(dir + "/wall/back_down.png") &&
           meander.savePng(dir + "/wall/meander.png") && side.savePng(dir + "/wall/back_side.png");
}

bool makeCloud(const std::string& dir) {
    Canvas c(260, 120);
    auto shape = [](float x, float y) {
        // Three puffs of different height joined with a rounded base. The shape keeps away from
        // the canvas edges, reaching from y 6 to 110, so nothing is cut off.
        return std::min({sdCircle(x, y, 70, 72, 40), sdCircle(x, y, 126, 54, 48),
                         sdCircle(x, y, 184, 70, 38), sdBox(x, y, 128, 90, 96, 20, 20)});
    };
    c.paint(shape, [](float, float y) {
        return mix(rgb(255, 255, 255, 245), rgb(214, 226, 244, 245), y / 120);
    });
    return c.savePng(dir + "/wall/cloud.png");
}

// The locked slot: a dim stone relief with the empty medallion recess in the
// middle (where the medallion flies to). Its words are texts of the wall's
// own, so that a medallion opening can take them away.
bool makeClosedBack(const std::string& dir) {
    Canvas c(kPictureW, kPictureH);
    const float mx = kPictureW / 2.f, my = kPictureH / 2.f;
    c.paint(
        [](float x, float y) {
            return sdBox(x, y, kPictureW / 2.f, kPictureH / 2.f, kPictureW / 2.f, kPictureH / 2.f);
        },
        [&](float x, float y) {
            // Stone blocks: rows of 62 pixels, each row offset by half a block.
            const int row = int(y / 62);
            // Position inside a block 120 pixels wide. Odd rows are shifted by 60. At x 100 and y
            // 70, row 1 gives bx = 160 mod 120 = 40 and by = 8.
            const float bx = std::fmod(x + (row % 2) * 60.f, 120.f), by = std::fmod(y, 62.f);
            // The distance to the nearest of the block's four sides. Under 2.5 it counts as a
            // joint, and as both neighbours add their part, the joints are 5 pixels wide.
            const float joint = std::min({bx, 120 - bx, by, 62 - by});
            const float k =
                joint < 2.5f ? 0.72f : 0.92f + 0.08f * hashNoise(int(x / 3), int(y / 3), 7);
            // The light falls to zero 420 pixels from the middle. The corners are about 477 away,
            // so they keep the darkest stone colour.
            const float glow = std::max(0.f, 1.f - std::hypot(x - mx, y - my) / 420.f);
            return shade(mix(rgb(70, 78, 104), rgb(120, 126, 150), glow), k);
        });
    // The ring covers radius 108 to 128, and the next fill cuts a darker groove into its middle,
    // so it must come second. The recess of radius 106 leaves room for the hero's disc, which has
    // radius 82.
    c.fill([&](float x, float y) { return std::fabs(sdCircle(x, y, mx, my, 118)) - 10.f; },
           rgb(150, 140, 120));
    c.fill([&](float x, float y) { return std::fabs(sdCircle(x, y, mx, my, 118)) - 2.f; },
           rgb(96, 86, 70));
    c.fill([&](float x, float y) { return sdCircle(x, y, mx, my, 106); }, rgb(40, 40, 58));
    // Laurel leaves round the recess.
    for (int i = 0; i < 22; ++i) {
        // The half step turns the wreath so that its top falls between two leaves and not on one.
        const float a = -kPi / 2 + (i + 0.5f) * 2 * kPi / 22;
        const float lx = mx + std::cos(a) * 146, ly = my + std::sin(a) * 146;
        c.fill(
            [&](float x, float y) {
                // Here u points outwards from the centre and v along the circle. The half axes 8
                // and 16 thus lay each leaf along the ring, from radius 138 to 154, and with about
                // 42 pixels between centres the leaves do not touch.
                const float u = (x - lx) * std::cos(a) + (y - ly) * std::sin(a);
                const float v = -(x - lx) * std::sin(a) + (y - ly) * std::cos(a);
                return (std::hypot(u / 8.f, v / 16.f) - 1.f) * 8.f;
            },
            rgb(150, 150, 120));
    }
    return c.savePng(dir + "/wall/closed_back.png");
}

bool makeLight(const std::string& dir) {
    Canvas c(256, 256);
    c.paint([](float x, float y) { return sdCircle(x, y, 128, 128, 127); },
            [](float x, float y) {
                const float t = std::hypot(x - 128, y - 128) / 128.f;
                // The clamp keeps the base of the power from going below zero at the rim. Halfway
                // out the alpha is 230 * 0.33, cut to 75.
                return rgb(255, 246, 214, int(230 * std::pow(std::max(0.f, 1.f - t), 1.6f)));
            });
    return c.savePng(dir + "/wall/light.png");
}

// The tube, which every tube of the wall shows: a column of pale marble with
// a gold edge, an ornament at its head and a dark panel behind the buttons.
bool makeTube(const std::string& dir) {
    Canvas c(kTubeW, kScreenH);
    c.paint(
        [](float x, float y) {
            return sdBox(x, y, kTubeW / 2.f, kScreenH / 2.f, kTubeW / 2.f, kScreenH / 2.f);
        },
        [](float x, float y) {
            return marble(x, y, rgb(226, 230, 238), rgb(178, 186, 204), kScreenH);
        });
    // The gold covers x 0 to 6 and the dark line x 7 to 9, with a thread of marble between them.
    // The panel further down starts at x 9, beside that line.
    c.fill([](float x, float y) { return std::fabs(x - 3.f) - 3.f + 0 * y; }, kGold);
    c.fill([](float x, float y) { return std::fabs(x - 8.f) - 1.f + 0 * y; }, kGoldDark);
    // A gold ornament at the head: a laurel ring round a star.
    for (int i = 0; i < 14; ++i) {
        const float a = -kPi / 2 + (i + 0.5f) * 2 * kPi / 14;
        // The sine is -1 at the top, so the test drops leaves near it. The first two leaves on
        // each side go, at about 13 and 39 degrees from the top, where the sums are 0.03 and 0.22.
        // The next, at 64 degrees, gives 0.57 and stays, which leaves ten.
        if (std::fabs(std::sin(a) + 1) < 0.3f) continue;  // open at the top
        const float lx = 123 + std::cos(a) * 28, ly = 40 + std::sin(a) * 28;
        c.fillOutlined(
            [&](float x, float y) {
                const float u = (x - lx) * std::cos(a) + (y - ly) * std::sin(a);
                const float v = -(x - lx) * std::sin(a) + (y - ly) * std::cos(a);
                return (std::hypot(u / 5.f, v / 10.f) - 1.f) * 5.f;
            },
            kGold, kGoldDark, 1.f);
    }
    // Being static, the star can be used in the lambda below without a capture.
    static const std::vector<Pt> star = starPolygon(5, 123, 42, 17, 7);
    c.fillOutlined([](float x, float y) { return sdPolygon(x, y, star); }, kGold, kGoldDark, 1.5f);
    c.fillOutlined([](float x, float y) { return sdBox(x, y, 123, 678, 114, 80, 14); },
                   rgb(70, 66, 100, 230), kGold, 2.f);
    return c.savePng(dir + "/wall/tube_back.png");
}

// Writes an open and a locked picture for each slot, then the hover cover and the selection mark
// that all slots share. A failed slot save returns at once, before the shared two are written.
bool makePortraits(const std::string& dir) {
    const float cx = kSlotW / 2.f;
    // One outline for both states and the cover, so that swapping or overlaying them leaves the
    // edge in place. It keeps 2 pixels free at every side of the canvas.
    auto arch = [cx](float x, float y) { return sdArch(x, y, cx, 2, 48, kSlotH - 2.f); };
    for (int s = 0; s < 8; ++s) {
        const Hero& h = kHeroes[s];
        Canvas open(kSlotW, kSlotH);
        // The whole arch is filled with gold first. The body painted next adds 3 to the distance,
        // which shrinks it by 3 pixels, and what stays uncovered is the rim.
        open.fill(arch, kGold);
        open.paint([&](float x, float y) { return arch(x, y) + 3.f; },
                   [&](float, float y) {
                       return mix(shade(h.colour, 1.3f), shade(h.colour, 0.62f), y / kSlotH);
                   });
        open.fill([&](float x, float y) { return sdCircle(x, y, cx, 50, 34); },
                  withAlpha(shade(h.colour, 0.5f), 0.7f));
        drawEmblem(open, s, cx, 50, 28, rgb(255, 244, 216));
        // The caption's dark band runs from y 92 to 116, below the disc behind the sign, which
        // ends at 84.
        open.fill([&](float x, float y) { return sdBox(x, y, cx, 104, 46, 12, 4); },
                  rgb(40, 34, 48, 190));
        drawLabel(open, h.label, 15, true, cx, 104, rgb(255, 246, 220), 88);
        Canvas closed(kSlotW, kSlotH);
        closed.fill(arch, rgb(120, 116, 110));
        closed.paint(
            [&](float x, float y) { return arch(x, y) + 3.f; },
            [&](float, float y) { return mix(rgb(112, 114, 128), rgb(62, 62, 76), y / kSlotH); });
        // The same centre and radius as on the open portrait, so the sign does not jump when the
        // slot opens. Just the ink differs, paler and translucent.
        drawEmblem(closed, s, cx, 50, 28, rgb(150, 152, 166, 110));
        // A padlock over the sign.
        closed.fill(
            [&](float x, float y) { return std::fabs(sdBox(x, y, cx, 78, 10, 12, 9)) - 2.5f; },
            rgb(196, 190, 170));
        closed.fillOutlined([&](float x, float y) { return sdBox(x, y, cx, 92, 16, 12, 3); },
                            rgb(214, 180, 90), rgb(110, 80, 30), 1.5f);
        closed.fill([&](float x, float y) { return sdCircle(x, y, cx, 90, 3); }, kInk);
        const std::string base = dir + "/wall/slot_" + std::to_string(s);
        if (!open.savePng(base + "_open.png") || !closed.savePng(base + "_close.png")) return false;
    }
    Canvas cover(kSlotW, kSlotH);
    cover.paint([&](float x, float y) { return arch(x, y); },
                [&](float x, float y) {
                    // Grows from 0 at the rim to 1 at 14 pixels inside. The alpha thus falls from
                    // 160 at the rim to 100 at 7 pixels and 40 in the middle, which keeps the
                    // portrait visible under the cover.
                    const float edge = std::clamp(-arch(x, y) / 14.f, 0.f, 1.f);
                    return rgb(255, 250, 220, int(40 + 120 * (1 - edge)));
                });
    // The canvas is 8 pixels larger on each side than a slot, and the arch's centre moves by the
    // same 8. To line up, the mark has to be placed 8 pixels left of and above the slot. Its line
    // then runs 6 to 7 pixels outside the portrait's arch.
    Canvas select(kSlotW + 16, kSlotH + 16);
    select.fill(
        [&](float x, float y) {
            return std::fabs(sdArch(x, y, cx + 8, 3, 54, kSlotH + 13.f)) - 3.5f;
        },
        rgb(255, 214, 90));
    select.fill(
        [&](float x, float y) {
            return std::fabs(sdArch(x, y, cx + 8, 3, 54, kSlotH + 13.f)) - 1.f;
        },
        rgb(150, 96, 20));
    return cover.savePng(dir + "/wall/slot_cover.png") &&
           select.savePng(dir + "/wall/slot_select.png");
}

// The game mark: a gold sparkle that turns and swells over eight frames.
bool makeGameMark(const std::string& dir) {
    Canvas c(kMarkSize * kMarkFrames, kMarkSize);
    for (int k = 0; k < kMarkFrames; ++k) {
        const float ox = float(k * kMarkSize) + kMarkSize / 2.f, oy = kMarkSize / 2.f;
        const float phase = k * 2 * kPi / kMarkFrames;
        // The points reach 17 pixels at the start, 20 in frame 2 and 14 in frame 6. Even the
        // longest fits within the 22 pixels from the middle to the frame's side, so no frame
        // spills into the next.
        const float outer = 17.f + 3.f * std::sin(phase);
        c.paint([=](float x, float y) { return sdCircle(x, y, ox, oy, 21); },
                [=](float x, float y) {
                    const float t = std::hypot(x - ox, y - oy) / 21.f;
                    return rgb(255, 220, 120, int(150 * std::max(0.f, 1.f - t)));
                });
        std::vector<Pt> star = starPolygon(4, ox, oy, outer, 6);
        // Over the eight frames the star turns by a quarter circle, and a star of four points
        // looks the same after that. A ninth frame would equal the first, so the strip loops
        // without a jump.
        const float turn = phase / 4;
        for (Pt& p : star) {
            // Both offsets are taken before the point is overwritten, as each new coordinate needs
            // the old x and y.
            const float dx = p.x - ox, dy = p.y - oy;
            p = {ox + dx * std::cos(turn) - dy * std::sin(turn),
                 oy + dx * std::sin(turn) + dy * std::cos(turn)};
        }
        c.fillOutlined([&](float x, float y) { return sdPolygon(x, y, star); }, rgb(255, 244, 180),
                       rgb(200, 120, 20), 1.5f);
    }
    return c.savePng(dir + "/wall/game_mark.png");
}

bool makeControls(const std::string& dir) {
    Canvas arrow(36, 36);
    arrow.fillOutlined([](float x, float y) { return sdCircle(x, y, 18, 18, 16); },
                       rgb(96, 88, 140), kGold, 2.f);
    arrow.fill(
        [](float x, float y) {
            // The tip is on the left, at x 10. This is the single arrow picture made here.
            return sdPolygon(x, y, {{24, 9}, {24, 27}, {10, 18}});
        },
        rgb(255, 244, 210));
    Canvas field(150, 36);
    field.fillOutlined([](float x, float y) { return sdBox(x, y, 75, 18, 73, 16, 8); },
                       rgb(40, 36, 60), kGold, 1.5f);
    return arrow.savePng(dir + "/wall/arrow.png") && field.savePng(dir + "/wall/mode_field.png");
}

// The medallion opening: a gold burst ring and a star of rays.
bool makeOpeningEffects(const std::string& dir) {
    Canvas burst(256, 256);
    burst.paint([](float x, float y) { return std::fabs(sdCircle(x, y, 128, 128, 100)) - 24.f; },
                [](float x, float y) {
                    // Zero on the ring's middle line at radius 100 and 1 at both borders, 76 and
                    // 124, so the glow fades inwards and outwards alike.
                    const float d = std::fabs(std::hypot(x - 128, y - 128) - 100) / 24.f;
                    return rgb(255, 226, 130, int(220 * std::max(0.f, 1.f - d)));
                });
    Canvas rays(256, 256);
    for (int i = 0; i < 12; ++i) {
        const float a = i * 2 * kPi / 12;
        // Each ray is a narrow kite: from the centre to two shoulders at radius 30, about 5 pixels
        // apart, and on to the tip at 124. The alpha below reaches zero at that same 124, so the
        // tips melt away.
        const Pt tip = {128 + std::cos(a) * 124, 128 + std::sin(a) * 124};
        const Pt l = {128 + std::cos(a + 0.09f) * 30, 128 + std::sin(a + 0.09f) * 30};
        const Pt r = {128 + std::cos(a - 0.09f) * 30, 128 + std::sin(a - 0.09f) * 30};
        rays.paint(
            [&](float x, float y) {
                return sdPolygon(x, y, {{128, 128}, l, tip, r});
            },
            [](float x, float y) {
                const float t = std::hypot(x - 128, y - 128) / 124.f;
                return rgb(255, 248, 200, int(200 * std::max(0.f, 1.f - t)));
            });
    }
    return burst.savePng(dir + "/wall/open_burst.png") && rays.savePng(dir + "/wall/open_rays.png");
}

// The whole medallion of a hero: the hero's colour with its sign, to lie
// between the medallion's back and its ring.
bool makeMedallion(const std::string& dir, int slot) {
    const Hero& h = kHeroes[slot];
    const float m = kMedSize / 2.f;
    Canvas c(kMedSize, kMedSize);
    c.paint([&](float x, float y) { return sdCircle(x, y, m, m, 82); },
            [&](float x, float y) {
                // The gradient's centre is moved 20 pixels left and 24 up, which makes the disc
                // look lit from there. The farthest point of the rim is about 113 pixels off, so t
                // stays under 1.
                const float t = std::hypot(x - m + 20, y - m + 24) / 120.f;
                return mix(shade(h.colour, 1.35f), shade(h.colour, 0.55f), t);
            });
    c.fill([&](float x, float y) { return std::fabs(sdCircle(x, y, m, m, 70)) - 1.2f; },
           withAlpha(kGold, 0.8f));
    drawEmblem(c, slot, m, m, 52, rgb(255, 240, 200));
    return c.savePng(dir + "/wall/med_full_" + h.name + ".png");
}

bool makeSounds(const std::string& dir) {
    // The wall's music: a slow lyre-like arpeggio over eight seconds, in D
    // minor and F major, fading out at the loop point.
    const double notes[2][4] = {{293.66, 349.23, 440.00, 587.33}, {349.23, 440.00, 523.25, 698.46}};
    std::vector<float> music(size_t(8.0 * kRate), 0.f);
    // The two chords take turns, each bar playing its four notes and then the same four an octave
    // lower. The last note starts at 7.75 s, and addBell drops what would ring past the buffer.
    for (int bar = 0; bar < 4; ++bar)
        for (int n = 0; n < 8; ++n)
            addBell(music, bar * 2.0 + n * 0.25, 1.2, notes[bar % 2][n % 4] / (n < 4 ? 1 : 2),
                    0.11f, 3.0);
    for (size_t i = 0; i < music.size(); ++i) {
        const double t = double(i) / kRate;
        // The factor stays 1 until 7.7 s and then falls to zero, so the jump back to the start
        // does not click.
        music[i] *= float(std::min(1.0, (8.0 - t) / 0.3));
    }
    // The medallion opening: a rising shimmer of bells.
    std::vector<float> chime(size_t(1.6 * kRate), 0.f);
    const double up[6] = {523.25, 659.25, 783.99, 1046.50, 1318.51, 1567.98};
    // The bells start 0.09 s apart and overlap. The last one starts at 0.45 s and ends at 1.45 s,
    // within the buffer.
    for (int n = 0; n < 6; ++n) addBell(chime, 0.09 * n, 1.0, up[n], 0.2f, 4.0);
    return writeAmbientWav(dir + "/sound/wall_music.wav", music) &&
           writeAmbientWav(dir + "/sound/wall_med_open.wav", chime);
}

}  // namespace

// A tone with a soft attack and an exponential fade, at the wall's rate.
void addBell(std::vector<float>& buf, double at, double length, double freq, float volume,
             double decay) {
    const size_t first = size_t(at * kRate), count = size_t(length * kRate);
    // Stops at the buffer's end without growing it, so a tone that starts late is cut short.
    // Callers fade the end of the buffer when that can be heard.
    for (size_t i = 0; i < count && first + i < buf.size(); ++i) {
        const double t = double(i) / kRate;
        // The loudness climbs from zero in the first 10 ms, about 220 samples, because a sudden
        // start would click. After that the exponential fade takes over.
        const double env = std::min(1.0, t / 0.01) * std::exp(-decay * t);
        // The tone plus its octave at 0.3 of the strength, so a single bell can come near 1.3
        // times its volume but not above it.
        buf[first + i] += float(
            volume * env * (std::sin(2 * kPi * freq * t) + 0.3 * std::sin(4 * kPi * freq * t)));
    }
}

// Registers each group of paths with the function that writes it. The names repeat those in the
// save calls, so both places must be changed together.
void addWallImages(std::vector<Job>& jobs) {
    jobs.push_back({{"wall/back_up.png", "wall/name_plaque.png", "wall/back_down.png",
                     "wall/meander.png", "wall/back_side.png"},
                    makeFrame});
    jobs.push_back({{"wall/cloud.png"}, makeCloud});
    jobs.push_back({{"wall/closed_back.png"}, makeClosedBack});
    jobs.push_back({{"wall/light.png"}, makeLight});
    jobs.push_back({{"wall/tube_back.png"}, makeTube});
    std::vector<std::string> portraits = {"wall/slot_cover.png", "wall/slot_select.png"};
    // Follows the name pattern of makePortraits. The count of 8 has to match the loop there and
    // the size of kHeroes.
    for (int s = 0; s < 8; ++s) {
        portraits.push_back("wall/slot_" + std::to_string(s) + "_open.png");
        portraits.push_back("wall/slot_" + std::to_string(s) + "_close.png");
    }
    jobs.push_back({portraits, makePortraits});
    jobs.push_back({{"wall/game_mark.png"}, makeGameMark});
    jobs.push_back({{"wall/arrow.png", "wall/mode_field.png"}, makeControls});
    jobs.push_back({{"wall/open_burst.png", "wall/open_rays.png"}, makeOpeningEffects});
    // One job per hero, as makeMedallion writes a single file. The lambda copies s, since a
    // reference to the loop's variable would be dead by the time a stored job is called.
    for (int s = 0; s < 8; ++s)
        jobs.push_back({{std::string("wall/med_full_") + kHeroes[s].name + ".png"},
                        [s](const std::string& d) { return makeMedallion(d, s); }});
    jobs.push_back({{"sound/wall_music.wav", "sound/wall_med_open.wav"}, makeSounds});
}

}  // namespace artgen
