/*
 * Moves a side panel between its hidden and shown places and keeps the flags that tell whether it
 * is drawn and takes input. buildTube() sets the resting state, slideTubeIn() and slideTubeOut()
 * start an effect, and stepTube() has to be called each frame to notice its end.
 */
#include "wall/wall_tube.h"

#include "shell/node_fx.h"
#include "wall/a21_wall.h"
#include "z_fx.h"
#include "z_sound.h"

namespace wall {

namespace {

// The effect from one place to the other, started on the container.
void slide(TubeSlide& tube, const char* fx, const zest::PointF& from, const zest::PointF& to) {
    tube.moving = true;
    // Cleared for both directions, so that a panel sliding out is still drawn and stepped.
    tube.hidden = false;
    zest::playSound(fx, zest::kDefaultFade);
    if (!tube.container) return;
    tube.container->setFx(fx);
    if (const zest::FxPtr f = tube.container->getFx()) f->startWithEnd(from.x, from.y, to.x, to.y);
}

}  // namespace

void buildTube(TubeSlide& tube, bool visible) {
    tube.shown = true;
    tube.moving = false;
    tube.hiding = !visible;
    tube.hidden = !visible;
    tube.hidePos = wallPoint("tube_hide_pos");
    tube.showPos = wallPoint("tube_show_pos");
    const zest::PointF& at = visible ? tube.showPos : tube.hidePos;
    if (tube.container) tube.container->setPosition(at.x, at.y);
}

void slideTubeIn(TubeSlide& tube) {
    tube.hiding = false;
    slide(tube, "w_tube_show", tube.hidePos, tube.showPos);
}

void slideTubeOut(TubeSlide& tube) {
    tube.hiding = true;
    slide(tube, "w_tube_hide", tube.showPos, tube.hidePos);
}

void stepTube(TubeSlide& tube) {
    if (tube.hidden || !tube.moving || !shell::isNodeFxFinished(tube.container)) return;
    tube.moving = false;
    // `hiding` gives the direction of the slide just finished; only a slide out ends hidden.
    if (tube.hiding) tube.hidden = true;
}

// Input waits until the panel rests in its shown place, while tubeDrawn() is already true during
// the slides.
bool tubeTakesInput(const TubeSlide& tube) { return !tube.hidden && !tube.moving; }

bool tubeDrawn(const TubeSlide& tube) { return tube.shown && !tube.hidden; }

}  // namespace wall
