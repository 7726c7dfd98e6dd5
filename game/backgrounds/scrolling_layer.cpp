/*
 * Slides a picture along one axis by an offset that wraps at the picture's size. Each render adds
 * the frame time to an accumulator, runs as many fixed steps as fit and then draws, so the speed
 * does not depend on the frame rate. Drawing cuts the picture at the offset and places the two
 * parts in swapped order, using one image node for both.
 */
#include "backgrounds/scrolling_layer.h"

#include <cmath>

#include "shell/typed_lookups.h"
#include "z_core.h"
#include "z_node.h"
#include "z_readers.h"

namespace backgrounds {

bool readRect(zest::Rect& out, const zest::Lua::StackValue& array) {
    if (!array.isTable()) return false;
    out.x1 = static_cast<float>(array[1].toNumber());
    out.y1 = static_cast<float>(array[2].toNumber());
    out.x2 = static_cast<float>(array[3].toNumber());
    out.y2 = static_cast<float>(array[4].toNumber());
    return true;
}

void ScrollingLayer::load(const zest::Lua::StackValue& table) {
    const zest::PointF pos = zest::luaToVector(table["start_pos"]);
    init(table["node"].toString(), pos.x, pos.y, static_cast<float>(table["vel"].toNumber()),
         table["dir"].toInt());
}

void ScrollingLayer::init(const std::string& node, float x, float y, float vel, int dir) {
    node_ = shell::getImageNode(node);
    x_ = x;
    y_ = y;
    velocity_ = vel;
    direction_ = dir;
    accumulator_ = 0;
    // The full rectangle must be stored before the first draw, because drawPiece keeps changing
    // the rectangle of this same image.
    node_->image().textureRect(texX_, texY_, width_, height_);
    offset_ = 0;
    active_ = true;
}

void ScrollingLayer::render() {
    if (!active_) return;
    advance(zest::getFrameDeltaMs());
    draw();
}

// Time short of a full step is kept for the next call: 25 ms runs two steps and leaves 5.
void ScrollingLayer::advance(int ms) {
    accumulator_ += ms;
    while (accumulator_ >= kStepMs) {
        accumulator_ -= kStepMs;
        step();
    }
}

void ScrollingLayer::step() {
    const bool horizontal = direction_ == kLeft || direction_ == kRight;
    const bool vertical = direction_ == kUp || direction_ == kDown;
    if (!horizontal && !vertical) return;
    const float size = horizontal ? width_ : height_;
    // A strip without a picture has nothing to slide.
    if (size <= 0) return;
    // With size 100, offset 0 and velocity 3, the offset goes to -3 and wraps to 97.
    if (direction_ == kLeft || direction_ == kUp) {
        offset_ -= velocity_;
        if (offset_ <= 0) offset_ += size;
        // A velocity beyond the size (or below zero) would leave the range
        // after the one wrap; bring it back into (0, size].
        if (offset_ <= 0 || offset_ > size) {
            // With size 100, offset 0 and velocity 250, the first wrap gives -150, fmod gives -50
            // and the last addition 50.
            offset_ = std::fmod(offset_, size);
            if (offset_ <= 0) offset_ += size;
        }
    } else {
        offset_ += velocity_;
        if (offset_ >= size) offset_ -= size;
        // The same for the increasing directions, into [0, size).
        if (offset_ < 0 || offset_ >= size) {
            offset_ = std::fmod(offset_, size);
            if (offset_ < 0) offset_ += size;
            // Adding the size to a tiny negative remainder can round to exactly the size, which
            // lies outside this range.
            if (offset_ >= size) offset_ = 0;
        }
    }
}

void ScrollingLayer::drawPiece(float tx, float ty, float w, float h, float px, float py) {
    node_->image().setTextureRect(tx, ty, w, h, true);
    node_->setPosition(px, py, true);
    zest::drawNode(node_);
}

// With width 100 and offset 30, the picture's first 70 units are drawn at x + 30 and its last 30
// at x. At offset 0 only the first piece is drawn, and at the full size only the second. An
// unknown direction draws nothing.
void ScrollingLayer::draw() {
    const float o = offset_;
    if (direction_ == kUp || direction_ == kDown) {
        if (o < height_) drawPiece(texX_, texY_, width_, height_ - o, x_, y_ + o);
        if (o > 0) drawPiece(texX_, texY_ + height_ - o, width_, o, x_, y_);
    } else if (direction_ == kLeft || direction_ == kRight) {
        if (o < width_) drawPiece(texX_, texY_, width_ - o, height_, x_ + o, y_);
        if (o > 0) drawPiece(texX_ + width_ - o, texY_, o, height_, x_, y_);
    }
}

}  // namespace backgrounds
