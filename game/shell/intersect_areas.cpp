#include "shell/intersect_areas.h"

#include <memory>
#include <set>

#include "z_geometry.h"
#include "z_input.h"
#include "z_log.h"
#include "z_lua.h"

namespace shell {

namespace {

const char* const kAreasFile = "intersects.lua";

// Holds only what the areas file defines; lives for the whole run.
std::unique_ptr<zest::Lua::State> g_areas;

// Oversized polygons already reported, so a hover test made every frame does
// not fill the log; keyed "group/area/index". Touched only on that fault.
std::set<std::string> g_reportedPolygons;

// Polygons are gathered here for the test, without allocating.
zest::PointF g_vertices[kMaxAreaPolygonPoints];

void reportOversizedPolygon(const std::string& group, const std::string& area, int index,
                            int count) {
    const std::string key = group + "/" + area + "/" + std::to_string(index);
    if (!g_reportedPolygons.insert(key).second) return;
    ZLOGF(zest::kLogWarning,
          boost::format("polygon %1% of area [%2%] in group [%3%] has %4% points, more than %5%; "
                        "it is not tested") %
              index % area % group % count % kMaxAreaPolygonPoints);
}

bool pointInAreaTable(const std::string& group, const std::string& area,
                      const zest::Lua::StackValue& shapes, int x, int y, int posX, int posY) {
    const int rects = shapes["nr"].toInt();
    const int circles = shapes["nc"].toInt();
    const int polygons = shapes["np"].toInt();
    int dx = 0;
    int dy = 0;
    if (posX != kNoAreaPosition && posY != kNoAreaPosition) {
        dx = posX - shapes["sx"].toInt();
        dy = posY - shapes["sy"].toInt();
    }

    // The counts, not the list lengths, say how many shapes there are.
    for (int i = 1; i <= rects; ++i) {
        zest::Lua::StackValue r = shapes["rect"][i];
        if (zest::pointInRect(x, y, r[1].toInt() + dx, r[2].toInt() + dy, r[3].toInt(),
                              r[4].toInt()))
            return true;
    }
    for (int i = 1; i <= circles; ++i) {
        zest::Lua::StackValue c = shapes["circ"][i];
        if (zest::pointInCircle(x, y, c[1].toInt() + dx, c[2].toInt() + dy, c[3].toInt()))
            return true;
    }
    for (int i = 1; i <= polygons; ++i) {
        zest::Lua::StackValue p = shapes["polygon"][i];
        const int n = p[1].toInt();
        // Larger polygons are outside the format; gathering them would run
        // past the buffer, and a cut one would answer for a different shape.
        if (n > kMaxAreaPolygonPoints) {
            reportOversizedPolygon(group, area, i, n);
            continue;
        }
        for (int j = 0; j < n; ++j) {
            g_vertices[j].x = static_cast<float>(p[2 * j + 2].toInt() + dx);
            g_vertices[j].y = static_cast<float>(p[2 * j + 3].toInt() + dy);
        }
        if (zest::pointInPolygon(static_cast<float>(x), static_cast<float>(y), g_vertices, n))
            return true;
    }
    return false;
}

}  // namespace

void loadIntersectAreas() {
    const std::string folder = zest::Lua::State::instance().global("shared_config_dir").toString();
    g_areas.reset();
    g_reportedPolygons.clear();
    g_areas.reset(new zest::Lua::State());
    // The configured folder ends with its own separator.
    g_areas->doFile(folder + kAreasFile);
}

bool pointInArea(const std::string& group, const std::string& area, int x, int y, int posX,
                 int posY) {
    if (!g_areas) return false;
    zest::Lua::StackValue groupTable = g_areas->global(group);
    if (!groupTable.isTable()) return false;
    zest::Lua::StackValue shapes = groupTable[area];
    if (!shapes.isTable()) return false;
    return pointInAreaTable(group, area, shapes, x, y, posX, posY);
}

bool isMouseInArea(const std::string& group, const std::string& area, int posX, int posY) {
    const zest::PointF mouse = zest::mousePosition();
    return pointInArea(group, area, static_cast<int>(mouse.x), static_cast<int>(mouse.y), posX,
                       posY);
}

bool isMouseInArea(const std::string& group, const std::string& area, float posX, float posY) {
    return isMouseInArea(group, area, static_cast<int>(posX), static_cast<int>(posY));
}

}  // namespace shell
