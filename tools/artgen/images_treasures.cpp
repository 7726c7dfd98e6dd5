// The treasures hall's art: the marble back with its arch to the hero wall
// and the trophy shelves, the road, the pools with their kerbs and water,
// the lions, the pillars and torches, glows, glints, dust and rays, the
// empty place, every trophy (a coloured emblem on a plinth with its name),
// the award's bolt, star and flash, the fireworks' spark and burst, the
// trophy card, and the hall's music, award, fanfare and firework sounds.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "artgen.h"
#include "draw.h"
#include "trophy_pictures.h"

namespace artgen {

// Takes the samples alone and no rate, so nothing here passes kRate on. Code that changes kRate in
// this file must check that the writer still agrees with it.
bool writeAmbientWav(const std::string& path, const std::vector<float>& samples);

namespace {

constexpr float kPi = 3.14159265f;
// Turns seconds into sample indexes in addNoise and in the buffer sizes of makeSounds. The bells
// come from addBell in images_wall.cpp, which uses its own kRate of the same value. If the two
// differed, bells would start and end at the wrong places in these buffers.
constexpr int kRate = 22050;

const Rgba kGold = rgb(226, 186, 92);
const Rgba kGoldDark = rgb(130, 88, 34);
const Rgba kMarble = rgb(214, 204, 188);
const Rgba kMarbleDark = rgb(120, 108, 98);

// One row of the trophy table. The name becomes part of a file name in both makeTrophies and
// addTreasuresImages, so changing it renames the picture. The label is just the drawn text.
struct Trophy {
    const char* name;
    const char* label;  // the short caption on its plinth
    Rgba colour;
    TrophyDrawing draw;  // its thing
};
// The size is fixed by hand. A number larger than the list would leave rows with a null name,
// which the string building in makeTrophies and addTreasuresImages cannot take.
const Trophy kTrophies[27] = {
    {"picture", "Tablet", rgb(200, 120, 70), drawTablet},
    {"horn", "Horn", rgb(220, 170, 60), drawHornOfPlenty},
    {"apples", "Apples", rgb(236, 196, 40), drawApples},
    {"medallion", "Medal", rgb(230, 190, 80), drawMedallion},
    {"spearman", "Spearman", rgb(150, 150, 170), drawSpearman},
    {"gorgon", "Gorgon", rgb(110, 150, 90), drawGorgon},
    {"horseman", "Horseman", rgb(170, 120, 80), drawHorseman},
    {"woman", "Maiden", rgb(230, 220, 210), drawMaiden},
    {"hydra", "Hydra", rgb(80, 160, 110), drawHydra},
    {"swordman", "Swordsman", rgb(180, 180, 200), drawSwordsman},
    {"sphinx", "Sphinx", rgb(210, 170, 100), drawSphinx},
    {"leo", "Lion", rgb(220, 150, 60), drawLion},
    {"helmet", "Helmet", rgb(190, 120, 60), drawHelmet},
    {"redvase", "Red vase", rgb(200, 60, 50), drawKrater},
    {"smalljug", "Jug", rgb(170, 110, 80), drawLittleJug},
    {"horse", "Pegasus", rgb(230, 230, 240), drawPegasus},
    {"minotaur", "Horns", rgb(130, 90, 60), drawBullHead},
    {"womanjug", "Bearer", rgb(120, 170, 210), drawWaterBearer},
    {"grape", "Grapes", rgb(130, 70, 160), drawGrapes},
    {"juggold", "Gold jug", rgb(240, 200, 70), drawEwer},
    {"fish", "Fish", rgb(150, 190, 220), drawFish},
    {"fleece", "Fleece", rgb(250, 210, 80), drawFleece},
    {"emerald", "Emerald", rgb(40, 180, 110), drawGem},
    {"fatlyre", "Great lyre", rgb(200, 150, 70), drawGreatLyre},
    {"vase", "Amphora", rgb(190, 110, 60), drawAmphora},
    {"lyre", "Lyre", rgb(220, 180, 90), drawLyre},
    {"ship", "Ship", rgb(100, 140, 190), drawShip},
};

// A shape that reports every point as one pixel deep inside. Passed to paint, it lets the colour
// function decide the whole canvas, with the fading done by alpha and not by an edge.
float inside(float, float) { return -1.f; }

// A soft round glow, white, fading to nothing at the rim.
Canvas glow(int size, float power) {
    Canvas c(size, size);
    const float r = size / 2.f;
    c.paint(inside, [&](float x, float y) {
        // The distance as a share of the radius, capped at 1. In the corners it would reach about
        // 1.41, which would make the base of the power below negative and the result not a number.
        const float d = std::min(1.f, std::hypot(x - r, y - r) / r);
        // A higher power draws the light towards the middle. Halfway out, power 2 leaves 0.25 of
        // the alpha, while the spark's 1.2 leaves about 0.44.
        return withAlpha(rgb(255, 255, 255), std::pow(1.f - d, power));
    });
    return c;
}

// Paints and saves one picture per table row, then the empty place. The first failed save ends the
// run, so later trophies and the place are then not written.
bool makeTrophies(const std::string& dir) {
    for (const Trophy& t : kTrophies) {
        Canvas c(kTrophyW, kTrophyH);
        const float cx = kTrophyW / 2.f;
        // The plinth with the caption.
        c.fillOutlined([&](float x, float y) { return sdBox(x, y, cx, 76, 32, 10, 3); }, kMarble,
                       kMarbleDark, 1.5f);
        drawLabel(c, t.label, 10, true, cx, 76, rgb(70, 50, 30), 60);
        // Drawn last, so that a figure reaching down to the plinth stands in front of it. The
        // plinth's top edge is at y 66, from its centre at 76 and half height of 10.
        t.draw(c, t.colour);
        if (!c.savePng(dir + "/treasures/trophy_" + t.name + ".png")) return false;
    }
    Canvas place(kTrophyW, kTrophyH);
    const float cx = kTrophyW / 2.f;
    // The same canvas size and plinth box as the trophies above, so a trophy can replace the empty
    // place without the plinth shifting. Change both boxes together.
    place.fillOutlined([&](float x, float y) { return sdBox(x, y, cx, 76, 32, 10, 3); },
                       shade(kMarble, 0.8f), kMarbleDark, 1.5f);
    // Taking the absolute distance and subtracting 1.5 turns the disc into a ring 3 pixels wide,
    // from radius 22.5 to 25.5. It ends at y 61.5, just clear of the plinth.
    place.fill([&](float x, float y) { return std::fabs(sdCircle(x, y, cx, 36, 24)) - 1.5f; },
               withAlpha(kMarbleDark, 0.6f));
    drawLabel(place, "?", 26, true, cx, 36, withAlpha(kMarbleDark, 0.7f));
    return place.savePng(dir + "/treasures/place.png");
}

bool makeBack(const std::string& dir) {
    Canvas c(1024, 768);
    c.paint(inside, [](float x, float y) {
        // A sine inside the sine bends the bands, so they wander like veins and do not run as
        // straight stripes. The result lies between 0 and 1.
        const float vein =
            0.5f + 0.5f * std::sin(x * 0.03f + y * 0.017f + 2 * std::sin(y * 0.011f));
        Rgba wall = mix(rgb(92, 70, 60), rgb(52, 40, 40), y / 768.f);
        // Below y 600 a lighter gradient replaces the wall's. The divisor 168 is the rest of the
        // height, 768 - 600, so the gradient ends exactly at the lower edge.
        if (y > 600) wall = mix(rgb(150, 130, 110), rgb(100, 86, 74), (y - 600) / 168.f);
        // The factor runs from 0.92 to about 1.06: up to 0.1 from the vein and up to 0.04 from the
        // grain of single pixels.
        return shade(wall, 0.92f + 0.1f * vein + hashNoise(int(x), int(y), 25) * 0.04f);
    });
    // Three shelves under the rows of trophies.
    for (int y : {249, 399, 549})
        c.fillOutlined([&](float x, float yy) { return sdBox(x, yy, 512, float(y), 430, 7, 2); },
                       kMarble, kMarbleDark, 1.5f);
    return c.savePng(dir + "/treasures/back.png");
}

bool makeArch(const std::string& dir) {
    Canvas c(150, 150);
    auto arch = [](float x, float y) {
        // The smaller of two distances joins the shapes. The circle reaches up to y 5, and the box
        // starts at the circle's centre, y 65, with the same half width of 60, so the sides meet
        // without a step.
        return std::min(sdCircle(x, y, 75, 65, 60), sdBox(x, y, 75, 105, 60, 40));
    };
    c.fillOutlined(arch, rgb(40, 30, 40), kGold, 5.f);
    drawLabel(c, "Hero", 20, true, 75, 70, kGold);
    drawLabel(c, "wall", 20, true, 75, 96, kGold);
    return c.savePng(dir + "/treasures/arch.png");
}

// Draws all thirteen pictures first and saves them in one chain at the end. A failed save stops
// the chain, so the pictures after it are not written. A new picture needs a save here and its
// path in addTreasuresImages.
bool makeScenery(const std::string& dir) {
    Canvas road(420, 190);
    road.fill(
        [](float x, float y) {
            // A trapezoid 120 pixels wide at the top and 420 at the bottom, which makes the road
            // seem to run away from the viewer.
            return sdPolygon(x, y, {{150, 0}, {270, 0}, {420, 190}, {0, 190}});
        },
        rgb(176, 150, 118));
    for (int k = 1; k < 6; ++k)
        road.fill([&](float x, float y) { return std::fabs(y - k * 32.f) - 1.f; },
                  withAlpha(rgb(120, 100, 80), 0.5f));
    Canvas pool(260, 100);
    pool.fillOutlined([](float x, float y) { return sdBox(x, y, 130, 50, 124, 44, 40); },
                      rgb(60, 120, 170), rgb(190, 180, 160), 6.f);
    Canvas water(90, 60);
    water.fill([](float x, float y) { return sdBox(x, y, 45, 30, 40, 26, 8); },
               rgb(70, 130, 180, 200));
    Canvas kerb(270, 30);
    kerb.fillOutlined([](float x, float y) { return sdBox(x, y, 135, 15, 132, 12, 5); },
                      rgb(190, 180, 160), kMarbleDark, 2.f);
    Canvas pillar(76, 768);
    pillar.paint([](float x, float y) { return sdBox(x, y, 38, 384, 34, 384); },
                 [](float x, float) {
                     // The angle runs from -2.5 pi to 2.5 pi across the shaft. That gives full
                     // light in the middle and 27 pixels to each side of it, the darkest 0.6 about
                     // 14 pixels out, and 0.8 at the edges.
                     const float fl = 0.8f + 0.2f * std::cos((x - 38) / 34.f * kPi * 2.5f);
                     return shade(kMarble, fl);
                 });
    Canvas lion(130, 120);
    // The order is from back to front: the slab, the large dark disc, the lighter disc on it, then
    // the eye. The dark disc reaches y 94 and so overlaps the slab, whose top is at 80.
    lion.fillOutlined([](float x, float y) { return sdBox(x, y, 65, 100, 60, 20, 4); }, kMarble,
                      kMarbleDark, 2.f);
    lion.fillOutlined([](float x, float y) { return sdCircle(x, y, 62, 50, 44); }, kGoldDark,
                      shade(kGoldDark, 0.6f), 3.f);
    lion.fillOutlined([](float x, float y) { return sdCircle(x, y, 66, 52, 28); }, kGold, kGoldDark,
                      2.f);
    lion.fill([](float x, float y) { return sdCircle(x, y, 56, 46, 4); }, rgb(40, 30, 20));
    Canvas stream(18, 90);
    stream.paint([](float x, float y) { return sdBox(x, y, 9, 45, 6, 45, 3); },
                 [](float, float y) { return rgb(150, 200, 240, int(220 - y)); });
    Canvas wave(80, 24);
    wave.fill([](float x, float y) { return std::fabs(sdBox(x, y, 40, 12, 36, 8, 8)) - 2.f; },
              rgb(210, 235, 255, 220));
    Canvas muzzle(22, 22);
    muzzle.fill([](float x, float y) { return sdCircle(x, y, 11, 11, 8); }, rgb(60, 40, 30));
    Canvas torch(50, 120);
    // The stick's top, at y 40, is covered by the bowl drawn next, and the flame comes after the
    // bowl because its foot reaches y 36, below the bowl's upper edge at 32.
    torch.fillOutlined([](float x, float y) { return sdBox(x, y, 25, 80, 6, 40, 2); }, kGoldDark,
                       rgb(60, 40, 20), 1.5f);
    torch.fillOutlined([](float x, float y) { return sdBox(x, y, 25, 40, 20, 8, 4); }, kGold,
                       kGoldDark, 1.5f);
    torch.fill(
        [](float x, float y) {
            return sdPolygon(x, y, {{25, 2}, {40, 30}, {25, 36}, {10, 30}});
        },
        rgb(255, 160, 40));
    torch.fill([](float x, float y) { return sdCircle(x, y, 25, 26, 7); }, rgb(255, 230, 120));
    Canvas dust(1024, 768);
    for (int k = 0; k < 220; ++k) {
        // The position comes from the speck's number and constants alone. The second argument, 1
        // or 2, keeps x and y from getting the same value, which would line all specks up on a
        // diagonal.
        const float x = hashNoise(k, 1, 7) * 1024, y = hashNoise(k, 2, 7) * 768;
        dust.fill([&](float px, float py) { return sdCircle(px, py, x, y, 1.3f); },
                  rgb(255, 240, 210, 90));
    }
    Canvas ray(70, 460);
    ray.paint(inside, [](float x, float y) {
        const float across = 1.f - std::fabs(x - 35) / 35.f;
        // Squaring the falloff across keeps the beam's core narrow, and the last factor fades it
        // out downwards. At x 17.5 and y 230 the alpha is 0.25 * 0.5 = 0.125.
        return withAlpha(rgb(255, 250, 230), across * across * (1.f - y / 460.f));
    });
    return road.savePng(dir + "/treasures/road.png") && pool.savePng(dir + "/treasures/pool.png") &&
           water.savePng(dir + "/treasures/water_back.png") &&
           kerb.savePng(dir + "/treasures/kerb.png") &&
           pillar.savePng(dir + "/treasures/pillar.png") &&
           lion.savePng(dir + "/treasures/lion.png") &&
           stream.savePng(dir + "/treasures/stream.png") &&
           wave.savePng(dir + "/treasures/wave.png") &&
           muzzle.savePng(dir + "/treasures/muzzle.png") &&
           torch.savePng(dir + "/treasures/torch.png") &&
           dust.savePng(dir + "/treasures/dust.png") && ray.savePng(dir + "/treasures/ray.png") &&
           glow(128, 2.f).savePng(dir + "/treasures/glow.png");
}

bool makeEffects(const std::string& dir) {
    Canvas glint(24, 24);
    glint.fill([](float x, float y) { return sdPolygon(x, y, starPolygon(4, 12, 12, 12, 3)); },
               rgb(255, 250, 210));
    Canvas flash(140, 140);
    flash.paint(inside, [](float x, float y) {
        const float d = std::min(1.f, std::hypot(x - 70, y - 70) / 70.f);
        // The multiplier 8 gives eight spikes. It must stay a whole number, or a seam would show
        // on the left where atan2 jumps from pi to -pi.
        const float spikes = 0.5f + 0.5f * std::cos(std::atan2(y - 70, x - 70) * 8);
        // Half of the strength does not depend on the spikes, so the flash keeps a round body.
        // Halfway out the alpha is about 0.35 along a spike and 0.18 between two.
        return withAlpha(rgb(255, 250, 220), std::pow(1.f - d, 1.5f) * (0.5f + 0.5f * spikes));
    });
    Canvas bolt(60, 260);
    bolt.fill(
        [](float x, float y) {
            return sdPolygon(
                x, y, {{34, 0}, {14, 120}, {32, 120}, {18, 260}, {50, 100}, {32, 100}, {46, 0}});
        },
        rgb(255, 250, 180));
    Canvas star(64, 64);
    star.fillOutlined(
        [](float x, float y) { return sdPolygon(x, y, starPolygon(5, 32, 33, 30, 13)); }, kGold,
        kGoldDark, 2.f);
    Canvas spark = glow(20, 1.2f);
    Canvas burst(160, 160);
    burst.paint(inside, [](float x, float y) {
        const float d = std::min(1.f, std::hypot(x - 80, y - 80) / 80.f);
        // The fourth power narrows the twelve rays: a cosine share of 0.5 drops to about 0.06. The
        // 0.25 added below keeps a faint disc between them.
        const float rays = std::pow(0.5f + 0.5f * std::cos(std::atan2(y - 80, x - 80) * 12), 4.f);
        return withAlpha(rgb(255, 255, 255), (1.f - d) * (0.25f + 0.75f * rays));
    });
    Canvas card(460, 300);
    card.fillOutlined([](float x, float y) { return sdBox(x, y, 230, 150, 226, 146, 20); },
                      rgb(244, 230, 196), kGoldDark, 4.f);
    // A thin line that follows the card's edge 18 pixels further in, since both half sizes are
    // smaller by 18.
    card.fill([](float x, float y) { return std::fabs(sdBox(x, y, 230, 150, 208, 128, 12)) - 1.f; },
              withAlpha(kGoldDark, 0.5f));
    card.fill([](float x, float y) { return std::fabs(sdCircle(x, y, 100, 150, 62)) - 2.f; },
              withAlpha(kGold, 0.8f));
    return glint.savePng(dir + "/treasures/glint.png") &&
           flash.savePng(dir + "/treasures/flash.png") &&
           bolt.savePng(dir + "/treasures/bolt.png") && star.savePng(dir + "/treasures/star.png") &&
           spark.savePng(dir + "/treasures/spark.png") &&
           burst.savePng(dir + "/treasures/burst.png") && card.savePng(dir + "/treasures/card.png");
}

// Mixes a burst of noise into the buffer from second `at` on. When rising is set, the loudness
// climbs in a straight line to the full volume and decay is ignored; otherwise it falls off
// exponentially. `at` and length must not be negative, as both become unsigned counts.
void addNoise(std::vector<float>& buf, double at, double length, float volume, double decay,
              bool rising) {
    const size_t first = size_t(at * kRate), count = size_t(length * kRate);
    // The second test cuts noise that would run past the end, since the buffer does not grow. A
    // length of zero gives no turns, so the division by length is not reached.
    for (size_t i = 0; i < count && first + i < buf.size(); ++i) {
        const double t = double(i) / kRate;
        const double env = rising ? t / length : std::exp(-decay * t);
        // The noise value from 0 to 1 is stretched to -1 to 1 and added to what is there. It
        // depends on i and not on the place in the buffer, so two bursts share the same sequence.
        buf[first + i] += float(volume * env * (hashNoise(int(i), 3, 11) * 2 - 1));
    }
}

bool makeSounds(const std::string& dir) {
    // The hall's music: a calm processional in C major over eight seconds.
    const double chords[4][3] = {{261.63, 329.63, 392.00},
                                 {220.00, 261.63, 329.63},
                                 {174.61, 220.00, 261.63},
                                 {196.00, 246.94, 293.66}};
    std::vector<float> music(size_t(8.0 * kRate), 0.f);
    // Each chord lasts two seconds and is played twice, the second time an octave higher. The last
    // note starts at 7.65 s and would ring for 1.4 s, so addBell cuts it at the buffer's end.
    for (int bar = 0; bar < 4; ++bar)
        for (int n = 0; n < 6; ++n)
            addBell(music, bar * 2.0 + n * 0.33, 1.4, chords[bar][n % 3] * (n < 3 ? 1 : 2), 0.09f,
                    2.2);
    // Fades the last 0.3 seconds to zero, which hides the cut of the bells still ringing. At 7.85
    // s the factor is 0.15 / 0.3 = 0.5.
    for (size_t i = 0; i < music.size(); ++i)
        music[i] *= float(std::min(1.0, (8.0 - double(i) / kRate) / 0.3));
    // The award: a deep gong and a shimmer.
    std::vector<float> award(size_t(2.5 * kRate), 0.f);
    addBell(award, 0, 2.5, 110, 0.35f, 1.2);
    for (int n = 0; n < 5; ++n) addBell(award, 0.2 + 0.08 * n, 1.5, 880 + 220 * n, 0.1f, 3.0);
    // The new trophy's fanfare: three rising notes and a held chord.
    std::vector<float> fanfare(size_t(1.6 * kRate), 0.f);
    const double up[3] = {392.00, 523.25, 659.25};
    for (int n = 0; n < 3; ++n) addBell(fanfare, 0.14 * n, 0.5, up[n], 0.22f, 4.0);
    // The chord enters at 0.45 s while the last two notes still ring, and ends at 1.55 s, inside
    // the buffer of 1.6 s.
    for (double f : {523.25, 659.25, 783.99}) addBell(fanfare, 0.45, 1.1, f, 0.15f, 2.0);
    std::vector<float> trail(size_t(0.7 * kRate), 0.f);
    addNoise(trail, 0, 0.7, 0.25f, 0, true);
    std::vector<float> fire(size_t(1.0 * kRate), 0.f);
    // With a decay of 5 the noise is down to under one percent after its one second, so no extra
    // fade is needed at the end.
    addNoise(fire, 0, 1.0, 0.6f, 5.0, false);
    return writeAmbientWav(dir + "/sound/treasures_music.wav", music) &&
           writeAmbientWav(dir + "/sound/treasures_award.wav", award) &&
           writeAmbientWav(dir + "/sound/treasures_fanfare.wav", fanfare) &&
           writeAmbientWav(dir + "/sound/treasures_fw_trail.wav", trail) &&
           writeAmbientWav(dir + "/sound/treasures_fw_fire.wav", fire);
}

}  // namespace

// Pairs each group of output paths with the function that writes them. The paths are relative,
// while the functions put dir in front, and the lists are kept by hand, so a save added or renamed
// above must be changed here too.
void addTreasuresImages(std::vector<Job>& jobs) {
    std::vector<std::string> trophies = {"treasures/place.png"};
    // Builds the names by the same pattern as makeTrophies, so a new table row needs no change
    // here.
    for (const Trophy& t : kTrophies)
        trophies.push_back(std::string("treasures/trophy_") + t.name + ".png");
    jobs.push_back({trophies, makeTrophies});
    jobs.push_back({{"treasures/back.png"}, makeBack});
    jobs.push_back({{"treasures/arch.png"}, makeArch});
    jobs.push_back(
        {{"treasures/road.png", "treasures/pool.png", "treasures/water_back.png",
          "treasures/kerb.png", "treasures/pillar.png", "treasures/lion.png",
          "treasures/stream.png", "treasures/wave.png", "treasures/muzzle.png",
          "treasures/torch.png", "treasures/dust.png", "treasures/ray.png", "treasures/glow.png"},
         makeScenery});
    jobs.push_back(
        {{"treasures/glint.png", "treasures/flash.png", "treasures/bolt.png", "treasures/star.png",
          "treasures/spark.png", "treasures/burst.png", "treasures/card.png"},
         makeEffects});
    jobs.push_back(
        {{"sound/treasures_music.wav", "sound/treasures_award.wav", "sound/treasures_fanfare.wav",
          "sound/treasures_fw_trail.wav", "sound/treasures_fw_fire.wav"},
         makeSounds});
}

}  // namespace artgen
