// Field art: the eight chip skins, the hex tiles, the selection marker and
// the special elements' icons.
#include <cstdio>

#include "artgen.h"
#include "draw.h"

namespace artgen {
namespace {

constexpr float kPi = 3.14159265f;

// ---- chips -----------------------------------------------------------------------------

struct Skin {
    Rgba colour;
    int symbol;  // index into drawSymbol's shapes
};

// Eight hues far apart, each with its own symbol so colour-blind players can
// tell them apart too.
const Skin kSkins[8] = {
    {rgb(220, 48, 48), 0},   // red, circle
    {rgb(245, 140, 28), 1},  // orange, triangle
    {rgb(236, 204, 36), 2},  // yellow, star
    {rgb(56, 176, 72), 3},   // green, diamond
    {rgb(36, 184, 206), 4},  // cyan, square
    {rgb(48, 86, 220), 5},   // blue, cross
    {rgb(146, 66, 206), 6},  // violet, crescent
    {rgb(236, 96, 168), 7},  // pink, heart
};

// The symbol's signed distance, centred on (32, 32).
float symbolDistance(int symbol, float x, float y) {
    const float cx = 32, cy = 32;
    switch (symbol) {
        case 0:
            return sdCircle(x, y, cx, cy, 10);
        case 1: {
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
            return std::max(sdCircle(x, y, cx, cy, 11), -sdCircle(x, y, cx + 6, cy - 3, 9));
        default: {  // heart: two lobes over a point
            static const std::vector<Pt> point = {
                {cx - 11.5f, cy - 1}, {cx + 11.5f, cy - 1}, {cx, cy + 12}};
            float lobes = std::min(sdCircle(x, y, cx - 5.5f, cy - 4, 6.5f),
                                   sdCircle(x, y, cx + 5.5f, cy - 4, 6.5f));
            return std::min(lobes, sdPolygon(x, y, point));
        }
    }
}

bool makeElement(const std::string& dir, int skin) {
    const Rgba base = kSkins[skin].colour;
    Canvas c(64, 64);
    // A flat-topped hexagonal gem: dark rim, body lit from above, a pale
    // facet on the upper half.
    static const std::vector<Pt> hex = regularPolygon(6, 32, 32, 30, 0);
    static const std::vector<Pt> inner = regularPolygon(6, 32, 32, 24, 0);
    auto gem = [](float x, float y) { return sdPolygon(x, y, hex) + 0.5f; };
    c.fill(gem, shade(base, 0.45f));
    c.paint([](float x, float y) { return sdPolygon(x, y, hex) + 2.5f; },
            [&](float, float y) { return mix(shade(base, 1.3f), shade(base, 0.8f), y / 64.f); });
    c.fill([](float x, float y) { return std::max(sdPolygon(x, y, inner), y - 32.f); },
           rgb(255, 255, 255, 50));
    c.fill([](float x, float y) { return std::fabs(sdPolygon(x, y, inner)) - 0.6f; },
           withAlpha(shade(base, 0.6f), 0.6f));
    // The symbol: white with a dark rim so it reads on the light colours too.
    const int symbol = kSkins[skin].symbol;
    c.fill([&](float x, float y) { return symbolDistance(symbol, x, y) - 1.8f; },
           shade(base, 0.35f));
    c.fill([&](float x, float y) { return symbolDistance(symbol, x, y); }, rgb(255, 255, 255));
    char name[64];
    std::snprintf(name, sizeof name, "/field/element_%d.png", skin);
    return c.savePng(dir + name);
}

// ---- tiles and marker --------------------------------------------------------------------

bool makeTile(const std::string& dir, int index) {
    // A flat-topped hexagon 64 wide and 56 high.
    static const Rgba kShades[3] = {rgb(152, 152, 158), rgb(122, 122, 128), rgb(94, 94, 100)};
    const Rgba base = kShades[index - 1];
    Canvas c(64, 56);
    std::vector<Pt> hex = {{0.5f, 28},  {16.25f, 0.5f},  {47.75f, 0.5f},
                           {63.5f, 28}, {47.75f, 55.5f}, {16.25f, 55.5f}};
    c.fill([&](float x, float y) { return sdPolygon(x, y, hex); }, shade(base, 0.7f));
    c.paint([&](float x, float y) { return sdPolygon(x, y, hex) + 3.f; },
            [&](float x, float y) {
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
                float d = std::fabs(sdCircle(x, y, 32, 32, 27));
                return rgb(255, 230, 110, int(150 * std::max(0.f, 1.f - d / 5.f)));
            });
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
    static const std::vector<Pt> head = {{16, 6}, {28, 22}, {21, 22}, {21, 30},
                                         {11, 30}, {11, 22}, {4, 22}};
    c.fillOutlined([](float x, float y) { return sdPolygon(x, y, head); }, rgb(255, 255, 255),
                   rgb(40, 32, 24), 1.5f);
    return c.savePng(dir + "/field/arrow.png");
}

// ---- icons ---------------------------------------------------------------------------------

const Rgba kInk = rgb(24, 20, 20);
const Rgba kGold = rgb(236, 190, 52);
const Rgba kWood = rgb(142, 88, 44);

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

void drawLightning(Canvas& c) {
    static const std::vector<Pt> bolt = {{38, 3},  {18, 27}, {30, 27}, {22, 47},
                                         {46, 19}, {34, 19}, {42, 3}};
    c.fillOutlined([](float x, float y) { return sdPolygon(x, y, bolt) - 1.f; }, rgb(255, 236, 80),
                   rgb(140, 90, 10), 1.5f);
}

void drawCoins(Canvas& c) {
    const Pt centres[3] = {{22, 33}, {42, 31}, {32, 19}};
    for (const Pt& p : centres) {
        c.fillOutlined([&](float x, float y) { return sdCircle(x, y, p.x, p.y, 11); }, kGold,
                       rgb(150, 100, 20), 1.5f);
        c.fill([&](float x, float y) { return std::fabs(sdCircle(x, y, p.x, p.y, 7)) - 0.7f; },
               rgb(180, 130, 30));
    }
}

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
    c.fill([](float x, float y) { return sdBox(x, y, 37, 24, 12, 2.5f); }, kGold);
    c.fill([](float x, float y) { return sdBox(x, y, 44, 30, 2, 4); }, kGold);
    c.fill([](float x, float y) { return sdBox(x, y, 37, 29, 2, 3); }, kGold);
}

void drawDoor(Canvas& c) {
    auto arch = [](float x, float y, float grow) {
        return std::min(sdBox(x, y, 32, 33, 15 + grow, 13 + grow),
                        sdCircle(x, y, 32, 21, 15 + grow));
    };
    c.fill([&](float x, float y) { return std::max(arch(x, y, 4), y - 46.f); }, rgb(120, 120, 126));
    c.fill([&](float x, float y) { return std::max(arch(x, y, 0), y - 46.f); }, kWood);
    c.fill([](float x, float y) { return sdBox(x, y, 32, 30, 0.6f, 16); }, shade(kWood, 0.6f));
    c.fill([](float x, float y) { return sdCircle(x, y, 39, 32, 2.2f); }, kGold);
}

void drawTrigger(Canvas& c) {
    // A pressure plate with a red button.
    c.fillOutlined([](float x, float y) { return sdBox(x, y, 32, 38, 22, 6, 3); },
                   rgb(130, 130, 138), kInk, 1.5f);
    c.fillOutlined([](float x, float y) { return sdBox(x, y, 32, 27, 11, 8, 6); }, rgb(214, 50, 40),
                   kInk, 1.5f);
    c.fill([](float x, float y) { return sdCircle(x, y, 28, 24, 3); }, rgb(255, 255, 255, 100));
}

void drawMonolith(Canvas& c) {
    static const std::vector<Pt> slab = {{20, 46}, {22, 6}, {42, 4}, {44, 46}};
    c.fillOutlined([](float x, float y) { return sdPolygon(x, y, slab); }, rgb(70, 56, 110), kInk,
                   1.5f);
    for (int i = 0; i < 3; ++i) {
        float y0 = 14.f + i * 10.f;
        c.fill(
            [&](float x, float y) {
                return sdSegment(x, y, {27, y0}, {37, y0 + 2}) - 1.2f;
            },
            rgb(150, 220, 255));
    }
}

void drawLock(Canvas& c) {
    c.fill([](float x,
              float y) { return std::max(std::fabs(sdCircle(x, y, 32, 22, 10)) - 2.5f, y - 26.f); },
           rgb(150, 150, 160));
    c.fill([](float x, float y) { return sdBox(x, y, 24.5f, 27, 2.5f, 4); }, rgb(150, 150, 160));
    c.fill([](float x, float y) { return sdBox(x, y, 39.5f, 27, 2.5f, 4); }, rgb(150, 150, 160));
    c.fillOutlined([](float x, float y) { return sdBox(x, y, 32, 36, 15, 11, 3); }, kGold,
                   rgb(120, 80, 10), 1.5f);
    c.fill(
        [](float x, float y) {
            return std::min(sdCircle(x, y, 32, 33, 3), sdBox(x, y, 32, 39, 1.2f, 4));
        },
        kInk);
}

void drawStone(Canvas& c) {
    static const std::vector<Pt> rock = {{10, 42}, {14, 22}, {26, 12}, {42, 14},
                                         {54, 26}, {54, 42}, {40, 47}, {22, 47}};
    c.fillOutlined([](float x, float y) { return sdPolygon(x, y, rock) + 1.f; }, rgb(128, 124, 118),
                   rgb(60, 58, 56), 1.5f);
    c.fill(
        [](float x, float y) {
            return sdSegment(x, y, {22, 20}, {34, 17}) - 2.f;
        },
        rgb(255, 255, 255, 70));
    c.fill(
        [](float x, float y) {
            return sdSegment(x, y, {30, 30}, {40, 38}) - 0.6f;
        },
        rgb(60, 58, 56));
}

struct Icon {
    const char* file;
    const char* label;
    void (*draw)(Canvas&);
};

const Icon kIcons[] = {
    {"bomb", "BOMB", drawBomb},
    {"lightning", "BOLT", drawLightning},
    {"coins", "COINS", drawCoins},
    {"chest", "CHEST", drawChest},
    {"key", "KEY", drawKey},
    {"door", "DOOR", drawDoor},
    {"trigger", "TRIGGER", drawTrigger},
    {"monolith", "MONOLITH", drawMonolith},
    {"lock", "LOCK", drawLock},
    {"stone", "STONE", drawStone},
};

bool makeIcon(const std::string& dir, const Icon& icon) {
    Canvas c(64, 64);
    icon.draw(c);
    const Rgba shadow = rgb(0, 0, 0, 200);
    drawLabel(c, icon.label, 11, true, 32, 56, rgb(255, 255, 255), 60, &shadow);
    return c.savePng(dir + "/field/" + icon.file + ".png");
}

}  // namespace

void addFieldImages(std::vector<Job>& jobs) {
    for (int skin = 0; skin < 8; ++skin)
        jobs.push_back({{"field/element_" + std::to_string(skin) + ".png"},
                        [skin](const std::string& dir) { return makeElement(dir, skin); }});
    for (int i = 1; i <= 3; ++i)
        jobs.push_back({{"field/tile_" + std::to_string(i) + ".png"},
                        [i](const std::string& dir) { return makeTile(dir, i); }});
    jobs.push_back({{"field/videlenniy.png"}, makeMarker});
    jobs.push_back({{"field/arrow.png"}, makeArrow});
    for (const Icon& icon : kIcons)
        jobs.push_back({{std::string("field/") + icon.file + ".png"},
                        [&icon](const std::string& dir) { return makeIcon(dir, icon); }});
}

}  // namespace artgen
