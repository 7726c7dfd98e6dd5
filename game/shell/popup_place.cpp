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

bool overlaps(const zest::DrawnBounds& a, Shift s, const zest::DrawnBounds& c) {
    return c.any && a.x0 + s.dx < c.x1 && c.x0 < a.x1 + s.dx && a.y0 + s.dy < c.y1 &&
           c.y0 < a.y1 + s.dy;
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

// The popup's box with its root at `pointer`.
zest::DrawnBounds movedTo(const zest::DrawnBounds& extent, zest::PointF pointer) {
    zest::DrawnBounds box = extent;
    box.x0 += pointer.x;
    box.x1 += pointer.x;
    box.y0 += pointer.y;
    box.y1 += pointer.y;
    return box;
}

}  // namespace

zest::PointF placePopup(const zest::DrawnBounds& extent, zest::PointF pointer,
                        const AreaBounds& control, float screenW, float screenH) {
    if (!extent.any) return pointer;
    const zest::DrawnBounds box = movedTo(extent, pointer);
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

zest::PointF placeClear(const zest::DrawnBounds& extent, zest::PointF pointer,
                        const std::vector<zest::DrawnBounds>& keepOut, float screenW,
                        float screenH) {
    if (!extent.any) return pointer;
    const zest::DrawnBounds box = movedTo(extent, pointer);
    const Shift kept = onScreen(box, Shift(), screenW, screenH);
    const auto clear = [&](Shift s) {
        return std::none_of(keepOut.begin(), keepOut.end(),
                            [&](const zest::DrawnBounds& c) { return overlaps(box, s, c); });
    };
    zest::DrawnBounds arrow;
    arrow.add(pointer.x - kPopupGap, pointer.y - kPopupGap);
    arrow.add(pointer.x + kPointerWidth, pointer.y + kPointerHeight);
    const auto coversPointer = [&](Shift s) { return overlaps(box, s, arrow); };
    if (clear(kept) && !coversPointer(kept))
        return zest::PointF(pointer.x + kept.dx, pointer.y + kept.dy);

    // The popup may stand on either side of the pointer, as its mirror image
    // across it; from there or from its own place it moves across or up and
    // down to stand clear of a box, or of two at a corner. Its place is the
    // one that moves it least from its own place or its mirror image, that
    // stays clear of every box once on the screen and leaves the pointer
    // free; of two as near, the one nearer its own place.
    const float flipX = 2 * pointer.x - box.x0 - box.x1;
    const float flipY = 2 * pointer.y - box.y0 - box.y1;
    std::vector<float> acrosses{0, flipX}, downs{0, flipY};
    for (const zest::DrawnBounds& c : keepOut) {
        if (!c.any) continue;
        acrosses.push_back(c.x1 + kPopupGap - box.x0);
        acrosses.push_back(c.x0 - kPopupGap - box.x1);
        downs.push_back(c.y1 + kPopupGap - box.y0);
        downs.push_back(c.y0 - kPopupGap - box.y1);
    }
    const auto cost = [&](Shift s) {
        return std::min(std::fabs(s.dx), std::fabs(s.dx - flipX)) +
               std::min(std::fabs(s.dy), std::fabs(s.dy - flipY));
    };
    bool found = false;
    Shift best = kept;
    float bestCost = 0;
    for (float dy : downs) {
        for (float dx : acrosses) {
            const Shift s = onScreen(box, Shift{dx, dy}, screenW, screenH);
            const float c = cost(s);
            if ((found && c >= bestCost) || !clear(s) || coversPointer(s)) continue;
            found = true;
            best = s;
            bestCost = c;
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
