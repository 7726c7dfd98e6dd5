// The level summary: its panel, the row spots and icons, the rank seals and
// the sparkle, and the slot machine's reel frames, reel window cover, start
// cover and six prize symbols. Everything lands in data/gen/summary/.
#include <cmath>
#include <string>

#include "artgen.h"
#include "draw.h"

namespace artgen {
namespace {

const Rgba kGold = rgb(176, 128, 40);
const Rgba kWhite = rgb(255, 255, 255);
const Rgba kShadow = rgb(0, 0, 0, 140);

std::string path(const std::string& dir, const std::string& file) {
    return dir + "/summary/" + file;
}

// A dark wooden board with a gold rim, lighter in the middle.
bool makePanel(const std::string& dir) {
    Canvas c(640, 500);
    const float w = 640, h = 500;
    c.paint([&](float x, float y) { return sdBox(x, y, w / 2, h / 2, w / 2 - 3, h / 2 - 3, 26); },
            [&](float x, float y) {
                const float dx = (x - w / 2) / w, dy = (y - h / 2) / h;
                const float grain = hashNoise(int(x / 3), int(y), 11) * 0.08f;
                return shade(mix(rgb(120, 74, 40), rgb(62, 36, 20), 2.4f * (dx * dx + dy * dy)),
                             1.f - grain);
            });
    c.fill(
        [&](float x, float y) {
            return std::fabs(sdBox(x, y, w / 2, h / 2, w / 2 - 7, h / 2 - 7, 22)) - 3.5f;
        },
        kGold);
    return c.savePng(path(dir, "panel.png"));
}

// A soft light under a row.
bool makeSpot(const std::string& dir) {
    Canvas c(560, 48);
    c.paint([](float x, float y) { return sdBox(x, y, 280, 24, 276, 20, 18); },
            [](float x, float) {
                const float t = std::fabs(x - 280) / 280;
                return rgb(255, 230, 170, int(90 * (1 - t * t)));
            });
    return c.savePng(path(dir, "spot.png"));
}

// A round icon with a letter.
bool makeIcon(const std::string& dir, const std::string& file, const char* label,
              const Rgba& colour) {
    Canvas c(56, 56);
    c.fillOutlined([](float x, float y) { return sdCircle(x, y, 28, 28, 25); }, colour,
                   shade(colour, 0.5f), 3.f);
    drawLabel(c, label, 26, true, 28, 28, kWhite, 44, &kShadow);
    return c.savePng(path(dir, file));
}

// A tilted seal with a word on it.
bool makeSeal(const std::string& dir, const std::string& file, const char* word,
              const Rgba& colour) {
    Canvas c(150, 150);
    c.fill([](float x, float y) { return std::fabs(sdCircle(x, y, 75, 75, 68)) - 4.f; }, colour);
    c.fill([](float x, float y) { return std::fabs(sdCircle(x, y, 75, 75, 56)) - 1.5f; }, colour);
    drawLabel(c, word, 30, true, 75, 75, colour, 104);
    return c.savePng(path(dir, file));
}

bool makeSparkle(const std::string& dir) {
    Canvas c(64, 64);
    const auto star = starPolygon(4, 32, 32, 30, 7);
    c.paint([&](float x, float y) { return sdPolygon(x, y, star); },
            [](float x, float y) {
                const float d = std::hypot(x - 32, y - 32) / 30;
                return rgb(255, 250, 200, int(255 * (1 - 0.6f * d)));
            });
    return c.savePng(path(dir, "sparkle.png"));
}

// One reel's frame: a dark slot with a gold rim, the pay line marked.
bool makeReelFrame(const std::string& dir) {
    Canvas c(140, 360);
    c.fillOutlined([](float x, float y) { return sdBox(x, y, 70, 180, 66, 176, 14); },
                   rgb(30, 24, 40), kGold, 5.f);
    return c.savePng(path(dir, "reel.png"));
}

// What covers the reels above and below the reel window: two bars with the
// window open between them, and arrows at the pay line.
bool makeSlotsCover(const std::string& dir) {
    Canvas c(500, 420);
    const Rgba wood = rgb(96, 58, 30);
    c.fill([](float x, float y) { return sdBox(x, y, 250, 35, 246, 33, 10); }, wood);
    c.fill([](float x, float y) { return sdBox(x, y, 250, 385, 246, 33, 10); }, wood);
    c.fill([](float x, float y) { return std::fabs(sdBox(x, y, 250, 210, 244, 140, 12)) - 3.f; },
           kGold);
    const std::vector<Pt> left = {{6, 196}, {26, 210}, {6, 224}};
    const std::vector<Pt> right = {{494, 196}, {474, 210}, {494, 224}};
    c.fill([&](float x, float y) { return sdPolygon(x, y, left); }, rgb(230, 60, 40));
    c.fill([&](float x, float y) { return sdPolygon(x, y, right); }, rgb(230, 60, 40));
    return c.savePng(path(dir, "slots_cover.png"));
}

// A prize symbol: a coloured tile with its mark.
bool makeSymbol(const std::string& dir, const std::string& file, const char* label,
                const Rgba& colour) {
    Canvas c(104, 104);
    c.fillOutlined([](float x, float y) { return sdBox(x, y, 52, 52, 48, 48, 16); }, colour,
                   shade(colour, 0.55f), 4.f);
    drawLabel(c, label, 40, true, 52, 52, kWhite, 88, &kShadow);
    return c.savePng(path(dir, file));
}

// The gem that crowns the window under its buttons.
bool makeGem(const std::string& dir) {
    Canvas c(48, 48);
    const auto gem = regularPolygon(6, 24, 24, 21, 0.5236f);
    c.fillOutlined([&](float x, float y) { return sdPolygon(x, y, gem); }, rgb(60, 200, 210),
                   rgb(20, 90, 110), 3.f);
    return c.savePng(path(dir, "gem.png"));
}

}  // namespace

void addSummaryImages(std::vector<Job>& jobs) {
    jobs.push_back({{"summary/panel.png"}, makePanel});
    jobs.push_back({{"summary/spot.png"}, makeSpot});
    jobs.push_back({{"summary/sparkle.png"}, makeSparkle});
    jobs.push_back({{"summary/reel.png"}, makeReelFrame});
    jobs.push_back({{"summary/slots_cover.png"}, makeSlotsCover});
    jobs.push_back({{"summary/gem.png"}, makeGem});
    struct Art {
        const char* file;
        const char* label;
        Rgba colour;
        bool (*make)(const std::string&, const std::string&, const char*, const Rgba&);
    };
    const Art art[] = {
        {"icon_gold.png", "g", rgb(230, 180, 40), makeIcon},
        {"icon_score.png", "*", rgb(80, 150, 230), makeIcon},
        {"icon_rank.png", "R", rgb(190, 80, 60), makeIcon},
        {"icon_time.png", "t", rgb(90, 190, 220), makeIcon},
        {"icon_chest.png", "C", rgb(170, 110, 50), makeIcon},
        {"icon_result.png", "$", rgb(240, 200, 60), makeIcon},
        {"seal_hero.png", "HERO", rgb(200, 40, 40), makeSeal},
        {"seal_expert.png", "EXPERT", rgb(40, 90, 200), makeSeal},
        {"symbol_no.png", "-", rgb(110, 110, 120), makeSymbol},
        {"symbol_man1.png", "M", rgb(60, 160, 80), makeSymbol},
        {"symbol_man2.png", "m", rgb(120, 190, 120), makeSymbol},
        {"symbol_gold1.png", "G", rgb(230, 180, 40), makeSymbol},
        {"symbol_gold2.png", "g", rgb(220, 150, 60), makeSymbol},
        {"symbol_gold3.png", "c", rgb(200, 120, 70), makeSymbol},
        {"symbol_start.png", "?", rgb(120, 80, 170), makeSymbol},
    };
    for (const Art& a : art)
        jobs.push_back({{std::string("summary/") + a.file}, [a](const std::string& dir) {
                            return a.make(dir, a.file, a.label, a.colour);
                        }});
}

}  // namespace artgen
