/*
 * Float maths behind the vector and rectangle types: normalize and angle rest on the approximate
 * invSqrt, while length takes the library's square root.
 */
#include "z_vector.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace zest {

float invSqrt(float x) {
    std::uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    // Shifting the bits halves the exponent; the Newton step below refines this guess.
    bits = 0x5F3759DFu - (bits >> 1);
    float y;
    std::memcpy(&y, &bits, sizeof y);
    return y * (1.5f - 0.4999f * x * y * y);
}

float hgeVector::length() const { return std::sqrt(dot(*this)); }

hgeVector& hgeVector::normalize() {
    // A zero vector stays zero: the factor is huge but finite.
    float rc = invSqrt(dot(*this));
    x *= rc;
    y *= rc;
    return *this;
}

float hgeVector::angle(const hgeVector* other) const {
    if (!other) return std::atan2(y, x);
    // Normalises copies, so neither operand changes; the result is unsigned, 0 to pi.
    hgeVector s = *this, t = *other;
    s.normalize();
    t.normalize();
    // The approximate normalisation can leave the dot product of two parallel
    // vectors a hair beyond 1, where acos has no value.
    float d = s.dot(t);
    if (d > 1.0f) d = 1.0f;
    if (d < -1.0f) d = -1.0f;
    return std::acos(d);
}

hgeVector& hgeVector::rotate(float a) {
    float c = std::cos(a), s = std::sin(a);
    float nx = x * c - y * s;
    float ny = x * s + y * c;
    x = nx;
    y = ny;
    return *this;
}

void Rect::encapsulate(float x, float y) {
    if (clean) {
        // The first point becomes both corners, dropping coordinates left from before clear().
        x1 = x2 = x;
        y1 = y2 = y;
        clean = false;
        return;
    }
    if (x < x1) x1 = x;
    if (x > x2) x2 = x;
    if (y < y1) y1 = y;
    if (y > y2) y2 = y;
}

bool Rect::testPoint(float x, float y) const { return x >= x1 && x < x2 && y >= y1 && y < y2; }

}  // namespace zest
