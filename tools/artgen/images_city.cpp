// The city map's ground: a meadow with the river cut out of it (the water
// shows through from below), the water, the river's flows and banks, wells,
// the mountain, the bridge, the far water's wave and the surf on the river;
// plus the city's ambient sounds. Everything lands in gen/city/ and
// gen/sound/.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "artgen.h"
#include "draw.h"

namespace artgen {

// sounds.cpp's writer.
bool writeAmbientWav(const std::string& path, const std::vector<float>& samples);

namespace {

constexpr float kPi = 3.14159265f;
// Both the number of samples and the time of each one come from this rate, so changing it keeps
// lengths and pitches in step within the makers below.
constexpr int kRate = 22050;

// The river runs across the screen around this line; the content places its
// flows, banks and surf on the same curve.
float riverCentre(float x) { return 470.f + 30.f * std::sin(x / 170.f); }
// The centre line swings between 440 and 500, so with this half width the river stays within rows
// 400 to 540. The flow pictures rely on that, as they start at row 380 and are 160 high.
constexpr float kRiverHalf = 40.f;
constexpr float kFarWater = 110.f;

// The wells of the map (the content puts its well water at these points).
const Pt kWells[6] = {{150, 640}, {330, 300}, {560, 660}, {780, 280}, {900, 640}, {420, 190}};

std::string out(const std::string& dir, const std::string& name) {
    return dir + "/city/" + name + ".png";
}

// Each pixel gets a signed distance to the nearest hole, negative inside it. Taking the minimum
// over river, far water and wells joins them into one cut-out.
bool back(const std::string& dir) {
    Canvas c(1024, 768);
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) {
            // This is measured straight up and down, not square to the curve. At x = 0 the centre
            // is 470, so row 440 gives 30 - 40 = -10 (water) and row 520 gives 50 - 40 = 10
            // (grass).
            const float river = std::fabs(y - riverCentre(float(x))) - kRiverHalf;
            float hole = std::min(river, float(y) - kFarWater);
            // The hole's radius is 14 while the disc drawn by well() has 15, so the water reaches
            // a little under the grass edge.
            for (const Pt& w : kWells) hole = std::min(hole, std::hypot(x - w.x, y - w.y) - 14.f);
            if (hole < 0) continue;
            // Integer division gives each 6 x 6 block one noise value, which makes tufts instead
            // of single-pixel grain.
            const float n = hashNoise(x / 6, y / 6, 7);
            Rgba grass = mix(rgb(104, 156, 72), rgb(82, 132, 60), y / 768.f);
            grass = shade(grass, 0.9f + 0.2f * n);
            // The grass fades in over two pixels from the hole's edge: a distance of 1 gives half
            // alpha, 2 or more gives full.
            c.set(x, y, withAlpha(grass, std::min(1.f, hole / 2.f)));
        }
    return c.savePng(out(dir, "back"));
}

bool plain(const std::string& dir, const std::string& name, Rgba colour) {
    Canvas c(8, 8);
    c.clear(colour);
    return c.savePng(out(dir, name));
}

bool waterFix(const std::string& dir) {
    Canvas c(120, 40);
    // The ellipse is a unit circle scaled back by 18: -18 in the middle and 0 on the rim. It is a
    // true distance only along the vertical axis; sideways it grows more slowly.
    c.fill(
        [](float x, float y) { return std::hypot((x - 60) / 58.f, (y - 20) / 18.f) * 18.f - 18.f; },
        rgb(90, 160, 210, 150));
    return c.savePng(out(dir, "water_fix"));
}

// One half of the river's flow: the dark deep middle or the light streaks.
bool flow(const std::string& dir, const std::string& name, int half, bool light) {
    Canvas c(512, 160);
    const float top = 380.f;
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 512; ++x) {
            // Back to map coordinates, so the second half goes on at x = 512 with the same curve
            // and the same streak phase, and the two pictures meet without a step.
            const float sx = float(x + 512 * half);
            const float d = std::fabs(y + top - riverCentre(sx));
            if (light) {
                // The phase moves 0.9 radians per row, which slants the streaks. The value runs
                // from 0 to 1 and is squared below to leave narrow bright lines with wide gaps.
                const float streak = std::sin(sx / 23.f + y * 0.9f) * 0.5f + 0.5f;
                const float a = std::clamp(1.f - d / kRiverHalf, 0.f, 1.f) * streak * streak;
                c.set(x, y, rgb(200, 230, 250, int(120 * a)));
            } else {
                // The dark part reaches 28 pixels from the centre, less than the full 40. At 14
                // pixels the factor is 0.5 and the alpha 100.
                const float a = std::clamp(1.f - d / (kRiverHalf * 0.7f), 0.f, 1.f);
                c.set(x, y, rgb(30, 70, 130, int(200 * a)));
            }
        }
    return c.savePng(out(dir, name));
}

// A quarter of the river's banks: sand along both edges.
bool coast(const std::string& dir, const std::string& name, int quarter) {
    Canvas c(256, 160);
    const float top = 380.f;
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 256; ++x) {
            const float sx = float(x + 256 * quarter);
            // The inner difference is the distance from the centre line, the outer one the
            // distance from the nearer edge. Points 37 and 43 pixels from the centre both give 3,
            // hence half alpha.
            const float d = std::fabs(std::fabs(y + top - riverCentre(sx)) - kRiverHalf);
            // Past 6 pixels the alpha below would turn negative.
            if (d > 6.f) continue;
            // x starts again at 0 in every quarter, so the seed changes with it; otherwise the
            // same grain would repeat four times.
            const float n = hashNoise(x / 3, y / 3, 11 + quarter);
            c.set(x, y, withAlpha(shade(rgb(214, 190, 130), 0.85f + 0.3f * n), 1.f - d / 6.f));
        }
    return c.savePng(out(dir, name));
}

bool well(const std::string& dir) {
    Canvas c(32, 32);
    c.fillOutlined([](float x, float y) { return sdCircle(x, y, 16, 16, 15); }, rgb(70, 140, 200),
                   rgb(120, 110, 100), 3);
    c.fill([](float x, float y) { return sdCircle(x, y, 12, 12, 3); }, rgb(220, 240, 255, 200));
    return c.savePng(out(dir, "well_water"));
}

bool mountain(const std::string& dir) {
    Canvas c(320, 200);
    c.fillOutlined(
        [](float x, float y) {
            return sdPolygon(x, y, {{0, 200}, {110, 30}, {150, 70}, {200, 10}, {320, 200}});
        },
        rgb(130, 120, 110), rgb(80, 72, 66), 3);
    // The snow shares the higher peak's point (200, 10) and must be filled after the rock, whose
    // colour and outline it covers.
    c.fill(
        [](float x, float y) {
            return sdPolygon(x, y, {{180, 40}, {200, 10}, {222, 44}, {200, 50}});
        },
        rgb(250, 250, 255));
    return c.savePng(out(dir, "mountain"));
}

// The bridge crosses the river from north to south.
bool bridge(const std::string& dir) {
    Canvas c(80, 130);
    c.fillOutlined([](float x, float y) { return sdBox(x, y, 40, 65, 30, 62, 4); },
                   rgb(150, 100, 56), rgb(90, 56, 28), 3);
    // Planks sit at rows 10, 22 and so on to 118. Their half width of 26 against the deck's 30
    // leaves a strip of deck on both sides.
    for (int i = 0; i < 10; ++i)
        c.fill([i](float x, float y) { return sdBox(x, y, 40, 10.f + 12.f * i, 26, 1); },
               rgb(110, 72, 38));
    return c.savePng(out(dir, "bridge"));
}

bool farWave(const std::string& dir) {
    Canvas c(1024, 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 1024; ++x) {
            // The crest moves between rows 7 and 17, and the 3-pixel fade takes it to 4 and 20,
            // inside the canvas.
            const float crest = 12.f + 5.f * std::sin(x / 18.f);
            const float a = std::clamp(1.f - std::fabs(y - crest) / 3.f, 0.f, 1.f);
            c.set(x, y, rgb(235, 245, 255, int(180 * a)));
        }
    return c.savePng(out(dir, "farwater_wave"));
}

bool surf(const std::string& dir) {
    Canvas c(40, 10);
    c.fill([](float x, float y) { return sdBox(x, y, 20, 5, 18, 2, 2); }, rgb(240, 250, 255, 220));
    return c.savePng(out(dir, "surf"));
}

// Water or wind: low-passed noise, swelling in and out so the loop is seamless.
bool noiseLoop(const std::string& dir, const std::string& name, float seconds, float tone,
               unsigned seed) {
    std::vector<float> s(size_t(seconds * kRate));
    float low = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / kRate;
        // One whole sine over the loop: it starts and ends at 0.7, with 1.0 at a quarter and 0.4
        // at three quarters.
        const float env = 0.7f + 0.3f * std::sin(2 * kPi * t / seconds);
        // Each sample moves `low` only a part of the way to the new noise value, so a smaller tone
        // sounds deeper. The state carries over, so samples must be made in order.
        low += (hashNoise(int(i), 0, seed) * 2.f - 1.f - low) * tone;
        // The filter ends at a different value than it began with; a fade of 1/20 second at both
        // ends brings the sound to zero and hides that jump.
        s[i] = 0.3f * env * low * std::min(1.f, std::min(t, seconds - t) * 20.f);
    }
    return writeAmbientWav(dir + "/sound/" + name + ".wav", s);
}

// A short tune of falling tones: a bird, a bell, a hammer.
bool chirps(const std::string& dir, const std::string& name, std::vector<float> freqs, float step,
            float decay) {
    // Notes start one step apart and each lasts 0.3 seconds. Four notes at 0.09 give 0.66 seconds,
    // with the last one over at 0.57.
    const float length = step * freqs.size() + 0.3f;
    std::vector<float> s(size_t(length * kRate), 0.f);
    for (size_t n = 0; n < freqs.size(); ++n)
        for (size_t i = 0; i < size_t(0.3f * kRate); ++i) {
            const float t = float(i) / kRate;
            // Notes are added into the buffer, not written over it, because a step shorter than
            // 0.3 lets them overlap. Short ramps at both ends of a note, 1/300 and 1/100 second,
            // prevent clicks.
            const size_t k = size_t(n * step * kRate) + i;
            if (k < s.size())
                s[k] += 0.3f * std::exp(-t * decay) * std::sin(2 * kPi * freqs[n] * t) *
                        std::min(1.f, t * 300.f) * std::min(1.f, (0.3f - t) * 100.f);
        }
    return writeAmbientWav(dir + "/sound/" + name + ".wav", s);
}

// A map message: a speech bubble with a rolled letter, its tail pointing
// down at the place, and the soft light beneath it.
bool messageBubble(const std::string& dir) {
    Canvas c(72, 70);
    // The tail starts at row 48, above the box's foot at 52. The overlap and the minimum make one
    // shape, so the outline runs round both with no line between.
    const auto body = [](float x, float y) {
        const float box = sdBox(x, y, 36, 28, 32, 24, 12);
        const float tail = sdPolygon(x, y, {{28, 48}, {44, 48}, {36, 67}});
        return std::min(box, tail);
    };
    c.fillOutlined(body, rgb(255, 250, 232), rgb(150, 110, 50), 2.5f);
    c.fillOutlined([](float x, float y) { return sdBox(x, y, 36, 28, 16, 11, 3); },
                   rgb(236, 214, 160), rgb(150, 110, 50), 1.5f);
    c.fill([](float x, float y) { return sdCircle(x, y, 36, 28, 4); }, rgb(190, 40, 40));
    return c.savePng(dir + "/city/msg_bubble.png");
}

bool messageGlow(const std::string& dir) {
    Canvas c(100, 40);
    c.paint([](float x, float y) { return sdCircle(x, (y - 20) * 2.5f + 20, 50, 20, 20); },
            [](float x, float y) {
                const float dx = (x - 50) / 50, dy = (y - 20) / 20;
                const float a = std::max(0.f, 1.f - std::sqrt(dx * dx + dy * dy));
                return rgb(255, 236, 150, int(200 * a));
            });
    return c.savePng(dir + "/city/msg_glow.png");
}

}  // namespace

void addCityArt(std::vector<Job>& jobs) {
    using Maker = std::function<bool(const std::string&)>;
    // The name listed here must match the one the maker writes, since each maker builds its own
    // path.
    auto add = [&jobs](const std::string& name, Maker make) {
        jobs.push_back({{"city/" + name + ".png"}, std::move(make)});
    };
    add("back", back);
    add("msg_bubble", messageBubble);
    add("msg_glow", messageGlow);
    add("water_back",
        [](const std::string& d) { return plain(d, "water_back", rgb(48, 110, 170)); });
    add("water_fix", waterFix);
    for (int half = 0; half < 2; ++half) {
        const std::string n = std::to_string(half + 1);
        // The job outlives this loop, so half and n are captured by value.
        add("flow_dark_" + n,
            [half, n](const std::string& d) { return flow(d, "flow_dark_" + n, half, false); });
        add("flow_light_" + n,
            [half, n](const std::string& d) { return flow(d, "flow_light_" + n, half, true); });
    }
    for (int q = 0; q < 4; ++q) {
        const std::string n = "coast_" + std::to_string(q + 1);
        add(n, [q, n](const std::string& d) { return coast(d, n, q); });
    }
    add("well_water", well);
    add("mountain", mountain);
    add("bridge", bridge);
    add("farwater_wave", farWave);
    add("surf", surf);
    auto sound = [&jobs](const std::string& name, Maker make) {
        jobs.push_back({{"sound/" + name + ".wav"}, std::move(make)});
    };
    // The tone of 0.2 keeps far more hiss than the wind's 0.015.
    sound("city_river",
          [](const std::string& d) { return noiseLoop(d, "city_river", 4.f, 0.2f, 21); });
    sound("city_wind",
          [](const std::string& d) { return noiseLoop(d, "city_wind", 5.f, 0.015f, 22); });
    sound("city_bird", [](const std::string& d) {
        return chirps(d, "city_bird", {2600, 3100, 2800, 3300}, 0.09f, 30);
    });
    // The slow decay leaves about 30 per cent of the level after 0.3 seconds, where the closing
    // ramp in chirps() ends the note.
    sound("city_bell", [](const std::string& d) {
        return chirps(d, "city_bell", {660, 495}, 0.4f, 4);
    });
    // The step is longer than a note, so the strikes stay apart with 0.05 seconds of silence
    // between them.
    sound("city_hammer", [](const std::string& d) {
        return chirps(d, "city_hammer", {180, 180, 180}, 0.35f, 40);
    });
}

}  // namespace artgen
