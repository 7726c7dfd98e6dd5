// Stateless point and shape tests in screen pixels (y downwards), integer
// distances and random points. Nothing here allocates or logs.
#pragma once

#include "z_types.h"

namespace zest {

// Where a point lies against a directed segment p0 -> p1.
enum class PointClass : int {
    Left = 0,
    Right = 1,
    Beyond = 2,
    Behind = 3,
    Between = 4,
    Origin = 5,
    Destination = 6,
};

// How an edge meets the horizontal ray from a point (to the right).
enum class EdgeKind : int {
    Touching = 0,
    Crossing = 1,
    Inessential = 2,
};

float vectorLength(const PointF& v);

// All four edges count as inside; a rectangle of size 0 holds its corner.
bool pointInRect(int px, int py, int x, int y, int w, int h);

PointClass classifyPoint(const PointF& p0, const PointF& p1, const PointF& p2);

// The point (ax, ay) against the edge (vx, vy) -> (wx, wy).
EdgeKind edgeCrossing(float ax, float ay, float vx, float vy, float wx, float wy);

// Parity of the crossings of the closed polygon of n vertices; n <= 0 is
// false. A point on the boundary gets whatever the other edges give.
bool pointInPolygon(float x, float y, const PointF* pts, int n);

// Strictly inside; false when an axis difference or the radius is outside
// 0..1999.
bool pointInCircle(int px, int py, int cx, int cy, int r);

// floor of the Euclidean distance, in integers only; each axis difference is
// clamped to 1999 and results of 1999 and more read as 0.
int intDistance(int x1, int y1, int x2, int y2);
// intDistance of the coordinates truncated toward zero.
int intDistanceF(float x1, float y1, float x2, float y2);

// Whole pixels from (x1, y1) to (x2 - 1, y2 - 1).
PointF randomPointInRect(float x1, float y1, float x2, float y2);
// A distance in [0, r - 1], then a whole-degree angle in [0, 359].
PointF randomPointInCircle(int cx, int cy, int r);

}  // namespace zest
