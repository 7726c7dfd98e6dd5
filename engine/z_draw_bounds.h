// Where a tree would be drawn, without drawing it. Every quad the engine's
// pictures, letters, particles and meshes hand on goes through submitQuad:
// to the platform, or, while a measure runs, into the measure's box. A
// screen that places something by its size (a hover popup kept on the
// screen) measures it this way.
#pragma once

#include "z_node.h"
#include "z_quad.h"

namespace zest {

// A box in screen pixels; `any` is false until a quad was added.
struct DrawnBounds {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    void add(float x, float y);
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
};

// The quad goes to the platform, or into the measure that runs.
void submitQuad(const platform::Quad& quad);

// While one lives, submitted quads are added to its box and drawn nowhere.
// Measures do not nest: an inner one takes the quads until it ends.
class QuadMeasure {
public:
    QuadMeasure();
    ~QuadMeasure();
    QuadMeasure(const QuadMeasure&) = delete;
    QuadMeasure& operator=(const QuadMeasure&) = delete;

    const DrawnBounds& bounds() const { return bounds_; }
    void add(const platform::Quad& quad);

private:
    DrawnBounds bounds_;
    QuadMeasure* outer_ = nullptr;
};

// The box the tree covers at its transforms as they stand (worked out from
// its parent's world record), whatever its colours; its effects are not
// advanced and a render watcher does not see it.
DrawnBounds measureTree(const NodePtr& node);

}  // namespace zest
