#include "shell/intersect_areas.h"

#include <algorithm>
#include <memory>
#include <set>

#include "shell/content_errors.h"
#include "shell/module_state.h"
#include "z_draw_bounds.h"
#include "z_geometry.h"
#include "z_input.h"
#include "z_log.h"
#include "z_lua.h"

namespace shell {

namespace {

const char* const kAreasFile = "intersects.lua";

struct AreasState {
    // Holds only what the areas file defines; lives for the whole run.
    std::unique_ptr<zest::Lua::State> areas;
    // Faults already reported, so a hover test made every frame does not
    // fill the log; keyed "group/area/list/index". Touched only on a fault.
    std::set<std::string> reportedFaults;
};
shell::ModuleState<AreasState> g_areasState;

// Logs a fault of one shape the first time it is met.
void reportOnce(zest::LogLevel level, const std::string& group, const std::string& area,
                const char* list, int index, const boost::format& message) {
    const std::string key = group + "/" + area + "/" + list + "/" + std::to_string(index);
    if (!g_areasState->reportedFaults.insert(key).second) return;
    ZLOGF(level, message);
}

// Element i of a shape list; the list itself when it is not a table, so that
// the caller's check finds no shape.
zest::Lua::StackValue element(const zest::Lua::StackValue& list, int i) {
    return list.isTable() ? list[i] : list;
}

// A count larger than its list (a slip in a hand-edited file) meets a value
// that is not a shape: logged once, and the caller stops testing that list.
bool isShape(const zest::Lua::StackValue& shape, const std::string& group, const std::string& area,
             const char* list, const char* countKey, int count, int i) {
    if (shape.isTable()) return true;
    reportOnce(zest::kLogError, group, area, list, i,
               boost::format("area [%1%] in group [%2%] has %3% = %4%, but %5%[%6%] is not a "
                             "shape; it and the rest of the list are not tested") %
                   area % group % countKey % count % list % i);
    return false;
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
    if (rects > 0) {
        const zest::Lua::StackValue list = shapes["rect"];
        for (int i = 1; i <= rects; ++i) {
            const zest::Lua::StackValue r = element(list, i);
            if (!isShape(r, group, area, "rect", "nr", rects, i)) break;
            if (zest::pointInRect(x, y, r[1].toInt() + dx, r[2].toInt() + dy, r[3].toInt(),
                                  r[4].toInt()))
                return true;
        }
    }
    if (circles > 0) {
        const zest::Lua::StackValue list = shapes["circ"];
        for (int i = 1; i <= circles; ++i) {
            const zest::Lua::StackValue c = element(list, i);
            if (!isShape(c, group, area, "circ", "nc", circles, i)) break;
            if (zest::pointInCircle(x, y, c[1].toInt() + dx, c[2].toInt() + dy, c[3].toInt()))
                return true;
        }
    }
    if (polygons > 0) {
        const zest::Lua::StackValue list = shapes["polygon"];
        for (int i = 1; i <= polygons; ++i) {
            const zest::Lua::StackValue p = element(list, i);
            if (!isShape(p, group, area, "polygon", "np", polygons, i)) break;
            const int n = p[1].toInt();
            // Larger polygons are outside the format; gathering them would
            // run past the buffer, and a cut one would answer for a
            // different shape.
            if (n > kMaxAreaPolygonPoints) {
                reportOnce(zest::kLogWarning, group, area, "polygon", i,
                           boost::format("polygon %1% of area [%2%] in group [%3%] has %4% "
                                         "points, more than %5%; it is not tested") %
                               i % area % group % n % kMaxAreaPolygonPoints);
                continue;
            }
            // Gathered on the stack, without allocating.
            zest::PointF vertices[kMaxAreaPolygonPoints];
            for (int j = 0; j < n; ++j) {
                vertices[j].x = static_cast<float>(p[2 * j + 2].toInt() + dx);
                vertices[j].y = static_cast<float>(p[2 * j + 3].toInt() + dy);
            }
            if (zest::pointInPolygon(static_cast<float>(x), static_cast<float>(y), vertices, n))
                return true;
        }
    }
    return false;
}

}  // namespace

void loadIntersectAreas() {
    const std::string folder = zest::Lua::State::instance().global("shared_config_dir").toString();
    if (g_areasState->areas) forgetContentFile(*g_areasState->areas);
    g_areasState->areas.reset();
    g_areasState->reportedFaults.clear();
    g_areasState->areas.reset(new zest::Lua::State());
    // The configured folder ends with its own separator.
    runContentFile(*g_areasState->areas, folder + kAreasFile, "the hit areas cannot be read");
}

bool pointInArea(const std::string& group, const std::string& area, int x, int y, int posX,
                 int posY) {
    if (!g_areasState->areas) return false;
    zest::Lua::StackValue groupTable = g_areasState->areas->global(group);
    if (!groupTable.isTable()) return false;
    zest::Lua::StackValue shapes = groupTable[area];
    if (!shapes.isTable()) return false;
    return pointInAreaTable(group, area, shapes, x, y, posX, posY);
}

AreaBounds areaBounds(const std::string& group, const std::string& area, int posX, int posY) {
    AreaBounds found;
    if (!g_areasState->areas) return found;
    zest::Lua::StackValue groupTable = g_areasState->areas->global(group);
    if (!groupTable.isTable()) return found;
    zest::Lua::StackValue shapes = groupTable[area];
    if (!shapes.isTable()) return found;
    zest::DrawnBounds b;
    float dx = 0, dy = 0;
    if (posX != kNoAreaPosition && posY != kNoAreaPosition) {
        dx = static_cast<float>(posX - shapes["sx"].toInt());
        dy = static_cast<float>(posY - shapes["sy"].toInt());
    }
    // The same lists and counts the point test reads; a broken list ends
    // where the point test stops reading it.
    const zest::Lua::StackValue rects = shapes["rect"];
    for (int i = 1; i <= shapes["nr"].toInt(); ++i) {
        const zest::Lua::StackValue r = element(rects, i);
        if (!r.isTable()) break;
        const float x = r[1].toInt() + dx, y = r[2].toInt() + dy;
        b.add(x, y);
        b.add(x + r[3].toInt(), y + r[4].toInt());
    }
    const zest::Lua::StackValue circles = shapes["circ"];
    for (int i = 1; i <= shapes["nc"].toInt(); ++i) {
        const zest::Lua::StackValue c = element(circles, i);
        if (!c.isTable()) break;
        const float x = c[1].toInt() + dx, y = c[2].toInt() + dy, r = c[3].toInt();
        b.add(x - r, y - r);
        b.add(x + r, y + r);
    }
    const zest::Lua::StackValue polygons = shapes["polygon"];
    for (int i = 1; i <= shapes["np"].toInt(); ++i) {
        const zest::Lua::StackValue p = element(polygons, i);
        if (!p.isTable()) break;
        const int n = std::min(p[1].toInt(), kMaxAreaPolygonPoints);
        for (int j = 0; j < n; ++j) b.add(p[2 * j + 2].toInt() + dx, p[2 * j + 3].toInt() + dy);
    }
    found.found = b.any;
    found.x0 = b.x0;
    found.y0 = b.y0;
    found.x1 = b.x1;
    found.y1 = b.y1;
    return found;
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
