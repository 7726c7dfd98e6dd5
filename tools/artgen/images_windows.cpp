// Level windows: the start card, its mode logos, the task and prize icons,
// the plain panel of the failed window and the in-game menu, and the window
// button; the building info's picture frame and resource backs.
#include <algorithm>
#include <cmath>
#include <vector>

#include "artgen.h"
#include "chip_colours.h"
#include "draw.h"

namespace artgen {
namespace {

// A parchment panel with a rounded gold rim.
void drawPanel(Canvas& c, const Rgba& light, const Rgba& dark, const Rgba& rim) {
    const float w = float(c.width()), h = float(c.height());
    c.paint([&](float x, float y) { return sdBox(x, y, w / 2, h / 2, w / 2 - 3, h / 2 - 3, 22); },
            [&](float x, float y) {
                const float dx = (x - w / 2) / w, dy = (y - h / 2) / h;
                const float n = hashNoise(int(x), int(y), 7) * 0.06f;
                return shade(mix(light, dark, 2.2f * (dx * dx + dy * dy)), 1.f - n);
            });
    c.fill(
        [&](float x, float y) {
            return std::fabs(sdBox(x, y, w / 2, h / 2, w / 2 - 6, h / 2 - 6, 20)) - 3.f;
        },
        rim);
    c.fill(
        [&](float x, float y) {
            return std::fabs(sdBox(x, y, w / 2, h / 2, w / 2 - 16, h / 2 - 16, 14)) - 0.8f;
        },
        withAlpha(rim, 0.6f));
}

const Rgba kParchment = rgb(246, 232, 196), kParchmentDark = rgb(214, 186, 130),
           kGold = rgb(176, 128, 40);

bool makeCard(const std::string& dir) {
    Canvas c(600, 460);
    drawPanel(c, kParchment, kParchmentDark, kGold);
    return c.savePng(dir + "/windows/card.png");
}

bool makePanel(const std::string& dir) {
    Canvas c(440, 320);
    drawPanel(c, rgb(236, 226, 200), rgb(196, 176, 136), rgb(120, 100, 70));
    return c.savePng(dir + "/windows/panel.png");
}

bool makeButton(const std::string& dir) {
    Canvas c(200, 44);
    c.paint([](float x, float y) { return sdBox(x, y, 100, 22, 97, 19, 12); },
            [](float, float y) { return mix(rgb(70, 120, 170), rgb(30, 60, 110), y / 44.f); });
    c.fill([](float x, float y) { return std::fabs(sdBox(x, y, 100, 22, 97, 19, 12)) - 1.5f; },
           rgb(220, 190, 110));
    return c.savePng(dir + "/windows/button.png");
}

// A ribbon with the mode's name.
bool makeLogo(const std::string& dir, const char* file, const char* label, const Rgba& colour) {
    Canvas c(280, 70);
    c.fillOutlined([](float x, float y) { return sdBox(x, y, 140, 35, 130, 27, 10); }, colour,
                   shade(colour, 0.5f), 2.5f);
    const Rgba shadow = rgb(0, 0, 0, 120);
    drawLabel(c, label, 34, true, 140, 35, rgb(255, 248, 225), 240, &shadow);
    return c.savePng(dir + "/windows/" + file);
}

// One 64 x 64 cell per icon, eight to a row, in the order of the card's
// content: eleven task kinds, the chip colours by skin, eight heroes, five
// prizes and the medallion's part.
bool makeIcons(const std::string& dir) {
    struct Icon {
        const char* label;
        Rgba colour;
    };
    std::vector<Icon> icons = {
        {"T", rgb(150, 120, 90)},  {"G", rgb(60, 200, 210)}, {"M", rgb(120, 120, 140)},
        {"C", rgb(170, 110, 50)},  {"P", rgb(240, 110, 40)}, {"$", rgb(230, 190, 50)},
        {"S", rgb(110, 110, 110)}, {"B", rgb(60, 60, 70)},   {"x", rgb(200, 60, 160)},
        {"*", rgb(80, 150, 230)},  {"g", rgb(240, 200, 60)},
    };
    // A chip task's icon wears the colour of the chips it counts.
    for (const Rgba& chip : kChipColours) icons.push_back({"", chip});
    const Icon more[] = {
        {"Ze", rgb(230, 200, 80)}, {"Pr", rgb(230, 110, 50)},  {"At", rgb(120, 160, 220)},
        {"Po", rgb(40, 130, 200)}, {"Cy", rgb(130, 100, 80)},  {"He", rgb(190, 80, 60)},
        {"Od", rgb(90, 150, 110)}, {"Ap", rgb(230, 120, 170)}, {"*", rgb(80, 150, 230)},
        {"g", rgb(240, 200, 60)},  {"s", rgb(90, 190, 220)},   {"$", rgb(230, 190, 50)},
        {"m", rgb(200, 150, 110)},
    };
    icons.insert(icons.end(), std::begin(more), std::end(more));
    const int cells = static_cast<int>(icons.size()) + 1;  // and the medallion's part
    Canvas c(512, 64 * ((cells + 7) / 8));
    int i = 0;
    for (const Icon& icon : icons) {
        const float cx = 64.f * (i % 8) + 32.f, cy = 64.f * (i / 8) + 32.f;
        c.fillOutlined([&](float x, float y) { return sdCircle(x, y, cx, cy, 28); }, icon.colour,
                       shade(icon.colour, 0.5f), 3.f);
        const Rgba shadow = rgb(0, 0, 0, 140);
        if (*icon.label)
            drawLabel(c, icon.label, 30, true, cx, cy, rgb(255, 255, 255), 48, &shadow);
        ++i;
    }
    // The last cell: a part of a hero's medallion, the goal of a medallion
    // level: a gold quarter of a round medallion with the ring it shares
    // with the other parts.
    {
        const float cx = 64.f * (i % 8) + 18.f, cy = 64.f * (i / 8) + 48.f;
        const Rgba gold = rgb(236, 190, 70), dark = rgb(140, 96, 30);
        auto quarter = [=](float x, float y, float r) {
            return std::max({sdCircle(x, y, cx, cy, r), cx - x, y - cy});
        };
        c.fillOutlined([=](float x, float y) { return quarter(x, y, 40); }, gold, dark, 2.5f);
        c.fill(
            [=](float x, float y) {
                return std::max(std::fabs(sdCircle(x, y, cx, cy, 30)) - 1.5f,
                                std::max(cx + 4 - x, y - cy + 4));
            },
            dark);
        c.fillOutlined([=](float x, float y) { return quarter(x, y, 16); }, rgb(255, 236, 170),
                       dark, 2.f);
    }
    return c.savePng(dir + "/windows/icons.png");
}

// The game help book: a wider parchment, its ribbon, the tab marker and one
// picture per page (a coloured medallion with the page's mark), six to a row
// in the order of the page ids.
bool makeHelpBook(const std::string& dir) {
    Canvas c(780, 560);
    drawPanel(c, kParchment, kParchmentDark, kGold);
    // The fold down the middle of the open book.
    c.fill([](float x, float) { return std::fabs(x - 390.f) - 1.2f; }, rgb(150, 110, 60, 90));
    return c.savePng(dir + "/windows/help_book.png");
}

bool makeHelpMarker(const std::string& dir) {
    Canvas c(220, 60);
    c.fill([](float x, float y) { return std::fabs(sdBox(x, y, 110, 30, 105, 25, 14)) - 3.f; },
           rgb(255, 215, 90, 230));
    c.fill([](float x, float y) { return std::fabs(sdBox(x, y, 110, 30, 100, 20, 12)) - 1.f; },
           rgb(255, 250, 220, 160));
    return c.savePng(dir + "/windows/help_marker.png");
}

bool makeHelpPages(const std::string& dir) {
    struct Page {
        const char* mark;
        Rgba colour;
    };
    const Page pages[] = {
        {"Q", rgb(60, 120, 180)},   {"M", rgb(170, 60, 60)},   {"B", rgb(200, 150, 40)},
        {"P", rgb(120, 80, 170)},   {"$", rgb(230, 190, 50)},  {"$$", rgb(210, 160, 40)},
        {"Z", rgb(80, 150, 230)},   {"B", rgb(60, 60, 70)},    {"T", rgb(90, 190, 220)},
        {"#", rgb(150, 120, 90)},   {"G", rgb(60, 200, 210)},  {"M", rgb(200, 90, 60)},
        {"C", rgb(170, 110, 50)},   {"!", rgb(120, 170, 80)},  {"F", rgb(240, 110, 40)},
        {"M", rgb(120, 120, 140)},  {"MG", rgb(90, 150, 160)}, {"MM", rgb(90, 90, 110)},
        {"L", rgb(150, 140, 120)},  {"X", rgb(40, 40, 40)},    {"S", rgb(110, 110, 110)},
        {"D", rgb(140, 90, 50)},    {"Ze", rgb(230, 200, 80)}, {"Pr", rgb(230, 110, 50)},
        {"At", rgb(120, 160, 220)}, {"Po", rgb(40, 130, 200)}, {"Cy", rgb(130, 100, 80)},
        {"He", rgb(190, 80, 60)},   {"Od", rgb(90, 150, 110)}, {"Ap", rgb(230, 120, 170)},
    };
    Canvas c(1080, 900);
    int i = 0;
    for (const Page& p : pages) {
        const float cx = 180.f * float(i % 6) + 90.f, cy = 180.f * float(i / 6) + 90.f;
        c.fillOutlined([&](float x, float y) { return sdBox(x, y, cx, cy, 82, 82, 18); },
                       mix(p.colour, rgb(255, 255, 255), 0.55f), shade(p.colour, 0.6f), 3.f);
        c.fillOutlined([&](float x, float y) { return sdCircle(x, y, cx, cy, 56); }, p.colour,
                       shade(p.colour, 0.5f), 3.f);
        const Rgba shadow = rgb(0, 0, 0, 140);
        drawLabel(c, p.mark, 52, true, cx, cy, rgb(255, 255, 255), 100, &shadow);
        ++i;
    }
    return c.savePng(dir + "/windows/help_pages.png");
}

// The building info's frame: the building stands on a strip of grass under
// a pale sky, in a gold rim; and the round back of a yielded resource's
// icon and total.
bool makeInfoFrame(const std::string& dir) {
    Canvas c(264, 204);
    c.paint([](float x, float y) { return sdBox(x, y, 132, 102, 128, 98, 14); },
            [](float x, float y) {
                const float n = hashNoise(int(x) / 3, int(y) / 3, 9) * 0.05f;
                if (y > 166)
                    return shade(mix(rgb(130, 185, 95), rgb(95, 150, 70), (y - 166) / 38.f),
                                 1.f - n);
                return mix(rgb(170, 205, 240), rgb(235, 240, 235), y / 166.f);
            });
    c.fill([](float x, float y) { return std::fabs(sdBox(x, y, 132, 102, 127, 97, 13)) - 3.f; },
           kGold);
    return c.savePng(dir + "/windows/info_frame.png");
}

bool makeInfoBack(const std::string& dir) {
    Canvas c(72, 72);
    c.fillOutlined([](float x, float y) { return sdCircle(x, y, 36, 36, 33); }, rgb(250, 240, 212),
                   kGold, 3.f);
    c.fill([](float x, float y) { return std::fabs(sdCircle(x, y, 36, 36, 27)) - 0.8f; },
           withAlpha(kGold, 0.5f));
    return c.savePng(dir + "/windows/info_res_back.png");
}

}  // namespace

void addWindowImages(std::vector<Job>& jobs) {
    jobs.push_back({{"windows/info_frame.png"}, makeInfoFrame});
    jobs.push_back({{"windows/info_res_back.png"}, makeInfoBack});
    jobs.push_back({{"windows/card.png"}, makeCard});
    jobs.push_back({{"windows/panel.png"}, makePanel});
    jobs.push_back({{"windows/button.png"}, makeButton});
    jobs.push_back({{"windows/icons.png"}, makeIcons});
    jobs.push_back({{"windows/help_book.png"}, makeHelpBook});
    jobs.push_back({{"windows/help_marker.png"}, makeHelpMarker});
    jobs.push_back({{"windows/help_pages.png"}, makeHelpPages});
    jobs.push_back({{"windows/help_logo.png"}, [](const std::string& dir) {
                        return makeLogo(dir, "help_logo.png", "Help", rgb(70, 140, 90));
                    }});
    struct Logo {
        const char* file;
        const char* label;
        Rgba colour;
    };
    const Logo logos[] = {{"logo_normal.png", "Quest", rgb(60, 120, 180)},
                          {"logo_bonus.png", "Bonus", rgb(200, 150, 40)},
                          {"logo_puzzle.png", "Puzzle", rgb(120, 80, 170)},
                          {"logo_med.png", "Medallion", rgb(170, 60, 60)}};
    for (const Logo& l : logos)
        jobs.push_back({{std::string("windows/") + l.file}, [l](const std::string& dir) {
                            return makeLogo(dir, l.file, l.label, l.colour);
                        }});
}

}  // namespace artgen
