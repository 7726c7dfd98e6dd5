#include "shell/popup_place.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace shell {

namespace {

struct Shift {
    float dx = 0, dy = 0;
};

bool overlaps(const zest::DrawnBounds& a, float dx, float dy, const AreaBounds& c) {
    return a.x0 + dx < c.x1 && c.x0 < a.x1 + dx && a.y0 + dy < c.y1 && c.y0 < a.y1 + dy;
}

// The shift that brings the box moved by `s` whole onto the screen, added
// to `s`. Along an axis where the box is larger than the screen its low
// edge goes to 0.
Shift onScreen(const zest::DrawnBounds& box, Shift s, float w, float h) {
    const auto axis = [](float lo, float hi, float size) {
        if (hi - lo >= size || lo < 0) return -lo;
        if (hi > size) return size - hi;
        return 0.0f;
    };
    s.dx += axis(box.x0 + s.dx, box.x1 + s.dx, w);
    s.dy += axis(box.y0 + s.dy, box.y1 + s.dy, h);
    return s;
}

}  // namespace

zest::PointF placePopup(const zest::DrawnBounds& extent, zest::PointF pointer,
                        const AreaBounds& control, float screenW, float screenH) {
    if (!extent.any) return pointer;
    zest::DrawnBounds box = extent;
    box.x0 += pointer.x;
    box.x1 += pointer.x;
    box.y0 += pointer.y;
    box.y1 += pointer.y;
    const Shift kept = onScreen(box, Shift(), screenW, screenH);
    Shift best = kept;
    if (control.found && overlaps(box, kept.dx, kept.dy, control)) {
        // Below, above, right of or left of the control, the nearest first
        // that stays clear of it once it is on the screen.
        std::vector<Shift> ways = {{0, control.y1 + kPopupGap - box.y0},
                                   {0, control.y0 - kPopupGap - box.y1},
                                   {control.x1 + kPopupGap - box.x0, 0},
                                   {control.x0 - kPopupGap - box.x1, 0}};
        std::stable_sort(ways.begin(), ways.end(), [](const Shift& a, const Shift& b) {
            return std::fabs(a.dx) + std::fabs(a.dy) < std::fabs(b.dx) + std::fabs(b.dy);
        });
        for (const Shift& way : ways) {
            const Shift s = onScreen(box, way, screenW, screenH);
            if (overlaps(box, s.dx, s.dy, control)) continue;
            best = s;
            break;
        }
    }
    return zest::PointF(pointer.x + best.dx, pointer.y + best.dy);
}

zest::DrawnBounds popupExtent(const zest::NodePtr& root, zest::PointF at) {
    zest::DrawnBounds box;
    if (!root) return box;
    root->setPosition(at.x, at.y, true);
    box = zest::measureTree(root);
    if (!box.any) return box;
    box.x0 -= at.x;
    box.x1 -= at.x;
    box.y0 -= at.y;
    box.y1 -= at.y;
    return box;
}

}  // namespace shell
