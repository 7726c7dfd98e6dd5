// The small geometry types of the nodes: a 2-D vector and an axis-aligned
// rectangle that grows to take in points.
#pragma once

namespace zest {

// Fast approximate 1/sqrt(x): one Newton step from the bit-trick estimate.
// Its factor is 0.4999, so results run a hair above the true value.
float invSqrt(float x);

struct hgeVector {
    float x = 0, y = 0;

    hgeVector() = default;
    hgeVector(float x_, float y_) : x(x_), y(y_) {}

    hgeVector operator-() const { return hgeVector(-x, -y); }
    hgeVector operator-(const hgeVector& v) const { return hgeVector(x - v.x, y - v.y); }
    hgeVector operator+(const hgeVector& v) const { return hgeVector(x + v.x, y + v.y); }
    hgeVector& operator-=(const hgeVector& v) {
        x -= v.x;
        y -= v.y;
        return *this;
    }
    hgeVector& operator+=(const hgeVector& v) {
        x += v.x;
        y += v.y;
        return *this;
    }
    hgeVector operator*(float s) const { return hgeVector(x * s, y * s); }
    hgeVector& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    bool operator==(const hgeVector& v) const { return x == v.x && y == v.y; }
    bool operator!=(const hgeVector& v) const { return !(*this == v); }

    float dot(const hgeVector& v) const { return x * v.x + y * v.y; }
    float length() const;
    hgeVector& normalize();
    // Without `other`: the direction atan2(y, x). With it: the angle between
    // the two vectors.
    float angle(const hgeVector* other = nullptr) const;
    // Rotates in place by `a` radians.
    hgeVector& rotate(float a);
};

struct Rect {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // True until the first point is taken in.
    bool clean = true;

    Rect() = default;
    Rect(float x1_, float y1_, float x2_, float y2_)
        : x1(x1_), y1(y1_), x2(x2_), y2(y2_), clean(false) {}

    void clear() { clean = true; }
    void encapsulate(float x, float y);
    // Left and top edges inside, right and bottom edges outside.
    bool testPoint(float x, float y) const;
};

}  // namespace zest
