/*
 * Lights one city object under the mouse through two flags: `shown` while the object holds the
 * mouse, `hiding` while the uncover effect runs. `hover` flips them and starts the effects,
 * `frame` ends the hiding, and the render methods queue the nodes in the depth draw list.
 */
#include "city/hover_cover.h"

#include "city/city_scene.h"
#include "city/depth_draw_list.h"
#include "shell/node_fx.h"
#include "shell/scene_nodes.h"
#include "shell/typed_lookups.h"
#include "z_input.h"

namespace city {

namespace {
const char* const kCoverFx = "m_mousecover_cover";
const char* const kUncoverFx = "m_mousecover_uncover";
const char* const kSparkle = "m_mousecover_in";
}  // namespace

void HoverCover::load(const std::string& coverNode) {
    cover = shell::createSceneNode(coverNode);
    sparkle = shell::getParticleNode(kSparkle);
    sparkle->stopParticles(false);
    shown = hiding = false;
}

bool HoverCover::hover(bool inside) {
    if (inside && !M_MAP::mouseTaken()) {
        M_MAP::takeMouse();
        // The effects start only on the change, not again in each step the mouse stays.
        if (!shown) {
            shown = true;
            hiding = false;
            if (cover) cover->setFx(kCoverFx);
            if (sparkle) sparkle->fire();
        }
        return true;
    }
    // Also reached with the mouse inside but already taken by another object.
    if (shown) {
        shown = false;
        hiding = true;
        if (cover) cover->setFx(kUncoverFx);
        if (sparkle) sparkle->stopParticles(false);
    }
    return false;
}

void HoverCover::clear() {
    if ((shown || hiding) && sparkle) sparkle->stopParticles(false);
    shown = hiding = false;
}

void HoverCover::frame() {
    if (hiding && shell::isNodeFxFinished(cover)) hiding = false;
}

void HoverCover::renderCover() const {
    if ((shown || hiding) && cover) depthDrawList().addFront(cover);
}

void HoverCover::renderSparkle() const {
    if (!sparkle) return;
    const zest::PointF mouse = zest::mousePosition();
    sparkle->setPosition(mouse.x, mouse.y, true);
    // Added whatever the flags say, so particles still alive after the cover goes are drawn to
    // their end.
    depthDrawList().addFront(sparkle);
}

}  // namespace city
