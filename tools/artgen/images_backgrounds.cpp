// Level background art: sky plates, ground and cave covers, fog and sea
// strips (tileable sideways), clouds, trees, the temple, columns, moon and
// stars, leaves and petals, light rays, foam, boats, gems and glows, plus a
// few soft ambient sounds. Everything lands in gen/back/ and gen/sound/.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "artgen.h"
#include "draw.h"

namespace artgen {

// sounds.cpp's writer, shared by the ambient sounds below.
bool writeAmbientWav(const std::string& path, const std::vector<float>& samples);

namespace {

constexpr float kPi = 3.14159265f;

// Builds the path a picture is written to, below the job's output folder. addBackgroundArt
// declares the same place as "back/<name>.png", relative to that folder, so the two spellings have
// to change together.
std::string out(const std::string& dir, const std::string& name) {
    return dir + "/back/" + name + ".png";
}

// A vertical gradient from `top` to `bottom` with a little grain.
bool gradient(const std::string& dir, const std::string& name, Rgba top, Rgba bottom,
              unsigned seed) {
    Canvas c(256, 192);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            // Dividing by the height less one makes row 0 exactly `top` and row 191 exactly
            // `bottom`; the float cast keeps the division from truncating to 0.
            Rgba col = mix(top, bottom, y / float(c.height() - 1));
            // The grain scales brightness by 0.97 to 1.03, and shade() caps each channel at 1.
            // hashNoise depends only on the pixel and the seed, so a rebuild gives the same
            // picture.
            c.set(x, y, shade(col, 0.97f + 0.06f * hashNoise(x, y, seed)));
        }
    return c.savePng(out(dir, name));
}

// Rolling hills along the bottom: `levels` bands, each darker in front.
bool hills(const std::string& dir, const std::string& name, Rgba colour, float base,
           unsigned seed) {
    Canvas c(512, 128);
    // Bands are laid back to front, each starting 22 pixels lower, so every later one covers the
    // foot of the one behind. With `base` 50 the mean tops are 50, 72 and 94, and the brightness
    // factors 1.15, 0.97 and 0.79.
    for (int band = 0; band < 3; ++band) {
        const float top = base + band * 22.f;
        // The seed shifts the long wave, so pictures with different seeds get different ridges;
        // 1.7 per band keeps the ridges of one picture from running parallel. The short wave has
        // no phase and is the same in every band.
        const float phase = band * 1.7f + seed;
        c.fill(
            [&](float x, float y) {
                // The ridge strays at most 16 pixels from `top`. The result is the height
                // difference, not the true distance, which is close enough for edge blending on
                // slopes this gentle; it is negative below the ridge, so the fill runs down to the
                // canvas bottom.
                const float h = top + 10.f * std::sin(x / 60.f + phase) + 6.f * std::sin(x / 23.f);
                return h - y;
            },
            shade(colour, 1.15f - band * 0.18f));
    }
    return c.savePng(out(dir, name));
}

// A rock frame with an open middle, for the cave and lab covers.
bool frame(const std::string& dir, const std::string& name, Rgba colour, unsigned seed) {
    Canvas c(512, 384);
    c.paint(
        [&](float x, float y) {
            // Scales the opening to a unit circle: centred on 256, 200, with radii of 250 pixels
            // across and 175 down.
            const float nx = (x - 256.f) / 250.f, ny = (y - 200.f) / 175.f;
            // The factor 7 must stay whole: atan2 jumps from pi to -pi on the left side, and only
            // a whole number of waves meets itself there without a notch.
            const float wobble = 0.06f * std::sin(std::atan2(ny, nx) * 7.f + seed);
            // The sign is turned round compared with a circle: negative outside the ellipse, so
            // the rock is painted there and the middle stays transparent. The factor 60 sets how
            // soft the edge is. Sideways the value changes by about 60 / 250 = 0.24 per pixel, so
            // the edge blends over roughly four pixels instead of one.
            return (1.0f + wobble - std::sqrt(nx * nx + ny * ny)) * 60.f;
        },
        [&](float x, float y) {
            // Integer division gives each block of 4 by 4 pixels one noise value, so the rock
            // looks speckled in lumps, with brightness from 0.8 to 1.2.
            return shade(colour, 0.8f + 0.4f * hashNoise(int(x) / 4, int(y) / 4, seed));
        });
    return c.savePng(out(dir, name));
}

// A soft band, seamless sideways (the strips wrap around).
bool band(const std::string& dir, const std::string& name, int w, int h, Rgba colour, float waves) {
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // One full turn spans the strip, so column `w` would equal column 0. The strip only
            // joins up if `waves` is a whole number, here and in the alpha ripple below.
            const float t = 2 * kPi * x / w;
            // The band's middle line swings by 15% of the height: for a strip 96 high, between
            // rows 33.6 and 62.4.
            const float centre = h * 0.5f + h * 0.15f * std::sin(t * waves);
            const float d = std::fabs(y - centre) / (h * 0.5f);
            // Alpha falls in a straight line from the middle to nothing half a strip height away;
            // the colour's own alpha is the upper limit.
            const float a = std::clamp(1.f - d, 0.f, 1.f) * colour.a;
            // The ripple thins the band to between 60% and 100%. It runs two waves more than the
            // middle line, so the thin places do not all fall on the same part of the curve.
            c.set(x, y, withAlpha(colour, a * (0.8f + 0.2f * std::sin(t * (waves + 2)))));
        }
    return c.savePng(out(dir, name));
}

// The sea: a blue plate with bright wave lines, seamless sideways.
// The sky above the horizon at `horizon`, the sea below it, seamless sideways.
bool sea(const std::string& dir, const std::string& name, Rgba deep, Rgba light, int h) {
    Canvas c(1024, h);
    // Integer arithmetic: a height of 768 puts the horizon at row 307. The sky colours are fixed;
    // `deep` and `light` only colour the water.
    const int horizon = h * 2 / 5;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 1024; ++x) {
            if (y < horizon) {
                c.set(x, y, mix(rgb(150, 200, 240), rgb(224, 238, 250), y / float(horizon)));
                continue;
            }
            const float t = 2 * kPi * x / 1024.f;
            // Sixteen whole crests, 64 pixels each, fit the width and keep the seam closed. The
            // `y` term shifts each row a little, so the crests run slantwise.
            const float crest = std::sin(t * 16 + y * 0.4f) * 0.5f + 0.5f;
            const float depth = (y - horizon) / float(h - horizon);
            // The share of `deep` grows from at most 0.3 at the horizon to just under 0.9 at the
            // bottom, so `deep` is never reached in full.
            c.set(x, y, mix(light, deep, 0.3f * crest + 0.6f * depth));
        }
    return c.savePng(out(dir, name));
}

// Joins a rounded bar and three circles into one shape by taking the smallest distance. It has to
// be a single fill: the colours passed in are translucent, and separate fills would show denser
// patches where the parts overlap. The circles end at rows 68 to 70, level with the bar's lower
// edge, which gives the cloud a flat base.
bool cloud(const std::string& dir, const std::string& name, Rgba colour) {
    Canvas c(192, 80);
    c.fill(
        [](float x, float y) {
            float d = sdBox(x, y, 96, 58, 70, 12, 12);
            d = std::min(d, sdCircle(x, y, 70, 44, 26));
            d = std::min(d, sdCircle(x, y, 110, 36, 32));
            d = std::min(d, sdCircle(x, y, 140, 50, 20));
            return d;
        },
        colour);
    return c.savePng(out(dir, name));
}

// The trunk goes first so that the crown covers its top; it reaches row 160, the canvas edge, so
// the tree stands on the bottom of its image. The crown's two circles are one joined shape, so the
// 3 pixel rim follows the outer outline and draws no line where they overlap.
bool tree(const std::string& dir, const std::string& name, Rgba leaves) {
    Canvas c(96, 160);
    c.fill([](float x, float y) { return sdBox(x, y, 48, 130, 6, 30); }, rgb(96, 64, 36));
    c.fillOutlined(
        [](float x, float y) {
            return std::min(sdCircle(x, y, 48, 60, 40), sdCircle(x, y, 34, 90, 26));
        },
        leaves, shade(leaves, 0.6f), 3);
    return c.savePng(out(dir, name));
}

// Draws two slabs, then `count` shafts centred in equal shares of the width: 256 pixels and 4
// shafts give centres at 32, 96, 160 and 224. A shaft is 18 pixels wide, so each share must be
// wider than that to leave a gap.
bool columns(const std::string& dir, const std::string& name, int count, int w, int h) {
    Canvas c(w, h);
    const Rgba stone = rgb(232, 226, 206), rim = rgb(150, 140, 120);
    c.fillOutlined([&](float x, float y) { return sdBox(x, y, w / 2.f, 10, w / 2.f - 4, 8); },
                   stone, rim, 2);
    c.fillOutlined([&](float x, float y) { return sdBox(x, y, w / 2.f, h - 8.f, w / 2.f - 4, 6); },
                   stone, rim, 2);
    for (int i = 0; i < count; ++i) {
        const float cx = w * (i + 0.5f) / count;
        // The shaft runs from row 14 to `h` - 14. It overlaps the top slab, which ends at row 18,
        // and is drawn over it; it ends exactly where the bottom slab begins.
        c.fillOutlined([&](float x, float y) { return sdBox(x, y, cx, h / 2.f, 9, h / 2.f - 14); },
                       stone, rim, 2);
    }
    return c.savePng(out(dir, name));
}

// Draws a gable, six columns 48 pixels apart and a base. The base comes last: it starts at row 178
// and hides the column feet, which reach row 180.
bool temple(const std::string& dir) {
    Canvas c(320, 200);
    const Rgba stone = rgb(222, 214, 190), rim = rgb(120, 110, 96);
    c.fillOutlined(
        [](float x, float y) {
            return sdPolygon(x, y, {{20, 60}, {160, 8}, {300, 60}});
        },
        stone, rim, 3);
    for (int i = 0; i < 6; ++i) {
        const float cx = 40 + i * 48.f;
        c.fillOutlined([&](float x, float y) { return sdBox(x, y, cx, 122, 10, 58); }, stone, rim,
                       2);
    }
    c.fillOutlined([](float x, float y) { return sdBox(x, y, 160, 188, 150, 10); }, stone, rim, 2);
    return c.savePng(out(dir, "temple"));
}

// Draws a round spot filling its square canvas. `soft` is the share of the radius over which the
// edge fades: 1 fades from the very centre, 0.3 on a size of 120 fades over the outer 18 pixels.
bool disc(const std::string& dir, const std::string& name, int size, Rgba colour, float soft) {
    Canvas c(size, size);
    const float r = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
            // Zero needs its own case, as it would be a divisor. There (1 - d) * r is the distance
            // to the rim in pixels, so the edge is smoothed over just one pixel.
            const float a = soft > 0 ? std::clamp((1.f - d) / soft, 0.f, 1.f)
                                     : std::clamp((1.f - d) * r, 0.f, 1.f);
            c.set(x, y, withAlpha(colour, a * colour.a));
        }
    return c.savePng(out(dir, name));
}

// A four-pointed star whose outer radius of 8 makes the tips touch the edges of the 16 pixel
// canvas; the inner radius of 2 makes the arms thin.
bool star(const std::string& dir) {
    Canvas c(16, 16);
    c.fill([](float x, float y) { return sdPolygon(x, y, starPolygon(4, 8, 8, 8, 2)); },
           rgb(255, 255, 230));
    return c.savePng(out(dir, "star"));
}

// Taking the larger of two distances keeps only what lies in both circles: a lens between rows 1
// and 13, with its tips at the left and right sides of the canvas.
bool leaf(const std::string& dir, const std::string& name, Rgba colour) {
    Canvas c(20, 14);
    c.fill([](float x,
              float y) { return std::max(sdCircle(x, y, 10, 0, 13), sdCircle(x, y, 10, 14, 13)); },
           colour);
    return c.savePng(out(dir, name));
}

// A beam of light fading towards its end.
bool ray(const std::string& dir) {
    Canvas c(48, 320);
    for (int y = 0; y < 320; ++y)
        for (int x = 0; x < 48; ++x) {
            // The beam widens from 8 pixels either side of the middle at the top to 24, half the
            // canvas width, at the bottom.
            const float half = 8 + 16 * y / 320.f;
            const float d = std::fabs(x + 0.5f - 24) / half;
            // Alpha drops both sideways and downwards, from at most 0.55. Halfway down, at row
            // 160, about 0.27 is left in the middle of the beam.
            const float a = std::clamp(1.f - d, 0.f, 1.f) * (1.f - y / 320.f) * 0.55f;
            c.set(x, y, withAlpha(rgb(255, 250, 200), a));
        }
    return c.savePng(out(dir, "ray"));
}

// The corner radius equals the half height, so the box becomes a bar with fully round ends.
bool foam(const std::string& dir) {
    Canvas c(48, 12);
    c.fill([](float x, float y) { return sdBox(x, y, 24, 6, 22, 3, 3); }, rgb(240, 250, 255, 200));
    return c.savePng(out(dir, "foam"));
}

// Hull, mast, then sail. The mast reaches row 54 and so stands two pixels into the hull, over its
// rim; the sail's straight edge lies two pixels right of the mast.
bool boat(const std::string& dir) {
    Canvas c(96, 72);
    c.fillOutlined(
        [](float x, float y) {
            return sdPolygon(x, y, {{6, 52}, {90, 52}, {74, 68}, {20, 68}});
        },
        rgb(140, 86, 44), rgb(80, 46, 20), 2);
    c.fill([](float x, float y) { return sdBox(x, y, 48, 30, 2, 24); }, rgb(90, 60, 30));
    c.fillOutlined(
        [](float x, float y) {
            return sdPolygon(x, y, {{52, 8}, {86, 46}, {52, 46}});
        },
        rgb(246, 240, 220), rgb(170, 160, 140), 2);
    return c.savePng(out(dir, "boat"));
}

// A hexagon with a corner on the right. The radius of 14 around the centre 16 leaves two pixels
// free on the left and right, and the rim is the body colour at 55% brightness.
bool gem(const std::string& dir, const std::string& name, Rgba colour) {
    Canvas c(32, 32);
    c.fillOutlined(
        [](float x, float y) { return sdPolygon(x, y, regularPolygon(6, 16, 16, 14, 0)); }, colour,
        shade(colour, 0.55f), 2);
    return c.savePng(out(dir, name));
}

// A volcano rising from a dark town hill, its crater glowing.
bool volcano(const std::string& dir) {
    Canvas c(512, 192);
    c.fill(
        [](float x, float y) {
            return sdPolygon(x, y, {{120, 192}, {230, 20}, {282, 20}, {392, 192}});
        },
        rgb(80, 56, 50));
    // Laid over the cone's flat top, which spans the same columns, 230 to 282.
    c.fill([](float x, float y) { return sdBox(x, y, 256, 24, 26, 5); }, rgb(250, 120, 40));
    // Drawn last so that the hill hides the cone's foot. Its ridge stays between rows 114 and 146,
    // and all below it is filled.
    c.fill(
        [](float x, float y) {
            const float h = 130.f + 10.f * std::sin(x / 40.f) + 6.f * std::sin(x / 17.f);
            return h - y;
        },
        rgb(60, 44, 44));
    return c.savePng(out(dir, "volcano"));
}

// A heap of grey stones.
bool stones(const std::string& dir) {
    Canvas c(160, 80);
    // The smallest of the three distances makes one heap with a single rim around it, not a rim
    // around each stone.
    c.fillOutlined(
        [](float x, float y) {
            return std::min({sdCircle(x, y, 40, 56, 24), sdCircle(x, y, 86, 48, 30),
                             sdCircle(x, y, 128, 60, 20)});
        },
        rgb(150, 146, 140), rgb(90, 86, 80), 3);
    return c.savePng(out(dir, "stones"));
}

// A tall strand of weed swaying in a curve.
bool alga(const std::string& dir) {
    Canvas c(64, 240);
    c.fill(
        [](float x, float y) {
            // The curve repeats about every 188 rows. At its widest the strand reaches 14 + 10
            // pixels from the middle, which stays inside the 64 pixel canvas.
            const float centre = 32.f + 14.f * std::sin(y / 30.f);
            // Half the width grows from 3 pixels at the top to 10 at the bottom.
            const float half = 3.f + 7.f * y / 240.f;
            return std::fabs(x - centre) - half;
        },
        rgb(40, 140, 90, 230));
    return c.savePng(out(dir, "alga"));
}

// A bubble: a pale ring with a light spot.
bool bubble(const std::string& dir) {
    Canvas c(24, 24);
    // The absolute distance to the circle line, less 1.5, leaves a ring 3 pixels thick between
    // radii 7.5 and 10.5, with an empty middle. The spot below sits wholly inside it.
    c.fill([](float x, float y) { return std::fabs(sdCircle(x, y, 12, 12, 9)) - 1.5f; },
           rgb(220, 240, 255, 200));
    c.fill([](float x, float y) { return sdCircle(x, y, 9, 8, 2); }, rgb(255, 255, 255, 230));
    return c.savePng(out(dir, "bubble"));
}

// A torn sail hanging from its yard.
bool sail(const std::string& dir) {
    Canvas c(160, 200);
    c.fill([](float x, float y) { return sdBox(x, y, 80, 8, 76, 4); }, rgb(90, 60, 30));
    // The sail starts at row 12, the lower edge of the yard. The uneven points along the bottom
    // make the tears.
    c.fillOutlined(
        [](float x, float y) {
            return sdPolygon(x, y,
                             {{12, 12}, {148, 12}, {136, 150}, {100, 120}, {70, 190}, {30, 140}});
        },
        rgb(210, 200, 170, 220), rgb(140, 130, 110), 2);
    return c.savePng(out(dir, "sail"));
}

// A quiet noise swell: wind or water, seconds long, fading at both ends.
bool ambient(const std::string& dir, const std::string& name, float seconds, float tone,
             unsigned seed) {
    const int rate = 22050;
    // 2.5 seconds give 55125 samples. The writer receives only the samples, not the rate.
    std::vector<float> s(size_t(seconds * rate));
    float low = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / rate;
        // Half a sine wave: silent at the start, full in the middle and back to silence at the
        // end, so the sound neither starts nor stops with a click.
        const float env = std::sin(kPi * t / seconds);
        const float noise = hashNoise(int(i), 0, seed) * 2.f - 1.f;
        // A simple low-pass filter: each sample moves `low` by the share `tone` towards the new
        // noise value. A small `tone` such as 0.02 gives a dull, quiet rumble, 0.5 a brighter
        // hiss. For `tone` from 0 to 1, `low` stays within -1 to 1, so the output never exceeds
        // 0.35.
        low += (noise - low) * tone;
        s[i] = 0.35f * env * low;
    }
    return writeAmbientWav(dir + "/sound/" + name + ".wav", s);
}

}  // namespace

// Queues one job per file; nothing is drawn until a job's function is called with the output
// folder. The stored functions capture nothing, so they stay valid after this call returns.
void addBackgroundArt(std::vector<Job>& jobs) {
    using Maker = std::function<bool(const std::string&)>;
    // The name given here is the declared output, while the function names its file itself. Both
    // must match, or the job would write a different file from the one it declares.
    auto add = [&jobs](const std::string& name, Maker make) {
        jobs.push_back({{"back/" + name + ".png"}, std::move(make)});
    };
    add("sky_meadow", [](const std::string& d) {
        return gradient(d, "sky_meadow", rgb(120, 176, 232), rgb(250, 236, 196), 1);
    });
    add("sky_cave", [](const std::string& d) {
        return gradient(d, "sky_cave", rgb(40, 24, 34), rgb(110, 60, 40), 2);
    });
    add("sky_lab", [](const std::string& d) {
        return gradient(d, "sky_lab", rgb(16, 40, 52), rgb(40, 96, 96), 3);
    });
    add("sky_night", [](const std::string& d) {
        return gradient(d, "sky_night", rgb(8, 12, 40), rgb(44, 52, 96), 4);
    });
    add("hills_meadow",
        [](const std::string& d) { return hills(d, "hills_meadow", rgb(92, 150, 70), 50, 1); });
    add("cave_frame",
        [](const std::string& d) { return frame(d, "cave_frame", rgb(70, 50, 44), 3); });
    add("lab_frame",
        [](const std::string& d) { return frame(d, "lab_frame", rgb(50, 70, 80), 4); });
    // The last argument of each band() strip must be a whole number, or the strip shows a seam
    // where it wraps.
    add("fog",
        [](const std::string& d) { return band(d, "fog", 1024, 96, rgb(255, 255, 255, 110), 3); });
    add("cloudbig", [](const std::string& d) {
        return band(d, "cloudbig", 1024, 160, rgb(230, 200, 190, 120), 2);
    });
    add("sea_back", [](const std::string& d) {
        return sea(d, "sea_back", rgb(30, 90, 150), rgb(90, 170, 210), 768);
    });
    add("sea_coast", [](const std::string& d) {
        return band(d, "sea_coast", 1024, 64, rgb(230, 214, 160, 230), 5);
    });
    add("cloud", [](const std::string& d) { return cloud(d, "cloud", rgb(255, 255, 255, 220)); });
    add("cloud_dark",
        [](const std::string& d) { return cloud(d, "cloud_dark", rgb(120, 110, 130, 200)); });
    add("tree", [](const std::string& d) { return tree(d, "tree", rgb(60, 130, 60)); });
    add("tree_dark", [](const std::string& d) { return tree(d, "tree_dark", rgb(30, 60, 50)); });
    add("columns", [](const std::string& d) { return columns(d, "columns", 4, 256, 160); });
    add("temple", [](const std::string& d) { return temple(d); });
    // Softness 0 gives the moon a crisp edge; the glow below uses 1 and fades all the way from its
    // centre.
    add("moon", [](const std::string& d) { return disc(d, "moon", 80, rgb(250, 244, 210), 0); });
    add("glow",
        [](const std::string& d) { return disc(d, "glow", 64, rgb(255, 210, 120, 200), 1.f); });
    add("star", [](const std::string& d) { return star(d); });
    add("leaf", [](const std::string& d) { return leaf(d, "leaf", rgb(200, 150, 40)); });
    // The same shape as the leaf, in another colour.
    add("petal", [](const std::string& d) { return leaf(d, "petal", rgb(246, 160, 200)); });
    add("ray", [](const std::string& d) { return ray(d); });
    add("foam", [](const std::string& d) { return foam(d); });
    add("boat", [](const std::string& d) { return boat(d); });
    add("gem_red", [](const std::string& d) { return gem(d, "gem_red", rgb(220, 50, 60)); });
    add("gem_green", [](const std::string& d) { return gem(d, "gem_green", rgb(50, 200, 90)); });
    add("gem_blue", [](const std::string& d) { return gem(d, "gem_blue", rgb(60, 110, 230)); });
    // The scenes of the later chapters and the bonus level.
    add("sky_atlant", [](const std::string& d) {
        return gradient(d, "sky_atlant", rgb(250, 190, 110), rgb(255, 236, 200), 5);
    });
    add("sky_coast", [](const std::string& d) {
        return gradient(d, "sky_coast", rgb(70, 150, 220), rgb(200, 230, 250), 6);
    });
    add("sky_pompeii", [](const std::string& d) {
        return gradient(d, "sky_pompeii", rgb(60, 20, 20), rgb(200, 90, 50), 7);
    });
    add("sky_poseidon", [](const std::string& d) {
        return gradient(d, "sky_poseidon", rgb(20, 110, 150), rgb(6, 30, 70), 8);
    });
    add("sky_ship", [](const std::string& d) {
        return gradient(d, "sky_ship", rgb(40, 150, 140), rgb(10, 50, 60), 9);
    });
    add("sky_bonus", [](const std::string& d) {
        return gradient(d, "sky_bonus", rgb(40, 20, 70), rgb(150, 90, 40), 10);
    });
    add("hills_atlant",
        [](const std::string& d) { return hills(d, "hills_atlant", rgb(200, 170, 80), 40, 2); });
    add("shore", [](const std::string& d) { return hills(d, "shore", rgb(220, 200, 150), 40, 3); });
    add("sand_hall",
        [](const std::string& d) { return hills(d, "sand_hall", rgb(190, 170, 120), 50, 4); });
    add("sand_ship",
        [](const std::string& d) { return hills(d, "sand_ship", rgb(150, 140, 100), 50, 5); });
    add("hills_bonus",
        [](const std::string& d) { return hills(d, "hills_bonus", rgb(70, 50, 90), 40, 6); });
    add("sun", [](const std::string& d) { return disc(d, "sun", 120, rgb(255, 230, 120), 0.3f); });
    add("lava",
        [](const std::string& d) { return band(d, "lava", 1024, 72, rgb(255, 110, 30, 230), 4); });
    add("water_bonus", [](const std::string& d) {
        return band(d, "water_bonus", 1024, 64, rgb(90, 120, 200, 220), 3);
    });
    add("volcano", [](const std::string& d) { return volcano(d); });
    add("stones", [](const std::string& d) { return stones(d); });
    add("alga", [](const std::string& d) { return alga(d); });
    add("bubble", [](const std::string& d) { return bubble(d); });
    add("sail", [](const std::string& d) { return sail(d); });
    // The sounds are queued directly, because `add` would put them in back/ with a .png ending.
    jobs.push_back({{"sound/back_wind.wav"},
                    [](const std::string& d) { return ambient(d, "back_wind", 2.5f, 0.02f, 1); }});
    jobs.push_back({{"sound/back_water.wav"},
                    [](const std::string& d) { return ambient(d, "back_water", 2.0f, 0.15f, 2); }});
    jobs.push_back({{"sound/back_drip.wav"},
                    [](const std::string& d) { return ambient(d, "back_drip", 0.6f, 0.5f, 3); }});
}

}  // namespace artgen
