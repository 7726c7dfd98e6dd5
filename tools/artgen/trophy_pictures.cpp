// The trophies' things. Each is one or a few silhouettes built from circles,
// boxes, polygons and bent tapering strokes, filled in the trophy's colour
// with a darker rim, then a few darker or lighter details and a glint. The
// things stand in a 68 pixel wide frame on the plinth's top at y 64.
#include "trophy_pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace artgen {

namespace {

using Sdf = std::function<float(float, float)>;

// The opening gives the frame as 68 pixels wide, which puts the middle at 34. Many shapes below
// use bare numbers that mirror about 34, such as the 20 and 48 of the tablet's legs, so changing
// kTrophyW alone would move some parts and leave others behind.
constexpr float kMid = kTrophyW / 2.f;
constexpr float kPi = 3.14159265f;

const Rgba kInk = rgb(46, 30, 22);
const Rgba kIvory = rgb(238, 228, 204);
const Rgba kLeaf = rgb(86, 150, 62);
const Rgba kWood = rgb(128, 84, 48);
const Rgba kWhite = rgb(255, 255, 255);

// ---- shapes ----------------------------------------------------------------------

Sdf circle(float cx, float cy, float r) {
    // Every shape follows one sign rule: negative inside, zero on the edge, positive outside. The
    // combining functions below rely on it. The numbers are captured by value, so the returned
    // shape can outlive this call.
    return [=](float x, float y) { return sdCircle(x, y, cx, cy, r); };
}
Sdf ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        // Scaling by the radii turns the ellipse into a unit circle, and the smaller radius turns
        // the result back into pixels. The edge is exact, but distances along the longer axis come
        // out short: with radii 22 and 11, a point 2 pixels beyond the long end measures 1. Both
        // radii must be above zero because they divide.
        return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1.f) * std::min(rx, ry);
    };
}
Sdf box(float cx, float cy, float hw, float hh, float r = 0) {
    return [=](float x, float y) { return sdBox(x, y, cx, cy, hw, hh, r); };
}
Sdf poly(std::vector<Pt> pts) {
    // The points are moved into the closure, so the shape owns its outline and needs nothing from
    // the caller afterwards.
    return [pts = std::move(pts)](float x, float y) { return sdPolygon(x, y, pts); };
}
Sdf stroke(Pt a, Pt b, float r) {
    // The ends are round and reach r beyond a and b. A leg ending at y 62 with radius 2.6
    // therefore goes down to 64.6, just past the plinth's top.
    return [=](float x, float y) { return sdSegment(x, y, a, b) - r; };
}
// A stroke along the quadratic curve a-c-b, its radius going from r0 at a
// to r1 at b: necks, horns, tails, arms of a lyre.
Sdf bend(Pt a, Pt c, Pt b, float r0, float r1) {
    // The curve is approximated by 14 straight pieces between 15 points. More pieces would be
    // smoother, but each evaluation of the shape walks through all of them.
    constexpr int kSteps = 14;
    std::vector<Pt> pts;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = float(i) / kSteps, u = 1 - t;
        // These are the quadratic Bezier weights. The curve starts at a and ends at b but is only
        // pulled towards c: halfway along it lies at a quarter of a, half of c and a quarter of b.
        pts.push_back({u * u * a.x + 2 * u * t * c.x + t * t * b.x,
                       u * u * a.y + 2 * u * t * c.y + t * t * b.y});
    }
    return [=](float x, float y) {
        float best = 1e30f;
        for (int i = 0; i < kSteps; ++i) {
            const Pt p = pts[i], q = pts[i + 1];
            const float dx = q.x - p.x, dy = q.y - p.y;
            // The floor keeps the division below from being by zero when two neighbouring points
            // coincide; such a piece then acts as a dot.
            const float len2 = std::max(dx * dx + dy * dy, 1e-6f);
            const float t = std::clamp(((x - p.x) * dx + (y - p.y) * dy) / len2, 0.f, 1.f);
            // The piece's index plus the position within it gives the progress along the whole
            // curve, so the radius has no jump where pieces meet. From 1.5 to 12, the start of
            // piece 7 is halfway and gets 6.75.
            const float r = r0 + (r1 - r0) * (i + t) / kSteps;
            best = std::min(best, std::hypot(x - p.x - t * dx, y - p.y - t * dy) - r);
        }
        return best;
    };
}
Sdf unite(std::vector<Sdf> parts) {
    return [parts = std::move(parts)](float x, float y) {
        // The smallest distance wins, so a point inside one part is inside the union. An empty
        // list leaves the huge starting value, which is a shape with no inside.
        float d = 1e30f;
        for (const Sdf& p : parts) d = std::min(d, p(x, y));
        return d;
    };
}
// `a` with `b` taken out.
Sdf cut(Sdf a, Sdf b) {
    // Negating b swaps its inside and outside, and the maximum then demands being inside a and
    // outside b at once.
    return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}
// Where both shapes are.
Sdf both(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}
// The shape and its mirror image across the picture's middle.
Sdf paired(Sdf s) {
    // Evaluating the same shape at the reflected x saves describing the other side: a part at x 15
    // also appears at x 53. Anything that crosses the middle merges with its own reflection.
    return [=](float x, float y) { return std::min(s(x, y), s(2 * kMid - x, y)); };
}
// A ring of the circle's line, `half` wide on either side.
Sdf ring(float cx, float cy, float r, float half) {
    // Taking the absolute value measures the distance to the circle's line from both sides, so the
    // band is 2 * half thick and its middle stays open.
    return [=](float x, float y) { return std::fabs(sdCircle(x, y, cx, cy, r)) - half; };
}
// A vessel turned about the picture's middle: its half widths from the lip
// down to the foot, each as (half width, y).
Sdf vessel(const std::vector<Pt>& profile) {
    std::vector<Pt> pts;
    // The outline goes down the right side here and back up the left side in the next loop, which
    // closes it without crossing itself. That needs the profile in order from top to bottom. An
    // entry {21, 10} becomes the points x 55 and x 13 at y 10.
    for (const Pt& p : profile) pts.push_back({kMid + p.x, p.y});
    for (auto it = profile.rbegin(); it != profile.rend(); ++it)
        pts.push_back({kMid - it->x, it->y});
    return poly(std::move(pts));
}

// ---- paint -----------------------------------------------------------------------

// A part of the thing: its colour, rimmed darker.
void solid(Canvas& c, const Sdf& s, const Rgba& colour, float rim = 2.f) {
    // Later parts are painted over earlier ones, so the order of calls in the drawing functions is
    // the depth order, back to front. Parts joined with unite() before this call share one rim;
    // parts drawn by separate calls each show their own.
    c.fillOutlined(s, colour, shade(colour, 0.55f), rim);
}
void ink(Canvas& c, const Sdf& s, const Rgba& colour) { c.fill(s, colour); }
// The light caught on the thing's polish, kept inside the part `s`.
void glint(Canvas& c, const Sdf& s, Pt at, float r = 3.5f) {
    // Adding 2.5 to the part's distance shrinks it by that much, so the highlight stays clear of
    // the default 2 pixel rim even when its circle reaches over the edge.
    c.fill(
        [&](float x, float y) { return std::max(sdCircle(x, y, at.x, at.y, r), s(x, y) + 2.5f); },
        withAlpha(kWhite, 0.6f));
}
void eye(Canvas& c, Pt at, float r) { ink(c, circle(at.x, at.y, r), kInk); }

// ---- people ----------------------------------------------------------------------

// A warrior statuette facing us, feet on the plinth: head, crested helmet,
// tunic, legs and the near arm reaching to `hand`.
Sdf warrior(Pt hand, Pt otherHand) {
    // `hand` belongs to the shoulder on the picture's left and `otherHand` to the one on its
    // right. The callers place weapon and shield at about the same points, so a moved hand needs
    // its weapon moved too.
    return unite(
        {circle(kMid, 17, 5.5f), stroke({kMid, 20}, {kMid, 24}, 2.5f), box(kMid, 31, 7, 8, 3),
         poly({{kMid - 8, 36}, {kMid + 8, 36}, {kMid + 10, 47}, {kMid - 10, 47}}),
         stroke({kMid - 4, 46}, {kMid - 5, 62}, 2.6f), stroke({kMid + 4, 46}, {kMid + 5, 62}, 2.6f),
         stroke({kMid - 6, 25}, hand, 2.4f), stroke({kMid + 6, 25}, otherHand, 2.4f)});
}
void warriorHelmet(Canvas& c, const Rgba& colour) {
    // The box removes everything from y 17.5 down and leaves a cap over the forehead. The crest is
    // cut the same way at y 12. Call this after the body is painted, or the head would cover the
    // helmet.
    const Sdf dome = cut(circle(kMid, 16, 6.5f), box(kMid, 21, 8, 3.5f));
    const Sdf crest = cut(ellipse(kMid, 12, 11, 6), box(kMid, 16, 12, 4));
    // The crest goes first so that the dome hides its flat lower edge.
    solid(c, crest, rgb(200, 56, 44), 1.5f);
    solid(c, dome, shade(colour, 1.15f), 1.5f);
}
void shield(Canvas& c, Pt at, float r, const Rgba& colour) {
    const Sdf s = circle(at.x, at.y, r);
    solid(c, s, shade(colour, 1.1f));
    // The decorative circle runs 4 pixels inside the edge, at radius 7 for the callers' 11, so r
    // has to stay well above 4.
    ink(c, ring(at.x, at.y, r - 4, 0.8f), shade(colour, 0.6f));
    solid(c, circle(at.x, at.y, 2.5f), shade(colour, 1.3f), 1);
    glint(c, s, {at.x - r / 2, at.y - r / 2}, 2.5f);
}

// A woman in a long dress facing us; `armUp` raises her right arm (our left
// stays at her side).
Sdf maiden(bool armUp) {
    // Only the arm on the picture's right changes: raised, its hand is at (45, 13), where the
    // water bearer's jug sits; lowered, it is at (43, 42), mirroring the other arm.
    const Sdf right = armUp ? stroke({kMid + 6, 24}, {kMid + 11, 13}, 2.3f)
                            : stroke({kMid + 6, 24}, {kMid + 9, 42}, 2.3f);
    return unite({ellipse(kMid, 15, 7, 8), stroke({kMid, 18}, {kMid, 23}, 2.3f),
                  poly({{kMid - 6, 22}, {kMid + 6, 22}, {kMid + 12, 63}, {kMid - 12, 63}}),
                  stroke({kMid - 6, 24}, {kMid - 9, 42}, 2.3f), right});
}
// Her face framed by her hair, and the folds of her dress.
void maidenDetails(Canvas& c, const Rgba& colour) {
    ink(c, ellipse(kMid, 14, 4.2f, 5), shade(colour, 1.15f));
    // The box takes away the ellipse from y 12 down, which leaves a fringe of hair over the top of
    // the face just painted.
    ink(c, cut(ellipse(kMid, 12, 5, 4), box(kMid, 15, 6, 3)), shade(colour, 0.7f));
    // The lines start at 0.4 of their final offset, from 2.4 pixels off the middle at y 32 to 6 at
    // y 60, so they spread with the skirt.
    for (float dx : {-6.f, 0.f, 6.f})
        ink(c, stroke({kMid + dx * 0.4f, 32}, {kMid + dx, 60}, 0.6f), shade(colour, 0.6f));
    ink(c, box(kMid, 28, 6, 1, 0.5f), shade(colour, 0.6f));
}

// ---- beasts ----------------------------------------------------------------------

// A horse facing right, standing: body, legs, neck, head and tail.
Sdf horse() {
    // The horseman and Pegasus both build on these fixed coordinates: the rider's seat, the wing's
    // root, the eye and the mane are all placed by hand to match. Reshaping the horse means moving
    // those as well.
    return unite({ellipse(31, 44, 17, 9), bend({42, 40}, {48, 34}, {50, 24}, 7, 5),
                  bend({49, 21}, {55, 23}, {60, 30}, 5.5f, 3.5f),
                  poly({{45, 20}, {47, 12}, {51, 18}}), stroke({42, 47}, {44, 62}, 2.6f),
                  stroke({37, 49}, {36, 62}, 2.6f), stroke({23, 48}, {20, 62}, 2.6f),
                  stroke({18, 46}, {15, 61}, 2.6f), bend({15, 40}, {6, 40}, {8, 56}, 4, 1.8f)});
}
void horseFace(Canvas& c, const Rgba& colour) {
    eye(c, {52, 23}, 1.4f);
    ink(c, circle(58.5f, 30, 0.9f), kInk);
    // The mane along the neck.
    ink(c, bend({46, 17}, {42, 26}, {40, 36}, 2, 1.2f), shade(colour, 0.55f));
}
// A wing spread up and back from the shoulder at `root`: feathers fanned
// close enough to make one wing, their tips a scalloped edge.
Sdf wing(Pt root) {
    std::vector<Sdf> feathers;
    for (int k = 0; k < 6; ++k) {
        // With y growing downwards, angles between pi and 2 pi point up. The six feathers run from
        // 1.08 pi, nearly level to the left, to 1.505 pi, about straight up, while their length
        // grows from 22 to 33.
        const float a = kPi * (1.08f + k * 0.085f), len = 22 + k * 2.2f;
        const Pt tip{root.x + std::cos(a) * len, root.y + std::sin(a) * len};
        // The control point is the midpoint pushed 2 pixels right and down, which gives the
        // feathers a slight curve.
        const Pt mid{(root.x + tip.x) / 2 + 2, (root.y + tip.y) / 2 + 2};
        feathers.push_back(bend(root, mid, tip, 6.5f, 3.5f));
    }
    return unite(std::move(feathers));
}
void featherLines(Canvas& c, Pt root, const Rgba& colour) {
    for (int k = 1; k < 6; ++k) {
        // The half step puts each line between feathers k - 1 and k of wing(), and the length
        // stops 2 pixels short of feather k. The 1.08, the 0.085 and the 2.2 repeat those in
        // wing() and must change together with them, as must the root passed to both.
        const float a = kPi * (1.08f + (k - 0.5f) * 0.085f), len = 20 + k * 2.2f;
        const Pt tip{root.x + std::cos(a) * len, root.y + std::sin(a) * len};
        // The lines begin 0.4 of the way out, because near the root the feathers crowd together
        // and the strokes would run into a blot.
        ink(c,
            stroke({root.x + (tip.x - root.x) * 0.4f, root.y + (tip.y - root.y) * 0.4f}, tip,
                   0.55f),
            shade(colour, 0.7f));
    }
}

// A serpent's head at the end of a neck, looking along (dx, dy).
void serpentHead(Canvas& c, Pt at, float dx, float dy, const Rgba& colour) {
    const float len = std::hypot(dx, dy);
    // The direction may have any length except zero, since it is divided by that length to get a
    // unit vector.
    dx /= len, dy /= len;
    const Sdf head =
        unite({circle(at.x, at.y, 4), stroke(at, {at.x + dx * 5, at.y + dy * 5}, 2.6f)});
    solid(c, head, colour, 1.5f);
    // The eye sits 1.5 pixels to one side of the line of sight and then 1 pixel higher. For a head
    // looking straight up, that is to the right of its centre.
    eye(c, {at.x - dy * 1.5f, at.y + dx * 1.5f - 1}, 1);
    // The snout ends 7.6 pixels out (5 plus its radius of 2.6), so a tongue starting at 7 joins it
    // without a gap.
    ink(c, stroke({at.x + dx * 7, at.y + dy * 7}, {at.x + dx * 10, at.y + dy * 10}, 0.5f),
        rgb(210, 40, 40));
}

}  // namespace

// ---- the trophies ----------------------------------------------------------------

void drawTablet(Canvas& c, const Rgba& colour) {
    // The easel's legs are painted before the frame, whose lower edge at y 54 covers their tops at
    // y 50.
    solid(c, unite({stroke({20, 50}, {14, 63}, 2), stroke({48, 50}, {54, 63}, 2)}), kWood);
    const Sdf frame = box(kMid, 32, 24, 22, 2);
    solid(c, frame, colour);
    // The painting: a sky, a sun, a hill with a temple.
    c.paint(box(kMid, 32, 18, 16, 1), [](float, float y) {
        // The picture spans y 16 to 48, so the fraction runs from 0 at its top, blue, to 1 at its
        // foot, a warm cream.
        return mix(rgb(170, 210, 240), rgb(240, 230, 200), (y - 16) / 32);
    });
    ink(c, circle(22, 23, 4), rgb(250, 210, 70));
    c.fill(
        [](float x, float y) {
            // The hill is the top of a large circle that peaks at y 40. Intersecting it with the
            // painting's box keeps the rest of the circle off the frame.
            return std::max(sdCircle(x, y, 40, 62, 22), sdBox(x, y, 34, 32, 18, 16));
        },
        rgb(90, 150, 70));
    solid(c, poly({{36, 28}, {46, 28}, {41, 24}}), kIvory, 1);
    for (float x : {37.5f, 41.f, 44.5f}) ink(c, box(x, 32, 0.8f, 3.5f), kIvory);
    glint(c, frame, {15, 14}, 2.5f);
}

void drawHornOfPlenty(Canvas& c, const Rgba& colour) {
    // The fruit spilling out of the mouth, behind the horn's rim.
    solid(c, circle(50, 24, 6.5f), rgb(210, 50, 40));
    ink(c, stroke({50, 18}, {52, 14}, 0.8f), kWood);
    for (const Pt& g : {Pt{58, 34}, Pt{62, 40}, Pt{56, 42}, Pt{60, 47}})
        solid(c, circle(g.x, g.y, 3.5f), rgb(120, 60, 150), 1);
    solid(c, ellipse(40, 23, 4, 6), rgb(160, 200, 60), 1.5f);
    // The curve's points and radii are repeated by hand in the loop that paints the bands, so
    // changing the horn here means changing the numbers there.
    const Sdf horn = bend({8, 10}, {6, 58}, {46, 36}, 1.5f, 12);
    solid(c, horn, colour);
    // Its bands and the dark mouth.
    for (float t : {0.4f, 0.58f, 0.74f}) {
        // The same weights as in bend() find the band's centre on the horn. At t 0.4 that is about
        // (13.1, 37.2), with a radius of 1.5 + 10.5 * 0.4 = 5.7.
        const float u = 1 - t;
        const Pt p{u * u * 8 + 2 * u * t * 6 + t * t * 46,
                   u * u * 10 + 2 * u * t * 58 + t * t * 36};
        const float r = 1.5f + 10.5f * t;
        // The bands share one fixed slant. The factors 0.5 and 0.85 make a vector of nearly unit
        // length, so a band spans about the horn's thickness at its point.
        ink(c, stroke({p.x - r * 0.5f, p.y - r * 0.85f}, {p.x + r * 0.5f, p.y + r * 0.85f}, 0.9f),
            shade(colour, 0.6f));
    }
    solid(c, ellipse(47, 35, 5, 11), shade(colour, 0.45f), 1.5f);
    glint(c, horn, {20, 44}, 3);
}

void drawApples(Canvas& c, const Rgba& colour) {
    // The upper apple comes first, so the lower two, with their stems and leaves, stand in front
    // of it.
    const Pt apples[3] = {{kMid, 30}, {kMid - 11, 50}, {kMid + 11, 50}};
    for (const Pt& a : apples) {
        // Two side lobes and a lower middle one make the body, and the small circle takes a dip
        // out of the top. The stem starts at a.y - 6, just inside the flesh, so it seems to grow
        // out of the dip.
        const Sdf apple = cut(
            unite({circle(a.x - 4, a.y, 8), circle(a.x + 4, a.y, 8), circle(a.x, a.y + 2, 8.5f)}),
            circle(a.x, a.y - 10, 3.5f));
        solid(c, apple, colour);
        ink(c, stroke({a.x, a.y - 6}, {a.x + 1.5f, a.y - 12}, 1), kWood);
        solid(c, ellipse(a.x + 5, a.y - 11, 4, 2), kLeaf, 1);
        glint(c, apple, {a.x - 5, a.y - 3}, 3);
    }
}

void drawMedallion(Canvas& c, const Rgba& colour) {
    const Rgba ribbon = rgb(60, 90, 180);
    solid(c, poly({{16, 2}, {26, 2}, {kMid + 5, 26}, {kMid - 3, 28}}), ribbon, 1.5f);
    // This strip is painted over the first one and lighter, which makes the two read as a crossed
    // ribbon.
    solid(c, poly({{52, 2}, {42, 2}, {kMid - 5, 26}, {kMid + 3, 28}}), shade(ribbon, 1.3f), 1.5f);
    // The medal's top edge is at y 27, so it covers the ribbon's lowest corners at y 28.
    const Sdf medal = circle(kMid, 44, 17);
    solid(c, medal, colour);
    ink(c, ring(kMid, 44, 13, 0.8f), shade(colour, 0.6f));
    const Sdf star = poly(starPolygon(5, kMid, 45, 10, 4.5f));
    solid(c, star, shade(colour, 1.15f), 1.2f);
    glint(c, medal, {kMid - 8, 36});
}

void drawSpearman(Canvas& c, const Rgba& colour) {
    // The shaft stands at x 16 and the left hand is put at x 17. Painting the spear before the
    // body makes the hand close over it.
    const Sdf spear =
        unite({stroke({16, 8}, {16, 63}, 1.3f), poly({{16, 1}, {19.5f, 10}, {12.5f, 10}})});
    solid(c, spear, kWood, 1);
    ink(c, poly({{16, 2}, {18.5f, 9.5f}, {13.5f, 9.5f}}), rgb(220, 220, 230));
    const Sdf body = warrior({17, 32}, {kMid + 10, 38});
    // The body, helmet and shield have to follow in this order: the helmet covers the head, and
    // the shield covers the hand at (44, 38).
    solid(c, body, colour);
    warriorHelmet(c, colour);
    shield(c, {kMid + 9, 37}, 11, colour);
    glint(c, body, {kMid - 3, 29}, 2.5f);
}

void drawGorgon(Canvas& c, const Rgba& colour) {
    // The snakes of her hair, writhing out all round the top of the head.
    for (int k = 0; k < 9; ++k) {
        // Nine snakes are spread evenly from 1.05 pi to 1.95 pi, an arc over the top of the head;
        // the middle one, k 4, points straight up at 1.5 pi.
        const float a = kPi * (1.05f + k * 0.9f / 8.f);
        const float ca = std::cos(a), sa = std::sin(a);
        // The roots lie 10 pixels from the face's centre, inside its 13 pixel circle, so the face
        // painted later hides where the snakes begin.
        const Pt root{kMid + ca * 10, 38 + sa * 10};
        const Pt tip{kMid + ca * 27, 38 + sa * 25};
        // The sign alternates, and the control point is pushed 5 pixels sideways across the
        // snake's direction, so neighbours bend opposite ways.
        const float side = k % 2 ? 5.f : -5.f;
        const Pt mid{(root.x + tip.x) / 2 - sa * side, (root.y + tip.y) / 2 + ca * side};
        solid(c, bend(root, mid, tip, 3, 2), shade(colour, 0.85f), 1.2f);
        solid(c, circle(tip.x, tip.y, 2.8f), shade(colour, 0.85f), 1.2f);
        eye(c, {tip.x + 0.8f, tip.y - 0.5f}, 0.7f);
    }
    const Sdf face = unite({circle(kMid, 38, 13), ellipse(kMid, 46, 10, 11)});
    solid(c, face, colour);
    // Staring eyes, a frown and the mouth open on its tongue and fangs.
    for (float dx : {-5.f, 5.f}) {
        ink(c, circle(kMid + dx, 37, 3), kWhite);
        eye(c, {kMid + dx, 37}, 1.6f);
        // The brow's inner end is at y 32 and its outer end at y 31. That slope down towards the
        // nose makes the frown.
        ink(c, stroke({kMid + dx * 0.4f, 32}, {kMid + dx * 1.6f, 31}, 0.8f), kInk);
    }
    ink(c, ellipse(kMid, 50, 5, 3.5f), kInk);
    ink(c, box(kMid, 53, 2, 2.5f, 1.5f), rgb(210, 60, 60));
    for (float dx : {-3.f, 3.f})
        ink(c, poly({{kMid + dx - 1, 47}, {kMid + dx + 1, 47}, {kMid + dx, 50}}), kWhite);
    glint(c, face, {kMid - 7, 42}, 2.5f);
}

void drawHorseman(Canvas& c, const Rgba& colour) {
    const Sdf body = horse();
    solid(c, body, colour);
    horseFace(c, colour);
    // The rider astride in his crested helmet, his spear couched forward.
    const Sdf rider = unite({circle(30, 15, 5), box(30, 27, 5.5f, 8, 2.5f),
                             stroke({30, 34}, {35, 48}, 2.8f), stroke({32, 24}, {41, 30}, 2.2f)});
    const Rgba skin = shade(colour, 1.2f);
    solid(c, rider, skin, 1.5f);
    // Crest and dome are cut as in warriorHelmet(), but drawn here separately because that
    // function is tied to the picture's middle and this rider's head is at x 30.
    solid(c, cut(ellipse(30, 11, 9, 6), box(30, 15, 10, 3)), rgb(200, 56, 44), 1.2f);
    solid(c, cut(circle(30, 14, 5.5f), box(30, 19, 7, 3)), shade(skin, 1.1f), 1.2f);
    solid(c, stroke({16, 38}, {64, 16}, 1.1f), kWood, 0.8f);
    glint(c, body, {24, 40}, 3);
}

void drawMaiden(Canvas& c, const Rgba& colour) {
    const Sdf body = maiden(false);
    solid(c, body, colour);
    maidenDetails(c, colour);
    glint(c, body, {kMid - 5, 34}, 2.5f);
}

void drawHydra(Canvas& c, const Rgba& colour) {
    struct Neck {
        Pt root, bendAt, head;
    };
    // `bendAt` is the control point of the neck's curve, not a point on it. The same point later
    // gives the direction the head looks in.
    const Neck necks[5] = {{{22, 54}, {8, 50}, {9, 30}},
                           {{28, 52}, {16, 36}, {20, 14}},
                           {{kMid, 52}, {40, 30}, {kMid, 11}},
                           {{40, 52}, {52, 36}, {48, 14}},
                           {{46, 54}, {60, 50}, {59, 30}}};
    // Necks, coil and heads are painted in separate passes: the coil hides the necks' roots, and
    // no neck can run over another's head.
    for (const Neck& n : necks) solid(c, bend(n.root, n.bendAt, n.head, 4.5f, 2.8f), colour);
    const Sdf coil = ellipse(kMid, 56, 20, 7.5f);
    solid(c, coil, colour);
    // A quadratic curve arrives at its end along the line from its control point, so head minus
    // bendAt continues the neck smoothly. The first neck gives (1, -20), almost straight up.
    for (const Neck& n : necks)
        serpentHead(c, n.head, n.head.x - n.bendAt.x, n.head.y - n.bendAt.y, colour);
    glint(c, coil, {24, 53}, 3);
}

void drawSwordsman(Canvas& c, const Rgba& colour) {
    // The arm, the blade and the crossguard all take their position from this point, so the sword
    // follows when the hand is moved.
    const Pt hand{kMid + 13, 16};
    const Sdf body = warrior({kMid - 11, 36}, hand);
    solid(c, body, colour);
    warriorHelmet(c, colour);
    solid(c, stroke(hand, {hand.x + 8, hand.y - 11}, 1.6f), rgb(220, 220, 232), 1);
    solid(c, stroke({hand.x - 3, hand.y + 1}, {hand.x + 3, hand.y - 2}, 1.3f), kWood, 0.8f);
    shield(c, {kMid - 11, 38}, 11, colour);
    glint(c, body, {kMid + 3, 29}, 2.5f);
}

void drawSphinx(Canvas& c, const Rgba& colour) {
    const Pt root{50, 46};
    // The wing goes on before the body, whose haunch then covers the root where the feathers meet.
    const Sdf w = wing(root);
    solid(c, w, shade(colour, 1.1f));
    featherLines(c, root, colour);
    // A lion's body lying down, the paws forward, the tail curled up.
    const Sdf body =
        unite({box(42, 54, 16, 8, 6), circle(52, 52, 10), stroke({28, 60}, {8, 61}, 3.2f),
               bend({60, 56}, {68, 50}, {62, 40}, 1.8f, 1.2f), stroke({22, 34}, {27, 52}, 6)});
    solid(c, body, colour);
    // A woman's head in a striped headcloth.
    const Sdf cloth = poly({{13, 22}, {28, 20}, {31, 42}, {12, 42}});
    solid(c, cloth, rgb(70, 110, 170), 1.5f);
    for (float y : {28.f, 34.f, 40.f}) ink(c, box(21.5f, y, 9, 1), rgb(236, 210, 120));
    const Sdf face = circle(20, 27, 6.5f);
    solid(c, face, rgb(230, 190, 140), 1.5f);
    // The box removes the circle from y 25 down, so only a band of cloth across the forehead
    // remains and the face below it stays visible.
    solid(c, cut(circle(21, 24, 8), box(21, 30, 10, 5)), rgb(70, 110, 170), 1.5f);
    eye(c, {17, 27}, 1);
    glint(c, body, {38, 50}, 3);
}

void drawLion(Canvas& c, const Rgba& colour) {
    const Rgba mane = shade(colour, 0.75f);
    std::vector<Sdf> tufts = {circle(kMid, 36, 18)};
    // The twelve tufts sit 30 degrees apart. Neighbours are about 9 pixels from each other with a
    // radius of 8, so they overlap, and the large disc in the list fills the middle.
    for (int k = 0; k < 12; ++k) {
        const float a = 2 * kPi * k / 12;
        tufts.push_back(circle(kMid + std::cos(a) * 18, 36 + std::sin(a) * 17, 8));
    }
    // Joining the tufts first gives the mane a single scalloped rim instead of a ring round each
    // tuft.
    const Sdf maneShape = unite(std::move(tufts));
    solid(c, maneShape, mane);
    // The ears lie over the mane but under the face, which is painted next and covers their lower
    // edges.
    for (float dx : {-10.f, 10.f}) solid(c, circle(kMid + dx, 24, 4.5f), colour, 1.5f);
    const Sdf face = unite({circle(kMid, 36, 12), ellipse(kMid, 44, 9, 8)});
    solid(c, face, colour);
    for (float dx : {-5.f, 5.f}) eye(c, {kMid + dx, 34}, 1.7f);
    ink(c, poly({{kMid - 4, 40}, {kMid + 4, 40}, {kMid, 45}}), kInk);
    ink(c, stroke({kMid, 45}, {kMid, 48}, 0.7f), kInk);
    // Two shallow curves leave the middle to either side. The control point is at y 51, but the
    // line itself sinks only to 49.5, halfway between it and the ends at y 48.
    for (float dx : {-1.f, 1.f})
        ink(c, bend({kMid, 48}, {kMid + dx * 3, 51}, {kMid + dx * 6, 48}, 0.7f, 0.7f), kInk);
    glint(c, face, {kMid - 6, 30}, 2.5f);
}

void drawHelmet(Canvas& c, const Rgba& colour) {
    // A transverse crest of horsehair, seen from the front.
    const Sdf crest = cut(ellipse(kMid, 22, 26, 20), box(kMid, 40, 30, 18));
    solid(c, crest, rgb(196, 52, 40));
    // The loop runs from 1 to 7 because 0 and 8 would lie along the crest's flat lower edge. The
    // lines stay between radii of 8 by 6 and 22 by 17, inside the 26 by 20 outline.
    for (int k = 1; k < 8; ++k) {
        const float a = kPi * (1 + k / 8.f);
        ink(c,
            stroke({kMid + std::cos(a) * 8, 22 + std::sin(a) * 6},
                   {kMid + std::cos(a) * 22, 22 + std::sin(a) * 17}, 0.6f),
            rgb(130, 30, 24));
    }
    solid(c, box(kMid, 19, 5, 5, 1), shade(colour, 0.8f), 1.5f);
    // The bowl coming down into cheek guards, the opening a T between them.
    const Sdf bowl = unite({circle(kMid, 38, 16), box(kMid, 48, 16, 14, 5)});
    solid(c, bowl, colour);
    ink(c, unite({box(kMid, 42, 12, 3, 2.5f), box(kMid, 52, 3, 10, 1.5f)}), kInk);
    // The nose guard is painted in the metal's colour over the dark opening, so it must come after
    // it.
    ink(c, box(kMid, 44, 1.5f, 4, 1), colour);
    // Cutting away the ring from y 38 down leaves an arch over the brow and keeps the line out of
    // the opening.
    ink(c, cut(ring(kMid, 38, 12.5f, 0.7f), box(kMid, 46, 14, 8)), shade(colour, 0.6f));
    glint(c, bowl, {kMid - 8, 30});
}

void drawKrater(Canvas& c, const Rgba& colour) {
    // A wide bowl on a stem, its handles low on the sides.
    const Sdf handles = paired(ring(kMid - 19, 34, 5, 1.6f));
    // The handles are full rings; the pot painted over them hides their inner sides and leaves the
    // outer loops showing.
    solid(c, handles, colour, 1.2f);
    const Sdf pot = vessel({{21, 10},
                            {21, 14},
                            {18, 16},
                            {19, 28},
                            {16, 38},
                            {9, 45},
                            {4, 47},
                            {4, 55},
                            {11, 59},
                            {11, 63}});
    solid(c, pot, colour);
    // The band's half width of 17 is a little less than the pot's at this height, about 18 to 19,
    // so it leaves the pot's rim uncovered.
    ink(c, box(kMid, 27, 17, 4), rgb(40, 24, 20));
    // The steps land exactly on 20, 27, 34, 41 and 48, so the comparison with <= includes the
    // fifth square.
    for (float x = kMid - 14; x <= kMid + 14; x += 7) ink(c, box(x, 27, 1.5f, 1.5f), colour);
    ink(c, box(kMid, 15, 18, 1), shade(colour, 0.55f));
    glint(c, pot, {kMid - 12, 20}, 3);
}

void drawLittleJug(Canvas& c, const Rgba& colour) {
    // A squat jug with a pinched spout and one handle.
    const Sdf handle = cut(ring(kMid + 11, 36, 8, 1.8f), box(kMid + 5, 40, 6, 12));
    // The cut has removed the ring's left part, and the jug painted next covers the remaining
    // ends, so the handle appears to grow from its side.
    solid(c, handle, colour, 1.2f);
    const Sdf jug = unite(
        {circle(kMid, 48, 14), box(kMid, 57, 8, 6, 2), box(kMid, 32, 6, 6, 1),
         poly({{kMid - 7, 22}, {kMid + 7, 23}, {kMid + 5, 29}, {kMid - 5, 29}, {kMid - 15, 18}})});
    solid(c, jug, colour);
    ink(c, ring(kMid, 48, 10, 0.7f), shade(colour, 0.6f));
    glint(c, jug, {kMid - 7, 42}, 3);
}

void drawPegasus(Canvas& c, const Rgba& colour) {
    const Sdf body = horse();
    const Pt root{32, 38};
    const Sdf w = wing(root);
    solid(c, body, colour);
    horseFace(c, colour);
    // Here the wing is painted after the body, as the near wing in front of the horse; the
    // sphinx's wing goes behind.
    solid(c, w, shade(colour, 1.05f));
    featherLines(c, root, colour);
    glint(c, body, {24, 40}, 3);
}

void drawBullHead(Canvas& c, const Rgba& colour) {
    // The horns sweeping out and up, ivory, behind the head.
    const Sdf horn = bend({kMid - 8, 24}, {kMid - 30, 28}, {kMid - 26, 4}, 5, 1.2f);
    // Only the left horn is described; paired() supplies the right one. Horns, ears, head and
    // muzzle then follow from back to front.
    solid(c, paired(horn), kIvory);
    const Sdf ear = ellipse(kMid - 15, 32, 6, 3);
    solid(c, paired(ear), shade(colour, 0.85f), 1.5f);
    const Sdf head = unite({circle(kMid, 30, 11), box(kMid, 44, 10, 14, 7)});
    solid(c, head, colour);
    solid(c, ellipse(kMid, 52, 11, 7), shade(colour, 1.25f), 1.5f);
    for (float dx : {-4.f, 4.f}) ink(c, ellipse(kMid + dx, 53, 1.6f, 2.2f), kInk);
    for (float dx : {-6.f, 6.f}) eye(c, {kMid + dx, 34}, 1.8f);
    // The ring's centre is on the muzzle's lower edge at y 59, so its upper half lies on the
    // muzzle and its lower half hangs free.
    ink(c, ring(kMid, 59, 3.5f, 0.8f), rgb(236, 196, 80));
    glint(c, head, {kMid - 5, 27}, 3);
}

void drawWaterBearer(Canvas& c, const Rgba& colour) {
    // The water pouring from the jug on her shoulder.
    c.fill(unite({bend({56, 14}, {64, 20}, {62, 40}, 1.5f, 2.5f), circle(61, 46, 1.6f),
                  circle(63, 53, 1.3f)}),
           rgb(120, 190, 240, 220));
    // The water is already painted, so the jug that follows covers the start of the stream, and it
    // also covers the raised hand.
    const Sdf body = maiden(true);
    solid(c, body, colour);
    maidenDetails(c, colour);
    const Rgba clay = rgb(196, 110, 64);
    const Sdf jug = unite({circle(46, 11, 7), poly({{50, 4}, {58, 10}, {56, 14}, {48, 10}})});
    solid(c, jug, clay);
    glint(c, jug, {43, 8}, 2);
    glint(c, body, {kMid - 5, 34}, 2.5f);
}

void drawGrapes(Canvas& c, const Rgba& colour) {
    solid(c, stroke({kMid, 18}, {kMid + 3, 6}, 1.6f), kWood, 1);
    solid(c, poly({{kMid + 2, 12}, {kMid + 14, 4}, {kMid + 22, 10}, {kMid + 14, 18}}), kLeaf, 1.5f);
    ink(c, stroke({kMid + 4, 12}, {kMid + 17, 10}, 0.6f), shade(kLeaf, 0.6f));
    const int perRow[5] = {4, 4, 3, 2, 1};
    for (int row = 0; row < 5; ++row)
        for (int k = 0; k < perRow[row]; ++k) {
            // Subtracting half the row's span centres it on the middle. Four grapes land at x
            // 19.75, 29.25, 38.75 and 48.25; a single one lands at 34.
            const float x = kMid + (k - (perRow[row] - 1) / 2.f) * 9.5f;
            // Rows are 8.5 apart and grapes 11 wide, so lower rows overlap the ones above. The
            // last grape is at y 58 and ends at 63.5, just above the plinth.
            const float y = 24 + row * 8.5f;
            const Sdf grape = circle(x, y, 5.5f);
            solid(c, grape, colour, 1.5f);
            glint(c, grape, {x - 2, y - 2}, 1.6f);
        }
}

void drawEwer(Canvas& c, const Rgba& colour) {
    // A tall jug with a long beak and a high handle.
    const Sdf handle = bend({kMid + 3, 12}, {kMid + 24, 8}, {kMid + 10, 40}, 2, 2);
    // The handle is painted first so that the neck and belly cover both of its ends.
    solid(c, handle, colour, 1.2f);
    const Sdf ewer = unite(
        {ellipse(kMid, 42, 11, 14), box(kMid, 20, 3.5f, 10, 1),
         bend({kMid - 1, 14}, {kMid - 10, 13}, {kMid - 20, 4}, 4, 1.5f), box(kMid, 10, 5, 1.5f, 1),
         poly({{kMid - 5, 54}, {kMid + 5, 54}, {kMid + 9, 63}, {kMid - 9, 63}})});
    solid(c, ewer, colour);
    ink(c, box(kMid, 33, 10, 1), shade(colour, 0.6f));
    glint(c, ewer, {kMid - 5, 38}, 3);
}

void drawFish(Canvas& c, const Rgba& colour) {
    // Back fin, belly fin and tail reach into the body's outline; the body painted over them hides
    // the straight edges where they join.
    const Sdf fins =
        unite({poly({{22, 28}, {34, 20}, {42, 29}}), poly({{30, 46}, {38, 54}, {40, 46}}),
               poly({{46, 38}, {63, 25}, {58, 38}, {63, 51}})});
    solid(c, fins, shade(colour, 0.85f), 1.5f);
    const Sdf body = ellipse(30, 38, 22, 11);
    solid(c, body, colour);
    // Scales, the gill and the eye.
    for (float x : {30.f, 37.f, 44.f})
        for (float y : {33.f, 40.f})
            ink(c, cut(ring(x, y, 3.5f, 0.5f), box(x - 4, y, 4, 6)), shade(colour, 0.7f));
    // The box takes away the ring up to x 16, which leaves the arc behind the eye as the gill's
    // edge. The fish faces left.
    ink(c, cut(ring(14, 38, 8, 0.7f), box(10, 38, 6, 10)), shade(colour, 0.55f));
    ink(c, circle(13, 35, 3), kWhite);
    eye(c, {13, 35}, 1.7f);
    glint(c, body, {20, 32}, 3);
}

void drawFleece(Canvas& c, const Rgba& colour) {
    // A ram's golden fleece draped over a branch, its legs spread, its head
    // with the curled horns hanging below.
    solid(c, unite({stroke({3, 12}, {65, 10}, 2.5f), stroke({52, 11}, {60, 3}, 1.5f)}), kWood, 1);
    std::vector<Sdf> wool = {box(kMid, 28, 17, 16, 8),
                             stroke({kMid - 14, 14}, {kMid - 26, 20}, 3.5f),
                             stroke({kMid + 14, 14}, {kMid + 26, 20}, 3.5f),
                             stroke({kMid - 12, 40}, {kMid - 20, 50}, 3.5f),
                             stroke({kMid + 12, 40}, {kMid + 20, 50}, 3.5f)};
    // The step of 0.125 is exact in floating point, so the loop runs eight times, up to 0.875. It
    // sets 24 tufts, 3.5 pixels apart, down both sides and along the lower edge.
    for (float t = 0; t < 1; t += 0.125f) {
        wool.push_back(circle(kMid - 17, 14 + t * 28, 3.5f));
        wool.push_back(circle(kMid + 17, 14 + t * 28, 3.5f));
        wool.push_back(circle(kMid - 14 + t * 28, 44, 3.5f));
    }
    const Sdf hide = unite(std::move(wool));
    solid(c, hide, colour);
    for (int k = 0; k < 14; ++k) {
        const float x = kMid - 12 + hashNoise(k, 1, 41) * 24, y = 16 + hashNoise(k, 2, 41) * 24;
        // Removing the lower right quarter of a small ring leaves an open curl of wool.
        ink(c, cut(ring(x, y, 2.2f, 0.55f), box(x + 1.5f, y + 1.5f, 1.5f, 1.5f)),
            shade(colour, 0.6f));
    }
    const Sdf head = unite({ellipse(kMid, 52, 6, 8), box(kMid, 45, 6, 3, 2)});
    solid(c, head, colour);
    for (float dx : {-1.f, 1.f}) {
        // dx is only a sign here, putting the horns at x 25 and 43. They are painted after the
        // head so that they lie over its sides.
        const Sdf horn = ring(kMid + dx * 9, 47, 3.5f, 1.6f);
        solid(c, horn, shade(colour, 0.8f), 1);
        eye(c, {kMid + dx * 3, 52}, 1);
    }
    glint(c, hide, {kMid - 9, 22}, 3);
}

void drawGem(Canvas& c, const Rgba& colour) {
    const Sdf gem = poly({{20, 16}, {48, 16}, {60, 28}, {kMid, 62}, {8, 28}});
    solid(c, gem, colour);
    // The facets: the table on top, the crown's and the pavilion's cuts.
    const Rgba cutLine = shade(colour, 0.6f);
    ink(c, stroke({9, 28}, {59, 28}, 0.7f), cutLine);
    ink(c, poly({{23, 17.5f}, {45, 17.5f}, {42, 27}, {26, 27}}), shade(colour, 1.25f));
    // The lines run from the upper corners to 0.4 of their distance from the middle: the left one
    // goes from x 20 to 28.4 at the widest level, y 28.
    for (const Pt& p : {Pt{20, 16}, Pt{48, 16}})
        ink(c, stroke(p, {kMid + (p.x - kMid) * 0.4f, 28}, 0.6f), cutLine);
    for (float x : {20.f, kMid, 48.f}) ink(c, stroke({x, 28}, {kMid, 61}, 0.6f), cutLine);
    // Shading only the right half of the lower part suggests light from the left. The colour is
    // partly transparent, so the cut lines painted before it still show through.
    ink(c, poly({{kMid, 28}, {48, 28}, {kMid, 60}}), withAlpha(shade(colour, 0.7f), 0.6f));
    glint(c, gem, {22, 22}, 3);
}

void drawGreatLyre(Canvas& c, const Rgba& colour) {
    // A broad-boxed lyre: thick arms rising from a square sounding box.
    const Sdf arms =
        unite({bend({18, 46}, {12, 26}, {14, 6}, 4.5f, 3.5f),
               bend({50, 46}, {56, 26}, {54, 6}, 4.5f, 3.5f), stroke({12, 10}, {56, 10}, 2.5f)});
    solid(c, arms, colour);
    // Five strings, at x 25 to 43. They end at y 46, below the sounding box's top edge at y 43, so
    // the box painted next hides their ends.
    for (float x = kMid - 9; x <= kMid + 9; x += 4.5f)
        ink(c, stroke({x, 12}, {x, 46}, 0.5f), kIvory);
    const Sdf sound = box(kMid, 53, 20, 10, 3);
    solid(c, sound, colour);
    ink(c, box(kMid, 49, 14, 1.2f), shade(colour, 0.6f));
    ink(c, circle(kMid, 56, 3), shade(colour, 0.5f));
    glint(c, sound, {20, 48}, 3);
    glint(c, arms, {14, 20}, 2);
}

void drawAmphora(Canvas& c, const Rgba& colour) {
    // The tall jar: narrow neck, handles from neck to shoulder, a pointed
    // foot.
    const Sdf handle = unite({stroke({kMid + 5, 12}, {kMid + 14, 12}, 1.8f),
                              bend({kMid + 14, 12}, {kMid + 17, 16}, {kMid + 13, 25}, 1.8f, 1.8f)});
    solid(c, cut(paired(handle), box(kMid, 18, 5, 10)), colour, 1.2f);
    // The jar goes over the handles so that their ends at the neck and shoulder disappear under
    // it.
    const Sdf jar = vessel({{8, 4},
                            {8, 8},
                            {5, 10},
                            {5, 18},
                            {13, 24},
                            {16, 32},
                            {15, 40},
                            {10, 50},
                            {4, 57},
                            {7, 59},
                            {7, 63}});
    solid(c, jar, colour);
    // A black band round the belly with a zigzag left in the clay.
    ink(c, both(box(kMid, 36, 17, 4.5f), [&](float x, float y) { return jar(x, y) + 2; }),
        rgb(40, 24, 20));
    // Each turn covers 6 pixels and ends where the next begins: starts at 22, 28, 34 and 40,
    // finishing at 46. With <= a fifth would start at 46 and run off the band.
    for (float x = kMid - 12; x < kMid + 12; x += 6)
        ink(c, unite({stroke({x, 38}, {x + 3, 34}, 0.7f), stroke({x + 3, 34}, {x + 6, 38}, 0.7f)}),
            colour);
    ink(c, box(kMid, 24, 8, 0.8f), shade(colour, 0.55f));
    glint(c, jar, {kMid - 9, 28}, 3);
}

void drawLyre(Canvas& c, const Rgba& colour) {
    // A light lyre: two slender horns curving out of a round shell.
    const Sdf horns =
        unite({paired(bend({kMid - 7, 46}, {kMid - 24, 28}, {kMid - 14, 8}, 2.8f, 1.8f)),
               stroke({kMid - 16, 12}, {kMid + 16, 12}, 1.8f)});
    solid(c, horns, colour, 1.5f);
    // Four strings draw closer together towards the shell: the one at x 28 on top reaches 30.4 at
    // y 50. The shell painted after them covers their lower ends.
    for (float x = kMid - 6; x <= kMid + 6; x += 4)
        ink(c, stroke({x, 13}, {kMid + (x - kMid) * 0.6f, 50}, 0.45f), kIvory);
    const Sdf shell = ellipse(kMid, 52, 12, 9);
    solid(c, shell, colour);
    ink(c, poly(regularPolygon(6, kMid, 52, 5, 0)), shade(colour, 0.7f));
    glint(c, shell, {kMid - 6, 48}, 2.5f);
}

void drawShip(Canvas& c, const Rgba& colour) {
    // The sail on its mast and yard.
    solid(c, stroke({kMid, 4}, {kMid, 46}, 1.4f), kWood, 1);
    const Sdf sail =
        poly({{kMid - 16, 10}, {kMid + 16, 10}, {kMid + 18, 34}, {kMid, 37}, {kMid - 18, 34}});
    solid(c, sail, kIvory, 1.5f);
    // The factor 1.1 spreads the stripes towards the foot, following the sail as it widens from 16
    // to 18 pixels on either side.
    for (float dx : {-8.f, 0.f, 8.f})
        ink(c, stroke({kMid + dx, 11}, {kMid + dx * 1.1f, 35}, 0.6f), rgb(200, 80, 60));
    solid(c, stroke({kMid - 18, 9}, {kMid + 18, 9}, 1.3f), kWood, 0.8f);
    // The oars, the hull with its ram, its curled stern and its eye.
    for (float x : {20.f, 28.f, 36.f, 44.f}) solid(c, stroke({x, 48}, {x - 5, 61}, 1), kWood, 0.6f);
    // The hull is painted after the mast and oars, so it hides the mast's foot and the oars' upper
    // ends, and only the blades show below y 54. The ram points right and the curled stern rises
    // on the left.
    const Sdf hull =
        unite({poly({{6, 40}, {60, 42}, {54, 54}, {14, 54}}),
               bend({8, 44}, {2, 40}, {8, 26}, 3, 1.6f), poly({{54, 48}, {64, 50}, {54, 53}})});
    solid(c, hull, colour);
    ink(c, box(32, 46, 22, 1), shade(colour, 0.6f));
    ink(c, circle(52, 46, 2.2f), kWhite);
    eye(c, {52.5f, 46}, 1.2f);
    glint(c, hull, {16, 44}, 2.5f);
    glint(c, sail, {kMid - 10, 16}, 3);
}

}  // namespace artgen
