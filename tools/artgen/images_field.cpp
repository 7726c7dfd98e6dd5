// Field art: the fifteen chip skins and their black shells, the hex tiles,
// the selection marker, the chain arrow and a picture of its own for every
// special element's look (the game runs an effect on every element node, and
// an effect sets the node's colour, scales and angle, so no look may come
// from a node tint).
#include <cstdio>
#include <functional>

#include "artgen.h"
#include "chip_colours.h"
#include "draw.h"

namespace artgen {
namespace {

// Angles in this code run with y growing downwards, so 0 points right, kPi / 2 points down and
// -kPi / 2 points straight up.
constexpr float kPi = 3.14159265f;

// ---- chips -----------------------------------------------------------------------------

// Fifteen chip skins (chip_colours.h), each with a hue and a symbol of its
// own: skin n draws symbol n.
constexpr int kSkinCount = kChipSkinCount;
// Reads the table without a range check, so the skin must lie between 0 and kSkinCount - 1.
const Rgba& skinColour(int skin) { return kChipColours[skin]; }

// The symbol's signed distance, centred on (32, 32).
float symbolDistance(int symbol, float x, float y) {
    // symbolAt relies on this centre when it maps points into the symbol's own frame, so moving it
    // would shift the scaled symbols as well.
    const float cx = 32, cy = 32;
    // Distances are negative inside a shape. A minimum joins shapes, a maximum keeps their
    // overlap, and a maximum with a negated distance cuts one shape out of another. Subtracting a
    // number grows a shape by that many pixels, and fabs(d) - w turns an outline into a band
    // reaching w to both sides.
    switch (symbol) {
        case 0:
            return sdCircle(x, y, cx, cy, 10);
        case 1: {
            // Static because this function runs for the points of a picture one by one, and the
            // corners need building just once. That works because cx and cy are constants; a
            // centre passed as a parameter would be frozen at the first call's value.
            static const std::vector<Pt> tri = regularPolygon(3, cx, cy + 2, 13, -kPi / 2);
            return sdPolygon(x, y, tri) - 1;
        }
        case 2: {
            static const std::vector<Pt> star = starPolygon(5, cx, cy + 1, 14, 6);
            return sdPolygon(x, y, star);
        }
        case 3: {
            static const std::vector<Pt> diamond = {
                {cx, cy - 13}, {cx + 9, cy}, {cx, cy + 13}, {cx - 9, cy}};
            return sdPolygon(x, y, diamond);
        }
        case 4:
            return sdBox(x, y, cx, cy, 9, 9, 2);
        case 5:
            return std::min(sdBox(x, y, cx, cy, 12, 4), sdBox(x, y, cx, cy, 4, 12));
        case 6:  // a disc with an offset disc taken out
            // The canvas centre lies inside the big disc (-11) but also about 6.7 pixels from the
            // offset centre, inside its radius of 9. The negated distance is about +2.3, so the
            // maximum is positive and the centre stays empty, leaving a crescent on the left.
            return std::max(sdCircle(x, y, cx, cy, 11), -sdCircle(x, y, cx + 6, cy - 3, 9));
        case 8:  // a thick ring
            // The band covers radii 5.3 to 11.7.
            return std::fabs(sdCircle(x, y, cx, cy, 8.5f)) - 3.2f;
        case 9: {  // a drop: a disc drawn up to a point
            static const std::vector<Pt> tip = {{cx, cy - 14}, {cx + 7.5f, cy}, {cx - 7.5f, cy}};
            // The corners of the point lie exactly on the disc: 4 pixels above its centre the disc
            // is sqrt(8.5² - 4²) = 7.5 pixels wide to each side, which matches the triangle's
            // base. Change one of these numbers and the drop's outline gets a step.
            return std::min(sdCircle(x, y, cx, cy + 4, 8.5f), sdPolygon(x, y, tip));
        }
        case 10: {  // clover: three leaves and a stem
            // Starts far larger than a real distance, so the first leaf replaces it.
            float leaves = 1e30f;
            for (int i = 0; i < 3; ++i) {
                // The leaves sit 120 degrees apart, at -90, 30 and 150 degrees: one on top and two
                // low at the sides, which leaves the bottom middle to the stem.
                const float t = -kPi / 2 + i * 2 * kPi / 3;
                leaves = std::min(leaves, sdCircle(x, y, cx + 6.5f * std::cos(t),
                                                   cy - 1 + 6.5f * std::sin(t), 6));
            }
            return std::min(leaves, sdSegment(x, y, {cx, cy}, {cx + 4, cy + 13}) - 1.8f);
        }
        case 11:  // a chevron pointing up
            // Both strokes share the corner point and are thickened after the join, so their round
            // ends merge there into one smooth tip.
            return std::min(sdSegment(x, y, {cx - 11, cy + 7}, {cx, cy - 5}),
                            sdSegment(x, y, {cx, cy - 5}, {cx + 11, cy + 7})) -
                   3.8f;
        case 12: {  // bow tie: two triangles meeting point to point
            static const std::vector<Pt> left = {{cx - 12, cy - 10}, {cx, cy}, {cx - 12, cy + 10}};
            static const std::vector<Pt> right = {{cx + 12, cy - 10}, {cx, cy}, {cx + 12, cy + 10}};
            // The growth of 1.2 also thickens the waist, where the bare triangles would touch in a
            // single point.
            return std::min(sdPolygon(x, y, left), sdPolygon(x, y, right)) - 1.2f;
        }
        case 13: {  // an eye: a lens with a round hole and a pupil
            // The lens is the overlap of two discs of radius 17 whose centres lie 11 below and 11
            // above the middle. It is 2 * (17 - 11) = 12 pixels high and about 26 wide.
            float lens = std::max(sdCircle(x, y, cx, cy + 11, 17), sdCircle(x, y, cx, cy - 11, 17));
            // The hole has radius 4.2 and the pupil 2.2, so a gap 2 pixels wide stays open around
            // the pupil. The pupil has to be joined after the cut or the hole would remove it.
            float hole = std::max(lens, -sdCircle(x, y, cx, cy, 4.2f));
            return std::min(hole, sdCircle(x, y, cx, cy, 2.2f));
        }
        case 14:  // two bars
            return std::min(sdBox(x, y, cx, cy - 6, 12, 3.5f, 1.5f),
                            sdBox(x, y, cx, cy + 6, 12, 3.5f, 1.5f));
        // This is also the fallback for a number without a case of its own, so a sixteenth skin
        // would repeat the heart until it gets its own symbol.
        default: {  // 7, heart: two lobes over a point
            static const std::vector<Pt> point = {
                {cx - 11.5f, cy - 1}, {cx + 11.5f, cy - 1}, {cx, cy + 12}};
            float lobes = std::min(sdCircle(x, y, cx - 5.5f, cy - 4, 6.5f),
                                   sdCircle(x, y, cx + 5.5f, cy - 4, 6.5f));
            return std::min(lobes, sdPolygon(x, y, point));
        }
    }
}

// The symbol scaled by `k` and centred on (cx, cy).
float symbolAt(int symbol, float x, float y, float cx, float cy, float k) {
    // The point is mapped back into the symbol's 64-pixel frame, and the result is multiplied by k
    // to be in canvas pixels again. With k = 0.42, a point 1 pixel outside the small symbol is
    // about 2.38 units away in the frame, and 2.38 * 0.42 gives 1. Without the factor, rims
    // subtracted by the caller would come out too thin. k must be greater than zero.
    return symbolDistance(symbol, 32 + (x - cx) / k, 32 + (y - cy) / k) * k;
}

// A flat-topped hexagonal gem, the outline every chip shares.
const std::vector<Pt>& chipHex() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The start angle 0 puts corners at the far left and right, which makes the top and bottom
    // flat.
    static const std::vector<Pt> hex = regularPolygon(6, 32, 32, 30, 0);
    return hex;
}
const std::vector<Pt>& chipInnerHex() {
    // Same centre and angle as chipHex with radius 24 instead of 30, so its sides run parallel to
    // the outline, about 5.2 pixels inside it.
    static const std::vector<Pt> inner = regularPolygon(6, 32, 32, 24, 0);
    return inner;
}

// Layers go on from the bottom up and later ones cover earlier ones, so the order of the calls
// decides the look. Returns what savePng reports.
bool makeElement(const std::string& dir, int skin) {
    const Rgba base = skinColour(skin);
    Canvas c(64, 64);
    // Dark rim, body lit from above, a pale facet on the upper half.
    const std::vector<Pt>& hex = chipHex();
    const std::vector<Pt>& inner = chipInnerHex();
    // Adding to the distance shrinks the shape: the rim starts half a pixel inside the hexagon and
    // the body 2.5 pixels inside, which leaves a dark edge 2 pixels wide.
    auto gem = [&](float x, float y) { return sdPolygon(x, y, hex) + 0.5f; };
    c.fill(gem, shade(base, 0.45f));
    c.paint([&](float x, float y) { return sdPolygon(x, y, hex) + 2.5f; },
            [&](float, float y) { return mix(shade(base, 1.3f), shade(base, 0.8f), y / 64.f); });
    // The maximum with y - 32 cuts the inner hexagon at the middle, so the pale facet covers just
    // its upper half.
    c.fill([&](float x, float y) { return std::max(sdPolygon(x, y, inner), y - 32.f); },
           rgb(255, 255, 255, 50));
    c.fill([&](float x, float y) { return std::fabs(sdPolygon(x, y, inner)) - 0.6f; },
           withAlpha(shade(base, 0.6f), 0.6f));
    // The symbol: white with a dark rim so it reads on the light colours too.
    const int symbol = skin;
    // The symbol is drawn twice. The copy grown by 1.8 pixels goes first, and the white one on top
    // leaves it showing as a rim.
    c.fill([&](float x, float y) { return symbolDistance(symbol, x, y) - 1.8f; },
           shade(base, 0.35f));
    c.fill([&](float x, float y) { return symbolDistance(symbol, x, y); }, rgb(255, 255, 255));
    char name[64];
    // The name has to match the path that addFieldImages lists for this skin. It starts with a
    // slash because it is appended directly to the directory.
    std::snprintf(name, sizeof name, "/field/element_%d.png", skin);
    return c.savePng(dir + name);
}

// A chip closed in a black shell: the skin's colour shows only along the
// edge, and its symbol glimmers dimly through the shell.
bool makeBlackElement(const std::string& dir, int skin) {
    const Rgba base = skinColour(skin);
    Canvas c(64, 64);
    const std::vector<Pt>& hex = chipHex();
    const std::vector<Pt>& inner = chipInnerHex();
    // Three nested hexagons make the edge, inset by 0.5, 2 and 3 pixels: 1.5 pixels of the skin's
    // colour, then 1 pixel of near black, then the shell itself. The inset of the second one sets
    // how much colour is left to tell the chips apart.
    c.fill([&](float x, float y) { return sdPolygon(x, y, hex) + 0.5f; }, shade(base, 0.45f));
    c.fill([&](float x, float y) { return sdPolygon(x, y, hex) + 2.f; }, rgb(10, 10, 12));
    c.paint([&](float x, float y) { return sdPolygon(x, y, hex) + 3.f; },
            [](float, float y) { return mix(rgb(72, 72, 80), rgb(24, 24, 30), y / 64.f); });
    c.fill([&](float x, float y) { return std::fabs(sdPolygon(x, y, inner)) - 0.6f; },
           rgb(110, 110, 122, 110));
    const int symbol = skin;
    c.fill([&](float x, float y) { return symbolDistance(symbol, x, y) - 1.2f; }, rgb(8, 8, 10));
    // The skin's colour is lightened by a fifth and laid on at 0.6 alpha, so the shell beneath
    // dims it. The near-black copy before it, grown by 1.2 pixels, separates the symbol from the
    // grey.
    c.fill([&](float x, float y) { return symbolDistance(symbol, x, y); },
           withAlpha(mix(base, rgb(255, 255, 255), 0.2f), 0.6f));
    // The shell's gloss: a pale streak along the upper left.
    c.fill(
        [](float x, float y) {
            return sdSegment(x, y, {15, 22}, {25, 11}) - 1.8f;
        },
        rgb(255, 255, 255, 70));
    char name[64];
    // The "bl" in the name keeps these files apart from the plain chips, which use the same skin
    // numbers.
    std::snprintf(name, sizeof name, "/field/element_bl_%d.png", skin);
    return c.savePng(dir + name);
}

// ---- tiles and marker --------------------------------------------------------------------

bool makeTile(const std::string& dir, int index) {
    // A flat-topped hexagon 64 wide and 56 high.
    // A plain cell, then one to three tile layers, each darker; the third warm.
    static const Rgba kShades[4] = {rgb(152, 152, 158), rgb(122, 122, 128), rgb(94, 94, 100),
                                    rgb(112, 86, 58)};
    // Tiles count from 1, so the index must be 1 to 4: tile 1 is the plain cell and tile 4 the
    // warm third layer.
    const Rgba base = kShades[index - 1];
    Canvas c(64, 56);
    std::vector<Pt> hex = {{0.5f, 28},  {16.25f, 0.5f},  {47.75f, 0.5f},
                           {63.5f, 28}, {47.75f, 55.5f}, {16.25f, 55.5f}};
    c.fill([&](float x, float y) { return sdPolygon(x, y, hex); }, shade(base, 0.7f));
    // The body starts 3 pixels inside the outline, so the darker fill beneath remains as a rim.
    c.paint([&](float x, float y) { return sdPolygon(x, y, hex) + 3.f; },
            [&](float x, float y) {
                // For noise between 0 and 1 this gives a grain of -0.06 to +0.06, so the
                // brightness varies by up to 6 percent around the gradient. Truncating the
                // coordinates keeps the grain constant within a pixel, and passing the index gives
                // the tiles different seeds.
                float grain = hashNoise(int(x), int(y), unsigned(index)) * 0.12f - 0.06f;
                return shade(mix(shade(base, 1.12f), shade(base, 0.92f), y / 56.f), 1.f + grain);
            });
    return c.savePng(dir + "/field/tile_" + std::to_string(index) + ".png");
}

bool makeMarker(const std::string& dir) {
    Canvas c(64, 64);
    // A soft glow, then the bright ring.
    c.paint([](float x, float y) { return std::fabs(sdCircle(x, y, 32, 32, 27)) - 5.f; },
            [](float x, float y) {
                // The glow fades with the distance from the circle of radius 27: alpha 150 on it,
                // 75 at 2.5 pixels and 0 at 5. The inner maximum stops the alpha going negative
                // should a point just past the edge be sampled. At 27 + 5 = 32 the glow just
                // reaches the picture's border.
                float d = std::fabs(sdCircle(x, y, 32, 32, 27));
                return rgb(255, 230, 110, int(150 * std::max(0.f, 1.f - d / 5.f)));
            });
    // The ring covers 2 pixels to both sides of the circle, so the visible glow begins where its
    // alpha has already dropped to 90.
    c.fill([](float x, float y) { return std::fabs(sdCircle(x, y, 32, 32, 27)) - 2.f; },
           rgb(255, 248, 190));
    return c.savePng(dir + "/field/videlenniy.png");
}

// The chain arrow: a white chevron pointing up in the top half of a tall
// picture. Its hot spot lies near the bottom, on the chip's centre, so a node
// turned towards a neighbour shows the arrow on the edge between the two
// cells; the node's colour tints it.
bool makeArrow(const std::string& dir) {
    Canvas c(32, 64);
    // Static also lets the lambda below use the list without a capture. The corners span y 6 to
    // 30, which keeps the arrow in the upper half; moving them changes where it lands relative to
    // the hot spot.
    static const std::vector<Pt> head = {{16, 6},  {28, 22}, {21, 22}, {21, 30},
                                         {11, 30}, {11, 22}, {4, 22}};
    c.fillOutlined([](float x, float y) { return sdPolygon(x, y, head); }, rgb(255, 255, 255),
                   rgb(40, 32, 24), 1.5f);
    return c.savePng(dir + "/field/arrow.png");
}

// ---- icons ---------------------------------------------------------------------------------

const Rgba kInk = rgb(24, 20, 20);
// Changing this gold also changes the lock, whose body colour is mixed from it, and the mega
// monolith's frame.
const Rgba kGold = rgb(236, 190, 52);
const Rgba kWood = rgb(142, 88, 44);

// Like the other labelled icons, this one keeps its solid parts above about y 48, because
// makePicture centres the label at y 56. The fuse goes first so that the cap hides its lower end,
// and the spark last so that it sits over the upper end.
void drawBomb(Canvas& c) {
    c.fill(
        [](float x, float y) {
            return sdSegment(x, y, {40, 16}, {46, 8}) - 1.6f;
        },
        rgb(160, 120, 80));
    c.fill([](float x, float y) { return sdCircle(x, y, 29, 29, 17); }, kInk);
    c.fill([](float x, float y) { return sdBox(x, y, 39, 17, 4, 3, 1); }, rgb(70, 70, 76));
    c.fill([](float x, float y) { return sdCircle(x, y, 23, 22, 4); }, rgb(255, 255, 255, 90));
    static const std::vector<Pt> spark = starPolygon(6, 48, 7, 6, 2.5f);
    c.fill([](float x, float y) { return sdPolygon(x, y, spark); }, rgb(255, 200, 40));
}

// The coins overlap and are drawn in list order, so the top one, last in the list, lies over the
// two below.
void drawCoins(Canvas& c) {
    const Pt centres[3] = {{22, 33}, {42, 31}, {32, 19}};
    for (const Pt& p : centres) {
        c.fillOutlined([&](float x, float y) { return sdCircle(x, y, p.x, p.y, 11); }, kGold,
                       rgb(150, 100, 20), 1.5f);
        c.fill([&](float x, float y) { return std::fabs(sdCircle(x, y, p.x, p.y, 7)) - 0.7f; },
               rgb(180, 130, 30));
    }
}

// Lid and body overlap between y 21 and 24. The gold band goes on after both and hides the lid's
// lower edge, and the lock plate comes last, over the band.
void drawChest(Canvas& c) {
    c.fillOutlined([](float x, float y) { return sdBox(x, y, 32, 33, 22, 12, 2); }, kWood, kInk,
                   1.5f);
    c.fillOutlined([](float x, float y) { return sdBox(x, y, 32, 17, 22, 7, 5); },
                   shade(kWood, 1.2f), kInk, 1.5f);
    c.fill([](float x, float y) { return sdBox(x, y, 32, 25, 22, 1.5f); }, kGold);
    c.fillOutlined([](float x, float y) { return sdBox(x, y, 32, 27, 4, 5, 1); }, kGold, kInk, 1.f);
}

void drawKey(Canvas& c) {
    c.fill([](float x, float y) { return std::fabs(sdCircle(x, y, 18, 24, 8)) - 3.f; }, kGold);
    // The shaft starts at x 25, inside the ring's metal, which runs from x 23 to 29 on this side.
    // It joins without a gap and does not reach into the hole.
    c.fill([](float x, float y) { return sdBox(x, y, 37, 24, 12, 2.5f); }, kGold);
    c.fill([](float x, float y) { return sdBox(x, y, 44, 30, 2, 4); }, kGold);
    c.fill([](float x, float y) { return sdBox(x, y, 37, 29, 2, 3); }, kGold);
}

void drawDoor(Canvas& c) {
    // A box with a disc over its top edge gives the round arch. The larger grow value makes the
    // stone frame 4 pixels wider than the door around the sides and top, while the cut at y 46
    // gives both the same flat foot.
    auto arch = [](float x, float y, float grow) {
        return std::min(sdBox(x, y, 32, 33, 15 + grow, 13 + grow),
                        sdCircle(x, y, 32, 21, 15 + grow));
    };
    c.fill([&](float x, float y) { return std::max(arch(x, y, 4), y - 46.f); }, rgb(120, 120, 126));
    c.fill([&](float x, float y) { return std::max(arch(x, y, 0), y - 46.f); }, kWood);
    c.fill([](float x, float y) { return sdBox(x, y, 32, 30, 0.6f, 16); }, shade(kWood, 0.6f));
    c.fill([](float x, float y) { return sdCircle(x, y, 39, 32, 2.2f); }, kGold);
}

// A second, bigger bomb glowing red hot, with a larger spark.
void drawMegaBomb(Canvas& c) {
    c.paint([](float x, float y) { return sdCircle(x, y, 30, 28, 25); },
            [](float x, float y) {
                // The distance is measured from the bomb's own edge, radius 19. The alpha is 170
                // there, 85 at 3 pixels and 0 at 6, which is the glow's radius of 25. Points
                // inside the bomb count as 0 and are painted over next.
                float d = std::max(0.f, sdCircle(x, y, 30, 28, 19));
                return rgb(255, 120, 30, int(170 * std::max(0.f, 1.f - d / 6.f)));
            });
    c.fill(
        [](float x, float y) {
            return sdSegment(x, y, {42, 13}, {50, 6}) - 2.f;
        },
        rgb(160, 120, 80));
    c.paint([](float x, float y) { return sdCircle(x, y, 30, 28, 19); },
            [](float x, float y) {
                // The hot spot lies up and left of the bomb's centre. The farthest point of the
                // body is about 28.2 pixels from it, so t reaches about 0.94 and the edge is close
                // to the dark colour.
                float t = std::clamp(std::hypot(x - 24, y - 21) / 30.f, 0.f, 1.f);
                return mix(rgb(168, 40, 30), rgb(34, 8, 8), t);
            });
    c.fill([](float x, float y) { return std::fabs(sdCircle(x, y, 30, 28, 19)) - 0.8f; }, kInk);
    c.fillOutlined([](float x, float y) { return sdBox(x, y, 42, 15, 5, 3.5f, 1); },
                   rgb(80, 76, 80), kInk, 1.f);
    c.fill([](float x, float y) { return sdCircle(x, y, 23, 20, 4.5f); }, rgb(255, 255, 255, 90));
    static const std::vector<Pt> spark = starPolygon(8, 52, 6, 8, 3);
    c.fillOutlined([](float x, float y) { return sdPolygon(x, y, spark); }, rgb(255, 230, 80),
                   rgb(230, 90, 20), 1.2f);
}

// One big coin with a star struck into it.
void drawCoin(Canvas& c) {
    c.fillOutlined([](float x, float y) { return sdCircle(x, y, 32, 27, 16); }, kGold,
                   rgb(150, 100, 20), 1.8f);
    c.fill([](float x, float y) { return std::fabs(sdCircle(x, y, 32, 27, 11.5f)) - 0.8f; },
           rgb(180, 130, 30));
    static const std::vector<Pt> star = starPolygon(5, 32, 28, 8, 3.5f);
    c.fill([](float x, float y) { return sdPolygon(x, y, star); }, rgb(196, 142, 34));
    // The highlight is the part of a slightly smaller disc above y 20, drawn after the star so
    // that it lies over the whole face.
    c.fill([](float x, float y) { return std::max(sdCircle(x, y, 32, 27, 14), y - 20.f); },
           rgb(255, 255, 255, 60));
}

// A cut stone: a crown of facets over a pointed pavilion.
void drawGemShape(Canvas& c, const Rgba& body) {
    static const std::vector<Pt> outline = {{13, 17}, {22, 7}, {42, 7}, {51, 17}, {32, 45}};
    // These are the first four corners of the outline, so a change to one list has to be made in
    // the other. The fill insets them by 1.5 pixels to leave the dark outline visible.
    static const std::vector<Pt> crown = {{13, 17}, {22, 7}, {42, 7}, {51, 17}};
    c.fillOutlined([](float x, float y) { return sdPolygon(x, y, outline); }, shade(body, 0.85f),
                   shade(body, 0.35f), 1.5f);
    c.fill([](float x, float y) { return sdPolygon(x, y, crown) + 1.5f; }, shade(body, 1.25f));
    const Rgba facet = withAlpha(shade(body, 0.45f), 0.9f);
    // The lines share the points (27, 17) and (37, 17), so the crown's facets and the long ones
    // running down to the tip meet without gaps.
    const Pt lines[][2] = {{{13, 17}, {51, 17}}, {{22, 7}, {27, 17}}, {{42, 7}, {37, 17}},
                           {{32, 7}, {27, 17}},  {{32, 7}, {37, 17}}, {{27, 17}, {32, 45}},
                           {{37, 17}, {32, 45}}};
    for (const auto& l : lines)
        c.fill([&](float x, float y) { return sdSegment(x, y, l[0], l[1]) - 0.6f; }, facet);
    c.fill(
        [](float x, float y) {
            return sdSegment(x, y, {24, 11}, {28, 10}) - 1.3f;
        },
        rgb(255, 255, 255, 200));
}

// Fixes the colour, so that the function takes just a canvas, as Picture::draw requires.
void drawGem(Canvas& c) { drawGemShape(c, rgb(90, 196, 250)); }

// The other gem: a round red stone with a star of facets.
void drawGemAlt(Canvas& c) {
    const Rgba body = rgb(226, 40, 84);
    c.fillOutlined([](float x, float y) { return sdCircle(x, y, 32, 26, 18); }, body,
                   shade(body, 0.35f), 1.5f);
    static const std::vector<Pt> table = regularPolygon(8, 32, 26, 9, kPi / 8);
    c.fill([](float x, float y) { return sdPolygon(x, y, table); }, shade(body, 1.3f));
    const Rgba facet = withAlpha(shade(body, 0.5f), 0.9f);
    for (const Pt& p : table) {
        // Finds the direction of this corner from the stone's centre and carries the line on to
        // radius 16.5, just short of the edge at 18. A corner at 22.5 degrees, near (40.3, 29.4),
        // is joined to about (47.2, 32.3).
        const float t = std::atan2(p.y - 26, p.x - 32);
        const Pt q{32 + 16.5f * std::cos(t), 26 + 16.5f * std::sin(t)};
        c.fill([&](float x, float y) { return sdSegment(x, y, p, q) - 0.6f; }, facet);
    }
    c.fill([](float x, float y) { return std::fabs(sdPolygon(x, y, table)) - 0.6f; }, facet);
    c.fill([](float x, float y) { return sdCircle(x, y, 27, 20, 3); }, rgb(255, 255, 255, 170));
}

// An emerald in a step cut: an octagon with a smaller one inside.
void drawEmerald(Canvas& c) {
    const Rgba body = rgb(40, 178, 92);
    static const std::vector<Pt> outer = {{24, 6},  {40, 6},  {46, 12}, {46, 40},
                                          {40, 46}, {24, 46}, {18, 40}, {18, 12}};
    static const std::vector<Pt> inner = {{27, 14}, {37, 14}, {39, 16}, {39, 36},
                                          {37, 38}, {27, 38}, {25, 36}, {25, 16}};
    c.fillOutlined([](float x, float y) { return sdPolygon(x, y, outer); }, body,
                   shade(body, 0.35f), 1.5f);
    c.fill([](float x, float y) { return sdPolygon(x, y, inner); }, shade(body, 1.3f));
    const Rgba facet = withAlpha(shade(body, 0.5f), 0.9f);
    c.fill([](float x, float y) { return std::fabs(sdPolygon(x, y, inner)) - 0.6f; }, facet);
    // Corner i of one octagon is joined to corner i of the other, so both lists need the same
    // length and the same starting corner and direction.
    for (size_t i = 0; i < outer.size(); ++i)
        c.fill([&](float x, float y) { return sdSegment(x, y, outer[i], inner[i]) - 0.6f; }, facet);
    c.fill(
        [](float x, float y) {
            return sdSegment(x, y, {29, 18}, {29, 26}) - 1.2f;
        },
        rgb(255, 255, 255, 170));
}

// An hourglass: wooden caps and posts, sand running from the upper bulb.
void drawHourglass(Canvas& c) {
    // One closed outline makes both bulbs. The corners at x 30 and 34 leave a neck 4 pixels wide
    // at y 26, where the sand stream passes.
    static const std::vector<Pt> glass = {{21, 10}, {43, 10}, {34, 26},
                                          {43, 42}, {21, 42}, {30, 26}};
    static const std::vector<Pt> sandTop = {{25.5f, 18}, {38.5f, 18}, {33.2f, 25}, {30.8f, 25}};
    static const std::vector<Pt> sandBottom = {{23, 41}, {41, 41}, {32, 33}};
    const Rgba sand = rgb(236, 190, 80);
    c.fillOutlined([](float x, float y) { return sdPolygon(x, y, glass) - 1.f; },
                   rgb(205, 232, 255, 190), rgb(60, 80, 110), 1.3f);
    c.fill([](float x, float y) { return sdPolygon(x, y, sandTop); }, sand);
    c.fill([](float x, float y) { return sdSegment(x, y, {32, 25}, {32, 40}) - 0.8f; }, sand);
    c.fill([](float x, float y) { return sdPolygon(x, y, sandBottom); }, sand);
    // The posts run from y 8 to 44 and the caps cover y 4 to 10 and 42 to 48, so drawing the caps
    // afterwards hides the posts' ends.
    for (float px : {17.5f, 46.5f})
        c.fillOutlined([px](float x, float y) { return sdBox(x, y, px, 26, 1.8f, 18); }, kWood,
                       kInk, 1.f);
    for (float py : {7.f, 45.f})
        c.fillOutlined([py](float x, float y) { return sdBox(x, y, 32, py, 17, 3, 1.2f); },
                       shade(kWood, 1.15f), kInk, 1.2f);
}

// Points: a bright star with a plus on it.
void drawPointsStar(Canvas& c) {
    static const std::vector<Pt> star = starPolygon(5, 32, 27, 22, 10);
    c.fillOutlined([](float x, float y) { return sdPolygon(x, y, star) + 0.5f; }, rgb(255, 150, 40),
                   rgb(130, 60, 10), 1.6f);
    // Kept as a named shape because it is drawn twice: grown by 1.2 pixels as the dark rim, then
    // as it is in white.
    auto plus = [](float x, float y) {
        return std::min(sdBox(x, y, 32, 29, 7, 2.2f, 0.8f), sdBox(x, y, 32, 29, 2.2f, 7, 0.8f));
    };
    c.fill([&](float x, float y) { return plus(x, y) - 1.2f; }, rgb(130, 60, 10));
    c.fill(plus, rgb(255, 255, 255));
}

// A double-headed arrow through a point, for the line bonuses.
struct LineArrow {
    // The ends of the shaft, which stop 6 pixels short of the tips. The geometry is worked out
    // once in lineArrow, so sdLineArrow needs no trigonometry for the points it tests.
    Pt a, b;
    std::vector<Pt> head1, head2;
};

// `degrees` count anticlockwise from the right; the line's halves reach
// `half` pixels out from the centre.
LineArrow lineArrow(float cx, float cy, float degrees, float half) {
    const float t = degrees * kPi / 180;
    // dy is negated because y grows downwards while the degrees count anticlockwise. (px, py) is
    // the direction turned by a right angle, used to spread the heads. For 90 degrees, centre (32,
    // 26) and half 21, the direction is (0, -1), one tip lies at (32, 5) and its head's base
    // corners at (37, 14) and (27, 14).
    const float dx = std::cos(t), dy = -std::sin(t), px = -dy, py = dx;
    // The shaft ends 6 pixels before the tip and the head begins 9 before it, so they overlap by 3
    // and no seam shows. The shaft's round end still fits inside the head there. half must be more
    // than 9, or the base would fall on the wrong side of the centre.
    const float shaft = half - 6, base = half - 9, width = 5;
    LineArrow l;
    l.a = {cx - dx * shaft, cy - dy * shaft};
    l.b = {cx + dx * shaft, cy + dy * shaft};
    for (int sign : {1, -1}) {
        const Pt tip{cx + sign * dx * half, cy + sign * dy * half};
        const Pt mid{cx + sign * dx * base, cy + sign * dy * base};
        std::vector<Pt> head = {tip,
                                {mid.x + px * width, mid.y + py * width},
                                {mid.x - px * width, mid.y - py * width}};
        (sign > 0 ? l.head1 : l.head2) = head;
    }
    return l;
}

float sdLineArrow(const LineArrow& l, float x, float y) {
    return std::min(
        {sdSegment(x, y, l.a, l.b) - 2.f, sdPolygon(x, y, l.head1), sdPolygon(x, y, l.head2)});
}

// A glowing orb crossed by the lines the bonus fires along.
void drawLineBonus(Canvas& c, const std::vector<float>& degrees) {
    const float cx = 32, cy = 26;
    c.fill([&](float x, float y) { return sdCircle(x, y, cx, cy, 17); }, rgb(30, 20, 70));
    c.paint([&](float x, float y) { return sdCircle(x, y, cx, cy, 15.5f); },
            [&](float x, float y) {
                float t = std::clamp(std::hypot(x - cx + 4, y - cy + 5) / 20.f, 0.f, 1.f);
                return mix(rgb(170, 150, 255), rgb(64, 40, 170), t);
            });
    std::vector<LineArrow> arrows;
    // A reach of 21 pixels carries the tips 4 pixels beyond the orb's radius of 17.
    for (float d : degrees) arrows.push_back(lineArrow(cx, cy, d, 21));
    // The arrows are joined into one shape before drawing. Drawn one after another, the dark rim
    // of a later arrow would cut across an earlier one where they cross. An empty list leaves the
    // distance at 1e30, so nothing would be drawn.
    auto all = [&](float x, float y) {
        float best = 1e30f;
        for (const LineArrow& l : arrows) best = std::min(best, sdLineArrow(l, x, y));
        return best;
    };
    c.fill([&](float x, float y) { return all(x, y) - 1.5f; }, rgb(30, 20, 70));
    c.fill(all, rgb(255, 250, 210));
}

// Several colours in one disc, with a star: the chip that joins any chain.
void drawCombo(Canvas& c) {
    const float cx = 32, cy = 26;
    const Rgba wedges[3] = {skinColour(0), skinColour(3), skinColour(5)};
    c.fill([&](float x, float y) { return sdCircle(x, y, cx, cy, 18); }, kInk);
    c.paint([&](float x, float y) { return sdCircle(x, y, cx, cy, 16.5f); },
            [&](float x, float y) {
                // Turns the angle so that it starts at the top and grows clockwise, then wraps
                // negative values into the full circle. A point to the right gives kPi / 2, or
                // 0.75 of a wedge, and gets colour 0; one straight down gives 1.5 and colour 1;
                // one to the left gives 2.25 and colour 2.
                float t = std::atan2(y - cy, x - cx) + kPi / 2;  // 0 straight up
                if (t < 0) t += 2 * kPi;
                // The minimum guards the array if rounding brings the angle up to a full turn,
                // which would give index 3.
                return wedges[std::min(2, int(t / (2 * kPi / 3)))];
            });
    for (int i = 0; i < 3; ++i) {
        // The same angles as the wedge borders, so the dark lines cover the hard edges between the
        // colours.
        const float t = -kPi / 2 + i * 2 * kPi / 3;
        const Pt end{cx + 16.5f * std::cos(t), cy + 16.5f * std::sin(t)};
        c.fill([&](float x, float y) { return sdSegment(x, y, {cx, cy}, end) - 0.9f; }, kInk);
    }
    static const std::vector<Pt> star = starPolygon(5, cx, cy + 1, 9, 4);
    c.fillOutlined([](float x, float y) { return sdPolygon(x, y, star) + 0.3f; },
                   rgb(255, 255, 255), kInk, 1.3f);
}

// A pressure plate whose button wears the skin's colour and symbol.
void drawTrigger(Canvas& c, int skin) {
    const Rgba base = skinColour(skin);
    // The plate goes first, so the button drawn over it appears to rise out of it.
    c.fillOutlined([](float x, float y) { return sdBox(x, y, 32, 38, 22, 6, 3); },
                   rgb(130, 130, 138), kInk, 1.5f);
    c.fill([](float x, float y) { return sdBox(x, y, 32, 26, 13, 10, 7); }, kInk);
    c.paint(
        [](float x, float y) { return sdBox(x, y, 32, 26, 11.5f, 8.5f, 6); },
        [&](float, float y) { return mix(shade(base, 1.3f), shade(base, 0.8f), (y - 17) / 18); });
    const int symbol = skin;
    // symbolAt returns canvas pixels, so this rim is 1 pixel wide whatever the scale. At 0.42, a
    // symbol reaching 14 units from its centre takes up about 5.9 pixels, which fits the button's
    // half height of 8.5.
    c.fill([&](float x, float y) { return symbolAt(symbol, x, y, 32, 26, 0.42f) - 1.f; },
           shade(base, 0.35f));
    c.fill([&](float x, float y) { return symbolAt(symbol, x, y, 32, 26, 0.42f); },
           rgb(255, 255, 255));
}

// A monolith slab; each grade darker and more cracked, its runes dimmer.
void drawMonolith(Canvas& c, int grade) {
    static const std::vector<Pt> slab = {{20, 46}, {22, 6}, {42, 4}, {44, 46}};
    // Grades 0, 1 and 2 give the stone a brightness of 1, 0.78 and 0.56, and the runes below an
    // alpha of 1, 0.7 and 0.4.
    const Rgba stone = shade(rgb(70, 56, 110), 1.f - 0.22f * grade);
    c.fillOutlined([](float x, float y) { return sdPolygon(x, y, slab); }, stone, kInk, 1.5f);
    const Rgba rune = withAlpha(rgb(150, 220, 255), 1.f - 0.3f * grade);
    for (int i = 0; i < 3; ++i) {
        float y0 = 14.f + i * 10.f;
        c.fill(
            [&](float x, float y) {
                return sdSegment(x, y, {27, y0}, {37, y0 + 2}) - 1.2f;
            },
            rune);
    }
    // Cracks as broken lines; grade 1 has two, grade 2 all four.
    static const std::vector<std::vector<Pt>> cracks = {
        {{22, 12}, {27, 16}, {25, 21}, {30, 25}},
        {{43, 30}, {38, 33}, {40, 38}, {35, 44}},
        {{34, 5}, {32, 10}, {36, 14}, {33, 20}, {37, 24}},
        {{21, 36}, {26, 34}, {28, 39}, {32, 40}},
    };
    // The cracks are taken from the start of the list, so its order decides which two appear at
    // grade 1, and grade 2 keeps those and adds the rest.
    const int count = grade == 0 ? 0 : grade == 1 ? 2 : 4;
    for (int k = 0; k < count; ++k) {
        const std::vector<Pt>& crack = cracks[size_t(k)];
        // Distance to an open line: consecutive points are joined, but the last is not joined to
        // the first.
        auto d = [&](float x, float y) {
            float best = 1e30f;
            for (size_t i = 1; i < crack.size(); ++i)
                best = std::min(best, sdSegment(x, y, crack[i - 1], crack[i]));
            return best;
        };
        c.fill(
            [&](float x, float y) {
                // Sampling at +0.8 shifts this pale copy 0.8 pixels up and to the left, so it
                // shows as a lit edge beside the dark crack drawn next. The maximum with the inset
                // slab clips cracks that start at the border, so they do not run over the outline.
                return std::max(d(x + 0.8f, y + 0.8f) - 0.6f, sdPolygon(x, y, slab) + 1.5f);
            },
            rgb(255, 255, 255, 50));
        c.fill(
            [&](float x, float y) { return std::max(d(x, y) - 0.8f, sdPolygon(x, y, slab) + 1.f); },
            rgb(12, 8, 20));
    }
}

// The mega monolith: a broad slab with golden runes.
void drawMegaMonolith(Canvas& c) {
    static const std::vector<Pt> slab = {{8, 46}, {12, 5}, {52, 3}, {56, 46}};
    c.fillOutlined([](float x, float y) { return sdPolygon(x, y, slab); }, rgb(84, 58, 44), kInk,
                   1.8f);
    c.fill([](float x, float y) { return std::fabs(sdPolygon(x, y, slab) + 4.5f) - 0.8f; },
           withAlpha(kGold, 0.7f));
    for (int i = 0; i < 3; ++i) {
        float y0 = 13.f + i * 10.f;
        c.fill(
            [&](float x, float y) {
                return sdSegment(x, y, {20, y0}, {44, y0 + 2}) - 1.5f;
            },
            rgb(255, 214, 90));
    }
}

// A padlock; the number of hits it still takes stands on its body, and the
// body reddens with the number.
void drawLock(Canvas& c, int hits) {
    const Rgba shackle = rgb(150, 150, 160);
    // A ring cut off below y 22 makes the bow, and the two legs carry it down into the body. The
    // body is drawn afterwards and hides their lower ends.
    c.fill([](float x,
              float y) { return std::max(std::fabs(sdCircle(x, y, 32, 18, 10)) - 2.5f, y - 22.f); },
           shackle);
    c.fill([](float x, float y) { return sdBox(x, y, 24.5f, 23, 2.5f, 4); }, shackle);
    c.fill([](float x, float y) { return sdBox(x, y, 39.5f, 23, 2.5f, 4); }, shackle);
    // One hit gives plain gold, three the halfway mix and five full red. The divisor is a float
    // because whole-number division would give 0 for everything below five.
    const Rgba body = mix(kGold, rgb(200, 44, 40), (hits - 1) / 4.f);
    c.fillOutlined([](float x, float y) { return sdBox(x, y, 32, 35, 16, 12, 3); }, body,
                   shade(body, 0.45f), 1.5f);
    if (!drawLabel(c, std::to_string(hits), 17, true, 32, 35, kInk, 0)) {
        // Without a font the hits show as dots.
        for (int i = 0; i < hits; ++i) {
            // Centres the row on x 32 with 6 pixels between dots: two hits land at 29 and 35,
            // three at 26, 32 and 38.
            const float px = 32 + (i - (hits - 1) / 2.f) * 6;
            c.fill([px](float x, float y) { return sdCircle(x, y, px, 35, 2.2f); }, kInk);
        }
    }
}

// Five rocks, each its own outline, shade and crack.
void drawStone(Canvas& c, int variant) {
    static const Pt kRock[8] = {{10, 42}, {14, 22}, {26, 12}, {42, 14},
                                {54, 26}, {54, 42}, {40, 47}, {22, 47}};
    std::vector<Pt> rock;
    for (int i = 0; i < 8; ++i) {
        // For noise between 0 and 1 a corner moves by up to 4 pixels each way. The second argument
        // separates the x shift from the y shift, and the variant in the seed gives the rocks
        // different outlines.
        const float jx = (hashNoise(i, 1, unsigned(variant) + 7) - 0.5f) * 8;
        const float jy = (hashNoise(i, 2, unsigned(variant) + 7) - 0.5f) * 8;
        // The limit of 47 keeps shifted corners from sinking towards the label.
        rock.push_back({kRock[i].x + jx, std::min(47.f, kRock[i].y + jy)});
    }
    static const Rgba kShades[5] = {rgb(128, 124, 118), rgb(140, 128, 110), rgb(112, 114, 120),
                                    rgb(100, 94, 88), rgb(84, 84, 86)};
    // The variant must be 0 to 4, the range that pictures() passes.
    const Rgba body = kShades[variant];
    c.fillOutlined([&](float x, float y) { return sdPolygon(x, y, rock) + 1.f; }, body,
                   shade(body, 0.45f), 1.5f);
    c.fill(
        [](float x, float y) {
            return sdSegment(x, y, {22, 20}, {34, 17}) - 2.f;
        },
        rgb(255, 255, 255, 70));
    // The crack's ends move with the variant. Variant 0 runs from (26, 28) to (38, 38), falling to
    // the right; variant 4 runs from (38, 32) to (30, 40), falling to the left.
    const Pt a{26.f + 3 * variant, 28.f + variant}, b{38.f - 2 * variant, 38.f + variant / 2.f};
    c.fill([&](float x, float y) { return sdSegment(x, y, a, b) - 0.6f; }, shade(body, 0.45f));
}

// A feather drawn over a chip's upper right corner, small enough to leave
// the chip's symbol free.
void drawFeather(Canvas& c) {
    const Pt base{36, 34}, tip{58, 5};
    const float len = std::hypot(tip.x - base.x, tip.y - base.y);
    const float ux = (tip.x - base.x) / len, uy = (tip.y - base.y) / len;
    // Measures a point in the feather's own frame: along is 0 at the base and 1 at the tip, across
    // is the distance from the quill in pixels.
    auto vane = [&](float x, float y) {
        const float along = ((x - base.x) * ux + (y - base.y) * uy) / len;
        const float across = std::fabs((x - base.x) * -uy + (y - base.y) * ux);
        const float t = std::clamp(along, 0.f, 1.f);
        // The half width is 0 at 0.15 of the length, swells to 7 pixels at 0.575 and returns to 0
        // at the tip.
        const float width =
            along < 0.15f || along > 1 ? 0 : 7.f * std::sin(kPi * (t - 0.15f) / 0.85f);
        // The end limits are fractions of the length, so they are multiplied by len to compare
        // with the sideways distance in pixels. The result approximates a distance, close enough
        // for the 1.3 pixel rim below.
        return std::max(across - width, std::max(0.15f - along, along - 1) * len);
    };
    c.fill([&](float x, float y) { return vane(x, y) - 1.3f; }, rgb(70, 80, 110));
    c.paint(vane, [&](float x, float y) {
        const float along = ((x - base.x) * ux + (y - base.y) * uy) / len;
        return mix(rgb(200, 220, 255), rgb(255, 255, 255), along);
    });
    // Barbs: a few slanted notches on both sides.
    for (int i = 1; i <= 4; ++i) {
        // Places the notches at 0.42, 0.59, 0.76 and 0.93 of the length, within the part that has
        // width.
        const float t = 0.25f + 0.17f * i;
        const Pt p{base.x + ux * len * t, base.y + uy * len * t};
        for (int side : {1, -1}) {
            // The notch goes 6 pixels sideways and 4.8 back towards the base, which gives the
            // slant. The maximum with the vane below trims what would stick out of the feather.
            const Pt q{p.x + (-uy * side - ux * 0.8f) * 6, p.y + (ux * side - uy * 0.8f) * 6};
            c.fill([&](float x,
                       float y) { return std::max(sdSegment(x, y, p, q) - 0.5f, vane(x, y)); },
                   rgb(150, 165, 200));
        }
    }
    // The quill comes last so that it covers the inner ends of the notches. It starts 8 pixels
    // before the base, which leaves a bare stem.
    c.fill(
        [&](float x, float y) {
            return sdSegment(x, y, {base.x - ux * 8, base.y - uy * 8}, tip) - 0.9f;
        },
        rgb(90, 70, 50));
}

// ---- the list of pictures ---------------------------------------------------------------

struct Picture {
    // Names both the saved file and the path listed for the job, so it must be unique in the list.
    std::string file;   // under gen/field, without ".png"
    std::string label;  // under the picture; empty for none
    // Holds plain drawing functions as well as lambdas that carry a skin, grade or count.
    std::function<void(Canvas&)> draw;
};

// Builds the full list anew on each call. Nothing is drawn here; the entries just hold what
// makePicture needs.
std::vector<Picture> pictures() {
    std::vector<Picture> list = {
        {"bomb", "BOMB", drawBomb},      {"bomb_mega", "MEGA", drawMegaBomb},
        {"coin", "COIN", drawCoin},      {"coins", "COINS", drawCoins},
        {"chest", "CHEST", drawChest},   {"key", "KEY", drawKey},
        {"door", "DOOR", drawDoor},      {"gem", "GEM", drawGem},
        {"gem_alt", "GEM", drawGemAlt},  {"emerald", "EMERALD", drawEmerald},
        {"time", "TIME", drawHourglass}, {"points", "POINTS", drawPointsStar},
        {"combo", "COMBO", drawCombo},   {"monolith_mega", "MEGA", drawMegaMonolith},
        {"feather", "", drawFeather},
    };
    // The line bonuses by kind: u_r/d_l, u/d, d_r/u_l, the two diagonals,
    // and all three lines.
    const std::vector<float> lines[5] = {{30}, {90}, {-30}, {30, -30}, {30, 90, -30}};
    // Runs parallel to the list of angles above, so a new line bonus needs an entry in both and a
    // higher loop limit.
    const char* const lineLabels[5] = {"LINE", "LINE", "LINE", "CROSS", "ALL"};
    // The angles are copied into the lambda because the returned list outlives this function's
    // arrays; a reference would dangle. The loops below capture their counters by value for the
    // same reason.
    for (int b = 0; b < 5; ++b)
        list.push_back({"line_" + std::to_string(b), lineLabels[b],
                        [v = lines[b]](Canvas& c) { drawLineBonus(c, v); }});
    for (int skin = 0; skin < kSkinCount; ++skin)
        list.push_back({"trigger_" + std::to_string(skin), "TRIGGER",
                        [skin](Canvas& c) { drawTrigger(c, skin); }});
    for (int g = 0; g < 3; ++g)
        list.push_back(
            {"monolith_" + std::to_string(g), "MONOLITH", [g](Canvas& c) { drawMonolith(c, g); }});
    // Starts at 1 because the number in the file name is the hit count shown on the lock.
    for (int h = 1; h <= 5; ++h)
        list.push_back({"lock_" + std::to_string(h), "LOCK", [h](Canvas& c) { drawLock(c, h); }});
    for (int v = 0; v < 5; ++v)
        list.push_back(
            {"stone_" + std::to_string(v), "STONE", [v](Canvas& c) { drawStone(c, v); }});
    return list;
}

// Draws the icon first and the label over it. drawLabel's result is not checked, so the picture is
// saved even when the text could not be drawn.
bool makePicture(const std::string& dir, const Picture& picture) {
    Canvas c(64, 64);
    picture.draw(c);
    const Rgba shadow = rgb(0, 0, 0, 200);
    if (!picture.label.empty())
        drawLabel(c, picture.label, 11, true, 32, 56, rgb(255, 255, 255), 60, &shadow);
    return c.savePng(dir + "/field/" + picture.file + ".png");
}

}  // namespace

// Only queues the work: a job pairs the path it will produce with a function that draws it when
// called with the output directory. The path is written out separately here and in the maker, so
// renaming a picture means changing both.
void addFieldImages(std::vector<Job>& jobs) {
    for (int skin = 0; skin < kSkinCount; ++skin) {
        // The skin is captured by value because the job runs after this loop has ended.
        jobs.push_back({{"field/element_" + std::to_string(skin) + ".png"},
                        [skin](const std::string& dir) { return makeElement(dir, skin); }});
        jobs.push_back({{"field/element_bl_" + std::to_string(skin) + ".png"},
                        [skin](const std::string& dir) { return makeBlackElement(dir, skin); }});
    }
    for (int i = 1; i <= 4; ++i)
        jobs.push_back({{"field/tile_" + std::to_string(i) + ".png"},
                        [i](const std::string& dir) { return makeTile(dir, i); }});
    jobs.push_back({{"field/videlenniy.png"}, makeMarker});
    jobs.push_back({{"field/arrow.png"}, makeArrow});
    // The lambda keeps its own copy of the picture, since the list from pictures() is gone once
    // the loop finishes.
    for (Picture& picture : pictures())
        jobs.push_back({{"field/" + picture.file + ".png"},
                        [picture](const std::string& dir) { return makePicture(dir, picture); }});
}

}  // namespace artgen
