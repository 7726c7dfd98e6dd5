/*
 * Draws a picture, still or animated, at a node's world transform. Both kinds of node draw through
 * drawFrame, which writes colour and frame into the node's own image before rendering it, so the
 * last values drawn stay there. The animated kind moves its counter on in updateSelf and only
 * reads it in renderSelf, so drawing again without an update shows the same picture.
 */
#include "z_image_node.h"

#include "z_random.h"
#include "z_readers.h"

namespace zest {

ImageNode::ImageNode() : image_(0, 0.0f, 0.0f, 1.0f, 1.0f) {}

ImageNode::ImageNode(const Image& image) : image_(image) {}

NodePtr ImageNode::clone() const { return NodePtr(new ImageNode(*this)); }

void ImageNode::loadSpecific(const Lua::StackValue& table) {
    image_ = *getImage(luaToString(table["image"]));
}

void ImageNode::drawPosition(float& x, float& y) const {
    x = world_.x;
    y = world_.y;
    if (pixelSnap_) {
        x = roundHalfUp(x);
        y = roundHalfUp(y);
    }
}

void ImageNode::drawFrame(const Color& color, int frame) {
    float x = 0, y = 0;
    drawPosition(x, y);
    image_.setColor(color.toArgb(), -1);
    image_.setFrame(frame);
    image_.renderEx(x, y, world_.angle, world_.hscale, world_.vscale);
}

void ImageNode::renderSelf() { drawFrame(world_.color, image_.frame()); }

NodePtr AnimNode::clone() const { return NodePtr(new AnimNode(*this)); }

void AnimNode::loadSpecific(const Lua::StackValue& table) {
    ImageNode::loadSpecific(table);
    const std::string counterName = luaToString(table["counter"]);
    dieWithAnimStop_ = table["die_with_anim_stop"].toBool();
    alfaWindow_ = static_cast<float>(table["alfa_window"].toNumber());
    counter_.load(counterName);
}

void AnimNode::updateSelf() {
    counter_.update();
    image_.setFrame(counter_.frame());
    // The alive_ test keeps a finished counter from killing a node that is already dead.
    if (dieWithAnimStop_ && counter_.isFinished() && alive_) kill(killChildrenWithFx_);
}

void AnimNode::renderSelf() {
    const float d = counter_.frameDuration();
    const float t = counter_.frameTime();
    const float w = alfaWindow_;
    // Testing d first keeps the division from meeting a zero duration. With d 0.2 and w 0.5 the
    // fade fills the first 0.1 of the frame: at t 0.025, l is 0.25 and the current frame has half
    // its alpha; at t 0.075 the previous one has.
    if (w > 0 && d > 0 && t / d < w) {
        // Over the window the two frames trade places: first the current
        // frame fades in over an opaque previous one, then the previous one
        // fades out under an opaque current one.
        const float l = t / (d * w);
        Color previous = world_.color;
        Color current = world_.color;
        if (l < 0.5f)
            current.a *= 2.0f * l;
        else
            previous.a *= 2.0f * (1.0f - l);
        // The previous frame goes first so that the current one blends over it.
        drawFrame(previous, counter_.previousFrame());
        drawFrame(current, counter_.frame());
        return;
    }
    drawFrame(world_.color, counter_.frame());
}

NodePtr createImageNode() { return NodePtr(new ImageNode()); }
NodePtr createAnimNode() { return NodePtr(new AnimNode()); }

}  // namespace zest
