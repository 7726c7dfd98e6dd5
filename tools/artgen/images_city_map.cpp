// The city map window's art (texture group 3): parchment plates for its six
// panels, its buttons in four sizes, the lights round Build and Play, the
// resource icons (small and big), the warning mark, the star rows, the people
// bar with its trough, the castle marker, the emblem and the person icon,
// the town status pictures, the purse's coin and warning glow, the building
// signs in both looks with their hover tab, the buy popup's frames and its
// phoenix mark;
// and the tones of the panel sets swapping and of the buy popup.
// The sizes follow data/shared/city_map_layout.lua.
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
constexpr int kSampleRate = 22050;
const std::string kDir = "/city_map/";

const Rgba kInk = rgb(64, 40, 22);
const Rgba kRim = rgb(120, 82, 40);
const Rgba kParchTop = rgb(252, 240, 208);
const Rgba kParchFoot = rgb(230, 206, 156);
const Rgba kGold = rgb(244, 196, 70);
const Rgba kRed = rgb(200, 36, 28);

// A rounded parchment plate filling the canvas, with a darker rim and a thin
// inner line.
void plate(Canvas& c, float radius) {
    const float w = float(c.width()), h = float(c.height());
    auto body = [=](float x, float y) {
        return sdBox(x, y, w / 2, h / 2, w / 2 - 1, h / 2 - 1, radius);
    };
    c.fill(body, kRim);
    c.paint([&](float x, float y) { return body(x, y) + 3.f; },
            [=](float x, float y) {
                const Rgba base = mix(kParchTop, kParchFoot, y / h);
                return shade(base, 0.97f + 0.06f * hashNoise(int(x), int(y), 3));
            });
    c.fill([&](float x, float y) { return std::fabs(body(x, y) + 7.f) - 0.6f; },
           withAlpha(kRim, 0.45f));
}

bool makePlate(const std::string& dir, const char* name, int w, int h) {
    Canvas c(w, h);
    plate(c, std::min(18.f, h / 3.f));
    return c.savePng(dir + kDir + "plate_" + name + ".png");
}

// A button: a rounded body in a vertical gradient with a light top edge.
bool makeButton(const std::string& dir, const char* name, int w, int h, Rgba top, Rgba foot,
                Rgba rim) {
    Canvas c(w, h);
    const float fw = float(w), fh = float(h);
    auto body = [=](float x, float y) {
        return sdBox(x, y, fw / 2, fh / 2, fw / 2 - 1, fh / 2 - 1, fh / 2.6f);
    };
    c.fill(body, rim);
    c.paint([&](float x, float y) { return body(x, y) + 2.5f; },
            [=](float, float y) { return mix(top, foot, y / fh); });
    c.fill(
        [=](float x, float y) {
            return sdBox(x, y, fw / 2, fh * 0.3f, fw / 2 - 12, fh * 0.12f, fh * 0.12f);
        },
        rgb(255, 255, 255, 60));
    return c.savePng(dir + kDir + "button_" + name + ".png");
}

// The rim round a button of w x h: a steady gold ring, or a wider soft glow.
bool makeLight(const std::string& dir, const char* name, int w, int h, bool glow) {
    const int pad = glow ? 16 : 8;
    Canvas c(w + 2 * pad, h + 2 * pad);
    const float cx = c.width() / 2.f, cy = c.height() / 2.f, hw = w / 2.f, hh = h / 2.f;
    auto ring = [=](float x, float y) { return sdBox(x, y, cx, cy, hw, hh, hh / 1.3f); };
    if (glow) {
        c.paint([&](float x, float y) { return ring(x, y) - pad; },
                [&](float x, float y) {
                    const float d = ring(x, y);
                    const float a = d < 0 ? 0.f : std::max(0.f, 1.f - d / pad);
                    return rgb(255, 250, 200, int(230 * a * a));
                });
    } else {
        c.fill([&](float x, float y) { return std::fabs(ring(x, y) - 3.f) - 2.5f; },
               rgb(255, 214, 90, 235));
    }
    return c.savePng(dir + kDir + name + ".png");
}

// The resource pictures: a loaf for food, a shield for defence, a stage
// mask for culture; `s` pixels square.
void drawResource(Canvas& c, const std::string& r, float ox, float oy, float s) {
    auto X = [=](float u) { return ox + u * s; };
    auto Y = [=](float v) { return oy + v * s; };
    const float k = s / 28.f;
    if (r == "food") {
        c.fillOutlined(
            [&](float x, float y) { return sdBox(x, y, X(0.5f), Y(0.58f), 12 * k, 8 * k, 7 * k); },
            rgb(226, 160, 70), rgb(120, 70, 20), 1.5f * k);
        for (int i = -1; i <= 1; ++i)
            c.fill(
                [&](float x, float y) {
                    return sdSegment(x, y, {X(0.5f) + i * 6 * k - 2 * k, Y(0.5f)},
                                     {X(0.5f) + i * 6 * k + 2 * k, Y(0.4f)}) -
                           1.1f * k;
                },
                rgb(255, 226, 160));
    } else if (r == "defence") {
        const std::vector<Pt> shield = {{X(0.18f), Y(0.14f)},
                                        {X(0.82f), Y(0.14f)},
                                        {X(0.82f), Y(0.5f)},
                                        {X(0.5f), Y(0.9f)},
                                        {X(0.18f), Y(0.5f)}};
        c.fillOutlined([&](float x, float y) { return sdPolygon(x, y, shield); }, rgb(80, 120, 200),
                       rgb(30, 46, 96), 1.6f * k);
        c.fill([&](float x, float y) { return sdBox(x, y, X(0.5f), Y(0.45f), 1.6f * k, 8 * k); },
               rgb(240, 230, 200));
        c.fill([&](float x, float y) { return sdBox(x, y, X(0.5f), Y(0.38f), 7 * k, 1.6f * k); },
               rgb(240, 230, 200));
    } else if (r == "culture") {
        // A smiling stage mask with two eye holes.
        c.fillOutlined(
            [&](float x, float y) {
                return std::max(sdCircle(x, y, X(0.5f), Y(0.42f), 11 * k), y - Y(0.62f)) * 0.5f +
                       std::min(sdCircle(x, y, X(0.5f), Y(0.42f), 11 * k),
                                sdCircle(x, y, X(0.5f), Y(0.6f), 8 * k)) *
                           0.5f;
            },
            rgb(200, 130, 210), rgb(80, 24, 90), 1.5f * k);
        for (int side = -1; side <= 1; side += 2)
            c.fill(
                [&](float x, float y) {
                    return sdBox(x, y, X(0.5f) + side * 4.5f * k, Y(0.4f), 2.6f * k, 1.6f * k,
                                 1.5f * k);
                },
                rgb(60, 14, 70));
        c.fill(
            [&](float x, float y) {
                return std::max(std::fabs(sdCircle(x, y, X(0.5f), Y(0.5f), 6 * k)) - 1.2f * k,
                                Y(0.56f) - y);
            },
            rgb(60, 14, 70));
    }
}

bool makeResources(const std::string& dir) {
    bool ok = true;
    for (const char* r : {"food", "defence", "culture"}) {
        Canvas small(28, 28), big(44, 44);
        drawResource(small, r, 0, 0, 28);
        drawResource(big, r, 0, 0, 44);
        Canvas sign(20, 20);
        drawResource(sign, r, 0, 0, 20);
        ok = ok && small.savePng(dir + kDir + "res_" + r + ".png") &&
             big.savePng(dir + kDir + "res_" + r + "_big.png") &&
             sign.savePng(dir + kDir + "sign_" + r + ".png");
    }
    // Several resources: three little dots in their colours.
    Canvas multi(20, 20);
    const Rgba dots[3] = {rgb(226, 160, 70), rgb(80, 120, 200), rgb(200, 120, 200)};
    for (int i = 0; i < 3; ++i) {
        const float a = -kPi / 2 + i * 2 * kPi / 3;
        multi.fillOutlined(
            [=](float x, float y) {
                return sdCircle(x, y, 10 + 5 * std::cos(a), 10 + 5 * std::sin(a), 4.2f);
            },
            dots[i], rgb(50, 40, 30), 1.f);
    }
    return ok && multi.savePng(dir + kDir + "sign_multi.png");
}

// A red round mark with an exclamation point.
void drawWarn(Canvas& c, float cx, float cy, float r) {
    c.fillOutlined([=](float x, float y) { return sdCircle(x, y, cx, cy, r); }, kRed,
                   rgb(110, 10, 10), 1.5f);
    c.fill(
        [=](float x, float y) {
            return sdSegment(x, y, {cx, cy - r * 0.55f}, {cx, cy + r * 0.12f}) - r * 0.14f;
        },
        rgb(255, 255, 255));
    c.fill([=](float x, float y) { return sdCircle(x, y, cx, cy + r * 0.45f, r * 0.15f); },
           rgb(255, 255, 255));
}

bool makeMarks(const std::string& dir) {
    Canvas warn(22, 22);
    drawWarn(warn, 11, 11, 10);
    // Five stars, the first n lit.
    bool ok = warn.savePng(dir + kDir + "warn.png");
    for (int n = 1; n <= 5; ++n) {
        Canvas c(100, 18);
        for (int i = 0; i < 5; ++i) {
            const bool lit = i < n;
            c.fillOutlined(
                [=](float x, float y) {
                    return sdPolygon(x, y, starPolygon(5, 10 + i * 20.f, 9.5f, 9, 3.8f));
                },
                lit ? rgb(255, 204, 40) : rgb(200, 190, 170),
                lit ? rgb(150, 90, 10) : rgb(130, 120, 100), 1.2f);
        }
        ok = ok && c.savePng(dir + kDir + "stars_" + std::to_string(n) + ".png");
    }
    return ok;
}

bool makeUpParts(const std::string& dir) {
    // The bar's trough and its fill.
    Canvas trough(228, 22);
    trough.fillOutlined([](float x, float y) { return sdBox(x, y, 114, 11, 113, 10, 9); },
                        rgb(120, 96, 70), rgb(80, 56, 30), 1.5f);
    Canvas fill(220, 14);
    fill.paint([](float x, float y) { return sdBox(x, y, 110, 7, 110, 7, 0); },
               [](float, float y) { return mix(rgb(150, 230, 110), rgb(50, 150, 50), y / 14); });
    // A little tower standing on a stem.
    Canvas marker(16, 26);
    marker.fill([](float x, float y) { return sdBox(x, y, 8, 21, 1.2f, 5); }, rgb(80, 50, 20));
    marker.fillOutlined(
        [](float x, float y) {
            return std::min(sdBox(x, y, 8, 10, 5, 6), sdPolygon(x, y, {{2, 4}, {8, -1}, {14, 4}}));
        },
        rgb(236, 220, 190), rgb(90, 60, 30), 1.2f);
    // The emblem: a laurel ring round a gold disc.
    Canvas emblem(30, 32);
    emblem.fillOutlined([](float x, float y) { return sdCircle(x, y, 15, 16, 13); }, kGold,
                        rgb(140, 90, 20), 1.5f);
    for (int i = 0; i < 10; ++i) {
        const float a = kPi * 0.65f + i * kPi * 0.17f;
        for (int side = -1; side <= 1; side += 2) {
            const float lx = 15 + side * 10 * std::cos(a), ly = 16 + 10 * std::sin(a);
            emblem.fill([=](float x, float y) { return sdCircle(x, y, lx, ly, 2.4f); },
                        rgb(60, 140, 60));
        }
    }
    // A person: head and shoulders.
    Canvas person(20, 28);
    person.fillOutlined([](float x, float y) { return sdCircle(x, y, 10, 8, 6); },
                        rgb(236, 196, 160), rgb(110, 70, 40), 1.2f);
    person.fillOutlined([](float x, float y) { return sdBox(x, y, 10, 22, 8.5f, 6.5f, 5); },
                        rgb(70, 110, 180), rgb(30, 50, 90), 1.2f);
    return trough.savePng(dir + kDir + "bar_back.png") &&
           fill.savePng(dir + kDir + "bar_fill.png") &&
           marker.savePng(dir + kDir + "castle_marker.png") &&
           emblem.savePng(dir + kDir + "emblem.png") && person.savePng(dir + kDir + "person.png");
}

// The status pictures: a round badge whose colour warms with the status,
// with its number of towers on it.
bool makeStatuses(const std::string& dir) {
    bool ok = true;
    for (int s = 1; s <= 9; ++s) {
        Canvas c(40, 40);
        const float t = (s - 1) / 8.f;
        c.fillOutlined([](float x, float y) { return sdCircle(x, y, 20, 20, 18.5f); },
                       mix(rgb(170, 200, 230), rgb(250, 200, 80), t), rgb(70, 60, 50), 2.f);
        const int towers = std::min(s, 5);
        for (int i = 0; i < towers; ++i) {
            const float x0 = 20 + (i - (towers - 1) / 2.f) * 6.f;
            const float hgt = 6 + (i % 2) * 4 + (s > 5 ? 3 : 0);
            c.fill([=](float x, float y) { return sdBox(x, y, x0, 28 - hgt / 2, 2.3f, hgt / 2); },
                   rgb(90, 60, 40));
        }
        if (s > 5) {
            const float by = 11;
            for (int i = 0; i < s - 5; ++i)
                c.fill(
                    [=](float x, float y) {
                        return sdCircle(x, y, 20 + (i - (s - 6) / 2.f) * 6, by, 2.f);
                    },
                    rgb(255, 255, 255));
        }
        ok = ok && c.savePng(dir + kDir + "status_" + std::to_string(s) + ".png");
    }
    return ok;
}

// The lights of Build (150 x 46) and Play (170 x 52).
bool makeLights(const std::string& dir) {
    return makeLight(dir, "build_light", 150, 46, false) &&
           makeLight(dir, "build_light2", 150, 46, true) &&
           makeLight(dir, "play_light", 170, 52, false) &&
           makeLight(dir, "play_light2", 170, 52, true);
}

void drawCoin(Canvas& c, float cx, float cy, float r) {
    c.fillOutlined([=](float x, float y) { return sdCircle(x, y, cx, cy, r); }, kGold,
                   rgb(150, 100, 20), std::max(1.f, r * 0.12f));
    c.fill(
        [=](float x, float y) { return std::fabs(sdCircle(x, y, cx, cy, r * 0.6f)) - r * 0.07f; },
        rgb(200, 140, 30));
}

bool makeShopParts(const std::string& dir) {
    Canvas coin(28, 28);
    drawCoin(coin, 14, 14, 12);
    Canvas warn(150, 36);
    warn.paint([](float x, float y) { return sdBox(x, y, 75, 18, 74, 17, 14); },
               [](float x, float y) {
                   const float d = std::hypot((x - 75) / 74, (y - 18) / 17);
                   return rgb(240, 70, 50, int(200 * std::max(0.f, 1.f - d * d)));
               });
    // Signs: a board on two short posts; the affordable one warm, the other grey.
    auto sign = [](bool yes) {
        Canvas c(124, 52);
        const Rgba board = yes ? rgb(250, 232, 176) : rgb(206, 202, 196);
        const Rgba rim = yes ? rgb(70, 140, 60) : rgb(120, 116, 110);
        c.fillOutlined([](float x, float y) { return sdBox(x, y, 62, 26, 61, 25, 9); }, board, rim,
                       3.f);
        c.fill([](float x, float y) { return std::fabs(sdBox(x, y, 62, 26, 55, 19, 6)) - 0.5f; },
               withAlpha(rim, 0.5f));
        drawCoin(c, 32, 38, 7);
        return c;
    };
    // Under the mouse: a bright rim round the sign, which is what a click
    // buys (a tab drawn below it looked like a button of its own, and the
    // pointer moving onto it left the sign).
    Canvas cover(132, 108);
    cover.fill([](float x, float y) { return std::fabs(sdBox(x, y, 66, 54, 63, 27, 10)) - 2.f; },
               rgb(255, 240, 120));
    Canvas glow(90, 30);
    glow.paint([](float x, float y) { return sdBox(x, y, 45, 15, 44, 14, 12); },
               [](float x, float y) {
                   const float d = std::hypot((x - 45) / 44, (y - 15) / 14);
                   return rgb(255, 90, 60, int(170 * std::max(0.f, 1.f - d * d)));
               });
    return coin.savePng(dir + kDir + "coin.png") && warn.savePng(dir + kDir + "gold_warn.png") &&
           sign(true).savePng(dir + kDir + "sign_yes.png") &&
           sign(false).savePng(dir + kDir + "sign_no.png") &&
           cover.savePng(dir + kDir + "sign_cover.png") &&
           glow.savePng(dir + kDir + "need_glow.png");
}

// The buy popup: a parchment frame with a coin by the price; the phoenix
// frame is rimmed in red.
bool makePopupFrames(const std::string& dir) {
    bool ok = true;
    for (bool phoenix : {false, true}) {
        Canvas c(320, 230);
        plate(c, 20);
        if (phoenix)
            c.fill([](float x,
                      float y) { return std::fabs(sdBox(x, y, 160, 115, 157, 112, 18)) - 2.f; },
                   rgb(200, 70, 40));
        c.fill([](float x, float y) { return sdBox(x, y, 160, 50, 130, 0.8f); },
               withAlpha(kRim, 0.5f));
        drawCoin(c, 38, 201, 10);
        ok = ok && c.savePng(dir + kDir + (phoenix ? "bbwin_phoenix.png" : "bbwin_gold.png"));
    }
    return ok;
}

// The phoenix beside a phoenix price: a flame on an ember-red disc, wide
// enough to cover the popup's coin.
bool makePhoenixMark(const std::string& dir) {
    Canvas c(28, 28);
    c.fillOutlined([](float x, float y) { return sdCircle(x, y, 14, 14, 12.5f); }, rgb(214, 84, 40),
                   rgb(120, 36, 20), 1.5f);
    const std::vector<Pt> flame = {{14, 4}, {20, 14}, {18, 21}, {14, 24}, {10, 21}, {8, 14}};
    c.fill([&](float x, float y) { return sdPolygon(x, y, flame); }, rgb(255, 214, 90));
    c.fill([](float x, float y) { return sdCircle(x, y, 14, 19, 3.f); }, rgb(255, 250, 210));
    return c.savePng(dir + kDir + "phoenix_mark.png");
}

// A swoosh down (the panels leave) or up (the other set arrives), and a
// soft chime for the buy popup.
bool makeTones(const std::string& dir) {
    auto swoosh = [](bool up) {
        const double length = 0.3;
        std::vector<float> s(size_t(length * kSampleRate));
        double phase = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            const double t = double(i) / kSampleRate, k = t / length;
            const double f = up ? 220 + 440 * k : 660 - 440 * k;
            phase += 2 * kPi * f / kSampleRate;
            const double env = std::sin(kPi * k);
            s[i] =
                float(env * (0.12 * std::sin(phase) + 0.08 * (hashNoise(int(i), 1, 11) * 2 - 1)));
        }
        return s;
    };
    std::vector<float> chime(size_t(0.25 * kSampleRate));
    for (size_t i = 0; i < chime.size(); ++i) {
        const double t = double(i) / kSampleRate;
        chime[i] = float(0.2 * std::exp(-t * 14) *
                         (std::sin(2 * kPi * 1046.5 * t) + 0.5 * std::sin(2 * kPi * 1568 * t)));
    }
    return writeAmbientWav(dir + "/sound/map_down_dis.wav", swoosh(false)) &&
           writeAmbientWav(dir + "/sound/map_down_app.wav", swoosh(true)) &&
           writeAmbientWav(dir + "/sound/bbwin_app.wav", chime);
}

std::vector<std::string> files(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const std::string& n : names) out.push_back("city_map/" + n + ".png");
    return out;
}

}  // namespace

void addCityMapImages(std::vector<Job>& jobs) {
    const struct {
        const char* name;
        int w, h;
    } plates[] = {{"view", 164, 62},  {"menu", 236, 62}, {"up", 480, 84},
                  {"info", 1000, 64}, {"shop", 404, 64}, {"gold", 220, 56}};
    for (const auto& p : plates)
        jobs.push_back({files({std::string("plate_") + p.name}),
                        [p](const std::string& d) { return makePlate(d, p.name, p.w, p.h); }});
    jobs.push_back({files({"button_small", "button_wide", "button_build", "button_play"}),
                    [](const std::string& d) {
                        const Rgba blue = rgb(70, 110, 180), deep = rgb(36, 60, 120),
                                   navy = rgb(20, 30, 70);
                        return makeButton(d, "small", 104, 44, blue, deep, navy) &&
                               makeButton(d, "wide", 140, 44, blue, deep, navy) &&
                               makeButton(d, "build", 150, 46, rgb(90, 170, 80), rgb(40, 110, 40),
                                          rgb(20, 60, 20)) &&
                               makeButton(d, "play", 170, 52, rgb(255, 226, 120), rgb(236, 170, 50),
                                          rgb(140, 90, 20));
                    }});
    jobs.push_back(
        {files({"build_light", "build_light2", "play_light", "play_light2"}), makeLights});
    std::vector<std::string> res;
    for (const char* r : {"food", "defence", "culture"}) {
        res.push_back(std::string("res_") + r);
        res.push_back(std::string("res_") + r + "_big");
        res.push_back(std::string("sign_") + r);
    }
    res.push_back("sign_multi");
    jobs.push_back({files(res), makeResources});
    jobs.push_back(
        {files({"warn", "stars_1", "stars_2", "stars_3", "stars_4", "stars_5"}), makeMarks});
    jobs.push_back(
        {files({"bar_back", "bar_fill", "castle_marker", "emblem", "person"}), makeUpParts});
    std::vector<std::string> statuses;
    for (int s = 1; s <= 9; ++s) statuses.push_back("status_" + std::to_string(s));
    jobs.push_back({files(statuses), makeStatuses});
    jobs.push_back({files({"coin", "gold_warn", "sign_yes", "sign_no", "sign_cover", "need_glow"}),
                    makeShopParts});
    jobs.push_back({files({"bbwin_gold", "bbwin_phoenix"}), makePopupFrames});
    jobs.push_back({files({"phoenix_mark"}), makePhoenixMark});
    jobs.push_back(
        {{"sound/map_down_dis.wav", "sound/map_down_app.wav", "sound/bbwin_app.wav"}, makeTones});
}

}  // namespace artgen
