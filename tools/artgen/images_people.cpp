// The people of the city: the speech bubble their mood icons stand in, the
// happy and unhappy signs drawn into it, the "nothing to say" dots, the
// faces of the person card (each look happy and unhappy), the person card's
// plate, and their voices as short tones. Images land in gen/people/,
// sounds in gen/sound/.
#include <cmath>
#include <string>
#include <vector>

#include "artgen.h"
#include "draw.h"

namespace artgen {

bool writeAmbientWav(const std::string& path, const std::vector<float>& samples);

namespace {

std::string out(const std::string& dir, const std::string& name) {
    return dir + "/people/" + name + ".png";
}

const Rgba kInk = rgb(60, 40, 30);

// 44 x 48: a round white bubble with its tail down to the bottom centre,
// where the content hangs it over the person's head.
void bubble(Canvas& k) {
    k.fillOutlined(
        [](float x, float y) {
            const float body = sdCircle(x, y, 22, 21, 19);
            const float tail = sdPolygon(x, y, {{16, 34}, {22, 47}, {28, 34}});
            return std::min(body, tail);
        },
        rgb(255, 252, 240), kInk, 2);
}

// A mouth as a run of short segments along a parabola: up at the corners
// for a smile (bend > 0), down for a frown.
float sdMouth(float x, float y, float cx, float cy, float half, float bend) {
    float d = 1e9f;
    const int n = 8;
    for (int i = 0; i < n; ++i) {
        const float t0 = -1 + 2.f * i / n, t1 = -1 + 2.f * (i + 1) / n;
        const Pt a{cx + t0 * half, cy - bend * (t0 * t0 - 0.5f)};
        const Pt b{cx + t1 * half, cy - bend * (t1 * t1 - 0.5f)};
        d = std::min(d, sdSegment(x, y, a, b));
    }
    return d;
}

// The sign in the bubble: a little face in one of five colours.
bool sign(const std::string& dir, const std::string& name, const Rgba& colour, bool happy) {
    Canvas k(44, 48);
    bubble(k);
    k.fillOutlined([](float x, float y) { return sdCircle(x, y, 22, 21, 12); }, colour, kInk, 1.5f);
    k.fill([](float x, float y) { return sdCircle(x, y, 18, 18, 1.8f); }, kInk);
    k.fill([](float x, float y) { return sdCircle(x, y, 26, 18, 1.8f); }, kInk);
    const float bend = happy ? 4.f : -4.f;
    k.fill([bend](float x, float y) { return sdMouth(x, y, 22, 25, 5.5f, bend) - 1.2f; }, kInk);
    return k.savePng(out(dir, name));
}

bool dots(const std::string& dir) {
    Canvas k(44, 48);
    bubble(k);
    for (int i = 0; i < 3; ++i) {
        const float cx = 14.f + 8.f * i;
        k.fill([cx](float x, float y) { return sdCircle(x, y, cx, 21, 2.5f); }, kInk);
    }
    return k.savePng(out(dir, "icon_no"));
}

// The empty bubble, for the icons that carry a picture of the game.
bool plainBubble(const std::string& dir) {
    Canvas k(44, 48);
    bubble(k);
    return k.savePng(out(dir, "icon_bubble"));
}

struct Look {
    const char* name;
    Rgba skin, hair, cloth;
    bool longHair;
};

// 120 x 140: head and shoulders, the mouth smiling or turned down.
bool face(const std::string& dir, const Look& l, bool happy) {
    Canvas k(120, 140);
    const Rgba rim = shade(l.skin, 0.55f);
    k.fillOutlined([](float x, float y) { return sdBox(x, y, 60, 128, 44, 22, 14); }, l.cloth,
                   shade(l.cloth, 0.6f), 2);
    if (l.longHair)
        k.fill([](float x, float y) { return sdBox(x, y, 60, 72, 38, 44, 18); }, l.hair);
    k.fillOutlined([](float x, float y) { return sdCircle(x, y, 60, 66, 32); }, l.skin, rim, 2);
    k.fill(
        [](float x, float y) {
            return std::max(sdCircle(x, y, 60, 62, 35), -(sdCircle(x, y, 60, 76, 30)));
        },
        l.hair);
    k.fill([](float x, float y) { return sdCircle(x, y, 48, 66, 3.5f); }, kInk);
    k.fill([](float x, float y) { return sdCircle(x, y, 72, 66, 3.5f); }, kInk);
    const float bend = happy ? 6.f : -5.f;
    k.fill([bend](float x, float y) { return sdMouth(x, y, 60, 84, 10, bend) - 1.8f; },
           shade(rim, 0.8f));
    if (!happy) {
        // Brows drawn together.
        k.fill([](float x, float y) { return sdSegment(x, y, {41, 56}, {53, 59}) - 1.5f; }, kInk);
        k.fill([](float x, float y) { return sdSegment(x, y, {67, 59}, {79, 56}) - 1.5f; }, kInk);
    }
    return k.savePng(out(dir, std::string(l.name) + (happy ? "_h" : "_u")));
}

// The card: a parchment plate with a frame for the face on its left.
bool card(const std::string& dir) {
    Canvas k(560, 300);
    k.fillOutlined([](float x, float y) { return sdBox(x, y, 280, 150, 276, 146, 18); },
                   rgb(244, 230, 196), rgb(120, 84, 50), 4);
    k.fillOutlined([](float x, float y) { return sdBox(x, y, 100, 140, 74, 86, 10); },
                   rgb(210, 226, 236), rgb(120, 84, 50), 3);
    return k.savePng(out(dir, "card"));
}

constexpr int kRate = 22050;

// A voice: two or three short tones like a spoken "hm-hm", pitched by `base`.
bool voice(const std::string& dir, const std::string& name, double base, int variant) {
    std::vector<float> s(size_t(0.45 * kRate), 0.f);
    const double steps[5][3] = {
        {1, 1.25, 0}, {1.2, 1, 0}, {1, 1.12, 1.33}, {1.33, 1.12, 1}, {1, 0.9, 1.2}};
    for (int i = 0; i < 3; ++i) {
        const double f = steps[variant - 1][i];
        if (f == 0) continue;
        addBell(s, 0.13 * i, 0.14, base * f, 0.3f, 14);
        addBell(s, 0.13 * i, 0.14, 2 * base * f, 0.08f, 20);
    }
    return writeAmbientWav(dir + "/sound/" + name + ".wav", s);
}

bool labelBlip(const std::string& dir) {
    std::vector<float> s(size_t(0.12 * kRate), 0.f);
    addBell(s, 0, 0.12, 1318.5, 0.18f, 30);
    return writeAmbientWav(dir + "/sound/city_covertext_app.wav", s);
}

}  // namespace

void addPeopleImages(std::vector<Job>& jobs) {
    const Rgba happy[5] = {rgb(255, 214, 80), rgb(160, 220, 110), rgb(120, 200, 240),
                           rgb(250, 170, 200), rgb(255, 180, 90)};
    const Rgba unhappy[5] = {rgb(170, 170, 190), rgb(140, 160, 200), rgb(200, 150, 140),
                             rgb(150, 180, 160), rgb(190, 160, 200)};
    for (int i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i + 1);
        const Rgba h = happy[i], u = unhappy[i];
        jobs.push_back({{"people/icon_happy_" + n + ".png"}, [n, h](const std::string& d) {
                            return sign(d, "icon_happy_" + n, h, true);
                        }});
        jobs.push_back({{"people/icon_unhappy_" + n + ".png"}, [n, u](const std::string& d) {
                            return sign(d, "icon_unhappy_" + n, u, false);
                        }});
    }
    jobs.push_back({{"people/icon_no.png"}, dots});
    jobs.push_back({{"people/icon_bubble.png"}, plainBubble});
    jobs.push_back({{"people/card.png"}, card});

    const Look looks[] = {
        {"face_1", rgb(240, 200, 160), rgb(90, 60, 30), rgb(120, 150, 70), false},
        {"face_2", rgb(230, 190, 150), rgb(40, 30, 25), rgb(180, 60, 50), true},
        {"face_3", rgb(200, 150, 110), rgb(20, 20, 20), rgb(70, 90, 160), false},
        {"face_4", rgb(245, 210, 175), rgb(200, 160, 60), rgb(150, 80, 140), true},
        {"face_5", rgb(220, 180, 140), rgb(160, 160, 160), rgb(200, 170, 80), false},
        {"face_6", rgb(180, 130, 95), rgb(60, 35, 20), rgb(60, 130, 120), false},
    };
    for (const Look& l : looks) {
        for (bool h : {true, false}) {
            const std::string file = std::string("people/") + l.name + (h ? "_h" : "_u") + ".png";
            jobs.push_back({{file}, [l, h](const std::string& d) { return face(d, l, h); }});
        }
    }

    for (int v = 1; v <= 5; ++v) {
        const std::string n = std::to_string(v);
        jobs.push_back({{"sound/man_click_" + n + ".wav"}, [n, v](const std::string& d) {
                            return voice(d, "man_click_" + n, 196, v);
                        }});
        jobs.push_back({{"sound/woman_click_" + n + ".wav"}, [n, v](const std::string& d) {
                            return voice(d, "woman_click_" + n, 330, v);
                        }});
    }
    jobs.push_back({{"sound/city_covertext_app.wav"}, labelBlip});
}

}  // namespace artgen
