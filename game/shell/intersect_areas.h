// Named mouse-sensitive regions from "intersects.lua": one global table per
// group, one area table per key, each area a union of rectangles, circles and
// polygons drawn around a reference point. Loaded once, then only read.
#pragma once

#include <string>

namespace shell {

// A caller position with this value in either coordinate means "no position":
// the area is tested where the file draws it.
constexpr int kNoAreaPosition = -10000;

// Most vertices a polygon of an area may have.
constexpr int kMaxAreaPolygonPoints = 100;

// Runs shared_config_dir + "intersects.lua" (the folder named by the string
// global `shared_config_dir` of the engine's Lua state) in the hit-area
// state. A file that is missing or does not run is logged with its first
// error (runContentFile) and the game goes on: every test of a group it did
// not set answers false. Loading again starts from an empty state.
void loadIntersectAreas();

// True when (x, y) lies in the area `area` of the group `group`. With a
// position (posX and posY both other than kNoAreaPosition) every shape is
// moved so that the area's reference point (sx, sy) lands on it. Rectangles
// include their edges, circles exclude theirs, polygons go by crossing parity.
// A polygon of more than kMaxAreaPolygonPoints vertices is not tested (logged
// once as a Warning). A count larger than its list tests the shapes the list
// holds up to the first missing one (logged once as an Error).
bool pointInArea(const std::string& group, const std::string& area, int x, int y, int posX,
                 int posY);

// The smallest box round every shape of an area, placed as `pointInArea`
// places it; `found` is false for an area that is missing or has no shape.
struct AreaBounds {
    bool found = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
AreaBounds areaBounds(const std::string& group, const std::string& area, int posX, int posY);

// `pointInArea` at the mouse position, each coordinate truncated toward zero.
bool isMouseInArea(const std::string& group, const std::string& area, int posX, int posY);
// The same for a float position, also truncated toward zero.
bool isMouseInArea(const std::string& group, const std::string& area, float posX, float posY);

}  // namespace shell
