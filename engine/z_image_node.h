// The two most common drawable nodes: an ImageNode draws one picture from the
// `IMAGES` table with the node's world transform and colour; an AnimNode is an
// ImageNode whose frame follows an animation counter, optionally cross-fading
// from one frame into the next and optionally dying when the animation ends.
#pragma once

#include <string>

#include "z_counter.h"
#include "z_node.h"
#include "z_sprite.h"

namespace zest {

class ImageNode : public Node {
public:
    // An untextured 1x1 picture at texture position (0, 0).
    ImageNode();
    // Shows its own copy of `image` (font glyphs are made this way).
    explicit ImageNode(const Image& image);

    NodePtr clone() const override;
    // `image`: the name of an `IMAGES` entry.
    void loadSpecific(const Lua::StackValue& table) override;
    void renderSelf() override;

    // The node's own copy; changing it touches no other node.
    Image& image() { return image_; }
    const Image& image() const { return image_; }

protected:
    ImageNode(const ImageNode& other) = default;

    // The world position, snapped to whole pixels (halves up) when the node
    // asks for it.
    void drawPosition(float& x, float& y) const;
    // Draws the picture's frame `frame` in `color` with the world transform.
    void drawFrame(const Color& color, int frame);

    Image image_;
};

class AnimNode : public ImageNode {
public:
    AnimNode() = default;

    NodePtr clone() const override;
    // The image keys, then `counter` (a `COUNTER` name), `die_with_anim_stop`
    // and `alfa_window`; the counter is loaded last.
    void loadSpecific(const Lua::StackValue& table) override;
    void updateSelf() override;
    void renderSelf() override;

    Counter& counter() { return counter_; }
    const Counter& counter() const { return counter_; }
    bool dieWithAnimStop() const { return dieWithAnimStop_; }
    void setDieWithAnimStop(bool die) { dieWithAnimStop_ = die; }
    // The part of each frame's duration over which the previous frame fades
    // into the current one; 0 or less: no cross-fade.
    float alfaWindow() const { return alfaWindow_; }
    void setAlfaWindow(float window) { alfaWindow_ = window; }

protected:
    AnimNode(const AnimNode& other) = default;

private:
    Counter counter_;
    bool dieWithAnimStop_ = false;
    float alfaWindow_ = 0;
};

// The factory's creators of node types 1 and 2.
NodePtr createImageNode();
NodePtr createAnimNode();

}  // namespace zest
