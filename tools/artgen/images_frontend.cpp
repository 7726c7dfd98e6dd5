// The front end's art: two maker logos over the whole screen, the loading
// screen's sky with its bar (frame, fill, end spark), the plain landscape
// that stands for the city behind the menu, the menu's panel, cloud, glow,
// gem and title ribbon, the exit question's plate and its figure (calm,
// smiling, frowning), and three short tones (panel slide, key, bar full).
#include <cmath>
#include <string>
#include <vector>

#include "artgen.h"
#include "draw.h"

namespace artgen {

// Draws pictures and synthesises short tones, each saved beneath an output directory passed in by
// the caller. addFrontendImages is the way in: it appends jobs that pair output names with a maker
// function, and nothing is drawn until a job's function is called. The picture makers layer shapes
// on a Canvas, each described by a signed distance that is negative inside, so later shapes cover
// earlier ones. The tones are built as float samples and handed to writeAmbientWav. Makers share
// no mutable state, and return false when a save they check fails.
bool writeAmbientWav(const std::string& path, const std::vector<float>& samples);

namespace {

// The full-screen pictures also use fixed rows, such as hills at 560 and 640, so a new height
// means moving those too.
constexpr int kScreenW = 1024, kScreenH = 768;
// Sets both the sample counts and the time step; writeAmbientWav is given no rate, so this has to
// agree with the one it writes.
constexpr int kSampleRate = 22050;
constexpr double kTwoPi = 6.283185307179586;

Rgba vertical(const Rgba& top, const Rgba& bottom, float y, float h) {
    return mix(top, bottom, y / h);
}

// A constant distance of -1 puts every pixel inside the shape, so the gradient covers the whole
// canvas.
void sky(Canvas& c, const Rgba& top, const Rgba& bottom) {
    const float h = float(c.height());
    c.paint([](float, float) { return -1.f; },
            [&](float, float y) { return vertical(top, bottom, y, h); });
}

// Soft rolling hills along the bottom of the picture.
void hills(Canvas& c, float base, float amp, float wave, const Rgba& colour, unsigned seed) {
    // Rows grow downwards, so top - y is negative from the ridge line to the bottom edge, and the
    // hill fills all of it.
    c.fill(
        [=](float x, float y) {
            // The weights 0.6 and 0.4 add up to 1, so the ridge stays within amp of base: 560 with
            // amp 40 runs between rows 520 and 600. The seed only shifts the phase, giving each
            // row of hills its own outline.
            const float top = base - amp * (0.6f * std::sin(x / wave + seed) +
                                            0.4f * std::sin(x / (wave * 0.45f) + seed * 2.f));
            return top - y;
        },
        colour);
}

// Any n other than 1 draws the game's title, while n itself goes into the file name.
bool makeLogo(const std::string& dir, int n) {
    Canvas c(kScreenW, kScreenH);
    const float cx = kScreenW / 2.f, cy = kScreenH / 2.f - 20;
    if (n == 1) {
        // The maker: a gold star in a ring on deep blue.
        sky(c, rgb(14, 22, 52), rgb(4, 8, 20));
        // Taking the absolute distance and subtracting 8 turns the disc into a band from radius
        // 112 to 128, which leaves room for the star of radius 95.
        c.fill([=](float x, float y) { return std::fabs(sdCircle(x, y, cx, cy, 120)) - 8.f; },
               rgb(230, 190, 80));
        c.fillOutlined(
            [=](float x, float y) { return sdPolygon(x, y, starPolygon(5, cx, cy, 95, 40)); },
            rgb(250, 214, 110), rgb(160, 110, 30), 3.f);
        drawLabel(c, "QUORVELWARE", 48, true, cx, cy + 190, rgb(240, 220, 170), 800);
        drawLabel(c, "presents", 26, false, cx, cy + 245, rgb(170, 170, 200), 800);
    } else {
        // The game: a sunrise over green hills.
        sky(c, rgb(255, 190, 120), rgb(120, 170, 230));
        // The sun reaches down to row 620, but the hills drawn after it cover everything below row
        // 600, so it seems to rise from behind them.
        c.fill([=](float x, float y) { return sdCircle(x, y, cx, 470, 150); }, rgb(255, 236, 170));
        hills(c, 560, 40, 140, rgb(90, 150, 80), 1);
        // This nearer row peaks at 610 at the highest, below the back row's lowest ridge at 600,
        // so the back row stays visible across the full width.
        hills(c, 640, 30, 90, rgb(60, 120, 60), 3);
        drawLabel(c, "Tavolia 2", 96, true, cx, 250, rgb(255, 250, 235), 900, nullptr);
    }
    return c.savePng(dir + "/frontend/logo_" + std::to_string(n) + ".png");
}

bool makeLoadingBack(const std::string& dir) {
    Canvas c(kScreenW, kScreenH);
    sky(c, rgb(40, 70, 140), rgb(230, 170, 120));
    hills(c, 520, 50, 160, rgb(70, 90, 120), 5);
    hills(c, 600, 35, 100, rgb(50, 70, 90), 7);
    drawLabel(c, "Tavolia 2", 110, true, kScreenW / 2.f, 240, rgb(255, 246, 220), 900);
    return c.savePng(dir + "/frontend/loading_back.png");
}

bool makeBar(const std::string& dir) {
    Canvas frame(524, 48);
    // The band reaches 3 pixels either side of the box edge: its outside stops 1 pixel short of
    // the canvas, and its opening of 510 by 34 leaves 5 pixels around the 500 by 24 fill.
    frame.fill([](float x, float y) { return std::fabs(sdBox(x, y, 262, 24, 258, 20, 12)) - 3.f; },
               rgb(240, 210, 140));
    Canvas fill(500, 24);
    fill.paint([](float x, float y) { return sdBox(x, y, 250, 12, 250, 12, 0); },
               [](float, float y) { return mix(rgb(255, 230, 120), rgb(230, 140, 40), y / 24); });
    Canvas spark(32, 40);
    spark.fill([](float x, float y) { return sdPolygon(x, y, starPolygon(4, 16, 20, 16, 5)); },
               rgb(255, 255, 220));
    return frame.savePng(dir + "/frontend/loading_frame.png") &&
           fill.savePng(dir + "/frontend/loading_fill.png") &&
           spark.savePng(dir + "/frontend/loading_spark.png");
}

bool makeMenuArt(const std::string& dir) {
    Canvas panel(290, 580);
    auto box = [](float x, float y) { return sdBox(x, y, 145, 290, 140, 285, 30); };
    panel.fill(box, rgb(120, 150, 210, 230));
    // Adding 6 to the distance shrinks the same box by 6 pixels a side, so the darker fill beneath
    // remains as a rim.
    panel.paint([&](float x, float y) { return box(x, y) + 6.f; },
                [](float, float y) {
                    return mix(rgb(235, 244, 255, 235), rgb(190, 214, 246, 235), y / 580);
                });
    Canvas cloud(220, 110);
    // The minimum of the distances joins the shapes into one outline. The box ends at row 102,
    // level with the left puff, and gives the cloud its flat base.
    cloud.fill(
        [](float x, float y) {
            return std::min({sdCircle(x, y, 70, 64, 38), sdCircle(x, y, 118, 50, 46),
                             sdCircle(x, y, 164, 66, 34), sdBox(x, y, 112, 84, 80, 18, 18)});
        },
        rgb(255, 255, 255));
    Canvas glow(260, 90);
    // Opacity falls with the elliptical distance d: full at the centre, about half at x = 193,
    // where d is 0.5, and none from d = 1 on. The box's corners lie beyond that ellipse, where the
    // clamp keeps alpha from going negative.
    glow.paint([](float x, float y) { return sdBox(x, y, 130, 45, 126, 41, 40); },
               [](float x, float y) {
                   const float d = std::hypot((x - 130) / 126, (y - 45) / 41);
                   return rgb(255, 230, 120, int(255 * std::max(0.f, 1.f - d)));
               });
    Canvas gem(40, 40);
    gem.fillOutlined(
        [](float x, float y) { return sdPolygon(x, y, regularPolygon(6, 20, 20, 17, 0.5f)); },
        rgb(90, 200, 240), rgb(20, 80, 140), 2.f);
    Canvas ribbon(420, 90);
    ribbon.fillOutlined([](float x, float y) { return sdBox(x, y, 210, 45, 204, 38, 18); },
                        rgb(190, 60, 50), rgb(120, 30, 20), 3.f);
    return panel.savePng(dir + "/frontend/menu_panel.png") &&
           cloud.savePng(dir + "/frontend/cloud.png") &&
           glow.savePng(dir + "/frontend/play_glow.png") &&
           gem.savePng(dir + "/frontend/gem.png") && ribbon.savePng(dir + "/frontend/ribbon.png");
}

bool makeExitPlate(const std::string& dir) {
    Canvas c(620, 280);
    auto box = [](float x, float y) { return sdBox(x, y, 310, 140, 306, 136, 26); };
    c.fill(box, rgb(150, 104, 36));
    // Shrinks the plate by 5 pixels a side, leaving the brown fill as its border.
    c.paint([&](float x, float y) { return box(x, y) + 5.f; },
            [](float, float y) { return mix(rgb(250, 238, 206), rgb(222, 196, 146), y / 280); });
    return c.savePng(dir + "/frontend/exit_plate.png");
}

// A bearded elder's face; `mood` -1 frowns, 0 calm, 1 smiles.
bool makeFigure(const std::string& dir, int mood, const char* file) {
    Canvas c(150, 180);
    const Rgba skin = rgb(236, 196, 160), white = rgb(242, 242, 238), ink = rgb(50, 40, 40);
    c.fillOutlined([](float x, float y) { return sdCircle(x, y, 75, 80, 50); }, skin,
                   shade(skin, 0.7f), 2.f);
    c.fill([](float x, float y) { return sdCircle(x, y, 75, 62, 54) + std::max(0.f, 62 - y); },
           white);
    c.fillOutlined(
        [](float x, float y) {
            return sdPolygon(x, y, {{32, 100}, {118, 100}, {96, 170}, {75, 178}, {54, 170}});
        },
        white, rgb(190, 190, 186), 2.f);
    // Brows drawn together in a frown; the eyes stay.
    const float tilt = mood < 0 ? 4.f : 0.f;
    // With tilt 4 the outer end rises to row 60 and the inner end drops to 68; calm and smiling
    // faces keep both at 64.
    c.fill(
        [=](float x, float y) {
            return sdSegment(x, y, {48, 64 - tilt}, {66, 64 + tilt}) - 2.5f;
        },
        ink);
    // Mirrors the first brow about x = 75, so the tilt's signs swap.
    c.fill(
        [=](float x, float y) {
            return sdSegment(x, y, {84, 64 + tilt}, {102, 64 - tilt}) - 2.5f;
        },
        ink);
    c.fill([](float x, float y) { return sdCircle(x, y, 58, 76, 4); }, ink);
    c.fill([](float x, float y) { return sdCircle(x, y, 92, 76, 4); }, ink);
    // The mouth: a bow up, down or flat across the beard.
    c.fill(
        [=](float x, float y) {
            // t runs from -1 to 1 across the mouth, so the bend is greatest in the middle and zero
            // at the corners. A smile puts the middle at row 119, a frown at 105, with the corners
            // at 112 either way.
            const float t = (x - 75) / 18;
            const float curve = 112 + mood * 7.f * (1 - t * t);
            // The parabola would carry on past the corners; a large positive distance beyond 18
            // pixels cuts it off.
            return std::fabs(x - 75) > 18 ? 99.f : std::fabs(y - curve) - 2.5f;
        },
        rgb(150, 60, 60));
    return c.savePng(dir + "/frontend/" + file);
}

// A tone of `freq` Hz gliding to `to` Hz over `length` seconds, faded at both ends.
std::vector<float> glide(double length, double freq, double to, double volume) {
    // The count is truncated to whole samples: half a second gives 11025.
    std::vector<float> s(size_t(length * kSampleRate), 0.f);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kSampleRate, k = t / length;
        // The phase is summed step by step because the pitch changes. Multiplying the current
        // pitch by t instead would overshoot: a glide from 523.25 to 783.99 would end sounding
        // near 1045 Hz.
        phase += kTwoPi * (freq + (to - freq) * k) / kSampleRate;
        // Fades in over 0.01 s and out over 0.05 s so the tone does not click; a length under 0.06
        // s would never reach full volume.
        const double env = std::min(1.0, t / 0.01) * std::min(1.0, (length - t) / 0.05);
        s[i] = float(volume * env * std::sin(phase));
    }
    return s;
}

bool makeTones(const std::string& dir) {
    // The slide: a soft rising breath of noise.
    std::vector<float> slide(size_t(0.35 * kSampleRate));
    for (size_t i = 0; i < slide.size(); ++i) {
        const double t = double(i) / kSampleRate;
        // Half a sine wave over the 0.35 s: silent at the start, loudest at 0.175 s and back to
        // almost nothing at the end.
        const double env = std::sin(3.14159 * t / 0.35);
        slide[i] = float(0.18 * env * (hashNoise(int(i), 0, 5) * 2 - 1));
    }
    std::vector<float> ready = glide(0.5, 523.25, 783.99, 0.3);
    // The saves run in order and stop at the first failure, so later sounds are then not written.
    return writeAmbientWav(dir + "/sound/front_slide.wav", slide) &&
           writeAmbientWav(dir + "/sound/front_press.wav", glide(0.12, 880, 660, 0.3)) &&
           writeAmbientWav(dir + "/sound/front_ready.wav", ready);
}

}  // namespace

// The names listed here are relative to the output directory and repeat by hand the paths the
// makers build, so a rename has to be made in both places.
void addFrontendImages(std::vector<Job>& jobs) {
    jobs.push_back({{"frontend/logo_1.png"}, [](const std::string& d) { return makeLogo(d, 1); }});
    jobs.push_back({{"frontend/logo_2.png"}, [](const std::string& d) { return makeLogo(d, 2); }});
    jobs.push_back({{"frontend/loading_back.png"}, makeLoadingBack});
    // One maker saves all three bar pieces, so they share a single job.
    jobs.push_back(
        {{"frontend/loading_frame.png", "frontend/loading_fill.png", "frontend/loading_spark.png"},
         makeBar});
    jobs.push_back({{"frontend/menu_panel.png", "frontend/cloud.png", "frontend/play_glow.png",
                     "frontend/gem.png", "frontend/ribbon.png"},
                    makeMenuArt});
    jobs.push_back({{"frontend/exit_plate.png"}, makeExitPlate});
    // The figure jobs differ only in the mood and the bare file name, to which makeFigure adds the
    // directory.
    jobs.push_back({{"frontend/figure_calm.png"},
                    [](const std::string& d) { return makeFigure(d, 0, "figure_calm.png"); }});
    jobs.push_back({{"frontend/figure_smile.png"},
                    [](const std::string& d) { return makeFigure(d, 1, "figure_smile.png"); }});
    jobs.push_back({{"frontend/figure_frown.png"},
                    [](const std::string& d) { return makeFigure(d, -1, "figure_frown.png"); }});
    jobs.push_back(
        {{"sound/front_slide.wav", "sound/front_press.wav", "sound/front_ready.wav"}, makeTones});
}

}  // namespace artgen
