// The slide of the wall's side panels ("tubes"): each carries all its nodes
// on one container that effects move between a hidden and a shown place.
// The hero tube and the two game tubes share this routine.
#pragma once

#include "z_node.h"
#include "z_types.h"

namespace wall {

struct TubeSlide {
    bool shown = false;  // built
    bool hiding = false;
    bool hidden = false;
    bool moving = false;
    zest::PointF hidePos;
    zest::PointF showPos;
    zest::NodePtr container;
};

// Built afresh: not moving, the places read from `a21_wall`, the container
// kept; visible at its shown place, or hidden at its hidden place.
void buildTube(TubeSlide& tube, bool visible);
// Slides the tube in ("w_tube_show") or out ("w_tube_hide"), with its sound.
void slideTubeIn(TubeSlide& tube);
void slideTubeOut(TubeSlide& tube);
// The frame step: a slide ends when the container's effect has finished
// (or it has none); a slide out leaves the tube hidden.
void stepTube(TubeSlide& tube);
// Input runs only while the tube is neither hidden nor moving.
bool tubeTakesInput(const TubeSlide& tube);
// Drawing happens while it is built and not hidden.
bool tubeDrawn(const TubeSlide& tube);

}  // namespace wall
