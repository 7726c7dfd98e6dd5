#include "z_geometry.h"

#include <cmath>
#include <cstdlib>

#include "z_random.h"

namespace zest {

namespace {

constexpr long long kLimit = 1999;  // largest axis difference and radius handled

long long absDiff(int a, int b) { return std::llabs(static_cast<long long>(a) - b); }

}  // namespace

float vectorLength(const PointF& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

bool pointInRect(int px, int py, int x, int y, int w, int h) {
    // Widened so that x + w cannot overflow.
    const long long right = static_cast<long long>(x) + w;
    const long long bottom = static_cast<long long>(y) + h;
    return x <= px && px <= right && y <= py && py <= bottom;
}

PointClass classifyPoint(const PointF& p0, const PointF& p1, const PointF& p2) {
    const PointF a(p1.x - p0.x, p1.y - p0.y);
    const PointF b(p2.x - p0.x, p2.y - p0.y);
    const float s = a.x * b.y - a.y * b.x;
    if (s > 0.0f) return PointClass::Left;
    if (s < 0.0f) return PointClass::Right;
    if (a.x * b.x < 0.0f || a.y * b.y < 0.0f) return PointClass::Behind;
    if (vectorLength(b) > vectorLength(a)) return PointClass::Beyond;
    if (pointsEqual(p2, p0)) return PointClass::Origin;
    if (pointsEqual(p2, p1)) return PointClass::Destination;
    return PointClass::Between;
}

EdgeKind edgeCrossing(float ax, float ay, float vx, float vy, float wx, float wy) {
    // Strict on one end, inclusive on the other: a ray through a vertex
    // counts once.
    switch (classifyPoint(PointF(vx, vy), PointF(wx, wy), PointF(ax, ay))) {
        case PointClass::Left:
            return (vy < ay && ay <= wy) ? EdgeKind::Crossing : EdgeKind::Inessential;
        case PointClass::Right:
            return (wy < ay && ay <= vy) ? EdgeKind::Crossing : EdgeKind::Inessential;
        case PointClass::Beyond:
        case PointClass::Behind:
            return EdgeKind::Inessential;
        case PointClass::Between:
        case PointClass::Origin:
        case PointClass::Destination:
            break;
    }
    return EdgeKind::Touching;
}

bool pointInPolygon(float x, float y, const PointF* pts, int n) {
    if (n <= 0 || !pts) return false;
    bool odd = false;
    for (int i = 0; i < n; ++i) {
        const PointF& v = pts[i == 0 ? n - 1 : i - 1];
        const PointF& w = pts[i];
        if (edgeCrossing(x, y, v.x, v.y, w.x, w.y) == EdgeKind::Crossing) odd = !odd;
    }
    return odd;
}

bool pointInCircle(int px, int py, int cx, int cy, int r) {
    const long long dx = absDiff(px, cx);
    const long long dy = absDiff(py, cy);
    if (dx > kLimit || dy > kLimit || r < 0 || r > kLimit) return false;
    return dx * dx + dy * dy < static_cast<long long>(r) * r;
}

int intDistance(int x1, int y1, int x2, int y2) {
    long long dx = absDiff(x1, x2);
    long long dy = absDiff(y1, y2);
    if (dx > kLimit) dx = kLimit;
    if (dy > kLimit) dy = kLimit;
    const long long d = dx * dx + dy * dy;
    // The largest i with i * i <= d, found by bisection; the same answer as
    // counting up, without a square root.
    long long lo = 0, hi = 2 * kLimit;  // hi * hi > d always
    while (hi - lo > 1) {
        const long long mid = (lo + hi) / 2;
        if (mid * mid <= d)
            lo = mid;
        else
            hi = mid;
    }
    // Only results 0 to 1998 are counted; anything farther reads as 0.
    return lo < kLimit ? static_cast<int>(lo) : 0;
}

int intDistanceF(float x1, float y1, float x2, float y2) {
    return intDistance(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2),
                       static_cast<int>(y2));
}

PointF randomPointInRect(float x1, float y1, float x2, float y2) {
    const int x = randomInRange(static_cast<int>(x1), static_cast<int>(x2));
    const int y = randomInRange(static_cast<int>(y1), static_cast<int>(y2));
    return PointF(static_cast<float>(x), static_cast<float>(y));
}

PointF randomPointInCircle(int cx, int cy, int r) {
    // Distance first, then the angle: the order of the two draws is fixed.
    const int d = randomInRange(0, r);
    const int g = randomInRange(0, 360);
    const double t = g * 3.14159265358979323846 / 180.0;
    const int x = cx + static_cast<int>(d * std::cos(t));
    const int y = cy + static_cast<int>(d * std::sin(t));
    return PointF(static_cast<float>(x), static_cast<float>(y));
}

}  // namespace zest
