// The comics' art: the back, the frame round the 800 x 480 picture window,
// the cover that slides over it, the caption scroll, the bearded character
// (stern in the intro, content in the final), sixteen captioned panels
// (eight of the intro, eight of the final), four coloured rocket bursts, and
// the music, page, thunder, rocket and voice.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "artgen.h"
#include "draw.h"

namespace artgen {

// Builds the comics' pictures and sounds as files under an output directory. Each picture maker
// layers shapes on a Canvas, giving every shape as a signed distance that is negative inside, so
// later shapes cover earlier ones; the sound maker fills float samples and hands them to
// writeAmbientWav. Makers return whether saving worked. The panels share one maker, steered by two
// tables of looks. addComicsImages only queues jobs that pair the output paths with a maker, so
// nothing is drawn until a job is run with its directory.
bool writeAmbientWav(const std::string& path, const std::vector<float>& samples);

namespace {

constexpr int kScreenW = 1024, kScreenH = 768;
// The picture window in screen pixels, centred across: 112 + 800 + 112 = 1024. The frame cuts its
// hole from these values and the cover takes its canvas size from them, so the two keep fitting
// each other.
constexpr int kReelX = 112, kReelY = 40, kReelW = 800, kReelH = 480;
// Two panels side by side take 780 of the window's 800 pixels, and two rows take 460 of its 480.
constexpr int kPanelW = 390, kPanelH = 230;
constexpr int kSampleRate = 22050;
constexpr double kTwoPi = 6.283185307179586;

bool makeBack(const std::string& dir) {
    Canvas c(kScreenW, kScreenH);
    // A constant distance of -1 counts as inside everywhere, so the paint reaches the whole
    // canvas.
    c.paint([](float, float) { return -1.f; },
            [](float x, float y) {
                // Dividing the whole-number coordinates by 3 gives each 3 x 3 block one noise
                // value, which makes a visible grain. The noise shifts the position in the
                // gradient, not the colour itself.
                const float n = hashNoise(int(x) / 3, int(y) / 3, 11) * 0.08f;
                return mix(rgb(70, 40, 30), rgb(30, 16, 12), y / kScreenH + n);
            });
    return c.savePng(dir + "/comics/back.png");
}

// A gilded frame with a clear window where the pictures show.
bool makeFrame(const std::string& dir) {
    Canvas c(kScreenW, kScreenH);
    const float cx = kReelX + kReelW / 2.f, cy = kReelY + kReelH / 2.f;
    // The larger of the outer distance and the negated inner one cuts the inner box out of the
    // outer. At the window's centre the negated inner distance is +240, so that point is outside
    // and stays clear; what remains is a band 16 pixels wide around the window.
    auto ring = [=](float x, float y) {
        return std::max(sdBox(x, y, cx, cy, kReelW / 2.f + 16, kReelH / 2.f + 16, 10),
                        -sdBox(x, y, cx, cy, kReelW / 2.f, kReelH / 2.f, 2));
    };
    c.fillOutlined(ring, rgb(214, 170, 70), rgb(120, 80, 20), 3.f);
    c.fill(
        [=](float x, float y) {
            return std::fabs(sdBox(x, y, cx, cy, kReelW / 2.f + 8, kReelH / 2.f + 8, 6)) - 1.5f;
        },
        rgb(255, 226, 140));
    return c.savePng(dir + "/comics/frame.png");
}

bool makeCover(const std::string& dir) {
    Canvas c(kReelW, kReelH);
    c.paint([](float, float) { return -1.f; },
            [](float x, float) {
                // Folds of a heavy curtain.
                const float fold = 0.5f + 0.5f * std::sin(x / 22.f);
                // The sine repeats about every 138 pixels (22 times two pi), which gives nearly
                // six folds across the 800.
                return mix(rgb(120, 20, 30), rgb(190, 40, 50), fold);
            });
    // A gold hem over the lowest 40 rows, from y 440 to 480.
    c.fill([](float x, float y) { return sdBox(x, y, 400, 460, 400, 20); }, rgb(220, 180, 80));
    drawLabel(c, "Tavolia 2", 70, true, 400, 230, rgb(255, 226, 150), 700);
    return c.savePng(dir + "/comics/cover.png");
}

// The caption scroll: the sheet, and the roller the scroll puts at each of
// its ends, so that the captions and the next marker can be kept clear of
// the rollers.
bool makeScroll(const std::string& dir) {
    // The sheet is drawn from x 20 to 880 and is 104 pixels tall. The roller's canvas has the same
    // height of 130, but its shape is 124 tall, so it stands out above and below the sheet when
    // both are placed at the same y.
    Canvas sheet(900, 130);
    sheet.fillOutlined([](float x, float y) { return sdBox(x, y, 450, 65, 430, 52, 14); },
                       rgb(246, 230, 190), rgb(160, 120, 60), 3.f);
    Canvas roller(36, 130);
    roller.fillOutlined([](float x, float y) { return sdBox(x, y, 18, 65, 16, 62, 8); },
                        rgb(200, 160, 90), rgb(120, 80, 30), 2.f);
    // The roller is saved only if the sheet was, and the result is true only when both files were
    // written.
    return sheet.savePng(dir + "/comics/scroll.png") &&
           roller.savePng(dir + "/comics/scroll_roller.png");
}

// The god's face over a storm cloud, a bolt in his hand: stern, his brows
// drawn together, as he frowns on the proud city; or content, his brows
// smooth and a smile, as he blesses the new one.
bool makeZeus(const std::string& dir, bool content, const char* file) {
    // The flag `content` changes just the brows and the mouth; the rest is common to both
    // pictures. The file name comes separately, so the caller has to pair the two correctly.
    Canvas c(220, 260);
    const Rgba skin = rgb(236, 196, 160), white = rgb(245, 245, 240), ink = rgb(40, 30, 40);
    c.fill(
        [](float x, float y) {
            // The smallest of several distances is the union of their shapes, so the three circles
            // fill as one cloud without seams.
            return std::min({sdCircle(x, y, 60, 220, 50), sdCircle(x, y, 160, 220, 55),
                             sdCircle(x, y, 110, 200, 60)});
        },
        rgb(110, 120, 150));
    c.fillOutlined([](float x, float y) { return sdCircle(x, y, 110, 100, 62); }, skin,
                   shade(skin, 0.7f), 2.f);
    c.fill([](float x, float y) { return sdCircle(x, y, 110, 78, 68) + std::max(0.f, 70 - y); },
           white);
    c.fillOutlined(
        [](float x, float y) {
            return sdPolygon(x, y, {{56, 124}, {164, 124}, {140, 214}, {110, 226}, {80, 214}});
        },
        white, rgb(190, 190, 186), 2.f);
    // The brows, each from its outer end over a middle point to the nose:
    // tilted down to the nose in a frown, or arched.
    const auto brow = [&c, ink](Pt outer, Pt middle, Pt inner) {
        // Two thick lines meeting at the middle point, each 3 pixels to either side, form one bent
        // stroke with rounded ends.
        c.fill(
            [=](float x, float y) {
                return std::min(sdSegment(x, y, outer, middle), sdSegment(x, y, middle, inner)) -
                       3.f;
            },
            ink);
    };
    // Since y grows downwards, a middle point at 79 between ends at 84 and 82 makes an arch, while
    // 80, 84, 88 falls steadily towards the nose. The right brow mirrors the left about x = 110.
    if (content) {
        brow({80, 84}, {91, 79}, {102, 82});
        brow({140, 84}, {129, 79}, {118, 82});
    } else {
        brow({80, 80}, {91, 84}, {102, 88});
        brow({140, 80}, {129, 84}, {118, 88});
    }
    c.fill([](float x, float y) { return sdCircle(x, y, 92, 98, 5); }, ink);
    c.fill([](float x, float y) { return sdCircle(x, y, 128, 98, 5); }, ink);
    // The mouth across the beard: a flat line, or a bow that turns up at
    // its ends.
    if (content) {
        c.fill(
            [](float x, float y) {
                // t runs from -1 to 1 across x 94 to 126. The curve lies at y 143 in the middle
                // and 137 at the ends, so the ends sit higher and it smiles. Beyond that range,
                // the fixed 99 counts as outside; without it, the parabola would go on climbing
                // past the mouth.
                const float t = (x - 110) / 16;
                return std::fabs(x - 110) > 16 ? 99.f
                                               : std::fabs(y - (137 + 6 * (1 - t * t))) - 2.5f;
            },
            rgb(150, 60, 60));
    } else {
        c.fill(
            [](float x, float y) {
                return sdSegment(x, y, {96, 140}, {124, 140}) - 2.5f;
            },
            rgb(150, 60, 60));
    }
    // A bolt in his hand.
    c.fill(
        [](float x, float y) {
            return sdPolygon(x, y,
                             {{196, 110},
                              {176, 160},
                              {190, 160},
                              {172, 210},
                              {210, 150},
                              {196, 150},
                              {214, 110}});
        },
        rgb(255, 230, 80));
    return c.savePng(dir + "/comics/" + file);
}

// What sets one panel apart from another. The sky fades from skyTop to skyBottom, the motif picks
// the branch in makePanel, and the motifs with hills take their colour from ground. The label is a
// plain pointer that the struct does not own, so it must outlive the struct, as the string
// literals in the tables do.
struct PanelLook {
    Rgba skyTop, skyBottom, ground;
    int motif;  // 0 temple, 1 storm, 2 hills and sun, 3 harbour, 4 fireworks
    const char* label;
};

// Everything is measured from cx and from base, the bottom of the footing. The temple is 200
// pixels wide at the roof and rises 130 above base: footing to 12, columns from 10 to 90, roof
// from 90 to 130. The columns start 2 pixels inside the footing so that no gap shows.
void temple(Canvas& c, float cx, float base, const Rgba& stone) {
    c.fillOutlined([=](float x, float y) { return sdBox(x, y, cx, base - 6, 90, 6); }, stone,
                   shade(stone, 0.7f), 1.5f);
    for (int i = 0; i < 5; ++i) {
        const float px = cx - 72 + i * 36;
        c.fillOutlined([=](float x, float y) { return sdBox(x, y, px, base - 50, 7, 40); }, stone,
                       shade(stone, 0.7f), 1.5f);
    }
    c.fillOutlined(
        [=](float x, float y) {
            return sdPolygon(x, y,
                             {{cx - 100, base - 90}, {cx + 100, base - 90}, {cx, base - 130}});
        },
        stone, shade(stone, 0.7f), 1.5f);
}

// Paints from back to front: sky, motif, caption strip, border. The strip and the border come last
// because a motif may reach under them, as the storm clouds do.
bool makePanel(const std::string& dir, const std::string& file, const PanelLook& look) {
    Canvas c(kPanelW, kPanelH);
    // Half sizes of 193 and 113 about the centre leave a clear margin of 2 pixels on each side.
    // The hills and the border repeat this same box, so a change to it has to be made in all three
    // places.
    c.paint([](float x, float y) { return sdBox(x, y, kPanelW / 2.f, kPanelH / 2.f, 193, 113, 4); },
            [&](float, float y) { return mix(look.skyTop, look.skyBottom, y / kPanelH); });
    auto hill = [&](float base, float amp, unsigned seed, const Rgba& colour) {
        c.fill(
            [=](float x, float y) {
                // The first term is negative below a wavy line, so the ground fills downwards from
                // it; the maximum with the panel's box clips it to the rounded corners. With base
                // 200 and amp 8, the crest moves between y 192 and 208. The seed only shifts the
                // wave sideways, so hills differ in outline.
                return std::max(base - amp * std::sin(x / 60.f + seed) - y,
                                sdBox(x, y, kPanelW / 2.f, kPanelH / 2.f, 193, 113, 4));
            },
            colour);
    };
    switch (look.motif) {
        case 0:
            c.fill([](float x, float y) { return sdCircle(x, y, 320, 50, 24); },
                   rgb(255, 240, 170));
            hill(180, 10, 2, look.ground);
            temple(c, 180, 176, rgb(240, 236, 220));
            break;
        case 1:
            // Centres 80 apart with a radius of 46 overlap by 12 pixels, so the five circles join
            // into one bank of cloud.
            for (int i = 0; i < 5; ++i)
                c.fill([=](float x, float y) { return sdCircle(x, y, 40 + i * 80, 40, 46); },
                       rgb(70, 74, 90));
            c.fill(
                [](float x, float y) {
                    return sdPolygon(x, y,
                                     {{200, 60},
                                      {170, 120},
                                      {190, 120},
                                      {160, 190},
                                      {220, 110},
                                      {200, 110},
                                      {225, 60}});
                },
                rgb(255, 240, 90));
            hill(200, 12, 5, look.ground);
            break;
        case 2:
            c.fill([](float x, float y) { return sdCircle(x, y, 80, 70, 30); }, rgb(255, 230, 120));
            // The far hill is lighter and has to be drawn first, since the nearer one covers its
            // lower part.
            hill(160, 18, 1, shade(look.ground, 1.2f));
            hill(190, 12, 4, look.ground);
            break;
        case 3:
            // Any y beyond 150 is inside, which fills everything below the waterline; the hull and
            // sail are drawn over it afterwards.
            c.fill([](float x, float y) { return std::max(150 - y, -1.f); }, rgb(50, 110, 170));
            c.fillOutlined(
                [](float x, float y) {
                    return sdPolygon(x, y, {{120, 160}, {260, 160}, {240, 185}, {140, 185}});
                },
                rgb(150, 100, 60), rgb(90, 60, 30), 2.f);
            c.fill(
                [](float x, float y) {
                    return sdPolygon(x, y, {{190, 155}, {190, 80}, {240, 150}});
                },
                rgb(245, 245, 235));
            break;
        // Motif 4 arrives here, and so would any value without a case of its own.
        default:
            for (int i = 0; i < 3; ++i) {
                // The bursts sit at x 80, 200 and 320, with the middle one 30 pixels lower, at y
                // 90.
                const float fx = 80 + i * 120, fy = 60 + (i % 2) * 30;
                const Rgba colour = i == 0   ? rgb(255, 120, 120)
                                    : i == 1 ? rgb(120, 220, 255)
                                             : rgb(255, 230, 110);
                c.fill([=](float x,
                           float y) { return sdPolygon(x, y, starPolygon(8, fx, fy, 34, 10)); },
                       colour);
            }
            hill(200, 8, 3, look.ground);
            temple(c, 280, 198, rgb(230, 226, 210));
            break;
    }
    // The strip's alpha of 220 lets a little of the sky or motif show through behind the caption.
    c.fill([](float x, float y) { return sdBox(x, y, kPanelW / 2.f, 18, 150, 13, 6); },
           rgb(255, 250, 230, 220));
    drawLabel(c, look.label, 16, true, kPanelW / 2.f, 18, rgb(70, 44, 20), 290);
    c.fill(
        [](float x, float y) {
            return std::fabs(sdBox(x, y, kPanelW / 2.f, kPanelH / 2.f, 193, 113, 4)) - 1.5f;
        },
        rgb(40, 24, 10));
    return c.savePng(dir + "/comics/" + file);
}

// Pairs of sky colours, top then bottom. The tables below copy them, and objects at this scope are
// initialised in the order they are defined, so the colours have to come first.
const Rgba kDay1 = rgb(110, 170, 240), kDay2 = rgb(220, 236, 255);
const Rgba kStorm1 = rgb(40, 44, 60), kStorm2 = rgb(100, 100, 120);
const Rgba kDusk1 = rgb(40, 30, 90), kDusk2 = rgb(240, 150, 110);
const Rgba kNight1 = rgb(10, 12, 40), kNight2 = rgb(40, 50, 100);
const Rgba kGrass = rgb(90, 150, 80);

// Row i becomes intro_(i + 1).png. addComicsImages reads eight rows from this table and from
// kFinal by fixed count, so neither may have fewer.
const PanelLook kIntro[] = {
    {kDay1, kDay2, kGrass, 0, "The fair city"},
    {kDay1, kDay2, kGrass, 3, "The harbour"},
    {kDusk1, kDusk2, kGrass, 2, "Loud feasts"},
    {kStorm1, kStorm2, kGrass, 1, "Zeus frowns"},
    {kStorm1, kStorm2, rgb(70, 90, 70), 1, "Storm"},
    {kStorm1, kStorm2, rgb(60, 60, 60), 3, "Waves"},
    {kDusk1, kDusk2, kGrass, 2, "The hills"},
    {kDay1, kDay2, kGrass, 0, "Build anew!"},
};
const PanelLook kFinal[] = {
    {kDay1, kDay2, kGrass, 0, "The city rises"},  {kDay1, kDay2, kGrass, 2, "The gods smile"},
    {kDusk1, kDusk2, kGrass, 0, "The feast"},     {kNight1, kNight2, kGrass, 4, "Fires at night"},
    {kDay1, kDay2, kGrass, 1, "Zeus comes down"}, {kDay1, kDay2, kGrass, 3, "Ships return"},
    {kDusk1, kDusk2, kGrass, 2, "Never forget"},  {kNight1, kNight2, kGrass, 4, "Thank you!"},
};

// n must be 1 to 4, since n - 1 indexes the colours.
bool makeRocket(const std::string& dir, int n) {
    const Rgba colours[] = {rgb(255, 110, 110), rgb(120, 220, 255), rgb(255, 230, 100),
                            rgb(170, 255, 140)};
    Canvas c(160, 160);
    for (int i = 0; i < 12; ++i) {
        const float a = float(kTwoPi) * i / 12.f;
        // Twelve rays, 30 degrees apart. For i = 3 the angle is 90 degrees and the tip is (80,
        // 150), straight down. The reach of 70 plus the dot's radius of 5 stays within the 80
        // pixels from centre to edge.
        const Pt tip{80 + 70 * std::cos(a), 80 + 70 * std::sin(a)};
        c.fill(
            [=](float x, float y) {
                return sdSegment(x, y, {80, 80}, tip) - 2.5f;
            },
            colours[n - 1]);
        c.fill([=](float x, float y) { return sdCircle(x, y, tip.x, tip.y, 5); },
               rgb(255, 255, 240));
    }
    return c.savePng(dir + "/comics/rocket_" + std::to_string(n) + ".png");
}

// A plucked note: length in seconds, freq in hertz, decay as the rate of the exponential fall.
// With the overtone at 0.3, its samples stay within 1.3 times volume.
std::vector<float> tone(double length, double freq, double volume, double decay) {
    std::vector<float> s(size_t(length * kSampleRate));
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kSampleRate;
        // The 10 millisecond rise starts the note from silence; a sudden start would click.
        const double env = std::min(1.0, t / 0.01) * std::exp(-t * decay);
        s[i] = float(volume * env *
                     (std::sin(kTwoPi * freq * t) + 0.3 * std::sin(kTwoPi * 2 * freq * t)));
    }
    return s;
}

// Adds to what is already there, so notes may overlap. Whatever would run past the end of `into`
// is dropped and the target never grows; an `at` beyond the end adds nothing.
void mixIn(std::vector<float>& into, const std::vector<float>& part, size_t at) {
    for (size_t i = 0; i < part.size() && at + i < into.size(); ++i) into[at + i] += part[i];
}

bool makeSounds(const std::string& dir) {
    // A slow lyre tune of eight seconds that loops.
    const double notes[] = {293.66, 369.99, 440.0,  587.33, 440.0,  369.99, 329.63, 392.0,
                            493.88, 392.0,  329.63, 293.66, 369.99, 440.0,  369.99, 293.66};
    std::vector<float> music(size_t(8.0 * kSampleRate), 0.f);
    // Sixteen notes at half-second steps fill the eight seconds. Each lasts 1.2 seconds and so
    // rings into the next two. The last starts at 7.5 seconds, and mixIn cuts off its final 0.7.
    for (int i = 0; i < 16; ++i)
        mixIn(music, tone(1.2, notes[i], 0.16, 3.0), size_t(i * 0.5 * kSampleRate));
    // Four bass notes of two seconds, end to end, the last finishing exactly with the buffer.
    for (int i = 0; i < 4; ++i)
        mixIn(music, tone(2.0, 146.83, 0.12, 1.5), size_t(i * 2.0 * kSampleRate));
    // Thunder: a rumble of noise that swells and dies.
    std::vector<float> thunder(size_t(1.6 * kSampleRate));
    float low = 0;
    for (size_t i = 0; i < thunder.size(); ++i) {
        const double t = double(i) / kSampleRate;
        // Each step moves `low` only a twentieth of the way to a new random value, which smooths
        // the hiss into a rumble. It also shrinks the swing, and the factor of 2.5 in the next
        // line raises it again.
        low += 0.05f * (hashNoise(int(i), 1, 9) * 2 - 1 - low);
        thunder[i] = float(2.5 * low * std::min(1.0, t / 0.08) * std::exp(-t * 2.2));
    }
    // A page turned: a short brush of noise.
    std::vector<float> page(size_t(0.25 * kSampleRate));
    for (size_t i = 0; i < page.size(); ++i) {
        const double t = double(i) / kSampleRate;
        // Half a sine wave over the quarter second brings the noise up from silence and back to
        // it.
        page[i] = float(0.2 * std::sin(3.14159 * t / 0.25) * (hashNoise(int(i), 2, 4) * 2 - 1));
    }
    // The voice: a low hum that rises and falls like speech.
    std::vector<float> voice(size_t(1.8 * kSampleRate));
    double phase = 0;
    for (size_t i = 0; i < voice.size(); ++i) {
        const double t = double(i) / kSampleRate;
        // The pitch wanders between 70 and 150 hertz, so the phase is summed sample by sample.
        // Multiplying the changing pitch by t instead would bend the sound away from the intended
        // pitch.
        phase += kTwoPi * (110 + 30 * std::sin(t * 7) + 10 * std::sin(t * 19)) / kSampleRate;
        // Fades in over 0.05 seconds and out over the last 0.2, while the last factor pulses
        // between 0.6 and 1 about every 0.63 seconds, like syllables.
        const double env = std::min(1.0, t / 0.05) * std::min(1.0, (1.8 - t) / 0.2) *
                           (0.6 + 0.4 * std::fabs(std::sin(t * 5)));
        voice[i] = float(0.3 * env *
                         (std::sin(phase) + 0.4 * std::sin(2 * phase) + 0.2 * std::sin(3 * phase)));
    }
    // A rocket: a whistle up, then a crackle.
    std::vector<float> rocket(size_t(1.0 * kSampleRate));
    // The variable is shared with the voice, so it is reset to start the whistle at zero.
    phase = 0;
    for (size_t i = 0; i < rocket.size(); ++i) {
        const double t = double(i) / kSampleRate;
        if (t < 0.5) {
            // The whistle climbs from 600 hertz to 1300 at half a second, again by summed phase.
            phase += kTwoPi * (600 + 1400 * t) / kSampleRate;
            rocket[i] = float(0.12 * std::sin(phase) * std::min(1.0, t / 0.05));
        } else {
            // The fall is counted from 0.5 seconds, so the noise enters at its full 0.3 and has
            // dropped to about a twentieth of that at the end.
            rocket[i] = float(0.3 * std::exp(-(t - 0.5) * 6) * (hashNoise(int(i), 3, 7) * 2 - 1));
        }
    }
    // Stops at the first file that fails, so true means that all five were written.
    return writeAmbientWav(dir + "/sound/comics_music.wav", music) &&
           writeAmbientWav(dir + "/sound/comics_thunder.wav", thunder) &&
           writeAmbientWav(dir + "/sound/comics_page.wav", page) &&
           writeAmbientWav(dir + "/sound/comics_voice.wav", voice) &&
           writeAmbientWav(dir + "/sound/comics_rocket.wav", rocket);
}

}  // namespace

// Appends to `jobs` and leaves earlier entries alone. The paths listed here and the ones the
// makers save to are spelled separately, so renaming a file means changing both.
void addComicsImages(std::vector<Job>& jobs) {
    jobs.push_back({{"comics/back.png"}, makeBack});
    jobs.push_back({{"comics/frame.png"}, makeFrame});
    jobs.push_back({{"comics/cover.png"}, makeCover});
    jobs.push_back({{"comics/scroll.png", "comics/scroll_roller.png"}, makeScroll});
    jobs.push_back(
        {{"comics/zeus.png"}, [](const std::string& d) { return makeZeus(d, false, "zeus.png"); }});
    jobs.push_back({{"comics/zeus_content.png"},
                    [](const std::string& d) { return makeZeus(d, true, "zeus_content.png"); }});
    for (int i = 1; i <= 8; ++i) {
        const std::string intro = "intro_" + std::to_string(i) + ".png";
        const std::string final = "final_" + std::to_string(i) + ".png";
        // The lambdas are kept in `jobs` after the loop has moved on, so they capture the file
        // name and i by value; references would dangle.
        jobs.push_back({{"comics/" + intro},
                        [=](const std::string& d) { return makePanel(d, intro, kIntro[i - 1]); }});
        jobs.push_back({{"comics/" + final},
                        [=](const std::string& d) { return makePanel(d, final, kFinal[i - 1]); }});
    }
    for (int i = 1; i <= 4; ++i)
        jobs.push_back({{"comics/rocket_" + std::to_string(i) + ".png"},
                        [=](const std::string& d) { return makeRocket(d, i); }});
    // One job lists all five sounds because makeSounds writes them in a single call.
    jobs.push_back({{"sound/comics_music.wav", "sound/comics_thunder.wav", "sound/comics_page.wav",
                     "sound/comics_voice.wav", "sound/comics_rocket.wav"},
                    makeSounds});
}

}  // namespace artgen
