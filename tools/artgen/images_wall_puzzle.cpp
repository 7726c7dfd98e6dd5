// The hero wall's picture puzzle: each hero's picture (sun rays in the
// hero's colour, a medallion, the hero's name), which the opened picture
// shows whole, and for a puzzle hero a copy with the numbered cells of the
// slot's grid, which the puzzle cuts into pieces; the puzzle's slate, the piece frames and
// select marks of the three grids, the place flash, the play plate, and the
// puzzle tube's picture frame, its column figure, the help bar and the plate
// under its hover texts.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "artgen.h"
#include "draw.h"

namespace artgen {

namespace {

// Wide and high enough for every grid: 6 x 121, 7 x 104 and 5 x 124.
constexpr int kPictureW = 728, kPictureH = 620;

const Rgba kInk = rgb(34, 28, 40);
const Rgba kGold = rgb(226, 186, 92);
const Rgba kGoldDark = rgb(130, 88, 34);

struct PuzzleHero {
    const char* name;
    const char* label;
    Rgba colour;
    int columns, rows, cellW, cellH;  // 0 columns: no puzzle, no grid
};
// In slot order; the grid of each slot's puzzle.
const PuzzleHero kPuzzleHeroes[8] = {
    {"prometheus", "Prometheus", rgb(214, 104, 48), 0, 0, 0, 0},
    {"athena", "Athena", rgb(128, 150, 96), 6, 5, 121, 124},
    {"poseidon", "Poseidon", rgb(46, 112, 196), 6, 5, 121, 124},
    {"cyclop", "Cyclops", rgb(150, 104, 64), 7, 6, 104, 103},
    {"heracles", "Heracles", rgb(202, 150, 52), 6, 6, 121, 103},
    {"odysseus", "Odysseus", rgb(48, 146, 146), 6, 5, 121, 124},
    {"aphrodite", "Aphrodite", rgb(212, 108, 150), 7, 6, 104, 103},
    {"player", "You", rgb(124, 94, 196), 7, 6, 104, 103},
};

// The cell sizes of the three grids, as the file names carry them.
struct CellSize {
    int w, h;
};
const CellSize kCellSizes[3] = {{121, 124}, {104, 103}, {121, 103}};

std::string sizeName(const CellSize& s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

// The hero's picture: rays from the medallion over a sky in the hero's
// colour, a meander border, the name on a plaque. A puzzle hero's pieces are
// cut from a copy with the grid's cells numbered in their corners; the
// picture itself stays clean, as the opened picture and the wallpaper show
// it.
bool makeHeroPicture(const std::string& dir, const PuzzleHero& h) {
    Canvas c(kPictureW, kPictureH);
    const float cx = kPictureW / 2.f, cy = kPictureH * 0.42f;
    c.paint(
        [](float x, float y) {
            return sdBox(x, y, kPictureW / 2.f, kPictureH / 2.f, kPictureW / 2.f, kPictureH / 2.f);
        },
        [&](float x, float y) {
            const float a = std::atan2(y - cy, x - cx);
            const float ray = 0.5f + 0.5f * std::cos(a * 16);
            const float d = std::min(1.f, std::hypot(x - cx, y - cy) / 520.f);
            const Rgba sky = mix(mix(h.colour, rgb(255, 250, 230), 0.55f), h.colour, d);
            return shade(sky, 0.82f + 0.3f * ray * (1 - d));
        });
    // Hills along the foot, a darker band of the hero's colour.
    c.fill(
        [&](float x, float y) {
            return y -
                   (kPictureH - 120.f + 26.f * std::sin(x * 0.012f) + 14.f * std::sin(x * 0.031f));
        },
        shade(h.colour, 0.5f));
    // The medallion: gold rings round a star.
    c.fillOutlined([&](float x, float y) { return sdCircle(x, y, cx, cy, 120); }, kGold, kGoldDark,
                   5.f);
    c.fill([&](float x, float y) { return sdCircle(x, y, cx, cy, 96); }, shade(h.colour, 0.8f));
    const std::vector<Pt> star = starPolygon(8, cx, cy, 84, 38);
    c.fillOutlined([&](float x, float y) { return sdPolygon(x, y, star); }, rgb(255, 240, 200),
                   kGoldDark, 2.f);
    // A meander border.
    c.fill(
        [](float x, float y) {
            const float edge = std::min({x, y, kPictureW - x, kPictureH - y});
            return std::fabs(edge - 10.f) - 3.f;
        },
        kGold);
    const Rgba shadow = rgb(0, 0, 0, 170);
    c.fillOutlined([&](float x, float y) { return sdBox(x, y, cx, kPictureH - 72.f, 220, 34, 12); },
                   rgb(248, 232, 190), kGoldDark, 3.f);
    drawLabel(c, h.label, 44, true, cx, kPictureH - 72.f, rgb(96, 52, 20), 420);
    const std::string file = dir + "/wall/puzzle_" + h.name;
    if (!c.savePng(file + ".png")) return false;
    if (h.columns > 0) {
        for (int r = 0; r < h.rows; ++r)
            for (int col = 0; col < h.columns; ++col) {
                const float x = float(col * h.cellW), y = float(r * h.cellH);
                c.fill(
                    [&](float px, float py) {
                        return std::fabs(sdBox(px, py, x + h.cellW / 2.f, y + h.cellH / 2.f,
                                               h.cellW / 2.f, h.cellH / 2.f)) -
                               0.6f;
                    },
                    rgb(255, 255, 255, 70));
                const float nx = x + 18, ny = y + 16;
                c.fill([&](float px, float py) { return sdCircle(px, py, nx, ny, 13); },
                       rgb(30, 24, 36, 170));
                drawLabel(c, std::to_string(r * h.columns + col + 1), 15, true, nx, ny,
                          rgb(255, 246, 220), 22, &shadow);
            }
        return c.savePng(file + "_pieces.png");
    }
    return true;
}

// The slate the pieces lie on: dark stone with faint joints.
bool makeSlate(const std::string& dir) {
    Canvas c(kPictureW, kPictureH);
    c.paint(
        [](float x, float y) {
            return sdBox(x, y, kPictureW / 2.f, kPictureH / 2.f, kPictureW / 2.f, kPictureH / 2.f);
        },
        [](float x, float y) {
            const float grain = hashNoise(int(x / 2), int(y / 2), 31) * 0.08f;
            return shade(rgb(52, 50, 64), 0.94f + grain);
        });
    return c.savePng(dir + "/wall/puzzle_slate.png");
}

// A piece's frame (a thin dark edge with a light inner line) and the
// selection mark (a thick glowing gold edge), both of the cell's size.
bool makeCellMarks(const std::string& dir, const CellSize& s) {
    const float hw = s.w / 2.f, hh = s.h / 2.f;
    Canvas frame(s.w, s.h);
    frame.fill([&](float x,
                   float y) { return std::fabs(sdBox(x, y, hw, hh, hw - 0.5f, hh - 0.5f)) - 1.f; },
               rgb(20, 16, 24, 200));
    frame.fill([&](float x,
                   float y) { return std::fabs(sdBox(x, y, hw, hh, hw - 2.5f, hh - 2.5f)) - 0.6f; },
               rgb(255, 248, 224, 110));
    Canvas select(s.w, s.h);
    select.paint(
        [&](float x, float y) { return std::fabs(sdBox(x, y, hw, hh, hw - 5, hh - 5, 4)) - 5.f; },
        [&](float x, float y) {
            const float t = std::fabs(sdBox(x, y, hw, hh, hw - 5, hh - 5, 4)) / 5.f;
            return rgb(255, 220, 90, int(255 * (1 - 0.6f * t)));
        });
    const std::string n = sizeName(s);
    return frame.savePng(dir + "/wall/puzzle_frame_" + n + ".png") &&
           select.savePng(dir + "/wall/puzzle_select_" + n + ".png");
}

// The flash where a piece comes home: a soft gold star.
bool makePlaceFlash(const std::string& dir) {
    Canvas c(160, 160);
    c.paint([](float x, float y) { return sdCircle(x, y, 80, 80, 78); },
            [](float x, float y) {
                const float t = std::hypot(x - 80, y - 80) / 78.f;
                return rgb(255, 236, 160, int(170 * std::max(0.f, 1.f - t)));
            });
    const std::vector<Pt> star = starPolygon(4, 80, 80, 74, 14);
    c.fill([&](float x, float y) { return sdPolygon(x, y, star); }, rgb(255, 252, 230, 230));
    return c.savePng(dir + "/wall/puzzle_place.png");
}

// The plate under the play button.
bool makePlayPlate(const std::string& dir) {
    Canvas c(300, 120);
    c.fillOutlined([](float x, float y) { return sdBox(x, y, 150, 60, 146, 56, 22); },
                   rgb(70, 66, 100, 235), kGold, 3.f);
    c.fill([](float x, float y) { return std::fabs(sdBox(x, y, 150, 60, 134, 44, 14)) - 0.8f; },
           withAlpha(kGold, 0.6f));
    return c.savePng(dir + "/wall/puzzle_play_plate.png");
}

// The tube's tools: the frame round the small picture, a column figure
// (a caryatid's silhouette holding up a capital) and the help bar.
bool makeTubeArt(const std::string& dir) {
    Canvas frame(224, 196);
    frame.fillOutlined([](float x, float y) { return sdBox(x, y, 112, 98, 110, 96, 10); }, kGold,
                       kGoldDark, 2.f);
    frame.fill([](float x, float y) { return sdBox(x, y, 112, 98, 104, 90, 4); }, kInk);
    Canvas figure(120, 170);
    const Rgba stone = rgb(196, 190, 176);
    figure.fillOutlined([](float x, float y) { return sdBox(x, y, 60, 12, 56, 10, 3); }, stone,
                        rgb(120, 112, 96), 2.f);
    figure.fillOutlined([](float x, float y) { return sdCircle(x, y, 60, 40, 15); }, stone,
                        rgb(120, 112, 96), 2.f);
    figure.fillOutlined(
        [](float x, float y) {
            return sdPolygon(x, y, {{40, 58}, {80, 58}, {92, 150}, {28, 150}});
        },
        stone, rgb(120, 112, 96), 2.f);
    figure.fill(
        [](float x, float y) {
            return std::min(sdSegment(x, y, {44, 62}, {24, 24}),
                            sdSegment(x, y, {76, 62}, {96, 24})) -
                   5.f;
        },
        stone);
    for (int i = 0; i < 5; ++i)
        figure.fill(
            [i](float x, float y) {
                return sdSegment(x, y, {46.f + i * 7, 70}, {40.f + i * 10, 148}) - 0.8f;
            },
            rgb(130, 122, 106));
    figure.fillOutlined([](float x, float y) { return sdBox(x, y, 60, 160, 50, 9, 3); }, stone,
                        rgb(120, 112, 96), 2.f);
    Canvas barBack(204, 26);
    barBack.fillOutlined([](float x, float y) { return sdBox(x, y, 102, 13, 101, 12, 6); },
                         rgb(30, 26, 44), kGold, 2.f);
    Canvas bar(196, 18);
    bar.paint([](float x, float y) { return sdBox(x, y, 98, 9, 98, 9, 0) + 0 * x; },
              [](float x, float y) {
                  return mix(rgb(255, 232, 140), rgb(214, 140, 40), y / 18.f + 0 * x);
              });
    // The plate under the wall's hover texts: room for two lines, so the
    // longest caption wraps on it instead of running past its edge.
    Canvas caption(300, 58);
    caption.fillOutlined([](float x, float y) { return sdBox(x, y, 150, 29, 148, 27, 8); },
                         rgb(30, 26, 44, 225), kGold, 1.5f);
    return caption.savePng(dir + "/wall/puzzle_caption.png") &&
           frame.savePng(dir + "/wall/puzzle_tube_frame.png") &&
           figure.savePng(dir + "/wall/puzzle_tube_figure.png") &&
           barBack.savePng(dir + "/wall/puzzle_help_back.png") &&
           bar.savePng(dir + "/wall/puzzle_help_bar.png");
}

}  // namespace

void addWallPuzzleImages(std::vector<Job>& jobs) {
    for (const PuzzleHero& h : kPuzzleHeroes) {
        const std::string file = std::string("wall/puzzle_") + h.name;
        std::vector<std::string> outputs{file + ".png"};
        if (h.columns > 0) outputs.push_back(file + "_pieces.png");
        jobs.push_back({outputs, [&h](const std::string& d) { return makeHeroPicture(d, h); }});
    }
    jobs.push_back({{"wall/puzzle_slate.png"}, makeSlate});
    for (const CellSize& s : kCellSizes)
        jobs.push_back({{"wall/puzzle_frame_" + sizeName(s) + ".png",
                         "wall/puzzle_select_" + sizeName(s) + ".png"},
                        [&s](const std::string& d) { return makeCellMarks(d, s); }});
    jobs.push_back({{"wall/puzzle_place.png"}, makePlaceFlash});
    jobs.push_back({{"wall/puzzle_play_plate.png"}, makePlayPlate});
    jobs.push_back(
        {{"wall/puzzle_caption.png", "wall/puzzle_tube_frame.png", "wall/puzzle_tube_figure.png",
          "wall/puzzle_help_back.png", "wall/puzzle_help_bar.png"},
         makeTubeArt});
}

}  // namespace artgen
