// Drawing helpers of the demo art generator: a float RGBA canvas, shapes
// given as signed distance functions (anti-aliased for free), text labels
// and PNG output. Everything draws in memory; no video device is needed.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace artgen {

// A straight (not premultiplied) colour, channels 0 to 1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};

inline Rgba rgb(int r, int g, int b, int a = 255) {
    return Rgba{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}
inline Rgba mix(const Rgba& x, const Rgba& y, float t) {
    return Rgba{x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
}
// Scales the colour channels (darker below 1, lighter above), alpha kept.
inline Rgba shade(const Rgba& c, float k) {
    auto f = [k](float v) { return std::min(1.0f, v * k); };
    return Rgba{f(c.r), f(c.g), f(c.b), c.a};
}
inline Rgba withAlpha(Rgba c, float a) {
    c.a = a;
    return c;
}

struct Pt {
    float x, y;
};

class Canvas {
public:
    Canvas(int width, int height) : w_(width), h_(height), px_(size_t(width) * height * 4, 0.f) {}

    int width() const { return w_; }
    int height() const { return h_; }

    void clear(const Rgba& c) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) set(x, y, c);
    }
    // Replaces the pixel.
    void set(int x, int y, const Rgba& c) {
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
        float* p = &px_[(size_t(y) * w_ + x) * 4];
        p[0] = c.r * c.a;
        p[1] = c.g * c.a;
        p[2] = c.b * c.a;
        p[3] = c.a;
    }
    // Lays the colour over the pixel with the given coverage (0 to 1).
    void blend(int x, int y, const Rgba& c, float coverage = 1.f) {
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
        float a = std::clamp(c.a * coverage, 0.f, 1.f);
        if (a <= 0.f) return;
        float* p = &px_[(size_t(y) * w_ + x) * 4];
        p[0] = c.r * a + p[0] * (1 - a);
        p[1] = c.g * a + p[1] * (1 - a);
        p[2] = c.b * a + p[2] * (1 - a);
        p[3] = a + p[3] * (1 - a);
    }
    Rgba at(int x, int y) const {
        const float* p = &px_[(size_t(y) * w_ + x) * 4];
        if (p[3] <= 0.f) return Rgba{0, 0, 0, 0};
        return Rgba{p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
    }

    // Fills the shape `sdf(x, y)` (negative inside, in pixels) with a colour
    // that may vary per pixel: `colour(x, y)` returns an Rgba. Pixel centres
    // are sampled, and the edge is blended over one pixel.
    template <class Sdf, class Colour>
    void paint(Sdf sdf, Colour colour) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                float px = x + 0.5f, py = y + 0.5f;
                float cover = std::clamp(0.5f - sdf(px, py), 0.f, 1.f);
                if (cover > 0.f) blend(x, y, colour(px, py), cover);
            }
    }
    template <class Sdf>
    void fill(Sdf sdf, const Rgba& c) {
        paint(sdf, [&c](float, float) { return c; });
    }
    // Fills the shape, then a dark rim of `width` pixels along its inside.
    template <class Sdf>
    void fillOutlined(Sdf sdf, const Rgba& body, const Rgba& rim, float width) {
        fill(sdf, rim);
        fill([&](float x, float y) { return sdf(x, y) + width; }, body);
    }

    // Lays another canvas over this one at an offset.
    void draw(const Canvas& src, int ox, int oy) {
        for (int y = 0; y < src.h_; ++y)
            for (int x = 0; x < src.w_; ++x) {
                Rgba c = src.at(x, y);
                if (c.a > 0.f) blend(ox + x, oy + y, c);
            }
    }

    // Writes the canvas as a 32-bit RGBA PNG (through a temporary file, so
    // an interrupted run never leaves a half-written image behind).
    bool savePng(const std::string& path) const;

private:
    int w_, h_;
    std::vector<float> px_;  // premultiplied RGBA
};

// ---- signed distances (negative inside) ----------------------------------------

inline float sdCircle(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}
// Distance to the segment a-b (a capsule when a radius is subtracted).
inline float sdSegment(float x, float y, Pt a, Pt b) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float len2 = dx * dx + dy * dy;
    float t = len2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / len2, 0.f, 1.f) : 0.f;
    return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy));
}
// A box centred at cx, cy with half sizes hw, hh and corner radius r.
inline float sdBox(float x, float y, float cx, float cy, float hw, float hh, float r = 0) {
    float qx = std::fabs(x - cx) - hw + r, qy = std::fabs(y - cy) - hh + r;
    float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
    return outside + std::min(std::max(qx, qy), 0.f) - r;
}
// Any simple polygon (either winding).
float sdPolygon(float x, float y, const std::vector<Pt>& poly);

// The corners of a regular polygon; `rotation` in radians, 0 puts a corner
// on the right.
std::vector<Pt> regularPolygon(int corners, float cx, float cy, float radius, float rotation);
// A star of `points` tips alternating between two radii, first tip upward.
std::vector<Pt> starPolygon(int points, float cx, float cy, float outer, float inner);

// ---- text ----------------------------------------------------------------------------

// True when the label font could be opened; labels are skipped otherwise.
bool labelsAvailable();
// Draws one line of text with its inked box centred on cx, cy, shrinking the
// size until it fits `maxWidth` (0 = no limit), its rim included. A `shadow`
// falls below and right of the letters, or rims them all round when
// `rimmed`. False when no font is there.
bool drawLabel(Canvas& canvas, const std::string& text, int size, bool bold, float cx, float cy,
               const Rgba& colour, float maxWidth = 0, const Rgba* shadow = nullptr,
               bool rimmed = false);

// The font files the generator uses.
extern const char* const kFontRegular;
extern const char* const kFontBold;

// ---- small things --------------------------------------------------------------------

// A repeatable noise value 0 to 1 for a pixel, so generated textures do not
// change between runs.
inline float hashNoise(int x, int y, unsigned seed) {
    unsigned h = unsigned(x) * 374761393u + unsigned(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffff) / float(0xffffff);
}

// Creates the folders of a file path; false on failure.
bool makeParentDirs(const std::string& path);

}  // namespace artgen
