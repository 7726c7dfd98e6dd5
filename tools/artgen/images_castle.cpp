// The castle's art: the sky, the hill, the rocks in front, a haze of dust,
// the button plate, a cloud, three petals, the twenty castle parts and their
// icons, the build's dust and sparkles, the choice's slot, frames and glow,
// its ribbon and the two Greek figures, the people of window 34, and the
// build, bird, wind and bell sounds.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "artgen.h"
#include "draw.h"

namespace artgen {

// Declared by hand outside the unnamed namespace, so that the name links to the one definition in
// artgen; the signature has to match that definition.
bool writeAmbientWav(const std::string& path, const std::vector<float>& samples);

namespace {

// The sky, hill, rocks and haze are each a full screen of this size, so a point has the same
// coordinates in all four.
constexpr int kScreenW = 1024, kScreenH = 768;
// The calls to writeAmbientWav carry no rate, so samples have to be made at the rate the writer
// puts in its files.
constexpr int kSampleRate = 22050;
constexpr double kTwoPi = 6.283185307179586;

const Rgba kStone = rgb(226, 218, 196), kStoneDark = rgb(150, 138, 112);
const Rgba kRoof = rgb(176, 70, 50), kGold = rgb(240, 196, 80);

// Gives savePng's result back, which the callers chain with &&. `file` brings its own extension,
// and has to be a name that addCastleImages lists for the job.
bool save(const Canvas& c, const std::string& dir, const std::string& file) {
    return c.savePng(dir + "/castle/" + file);
}

// What the castle grows from, on the hilltop of the scene before its first
// part: the keep's footing where the keep will stand, with a scaffold and
// stacked blocks; the broken columns of an old temple where the temple will
// stand; a broken wall stub where the east tower will stand. The parts
// drawn later cover most of it; what stays in view is the castle's base.
void buildingSite(Canvas& hill) {
    const Rgba wood = rgb(150, 105, 60), woodDark = rgb(90, 60, 30);
    // The trodden earth of the site.
    hill.fill(
        [](float x, float y) {
            // An ellipse with radii 190 and 24: the scaled distance is 1 on the rim, and times 24
            // it is in pixels going up or down. Sideways it changes by only 24/190 a pixel. At
            // (500, 446) it is (1 - 1) * 24 = 0, the lower rim.
            return (std::hypot((x - 500) / 190.f, (y - 422) / 24.f) - 1.f) * 24.f;
        },
        rgb(176, 150, 104));
    // The footing: a course of dressed stone with its joints, and a step
    // down to the path.
    hill.fillOutlined([](float x, float y) { return sdBox(x, y, 512, 420, 104, 12, 3); }, kStone,
                      kStoneDark, 2.f);
    // Seven joints, from x 434 to 590, inside the footing's 408 to 616.
    for (float jx = 434; jx < 600; jx += 26)
        hill.fill([=](float x, float y) { return sdBox(x, y, jx, 420, 0.8f, 10); }, kStoneDark);
    hill.fill([](float x, float y) { return sdBox(x, y, 512, 420, 102, 0.8f); }, kStoneDark);
    hill.fillOutlined([](float x, float y) { return sdBox(x, y, 512, 436, 28, 5, 2); }, kStone,
                      kStoneDark, 1.5f);
    // The first corner stones of the keep's walls.
    for (float cx : {452.f, 572.f})
        hill.fillOutlined([=](float x, float y) { return sdBox(x, y, cx, 396, 12, 12, 2); }, kStone,
                          kStoneDark, 2.f);
    // A scaffold of poles and planks by the east corner.
    for (float px : {546.f, 584.f})
        hill.fill([=](float x, float y) { return sdBox(x, y, px, 362, 3, 46); }, woodDark);
    // The planks cross both poles, which run from y 316 to 408, the top of the footing (420 - 12).
    // Moving the footing means moving the poles, the corner stones and the stacked blocks with it,
    // as they all rest on that height.
    for (float py : {332.f, 366.f})
        hill.fillOutlined([=](float x, float y) { return sdBox(x, y, 565, py, 26, 3); }, wood,
                          woodDark, 1.f);
    hill.fill(
        [](float x, float y) {
            return sdSegment(x, y, {546, 366}, {584, 332}) - 1.8f;
        },
        woodDark);
    // A block hoisted on a rope from the top plank.
    hill.fill(
        [](float x, float y) {
            // The rope ends at y 346, the top of the block drawn next (352 - 6).
            return sdSegment(x, y, {574, 332}, {574, 346}) - 0.8f;
        },
        woodDark);
    hill.fillOutlined([](float x, float y) { return sdBox(x, y, 574, 352, 9, 6, 1.5f); }, kStone,
                      kStoneDark, 1.5f);
    // Blocks stacked by the west corner, ready to be laid.
    const float blocks[][2] = {{470, 402}, {494, 402}, {482, 388}};
    for (const auto& b : blocks)
        hill.fillOutlined([=](float x, float y) { return sdBox(x, y, b[0], b[1], 11, 6.5f, 1.5f); },
                          kStone, kStoneDark, 1.5f);
    // The old temple: broken columns on their slab under the temple's foot
    // (its middle at x 270, its foot at y 410), a drum fallen beside.
    const float templeX = 270, foot = 410;
    hill.fillOutlined([=](float x, float y) { return sdBox(x, y, templeX, foot - 4, 70, 6, 2); },
                      kStone, kStoneDark, 1.5f);
    // Each pair is an offset from templeX and a height above the slab. {16, 66} stands at x 286
    // and its broken tip is at y 410 - 10 - 66 = 334.
    const float columns[][2] = {{-48, 54}, {-16, 30}, {16, 66}, {48, 40}};
    for (const auto& c : columns) {
        const float cx = templeX + c[0], base = foot - 9, top = foot - 10 - c[1];
        hill.fillOutlined(
            [=](float x, float y) {
                // The base, at y 401, lies one pixel inside the slab, whose top is 400, so no gap
                // shows. The last four points make the jagged break, from the tip at `top` to a
                // notch nine pixels lower.
                return sdPolygon(x, y,
                                 {{cx - 9, base},
                                  {cx + 9, base},
                                  {cx + 9, top + 4},
                                  {cx + 2, top + 9},
                                  {cx - 4, top},
                                  {cx - 9, top + 6}});
            },
            kStone, kStoneDark, 1.5f);
    }
    hill.fillOutlined(
        [=](float x, float y) { return sdBox(x, y, templeX + 88, foot + 4, 20, 8, 7); }, kStone,
        kStoneDark, 1.5f);
    // A broken stub of an old wall.
    hill.fillOutlined(
        [](float x, float y) {
            return sdPolygon(x, y,
                             {{664, 426},
                              {726, 426},
                              {726, 396},
                              {716, 388},
                              {706, 398},
                              {694, 378},
                              {680, 392},
                              {664, 386}});
        },
        kStone, kStoneDark, 2.f);
    // The deepest notch in the stub's top is at y 398, so joints at 402 and 414 have stone along
    // their whole length. A joint higher than 398 would hang in the air there.
    for (float jy : {414.f, 402.f})
        hill.fill([=](float x, float y) { return sdBox(x, y, 695, jy, 30, 0.7f); }, kStoneDark);
}

// Draws the big layers, the plate and the cloud before writing anything, then saves them in a
// chain that stops at the first failure. The files written before a failure stay on disk.
bool makeScene(const std::string& dir) {
    Canvas sky(kScreenW, kScreenH);
    // A shape's value is negative inside and positive outside, here and in all the drawings below,
    // so a constant -1 paints the whole canvas. The blend would be complete at y 520, but the
    // mountains cover everything below y 350, so the visible sky gets to about 0.67 of it.
    sky.paint([](float, float) { return -1.f; },
              [](float, float y) { return mix(rgb(90, 150, 230), rgb(250, 230, 200), y / 520.f); });
    // Far mountains on the horizon belong to the sky.
    sky.fill(
        [](float x, float y) {
            // The height of the ridge less y, so all that lies below the ridge is filled down to
            // the bottom edge. The two sines keep the ridge between y 250 and 350.
            return 330 - 60 * std::fabs(std::sin(x / 170.f)) - 20 * std::sin(x / 47.f) - y;
        },
        rgb(150, 160, 190));
    Canvas hill(kScreenW, kScreenH);
    // The crest is at y 390 in the middle of the screen and falls to about 432 at either side;
    // everything below is ground.
    hill.paint([](float x, float y) { return 420 - 30 * std::cos((x - 512) / 260.f) - y; },
               [](float x, float y) {
                   // Dividing the whole pixel numbers by 4 gives each 4 x 4 block one value, so
                   // the grass is mottled in patches and not speckled pixel by pixel.
                   const float n = hashNoise(int(x) / 4, int(y) / 4, 3) * 0.08f;
                   // Without the noise the blend runs from 0.025 at the crest (y 390) to 0.97 at
                   // the bottom edge.
                   return mix(rgb(120, 180, 90), rgb(60, 110, 50), (y - 380) / 400.f + n);
               });
    // The path up to the gate.
    hill.fill(
        [](float x, float y) {
            // Half the path's width: 20 at y 440 and 102 at the bottom edge, 328 rows lower.
            const float half = 20 + (y - 440) * 0.25f;
            // The cut at y 440 ends the path at the keep's step, which reaches y 441. Without it
            // the strip would run on up the hill, narrowing to nothing at y 360.
            return y < 440 ? 1.f : std::fabs(x - 512) - half;
        },
        rgb(214, 190, 140));
    // After the ground and the path, so that the step covers the path's upper end. The site
    // becomes part of hill.png and cannot be shown or hidden by itself.
    buildingSite(hill);
    Canvas rocks(kScreenW, kScreenH);
    for (float side : {0.f, 1.f}) {
        rocks.fillOutlined(
            [=](float x, float y) {
                // The second pass measures x from the right edge, so one pair of circles serves as
                // both shores, mirrored.
                const float sx = side > 0 ? kScreenW - x : x;
                // The lesser of two distances joins the shapes into one, so the rim runs round
                // both circles without a line between them. Their centres lie below the screen;
                // the rocks reach about 270 pixels in from each side at the bottom edge.
                return std::min(sdCircle(sx, y, -40, 790, 230), sdCircle(sx, y, 150, 820, 130));
            },
            rgb(110, 100, 92), rgb(70, 62, 58), 4.f);
    }
    Canvas dust(kScreenW, kScreenH);
    // Nothing above y 560; below it the alpha climbs over the last 208 rows, as at y 664, where it
    // is 40 * 104 / 208 = 20. It stays under 40 of 255, so the haze only tints what is behind it.
    dust.paint([](float, float y) { return 560 - y; },
               [](float, float y) { return rgb(255, 240, 210, int(40 * (y - 560) / 208.f)); });
    Canvas plate(240, 70);
    plate.fillOutlined([](float x, float y) { return sdBox(x, y, 120, 35, 116, 31, 14); },
                       rgb(140, 100, 60, 220), rgb(80, 50, 30), 3.f);
    Canvas cloud(240, 110);
    cloud.fill(
        [](float x, float y) {
            // Three puffs and a rounded box joined into one shape. The box gives the cloud its
            // flat foot at y 102 and closes the gaps under the puffs.
            return std::min({sdCircle(x, y, 70, 66, 38), sdCircle(x, y, 124, 50, 46),
                             sdCircle(x, y, 176, 66, 34), sdBox(x, y, 122, 84, 90, 18, 18)});
        },
        rgb(255, 255, 255, 230));
    bool ok = save(sky, dir, "sky.png") && save(hill, dir, "hill.png") &&
              save(rocks, dir, "rocks.png") && save(dust, dir, "dust.png") &&
              save(plate, dir, "button_plate.png") && save(cloud, dir, "cloud.png");
    const Rgba petals[] = {rgb(255, 190, 210), rgb(255, 255, 240), rgb(250, 150, 170)};
    // The count has to agree with the colours above and with the three petal files named in
    // addCastleImages.
    for (int i = 0; i < 3; ++i) {
        Canvas p(12, 12);
        p.fill([](float x, float y) { return sdCircle(x, y, 6, 6, 4.5f); }, petals[i]);
        // Once a save has failed, `ok &&` skips the later ones and keeps the failure for the
        // return.
        ok = ok && save(p, dir, "petal_" + std::to_string(i + 1) + ".png");
    }
    return ok;
}

// A tower of stone with a pointed roof filling a w x h picture.
void tower(Canvas& c, float cx, float w, float top, float bottom, const Rgba& roof) {
    // The body runs from top + 20 to bottom, and the eaves at top + 22 overlap it by two pixels.
    // The roof's point is at top - 30, so a caller has to pass a top of 30 or more to keep it in
    // the picture; the callers here pass 34 at the least.
    c.fillOutlined(
        [=](float x, float y) {
            return sdBox(x, y, cx, (top + bottom) / 2 + 10, w / 2, (bottom - top) / 2 - 10);
        },
        kStone, kStoneDark, 2.f);
    c.fillOutlined(
        [=](float x, float y) {
            return sdPolygon(
                x, y, {{cx - w / 2 - 8, top + 22}, {cx + w / 2 + 8, top + 22}, {cx, top - 30}});
        },
        roof, shade(roof, 0.6f), 2.f);
    // Windows every 45 pixels, as long as the centre is more than 30 above the foot. For the side
    // towers (top 40, bottom 220) they are at y 90, 135 and 180; 225 is past the limit of 190.
    for (float wy = top + 50; wy < bottom - 30; wy += 45)
        c.fill([=](float x, float y) { return sdBox(x, y, cx, wy, 5, 10, 4); }, rgb(60, 50, 60));
}

void tree(Canvas& c, float cx, float base, float size, const Rgba& leaves) {
    // The trunk reaches 0.6 of the size above the base, well into the crown, which is drawn over
    // its upper end.
    c.fill([=](float x,
               float y) { return sdBox(x, y, cx, base - size * 0.3f, size * 0.08f, size * 0.3f); },
           rgb(110, 80, 50));
    c.fillOutlined(
        [=](float x, float y) {
            return std::min({sdCircle(x, y, cx, base - size * 0.75f, size * 0.35f),
                             sdCircle(x, y, cx - size * 0.25f, base - size * 0.6f, size * 0.25f),
                             sdCircle(x, y, cx + size * 0.25f, base - size * 0.6f, size * 0.25f)});
        },
        leaves, shade(leaves, 0.6f), 2.f);
    // Blossoms are scattered by hashNoise from the index and the size, with no clock or random
    // generator, so a tree of a given size gets the same pattern at each run. The two trees have
    // different sizes and so different seeds.
    for (int i = 0; i < 9; ++i) {
        const float fx = cx + (hashNoise(i, 1, unsigned(size)) - 0.5f) * size * 0.7f;
        const float fy = base - size * (0.5f + hashNoise(i, 2, unsigned(size)) * 0.45f);
        c.fill([=](float x, float y) { return sdCircle(x, y, fx, fy, 3.5f); }, rgb(255, 200, 220));
    }
}

// The pole is 80 pixels long from `top`, and the pennant reaches 40 to the right of `px`. With px
// 6 and top 4, as drawPart calls it, the flag ends at x 46 and y 84, inside its 50 x 90 picture.
void flag(Canvas& c, float px, float top, const Rgba& colour) {
    c.fill([=](float x, float y) { return sdBox(x, y, px, top + 40, 2, 40); }, rgb(90, 70, 50));
    c.fill(
        [=](float x, float y) {
            return sdPolygon(x, y, {{px + 2, top}, {px + 40, top + 12}, {px + 2, top + 26}});
        },
        colour);
}

// A row of the parts table. The name makes both file names, part_ and icon_, so it has to be
// unique; w and h are the size of the part's own picture in pixels.
struct Part {
    const char* name;
    int w, h;
    // Two rows may share a kind, as the side towers do. Kind 18, and any number without a case in
    // drawPart, gets the default drawing, the beacon.
    int kind;
    const char* label;  // on its icon
};

// Each part's picture: `kind` picks the drawing.
const Part kParts[] = {
    {"keep_1", 200, 180, 0, "Keep"},
    {"keep_2", 250, 240, 1, "Great keep"},
    {"temple", 200, 120, 2, "Temple"},
    {"wall_low", 580, 60, 3, "Low wall"},
    {"wall_high", 620, 90, 4, "High wall"},
    {"tower_left", 90, 220, 5, "West tower"},
    {"tower_right", 90, 220, 5, "East tower"},
    {"statue", 50, 110, 6, "Statue"},
    {"gate", 110, 110, 7, "Gate"},
    {"trees_1", 130, 150, 8, "Olive trees"},
    {"trees_2", 150, 180, 9, "Fruit trees"},
    {"bridge", 220, 60, 10, "Bridge"},
    {"dome", 130, 90, 11, "Dome"},
    {"banner", 50, 90, 12, "Banner"},
    {"stairs", 140, 60, 13, "Stairs"},
    {"garden", 240, 70, 14, "Flower beds"},
    {"flags", 50, 90, 15, "Flags"},
    {"fountain", 90, 80, 16, "Fountain"},
    {"roof_gold", 210, 70, 17, "Golden roof"},
    {"lighthouse", 70, 230, 18, "Beacon"},
};

// Draws into a canvas of exactly p.w x p.h. Some measures follow w and h and others are fixed
// pixels, so a new size in the table can need changes here: the garden's six bushes, for example,
// stand at fixed steps that suit a width of 240.
void drawPart(Canvas& c, const Part& p) {
    const float w = float(p.w), h = float(p.h), cx = w / 2;
    switch (p.kind) {
        case 0:
        case 1: {
            // The two keeps share one drawing and differ in the roof's colour and in the size from
            // the table.
            const Rgba roof = p.kind == 0 ? kRoof : rgb(60, 90, 170);
            // The order is from back to front: the main block, the side towers, the middle tower,
            // then the door. The middle tower ends at 0.7 of the height, above the door in both
            // sizes: at y 126 with the door from 132, or at 168 with the door from 192.
            c.fillOutlined(
                [=](float x, float y) { return sdBox(x, y, cx, h * 0.62f, w * 0.38f, h * 0.36f); },
                kStone, kStoneDark, 2.f);
            tower(c, w * 0.2f, w * 0.2f, h * 0.12f + 20, h, roof);
            tower(c, w * 0.8f, w * 0.2f, h * 0.12f + 20, h, roof);
            tower(c, cx, w * 0.26f, 34, h * 0.7f, roof);
            c.fill([=](float x, float y) { return sdBox(x, y, cx, h - 24, 18, 24, 14); },
                   rgb(90, 60, 40));
            break;
        }
        case 2:
            c.fillOutlined(
                [=](float x, float y) {
                    return sdPolygon(x, y, {{6, 40}, {w - 6, 40}, {cx, 4}});
                },
                kStone, kStoneDark, 2.f);
            // The columns stand from the pediment to the steps.
            for (int i = 0; i < 6; ++i) {
                // Spreads six columns evenly between 24 pixels from either side: the first is at
                // 24, the last at w - 24.
                const float px = 24 + i * (w - 48) / 5;
                c.fillOutlined(
                    [=](float x, float y) {
                        // Centre and half height are worked out so that a column runs from y 40,
                        // the pediment's foot, to h - 12, the top of the step. With h 120 that is
                        // 74 and 34, so 40 to 108.
                        return sdBox(x, y, px, (h + 28) / 2, 8, (h - 52) / 2);
                    },
                    kStone, kStoneDark, 1.5f);
            }
            c.fillOutlined([=](float x, float y) { return sdBox(x, y, cx, h - 6, cx - 4, 6); },
                           kStone, kStoneDark, 1.5f);
            break;
        case 3:
        case 4:
            // The wall's top is at 0.2 h + 2 and the merlons reach down to 0.3 h, so they overlap:
            // for the low wall, 14 and 18.
            c.fillOutlined(
                [=](float x, float y) { return sdBox(x, y, cx, h * 0.6f, cx - 2, h * 0.4f - 2); },
                kStone, kStoneDark, 2.f);
            // One merlon every 30 pixels. In the high wall, 620 wide, the last of the 21 is
            // centred at 610 and ends at 619, just inside the picture.
            for (float bx = 10; bx < w; bx += 30)
                c.fillOutlined(
                    [=](float x, float y) { return sdBox(x, y, bx, h * 0.15f, 9, h * 0.15f); },
                    kStone, kStoneDark, 1.5f);
            break;
        case 5:
            tower(c, cx, w * 0.7f, 40, h, kRoof);
            break;
        case 6:
            c.fillOutlined([=](float x, float y) { return sdBox(x, y, cx, h - 12, 20, 12, 2); },
                           kStone, kStoneDark, 1.5f);
            c.fillOutlined(
                [=](float x, float y) {
                    // Head and body are one shape, so the rim goes round both without a line at
                    // the neck. They overlap between y 25 and 28.
                    return std::min(sdCircle(x, y, cx, 18, 10), sdBox(x, y, cx, 55, 11, 30, 6));
                },
                rgb(240, 240, 236), rgb(170, 170, 166), 1.5f);
            break;
        case 7:
            c.fillOutlined(
                [=](float x, float y) { return sdBox(x, y, cx, h / 2, cx - 2, h / 2 - 2, 4); },
                kStone, kStoneDark, 2.f);
            c.fill([=](float x, float y) { return sdBox(x, y, cx, h - 30, 26, 30, 24); },
                   rgb(110, 70, 40));
            break;
        case 8:
            tree(c, cx, h - 2, h - 8, rgb(110, 160, 80));
            break;
        case 9:
            tree(c, cx, h - 2, h - 6, rgb(70, 150, 70));
            break;
        case 10:
            c.fillOutlined(
                [=](float x, float y) {
                    // The greater of one distance and the negative of another cuts the second
                    // shape out of the first. The circle's top is at y 30, so the arch leaves 28
                    // pixels of stone above it, and it is about 104 wide at the picture's foot.
                    return std::max(sdBox(x, y, cx, h / 2, cx - 2, h / 2 - 2),
                                    -sdCircle(x, y, cx, h + 30, 60));
                },
                kStone, kStoneDark, 2.f);
            break;
        case 11:
            c.fillOutlined(
                [=](float x, float y) {
                    // Keeps the part of the circle above y = h - 4. Cutting it inside the picture
                    // gives the dome a flat foot with a rim of its own.
                    return std::max(sdCircle(x, y, cx, h, cx - 4), y - h + 4);
                },
                rgb(90, 120, 200), rgb(50, 70, 130), 2.f);
            break;
        case 12:
        case 15:
            flag(c, 6, 4, p.kind == 12 ? rgb(200, 40, 40) : rgb(40, 80, 200));
            break;
        case 13:
            // Steps are 14 high and 14 apart, so each begins where the one above ends, and each is
            // 20 wider: from 60 at the top to 120 at the bottom.
            for (int i = 0; i < 4; ++i)
                c.fillOutlined(
                    [=](float x, float y) {
                        return sdBox(x, y, cx, 8 + i * 14.f, 30 + i * 10.f, 7);
                    },
                    kStone, kStoneDark, 1.5f);
            break;
        case 14:
            for (int i = 0; i < 6; ++i) {
                const float bx = 20 + i * 40.f;
                c.fillOutlined([=](float x, float y) { return sdCircle(x, y, bx, 40, 18); },
                               rgb(80, 150, 70), rgb(40, 100, 40), 2.f);
                c.fill([=](float x, float y) { return sdCircle(x, y, bx + 4, 34, 4); },
                       i % 2 ? rgb(250, 220, 90) : rgb(250, 120, 140));
            }
            break;
        case 16:
            c.fillOutlined([=](float x, float y) { return sdBox(x, y, cx, h - 16, cx - 4, 14, 8); },
                           kStone, kStoneDark, 2.f);
            // The jet rises from the basin to y 26, where the ball of water (centre 14, radius 12)
            // ends.
            c.fill([=](float x, float y) { return sdBox(x, y, cx, h - 30, 4, 24); }, kStone);
            c.fill([=](float x, float y) { return sdCircle(x, y, cx, 14, 12); },
                   rgb(120, 190, 250, 200));
            break;
        case 17:
            c.fillOutlined(
                [=](float x, float y) {
                    return sdPolygon(x, y,
                                     {{4, h - 4}, {w - 4, h - 4}, {cx + 40, 6}, {cx - 40, 6}});
                },
                kGold, shade(kGold, 0.6f), 2.f);
            break;
        default:
            tower(c, cx, w * 0.6f, 40, h, rgb(60, 60, 70));
            // The lamp comes after the tower because it is painted over the lower part of the
            // roof, whose point is at y 10.
            c.fill([=](float x, float y) { return sdCircle(x, y, cx, 30, 12); },
                   rgb(255, 230, 120));
            break;
    }
}

// Draws each part once and makes its icon from those same pixels, so a change in drawPart shows in
// both files. The first failed save ends the loop and leaves the earlier files in place.
bool makeParts(const std::string& dir) {
    for (const Part& p : kParts) {
        Canvas c(p.w, p.h);
        drawPart(c, p);
        // The icon: the part fitted into a 140 x 140 tile, named below.
        Canvas icon(150, 150);
        icon.fillOutlined([](float x, float y) { return sdBox(x, y, 75, 75, 72, 72, 14); },
                          rgb(200, 225, 250), rgb(120, 150, 190), 2.f);
        // The smaller ratio fits the part in 120 x 100 and keeps its proportions. The low wall,
        // 580 x 60, gets 120 / 580 = 0.207 and is about 12 high; the banner, 50 x 90, is enlarged
        // by 100 / 90 = 1.11.
        const float k = std::min(120.f / p.w, 100.f / p.h);
        // Centres the part at (75, 62), so it ends at y 112 at the lowest and leaves the tile's
        // foot for the label.
        const float ox = 75 - p.w * k / 2, oy = 62 - p.h * k / 2;
        icon.paint(
            [&](float x, float y) {
                // Goes from an icon pixel back to the part's pixel. The colour function below
                // repeats this mapping, so the two have to change together.
                const int sx = int((x - ox) / k), sy = int((y - oy) / k);
                // The icon is larger than the fitted part, so pixels beyond it have to be turned
                // away before the part's canvas is read.
                if (sx < 0 || sy < 0 || sx >= p.w || sy >= p.h) return 1.f;
                // Pixels of the part that are almost clear are skipped, and the tile's blue shows
                // there. The constant 1 and -1 make it a plain yes or no, not a distance.
                return c.at(sx, sy).a > 0.05f ? -1.f : 1.f;
            },
            [&](float x, float y) { return c.at(int((x - ox) / k), int((y - oy) / k)); });
        drawLabel(icon, p.label, 16, true, 75, 134, rgb(50, 40, 60), 136);
        if (!save(c, dir, std::string("part_") + p.name + ".png") ||
            !save(icon, dir, std::string("icon_") + p.name + ".png"))
            return false;
    }
    return true;
}

bool makeBuild(const std::string& dir) {
    Canvas dust(200, 160);
    for (int i = 0; i < 9; ++i) {
        const float px = 40 + hashNoise(i, 0, 4) * 120, py = 50 + hashNoise(i, 1, 4) * 70;
        // The third number picks what hashNoise is for (x, y or radius) and the seed 4 is fixed,
        // so the puffs have the same layout at each run.
        const float r = 24 + hashNoise(i, 2, 4) * 20;
        dust.fill([=](float x, float y) { return sdCircle(x, y, px, py, r); },
                  rgb(210, 190, 160, 170));
    }
    Canvas sparkle(180, 180);
    for (int i = 0; i < 10; ++i) {
        const float a = float(kTwoPi) * i / 10;
        // Ten small stars, 36 degrees apart, at 62 pixels from the centre. With a radius of 14
        // they stay between 48 and 76, clear of the middle star's 30 and inside the picture's 90.
        const float px = 90 + 62 * std::cos(a), py = 90 + 62 * std::sin(a);
        sparkle.fill(
            [=](float x, float y) { return sdPolygon(x, y, starPolygon(4, px, py, 14, 4)); },
            rgb(255, 240, 160));
    }
    sparkle.fill([](float x, float y) { return sdPolygon(x, y, starPolygon(8, 90, 90, 30, 10)); },
                 rgb(255, 255, 220));
    return save(dust, dir, "build_dust.png") && save(sparkle, dir, "build_sparkle.png");
}

// A Greek in a chiton raising an arm; `flip` faces him the other way.
bool makeGreek(const std::string& dir, bool flip, const Rgba& cloth, const char* file) {
    Canvas c(110, 220);
    // Mirrors an x across the 110-wide picture: X(30) is 80 when flipped. A shape added here has
    // to pass its x values through it too. Mirroring also reverses the order of a polygon's
    // corners, so sdPolygon has to give the same sign for either order.
    auto X = [=](float x) { return flip ? 110 - x : x; };
    const Rgba skin = rgb(230, 190, 150);
    c.fillOutlined(
        [=](float x, float y) {
            return sdPolygon(x, y, {{X(30), 210}, {X(80), 210}, {X(72), 80}, {X(38), 80}});
        },
        cloth, shade(cloth, 0.6f), 2.f);
    c.fillOutlined([=](float x, float y) { return sdCircle(x, y, X(55), 58, 20); }, skin,
                   shade(skin, 0.7f), 2.f);
    // A line less 6 is a bar 12 wide with round ends. The arms come after the chiton and so lie
    // over it.
    c.fill([=](float x, float y) { return sdSegment(x, y, {X(70), 92}, {X(100), 30}) - 6; }, skin);
    c.fill([=](float x, float y) { return sdSegment(x, y, {X(40), 92}, {X(28), 150}) - 6; }, skin);
    // The added term grows below y 46 and cuts the hair off above the face. In the middle it ends
    // at y 55, where 11 - 20 + 9 = 0.
    c.fill([=](float x, float y) { return sdCircle(x, y, X(55), 44, 20) + std::max(0.f, y - 46); },
           rgb(90, 60, 40));
    return save(c, dir, file);
}

// A crowd of small cheerful people.
bool makePeople(const std::string& dir, int count, const char* file) {
    // The width leaves the same margin on both sides: for five people it is 220, and their feet
    // span 22 to 198.
    Canvas c(40 + 36 * count, 110);
    const Rgba clothes[] = {rgb(200, 70, 60), rgb(70, 120, 200), rgb(230, 190, 70),
                            rgb(90, 170, 90), rgb(170, 90, 180)};
    for (int i = 0; i < count; ++i) {
        // Every second person stands eight pixels higher, which makes the line look like a crowd.
        const float px = 38 + i * 36.f, base = 104 - (i % 2) * 8.f;
        c.fillOutlined(
            [=](float x, float y) {
                return sdPolygon(
                    x, y,
                    {{px - 16, base}, {px + 16, base}, {px + 10, base - 50}, {px - 10, base - 50}});
            },
            clothes[i % 5], shade(clothes[i % 5], 0.6f), 1.5f);
        c.fillOutlined([=](float x, float y) { return sdCircle(x, y, px, base - 64, 13); },
                       rgb(235, 196, 160), rgb(160, 120, 90), 1.5f);
        c.fill(
            [=](float x, float y) {
                // A smile: the lower rim of a small circle.
                return y < base - 62 ? 1.f : std::fabs(sdCircle(x, y, px, base - 66, 6)) - 1.2f;
            },
            rgb(120, 40, 40));
    }
    return save(c, dir, file);
}

bool makeChoice(const std::string& dir) {
    Canvas slot(170, 170);
    slot.fillOutlined([](float x, float y) { return sdBox(x, y, 85, 85, 80, 80, 16); },
                      rgb(250, 240, 215), rgb(160, 120, 70), 3.f);
    Canvas select(184, 184);
    // The absolute value of the distance less 4 leaves a band 8 wide along the box's edge, with
    // the inside clear. Centred on the slot, whose half width is 80, this band covers 82 to 90 and
    // the cursor's covers 82 to 86, so both go round the slot and not over it.
    select.fill([](float x, float y) { return std::fabs(sdBox(x, y, 92, 92, 86, 86, 18)) - 4.f; },
                kGold);
    Canvas light(220, 220);
    light.paint([](float x, float y) { return sdCircle(x, y, 110, 110, 108); },
                [](float x, float y) {
                    const float d = std::hypot(x - 110, y - 110) / 108;
                    // The alpha falls evenly from 150 in the middle to 0 at the rim, 75 at half
                    // the radius. The max keeps it from going below zero for a point just past the
                    // rim.
                    return rgb(255, 240, 150, int(150 * std::max(0.f, 1.f - d)));
                });
    Canvas cursor(180, 180);
    cursor.fill([](float x, float y) { return std::fabs(sdBox(x, y, 90, 90, 84, 84, 18)) - 2.f; },
                rgb(255, 255, 255, 220));
    Canvas warp(420, 70);
    warp.fillOutlined([](float x, float y) { return sdBox(x, y, 210, 35, 204, 28, 14); },
                      rgb(60, 110, 190), rgb(30, 60, 120), 3.f);
    drawLabel(warp, "The castle grows", 28, true, 210, 35, rgb(255, 250, 230), 380);
    return save(slot, dir, "slot.png") && save(select, dir, "select.png") &&
           save(light, dir, "light.png") && save(cursor, dir, "cursor.png") &&
           save(warp, dir, "warp.png") &&
           makeGreek(dir, false, rgb(240, 240, 235), "greek_left.png") &&
           makeGreek(dir, true, rgb(200, 220, 250), "greek_right.png") &&
           makePeople(dir, 5, "people_1.png") && makePeople(dir, 3, "people_2.png");
}

// Noise of `length` seconds, softened by a running average and faded at both ends. The seed fixes
// the samples, so the same arguments give the same sound.
std::vector<float> noise(double length, unsigned seed, double volume, double smooth) {
    std::vector<float> s(size_t(length * kSampleRate));
    float low = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // Moves `low` part of the way to a new value between -1 and 1. A smaller `smooth` gives a
        // duller sound and a weaker one too, so `volume` may be over 1: with 0.08 about a fifth of
        // the raw noise's level is left.
        low += float(smooth) * (hashNoise(int(i), 5, seed) * 2 - 1 - low);
        const double t = double(i) / kSampleRate;
        // Rises over the first 0.05 s and falls over the last 0.3 s, so the sound does not click
        // when it starts or stops. A length under 0.35 s would make the two fades overlap.
        s[i] = float(volume * low * std::min(1.0, t / 0.05) * std::min(1.0, (length - t) / 0.3));
    }
    return s;
}

std::vector<float> chime(double length, double freq, double volume) {
    std::vector<float> s(size_t(length * kSampleRate));
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kSampleRate;
        // The second tone, at 2.76 times the first, is not a whole multiple, and this makes it
        // ring like metal. The sum stays within 1.5 times `volume`. The upper tone has to stay
        // below half the sample rate, 11025 Hz; the highest used here is about 2164.
        s[i] = float(volume * std::exp(-t * 3) *
                     (std::sin(kTwoPi * freq * t) + 0.5 * std::sin(kTwoPi * freq * 2.76 * t)));
    }
    return s;
}

bool makeSounds(const std::string& dir) {
    // Hammer knocks over a rumble; rustling leaves; a bright fanfare chord.
    std::vector<float> build = noise(1.4, 11, 1.5, 0.08);
    for (int k = 0; k < 5; ++k)
        for (size_t i = 0; i < size_t(0.06 * kSampleRate); ++i) {
            // Knocks start at 0.1, 0.35, 0.6, 0.85 and 1.1 s, each 0.06 s long. The last ends at
            // 1.16 s, within the 1.4 s of rumble, so the check below matters only if the rumble is
            // made shorter.
            const size_t at = size_t((0.1 + k * 0.25) * kSampleRate) + i;
            if (at < build.size())
                build[at] += float(0.4 * std::exp(-double(i) / 300) *
                                   std::sin(kTwoPi * 180 * double(i) / kSampleRate));
        }
    std::vector<float> trees = noise(1.8, 12, 1.2, 0.5);
    std::vector<float> done(size_t(1.2 * kSampleRate), 0.f);
    for (double f : {523.25, 659.25, 783.99}) {
        // The length has to equal that of `done`, as the loop below counts by `done` and reads `c`
        // at the same index.
        const std::vector<float> c = chime(1.2, f, 0.12);
        for (size_t i = 0; i < done.size(); ++i) done[i] += c[i];
    }
    std::vector<float> bird(size_t(0.5 * kSampleRate));
    double phase = 0;
    for (size_t i = 0; i < bird.size(); ++i) {
        const double t = double(i) / kSampleRate;
        // The pitch swings between 1900 and 3700 Hz, so the phase is summed step by step.
        // Multiplying the current pitch by the time would make the swings wilder as time goes on.
        phase += kTwoPi * (2800 + 900 * std::sin(t * 60)) / kSampleRate;
        // The second sine passes through zero at about 0.17 and 0.35 s, which splits the half
        // second into three chirps.
        bird[i] = float(0.15 * std::sin(phase) * std::fabs(std::sin(t * 18)));
    }
    // The wind and the bell are made inside the chain, so they are not even computed when an
    // earlier file fails.
    return writeAmbientWav(dir + "/sound/castle_build.wav", build) &&
           writeAmbientWav(dir + "/sound/castle_trees.wav", trees) &&
           writeAmbientWav(dir + "/sound/castle_done.wav", done) &&
           writeAmbientWav(dir + "/sound/castle_bird.wav", bird) &&
           writeAmbientWav(dir + "/sound/castle_wind.wav", noise(2.5, 13, 0.8, 0.02)) &&
           writeAmbientWav(dir + "/sound/castle_bell.wav", chime(2.0, 392, 0.25));
}

}  // namespace

// Each job pairs the files it writes, relative to the output directory, with the function that
// writes them. The lists are kept by hand except for the parts, so a file added to or renamed in a
// function has to be changed here as well.
void addCastleImages(std::vector<Job>& jobs) {
    jobs.push_back({{"castle/sky.png", "castle/hill.png", "castle/rocks.png", "castle/dust.png",
                     "castle/button_plate.png", "castle/cloud.png", "castle/petal_1.png",
                     "castle/petal_2.png", "castle/petal_3.png"},
                    makeScene});
    // Built from the same table that makeParts walks, so a new row brings its two files into the
    // list by itself.
    std::vector<std::string> parts;
    for (const Part& p : kParts) {
        parts.push_back(std::string("castle/part_") + p.name + ".png");
        parts.push_back(std::string("castle/icon_") + p.name + ".png");
    }
    jobs.push_back({parts, makeParts});
    jobs.push_back({{"castle/build_dust.png", "castle/build_sparkle.png"}, makeBuild});
    jobs.push_back({{"castle/slot.png", "castle/select.png", "castle/light.png",
                     "castle/cursor.png", "castle/warp.png", "castle/greek_left.png",
                     "castle/greek_right.png", "castle/people_1.png", "castle/people_2.png"},
                    makeChoice});
    jobs.push_back({{"sound/castle_build.wav", "sound/castle_trees.wav", "sound/castle_done.wav",
                     "sound/castle_bird.wav", "sound/castle_wind.wav", "sound/castle_bell.wav"},
                    makeSounds});
}

}  // namespace artgen
