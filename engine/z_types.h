// Small value types shared by the engine and the game.
#pragma once

#include <cstdint>

namespace zest {

// Four floats in 0..1. Descriptors give colours as 0..255 bytes; both meet in
// one 32-bit 0xAARRGGBB value.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    Color() = default;
    Color(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}

    void setArgb(std::uint32_t argb) {
        const float k = 0.003921569f;
        a = static_cast<float>((argb >> 24) & 0xFF) * k;
        r = static_cast<float>((argb >> 16) & 0xFF) * k;
        g = static_cast<float>((argb >> 8) & 0xFF) * k;
        b = static_cast<float>(argb & 0xFF) * k;
    }
    static Color fromArgb(std::uint32_t argb) {
        Color c;
        c.setArgb(argb);
        return c;
    }
    // Each channel x 255 truncated toward zero, not clamped.
    std::uint32_t toArgb() const {
        auto ch = [](float v) {
            return static_cast<std::uint32_t>(static_cast<std::int32_t>(v * 255.0f));
        };
        return (ch(a) << 24) + (ch(r) << 16) + (ch(g) << 8) + ch(b);
    }
};

// The 2-D point in screen pixels (y downwards), compared exactly.
struct PointF {
    float x = 0, y = 0;
    PointF() = default;
    PointF(float x_, float y_) : x(x_), y(y_) {}
};

inline bool pointsEqual(const PointF& a, const PointF& b) { return a.x == b.x && a.y == b.y; }

}  // namespace zest
