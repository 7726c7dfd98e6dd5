// Images: the engine's drawable picture. One textured quad with a texture
// rectangle, a hot spot, flips, a blend mode, a colour per corner and an
// optional strip of animation frames. Images are described by name in the
// `IMAGES` table and made fresh on every request.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "z_lua.h"
#include "z_quad.h"
#include "z_vector.h"

namespace zest {

class Image {
public:
    // A picture of the rectangle (x, y, w, h) in texture pixels; texture 0
    // draws plain vertex colours.
    Image(platform::Texture tex, float x, float y, float w, float h);

    // Hot spot at (x, y).
    void render(float x, float y);
    // Scaled about the hot spot, then rotated by `angle` radians about it and
    // moved to (x, y). A vertical scale of 0 means the horizontal one.
    void renderEx(float x, float y, float angle, float hscale = 1.0f, float vscale = 0.0f);
    // The four corners given directly: top-left, top-right, bottom-right,
    // bottom-left.
    void render4V(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3);

    // `corner` 0..3 in quad order, -1 for all four.
    void setColor(std::uint32_t argb, int corner = -1);
    std::uint32_t color(int corner = 0) const;

    void setFlip(bool horizontal, bool vertical);
    bool hFlip() const { return hFlip_; }
    bool vFlip() const { return vFlip_; }

    // Keeps the rectangle the same in pixels on a texture of another size.
    void setTexture(platform::Texture tex);
    platform::Texture texture() const { return quad_.tex; }

    void setTextureRect(float x, float y, float w, float h, bool adjustSize = true);
    void textureRect(float& x, float& y, float& w, float& h) const;

    void setHotSpot(float x, float y) {
        hotX_ = x;
        hotY_ = y;
    }
    void hotSpot(float& x, float& y) const {
        x = hotX_;
        y = hotY_;
    }

    void setBlendMode(int blend) { quad_.blend = blend; }
    int blendMode() const { return quad_.blend; }

    float width() const { return width_; }
    float height() const { return height_; }

    // Frames lie side by side in the image file starting at the rectangle's
    // origin and continue on the following rows from x = 0. A count below 1
    // is taken as one frame.
    void setFrameCount(int frames) { frames_ = frames < 1 ? 1 : frames; }
    int frameCount() const { return frames_; }
    // Wraps `n` into 0 .. frame count - 1.
    void setFrame(int n);
    int frame() const { return frame_; }

    const platform::Quad& quad() const { return quad_; }

private:
    void readTextureSize(platform::Texture tex);
    // Texture coordinates of the rectangle, unflipped (the placeholder
    // texture takes the whole unit square).
    void setUv(float x, float y, float w, float h);
    void reapplyFlips();
    void draw();

    platform::Quad quad_;
    float tx_ = 0, ty_ = 0, width_ = 0, height_ = 0;
    float texWidth_ = 1, texHeight_ = 1;
    int fileWidth_ = 1;
    float hotX_ = 0, hotY_ = 0;
    bool hFlip_ = false, vFlip_ = false;
    int frames_ = 1;
    int frame_ = 0;
};

using ImagePtr = std::shared_ptr<Image>;

// A new image from an `IMAGES` descriptor table.
ImagePtr loadImage(const Lua::StackValue& descriptor);
// A new image from `IMAGES[name]`; a name without a table gives an untextured
// 1x1 image.
ImagePtr getImage(const std::string& name);

}  // namespace zest
