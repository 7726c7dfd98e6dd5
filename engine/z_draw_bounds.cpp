/*
 * Sends each submitted quad to the platform, or into the box of the QuadMeasure installed last.
 */
#include "z_draw_bounds.h"

#include <algorithm>

#include "platform/platform.h"
#include "z_core.h"

namespace zest {

namespace {
QuadMeasure* g_measure = nullptr;
}

void DrawnBounds::add(float x, float y) {
    // The first point sets both corners; otherwise the box would stretch to the 0,0 defaults.
    if (!any) {
        x0 = x1 = x;
        y0 = y1 = y;
        any = true;
        return;
    }
    x0 = std::min(x0, x);
    y0 = std::min(y0, y);
    x1 = std::max(x1, x);
    y1 = std::max(y1, y);
}

void submitQuad(const platform::Quad& quad) {
    if (g_measure) {
        g_measure->add(quad);
        return;
    }
    if (platform::Platform* p = platformInterface()) p->renderQuad(quad);
}

// Remembers the measure it replaces for the destructor to put back, so measures must end in
// reverse order of creation.
QuadMeasure::QuadMeasure() : outer_(g_measure) { g_measure = this; }

QuadMeasure::~QuadMeasure() { g_measure = outer_; }

void QuadMeasure::add(const platform::Quad& quad) {
    for (const platform::Vertex& v : quad.v) bounds_.add(v.x, v.y);
}

}  // namespace zest
