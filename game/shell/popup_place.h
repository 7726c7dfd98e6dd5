// Where a popup beside the mouse pointer stands: as near to its own place
// as it can while it stays whole on the screen and, for a popup that
// explains a control, leaves that control free to be seen and clicked; a
// caption over a scene keeps clear of the panels of the screens over it.
#pragma once

#include <vector>

#include "shell/intersect_areas.h"
#include "z_draw_bounds.h"
#include "z_types.h"

namespace shell {

// Pixels kept between a popup and the control it moves away from.
constexpr float kPopupGap = 4;
// The pointer's arrow right of and below its tip, which a caption leaves free.
constexpr float kPointerWidth = 16, kPointerHeight = 20;

// The position for the popup's root: `pointer` moved by as little as it
// takes. `extent` is the popup's box with its root at the pointer; `control`
// (when found) is the box it must not cover. When no place on the screen
// keeps the control free, the popup stays on the screen nearest to its own
// place. A popup larger than the screen keeps its top left corner on it.
zest::PointF placePopup(const zest::DrawnBounds& extent, zest::PointF pointer,
                        const AreaBounds& control, float screenW, float screenH);

// The position for the root of a caption beside the pointer that must stand
// whole on the screen and clear of every box of `keepOut` (the panels over
// a scene; a box without `any` counts for nothing). It may stand as its own
// mirror image across the pointer (the other side of it), and from either
// side move above, below or beside a box, or past two at a corner, by as
// little as it takes, never over the pointer's arrow. When no such place is
// on the screen it stays on the screen nearest to its own place.
zest::PointF placeClear(const zest::DrawnBounds& extent, zest::PointF pointer,
                        const std::vector<zest::DrawnBounds>& keepOut, float screenW,
                        float screenH);

// The box a popup's root tree covers with the root at `at`, as drawn now.
zest::DrawnBounds popupExtent(const zest::NodePtr& root, zest::PointF at);

}  // namespace shell
