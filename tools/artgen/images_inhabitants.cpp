// The city's inhabitants: one strip per kind of person of six 24 x 36 frames
// facing right (four of a walk, two of work with the arms up and down), the
// feet at the bottom centre; the content mirrors them for the left. A small
// marker arrow stands over a person whose info is open. Everything lands in
// gen/people/.
#include <string>
#include <vector>

#include "artgen.h"
#include "draw.h"

namespace artgen {

namespace {

constexpr int kFrameW = 24, kFrameH = 36, kFrames = 6;

std::string out(const std::string& dir, const std::string& name) {
    return dir + "/people/" + name + ".png";
}

enum class Extra { None, StrawHat, Dress, Helmet, Cap, Hood };

struct Look {
    Rgba tunic, legs, hair;
    Extra extra;
    float scale;  // a child is smaller
};

// Where the feet and the hands are in frame f (0..3 walk, 4..5 work).
struct Pose {
    float backFoot, frontFoot;  // x offsets of the feet from the hip
    Pt backHand, frontHand;     // relative to the shoulder
};

Pose poseOf(int f) {
    const float step[4] = {-3.5f, 0, 3.5f, 0};
    if (f < 4) {
        const float s = step[f];
        return {-s, s, {s * 0.8f, 7}, {-s * 0.8f, 7}};
    }
    // Work: both hands up to the tool, then forward and down.
    return f == 4 ? Pose{-2, 2, {4, -6}, {6, -5}} : Pose{-2, 2, {6, 4}, {7, 3}};
}

const Rgba kSkin = rgb(236, 196, 160);
const Rgba kRim = rgb(50, 38, 32);

float limb(float x, float y, Pt a, Pt b, float r) { return sdSegment(x, y, a, b) - r; }

void drawFigure(Canvas& k, const Look& look, int f) {
    const Pose p = poseOf(f);
    const float s = look.scale;
    // The figure is drawn about its feet at (12, 35) and scaled from there.
    auto at = [s](float x, float y) { return Pt{12 + (x - 12) * s, 35 + (y - 35) * s}; };
    const Pt hip = at(12, 24), shoulder = at(12, 14);
    const Pt back = at(12 + p.backFoot, 34), front = at(12 + p.frontFoot, 34);
    const Pt backHand = at(12 + p.backHand.x, 14 + p.backHand.y);
    const Pt frontHand = at(12 + p.frontHand.x, 14 + p.frontHand.y);
    const float r = 1.6f * s;
    // The far arm and leg, darker.
    k.fillOutlined([&](float x, float y) { return limb(x, y, shoulder, backHand, r); },
                   shade(look.tunic, 0.7f), kRim, 0.8f);
    k.fillOutlined([&](float x, float y) { return limb(x, y, hip, back, r); },
                   shade(look.legs, 0.7f), kRim, 0.8f);
    k.fillOutlined([&](float x, float y) { return limb(x, y, hip, front, r); }, look.legs, kRim,
                   0.8f);
    if (look.extra == Extra::Dress) {
        const Pt a = at(8, 16), b = at(16, 16), c = at(18.5f, 31), d = at(5.5f, 31);
        k.fillOutlined(
            [&](float x, float y) {
                return sdPolygon(x, y, {{a.x, a.y}, {b.x, b.y}, {c.x, c.y}, {d.x, d.y}});
            },
            look.tunic, kRim, 1);
    }
    const Pt body = at(12, 19.5f);
    k.fillOutlined(
        [&](float x, float y) { return sdBox(x, y, body.x, body.y, 4.2f * s, 6 * s, 2); },
        look.tunic, kRim, 1);
    const Pt head = at(12.5f, 9);
    k.fillOutlined([&](float x, float y) { return sdCircle(x, y, head.x, head.y, 3.8f * s); },
                   kSkin, kRim, 1);
    // Hair at the back of the head, the eye at the front: the figure looks
    // right.
    k.fill(
        [&](float x, float y) {
            return std::max(sdCircle(x, y, head.x, head.y, 3.6f * s), -(head.x - 0.5f - x));
        },
        look.hair);
    k.fill([&](float x, float y) { return sdCircle(x, y, head.x + 2 * s, head.y - 0.5f, 0.7f); },
           kRim);
    switch (look.extra) {
        case Extra::StrawHat: {
            const Pt top = at(12.5f, 5.5f);
            k.fillOutlined(
                [&](float x, float y) { return sdBox(x, y, top.x, top.y, 6.5f * s, 0.8f, 0.5f); },
                rgb(230, 200, 100), kRim, 0.6f);
            k.fillOutlined(
                [&](float x, float y) { return sdBox(x, y, top.x, top.y - 1.8f, 3 * s, 1.6f, 1); },
                rgb(230, 200, 100), kRim, 0.6f);
            break;
        }
        case Extra::Helmet: {
            const Pt top = at(12.5f, 7);
            k.fillOutlined(
                [&](float x, float y) {
                    return std::max(sdCircle(x, y, top.x, top.y, 4.4f * s), y - top.y);
                },
                rgb(200, 200, 210), kRim, 0.8f);
            // The spear in the front hand.
            const Pt hand = frontHand;
            k.fillOutlined(
                [&](float x, float y) {
                    return limb(x, y, {hand.x + 1, 2}, {hand.x + 1, 34}, 0.7f);
                },
                rgb(140, 100, 60), kRim, 0.4f);
            k.fill(
                [&](float x, float y) {
                    return sdPolygon(x, y, {{hand.x - 1, 4}, {hand.x + 1, 0}, {hand.x + 3, 4}});
                },
                rgb(210, 210, 220));
            break;
        }
        case Extra::Cap: {
            const Pt top = at(12.5f, 6);
            k.fillOutlined(
                [&](float x, float y) {
                    return std::max(sdCircle(x, y, top.x, top.y, 4 * s), y - top.y);
                },
                look.hair, kRim, 0.6f);
            break;
        }
        case Extra::Hood: {
            k.fillOutlined(
                [&](float x, float y) {
                    return std::max(sdCircle(x, y, head.x - 0.5f, head.y, 4.5f * s),
                                    x - head.x - 0.5f);
                },
                look.tunic, kRim, 0.8f);
            break;
        }
        case Extra::None:
        case Extra::Dress:
            break;
    }
    // The near arm over the body.
    k.fillOutlined([&](float x, float y) { return limb(x, y, shoulder, frontHand, r); }, look.tunic,
                   kRim, 0.8f);
    k.fill([&](float x, float y) { return sdCircle(x, y, frontHand.x, frontHand.y, 1.4f * s); },
           kSkin);
}

bool strip(const std::string& dir, const std::string& name, const Look& look) {
    Canvas k(kFrameW * kFrames, kFrameH);
    for (int f = 0; f < kFrames; ++f) {
        Canvas frame(kFrameW, kFrameH);
        drawFigure(frame, look, f);
        k.draw(frame, f * kFrameW, 0);
    }
    return k.savePng(out(dir, name));
}

// A yellow arrow pointing down, its tip at the bottom centre.
bool arrow(const std::string& dir) {
    Canvas k(16, 16);
    k.fillOutlined(
        [](float x, float y) {
            return std::min(sdPolygon(x, y, {{1, 6}, {15, 6}, {8, 15}}), sdBox(x, y, 8, 4, 3, 4));
        },
        rgb(255, 220, 60), rgb(120, 80, 0), 1.2f);
    return k.savePng(out(dir, "arrow"));
}

}  // namespace

void addInhabitantImages(std::vector<Job>& jobs) {
    const struct {
        const char* name;
        Look look;
    } kinds[] = {
        {"citizen", {rgb(70, 110, 190), rgb(90, 70, 50), rgb(80, 50, 30), Extra::None, 1}},
        {"farmer", {rgb(150, 110, 60), rgb(110, 90, 60), rgb(120, 80, 40), Extra::StrawHat, 1}},
        {"weaver", {rgb(200, 60, 70), rgb(200, 60, 70), rgb(60, 40, 30), Extra::Dress, 1}},
        {"guard", {rgb(150, 40, 40), rgb(90, 90, 100), rgb(60, 40, 30), Extra::Helmet, 1}},
        {"baker", {rgb(240, 235, 225), rgb(120, 100, 80), rgb(150, 90, 40), Extra::Cap, 1}},
        {"fisher", {rgb(60, 140, 110), rgb(70, 80, 90), rgb(200, 180, 120), Extra::None, 1}},
        {"child", {rgb(240, 190, 50), rgb(120, 90, 60), rgb(180, 110, 40), Extra::None, 0.72f}},
        {"scholar", {rgb(120, 70, 150), rgb(120, 70, 150), rgb(210, 210, 210), Extra::Hood, 1}},
    };
    for (const auto& kind : kinds) {
        const std::string name = kind.name;
        const Look look = kind.look;
        jobs.push_back({{"people/" + name + ".png"},
                        [name, look](const std::string& d) { return strip(d, name, look); }});
    }
    jobs.push_back({{"people/arrow.png"}, arrow});
}

}  // namespace artgen
