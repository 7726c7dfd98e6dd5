// The city's buildings: a picture of each of the 28, labelled with the name
// the content gives it (walls, roof and door in the colour of its kind; a
// kind's second level larger, with columns and a second roof), the same
// larger and without its label for the cards, the hover
// covers of both sizes, the work and free flags, the sign over an idle
// building, the dust ring of a new one, and the two building sounds.
#include <cmath>
#include <string>
#include <vector>

#include "artgen.h"
#include "building_names.h"
#include "draw.h"

namespace artgen {

bool writeAmbientWav(const std::string& path, const std::vector<float>& samples);

namespace {

constexpr int kSampleRate = 22050;

// A kind's name (the buildings' names are it and the level) and its colour.
struct Kind {
    const char* name;
    Rgba colour;
};

const Kind kKinds[] = {
    {"mill", rgb(214, 180, 110)},     {"barn", rgb(170, 96, 60)},
    {"port", rgb(90, 140, 200)},      {"garden", rgb(110, 170, 90)},
    {"wall", rgb(150, 150, 150)},     {"academy", rgb(220, 210, 170)},
    {"forge", rgb(120, 90, 80)},      {"stable", rgb(180, 130, 80)},
    {"theatre", rgb(200, 120, 160)},  {"stadium", rgb(220, 170, 90)},
    {"aqueduct", rgb(170, 190, 210)}, {"area", rgb(200, 200, 140)},
    {"zeus", rgb(240, 230, 200)},     {"nika", rgb(230, 200, 90)},
    {"oracle", rgb(150, 120, 190)},   {"lighthouse", rgb(230, 230, 230)},
};
constexpr int kPairedKinds = 12;

// Picture sizes by level; the hit areas and nodes in the content use the same.
constexpr int kWidth[2] = {96, 120};
constexpr int kHeight[2] = {72, 92};
// From each side of the picture to where its label may reach: the wall's
// inset (8), its rim (2) and two pixels more.
constexpr float kLabelInset = 12;

// A building drawn `k` times its map size: walls, roof and door in its
// colour (a second level with columns and a second roof), and its label
// when it has one.
Canvas drawBuilding(const std::string& title, const Rgba& colour, int level, float k) {
    const int w = int(kWidth[level - 1] * k), h = int(kHeight[level - 1] * k);
    Canvas c(w, h);
    const float fw = float(w), fh = float(h);
    const float wallTop = fh * 0.42f;
    const Rgba roof = shade(colour, 0.6f), rim = shade(colour, 0.45f);
    c.fillOutlined(
        [&](float x, float y) {
            return sdBox(x, y, fw / 2, (wallTop + fh) / 2, fw / 2 - 8 * k, (fh - wallTop) / 2 - k,
                         2 * k);
        },
        colour, rim, 2.f * k);
    c.fillOutlined(
        [&](float x, float y) {
            return sdPolygon(
                x, y, {{4 * k, wallTop + 2 * k}, {fw - 4 * k, wallTop + 2 * k}, {fw / 2, 4 * k}});
        },
        roof, rim, 2.f * k);
    if (level == 2) {
        // A second, smaller roof and columns along the front.
        c.fillOutlined(
            [&](float x, float y) {
                return sdPolygon(x, y,
                                 {{fw * 0.3f, wallTop - 14 * k},
                                  {fw * 0.7f, wallTop - 14 * k},
                                  {fw / 2, wallTop - 36 * k}});
            },
            shade(colour, 1.2f), rim, 1.5f * k);
        for (int i = 0; i < 5; ++i) {
            const float cx = 16 * k + i * (fw - 32 * k) / 4;
            c.fill(
                [&](float x, float y) {
                    return sdBox(x, y, cx, (wallTop + fh) / 2, 2.5f * k,
                                 (fh - wallTop) / 2 - 4 * k);
                },
                rgb(250, 246, 236));
        }
    }
    c.fillOutlined(
        [&](float x, float y) { return sdBox(x, y, fw / 2, fh - 9 * k, 7 * k, 8 * k, 3 * k); },
        rgb(80, 50, 30), rgb(40, 24, 12), k);
    if (title.empty() && level == 1) {
        // Where the map's picture bears its label, the card's has windows.
        for (float wx : {fw * 0.27f, fw * 0.73f})
            c.fillOutlined(
                [&](float x, float y) {
                    return sdBox(x, y, wx, wallTop + 20 * k, 8 * k, 7 * k, k);
                },
                rgb(70, 60, 70), rim, k);
    }
    if (!title.empty()) {
        // In the middle of the wall between the eaves and the door, clear of
        // the roof line on the taller wall of a second level too, and
        // within the wall's face inside its rim, with room to spare: no
        // letter stands on the rim or past the wall, where the picture shows
        // what lies behind it. A dark rim round the letters keeps them
        // readable on a pale wall and over the white columns alike.
        const Rgba ink = rgb(255, 255, 255), shadow = rgb(20, 14, 10, 220);
        const float eaves = wallTop + 3 * k, doorTop = fh - 17 * k;
        drawLabel(c, title, level == 2 ? 14 : 12, true, fw / 2, (eaves + doorTop) / 2, ink,
                  fw - 2 * kLabelInset * k, &shadow, true);
    }
    return c;
}

// The map's picture carries the name a player knows the building by.
bool makeBuilding(const std::string& dir, const std::string& name, const std::string& title,
                  const Rgba& colour, int level) {
    return drawBuilding(title, colour, level, 1).savePng(dir + "/buildings/" + name + ".png");
}

// The picture of the cards (the buy popup, the building info), about
// 240 x 180 for either level and without the map's label: the card names the
// building in its own title.
bool makeCard(const std::string& dir, const std::string& name, const Rgba& colour, int level) {
    return drawBuilding("", colour, level, level == 1 ? 2.5f : 2.f)
        .savePng(dir + "/buildings/card_" + name + ".png");
}

// A golden frame round a picture of the level's size, its foot one pixel
// below the picture's.
bool makeCover(const std::string& dir, int level) {
    const int w = kWidth[level - 1] + 8, h = kHeight[level - 1] + 8;
    Canvas c(w, h);
    c.fill(
        [&](float x, float y) {
            return std::fabs(sdBox(x, y, w / 2.f, h / 2.f, w / 2.f - 3, h / 2.f - 3, 8)) - 2.f;
        },
        rgb(255, 215, 80, 230));
    return c.savePng(dir + "/buildings/cover_" + std::to_string(level) + ".png");
}

bool makeFlag(const std::string& dir, const char* file, const Rgba& colour) {
    Canvas c(18, 30);
    c.fill(
        [](float x, float y) {
            return sdSegment(x, y, {3, 2}, {3, 29}) - 1.2f;
        },
        rgb(90, 70, 50));
    c.fillOutlined(
        [](float x, float y) {
            return sdPolygon(x, y, {{4, 3}, {17, 8}, {4, 14}});
        },
        colour, shade(colour, 0.6f), 1.f);
    return c.savePng(dir + "/buildings/" + file + ".png");
}

bool makeEmptySign(const std::string& dir) {
    Canvas c(30, 30);
    c.fillOutlined([](float x, float y) { return sdCircle(x, y, 15, 15, 13); }, rgb(220, 60, 50),
                   rgb(120, 20, 20), 2.f);
    c.fill([](float x, float y) { return sdBox(x, y, 15, 15, 8, 2.5f, 1); }, rgb(255, 255, 255));
    return c.savePng(dir + "/buildings/empty_sign.png");
}

bool makeDust(const std::string& dir) {
    Canvas c(96, 96);
    c.paint([](float x, float y) { return std::fabs(sdCircle(x, y, 48, 48, 34)) - 10.f; },
            [](float x, float y) {
                const float n = hashNoise(int(x), int(y), 5) * 0.3f;
                return rgb(200, 180, 140, int(150 * (1.f - n)));
            });
    return c.savePng(dir + "/buildings/dust.png");
}

// A low thud, then a bright chime: something has been built.
bool makeAppSound(const std::string& dir) {
    const double kTwoPi = 6.283185307179586;
    std::vector<float> s(size_t(0.8 * kSampleRate), 0.f);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kSampleRate;
        const double thud = std::exp(-t * 18) * std::sin(kTwoPi * 90 * t);
        const double bell =
            t < 0.15 ? 0 : std::exp(-(t - 0.15) * 7) * std::sin(kTwoPi * 1046.5 * t);
        s[i] = float(0.45 * thud + 0.22 * bell);
    }
    return writeAmbientWav(dir + "/sound/build_app.wav", s);
}

// Two rising notes: the building is at work.
bool makeDoneSound(const std::string& dir) {
    const double kTwoPi = 6.283185307179586;
    const double notes[2] = {523.25, 783.99};
    std::vector<float> s(size_t(0.6 * kSampleRate), 0.f);
    for (int n = 0; n < 2; ++n) {
        const size_t start = size_t(0.14 * n * kSampleRate);
        for (size_t i = start; i < s.size(); ++i) {
            const double t = double(i - start) / kSampleRate;
            const double fade = std::min(1.0, (double(s.size() - i) / kSampleRate) / 0.02);
            s[i] += float(0.25 * std::exp(-t * 6) * fade * std::sin(kTwoPi * notes[n] * t));
        }
    }
    return writeAmbientWav(dir + "/sound/build_done.wav", s);
}

}  // namespace

void addBuildingImages(std::vector<Job>& jobs) {
    int index = 0;
    for (const Kind& kind : kKinds) {
        const int levels = index++ < kPairedKinds ? 2 : 1;
        for (int level = 1; level <= levels; ++level) {
            const std::string name = std::string(kind.name) + "_" + std::to_string(level);
            const std::string title = buildingName(name);
            const Rgba colour = kind.colour;
            jobs.push_back({{"buildings/" + name + ".png"},
                            [name, title, colour, level](const std::string& d) {
                                return makeBuilding(d, name, title, colour, level);
                            }});
            jobs.push_back(
                {{"buildings/card_" + name + ".png"}, [name, colour, level](const std::string& d) {
                     return makeCard(d, name, colour, level);
                 }});
        }
    }
    jobs.push_back(
        {{"buildings/cover_1.png"}, [](const std::string& d) { return makeCover(d, 1); }});
    jobs.push_back(
        {{"buildings/cover_2.png"}, [](const std::string& d) { return makeCover(d, 2); }});
    jobs.push_back({{"buildings/flag_work.png"}, [](const std::string& d) {
                        return makeFlag(d, "flag_work", rgb(60, 190, 80));
                    }});
    jobs.push_back({{"buildings/flag_free.png"}, [](const std::string& d) {
                        return makeFlag(d, "flag_free", rgb(150, 150, 150));
                    }});
    jobs.push_back({{"buildings/empty_sign.png"}, makeEmptySign});
    jobs.push_back({{"buildings/dust.png"}, makeDust});
    jobs.push_back({{"sound/build_app.wav"}, makeAppSound});
    jobs.push_back({{"sound/build_done.wav"}, makeDoneSound});
}

}  // namespace artgen
