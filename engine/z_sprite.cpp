/*
 * Keeps one textured quad per image and submits it for drawing. The render calls overwrite the
 * corner positions each time, while texture coordinates, colours and blend mode carry over from
 * draw to draw until a setter changes them. `setUv` writes the coordinates unflipped, so changes
 * of rectangle or frame go on through `reapplyFlips`. `loadImage` builds and sets up an image from
 * a descriptor table, and `getImage` finds that table by name.
 */
#include "z_sprite.h"

#include <cmath>
#include <utility>

#include "platform/platform.h"
#include "z_core.h"
#include "z_draw_bounds.h"
#include "z_log.h"
#include "z_readers.h"
#include "z_texture.h"

namespace zest {

Image::Image(platform::Texture tex, float x, float y, float w, float h)
    : tx_(x), ty_(y), width_(w), height_(h) {
    quad_.tex = tex;
    quad_.blend = platform::kBlendColorMul | platform::kBlendAlphaBlend;
    for (platform::Vertex& v : quad_.v) {
        v.z = 0.5f;
        v.col = 0xFFFFFFFF;
    }
    // The size has to be read before `setUv`, which divides by it; `quad_.tex` must be set by then
    // too, as `setUv` compares it with the placeholder.
    readTextureSize(tex);
    setUv(x, y, w, h);
}

// Keeps two measures: the size asked for with `false` turns pixels into texture coordinates, the
// width asked for with `true` tells `setFrame` how many frames fit a row. Without a texture or
// platform both become 1, which leaves a usable divisor.
void Image::readTextureSize(platform::Texture tex) {
    platform::Platform* p = platformInterface();
    if (tex && p) {
        texWidth_ = static_cast<float>(p->textureWidth(tex, false));
        texHeight_ = static_cast<float>(p->textureHeight(tex, false));
        fileWidth_ = p->textureWidth(tex, true);
    } else {
        texWidth_ = texHeight_ = 1.0f;
        fileWidth_ = 1;
    }
}

void Image::setUv(float x, float y, float w, float h) {
    float u1, v1, u2, v2;
    if (quad_.tex && quad_.tex == defaultTextureHandle()) {
        // The placeholder is 2x2; stretched over the whole quad it shows up.
        u1 = v1 = 0.0f;
        u2 = v2 = 1.0f;
    } else {
        u1 = x / texWidth_;
        v1 = y / texHeight_;
        u2 = (x + w) / texWidth_;
        v2 = (y + h) / texHeight_;
    }
    quad_.v[0].tx = u1;
    quad_.v[0].ty = v1;
    quad_.v[1].tx = u2;
    quad_.v[1].ty = v1;
    quad_.v[2].tx = u2;
    quad_.v[2].ty = v2;
    quad_.v[3].tx = u1;
    quad_.v[3].ty = v2;
}

// Called after `setUv` has put back unflipped coordinates while the flags still hold the old
// state. Clearing the flags first makes `setFlip` see a change and swap again; otherwise it would
// do nothing.
void Image::reapplyFlips() {
    bool h = hFlip_, v = vFlip_;
    hFlip_ = vFlip_ = false;
    setFlip(h, v);
}

void Image::draw() { submitQuad(quad_); }

void Image::render(float x, float y) {
    float x1 = x - hotX_, y1 = y - hotY_;
    float x2 = x1 + width_, y2 = y1 + height_;
    quad_.v[0].x = x1;
    quad_.v[0].y = y1;
    quad_.v[1].x = x2;
    quad_.v[1].y = y1;
    quad_.v[2].x = x2;
    quad_.v[2].y = y2;
    quad_.v[3].x = x1;
    quad_.v[3].y = y2;
    draw();
}

void Image::renderEx(float x, float y, float angle, float hscale, float vscale) {
    if (vscale == 0.0f) vscale = hscale;
    // Corners relative to the hot spot, so scaling and rotation leave that point fixed. With width
    // 10, hot spot x 4 and scale 2 they run from -8 to 12.
    float tx1 = -hotX_ * hscale, ty1 = -hotY_ * vscale;
    float tx2 = (width_ - hotX_) * hscale, ty2 = (height_ - hotY_) * vscale;
    const float cx[4] = {tx1, tx2, tx2, tx1};
    const float cy[4] = {ty1, ty1, ty2, ty2};
    if (angle != 0.0f) {
        float c = std::cos(angle), s = std::sin(angle);
        for (int i = 0; i < 4; ++i) {
            quad_.v[i].x = cx[i] * c - cy[i] * s + x;
            quad_.v[i].y = cx[i] * s + cy[i] * c + y;
        }
    } else {
        for (int i = 0; i < 4; ++i) {
            quad_.v[i].x = cx[i] + x;
            quad_.v[i].y = cy[i] + y;
        }
    }
    draw();
}

void Image::render4V(float x0, float y0, float x1, float y1, float x2, float y2, float x3,
                     float y3) {
    quad_.v[0].x = x0;
    quad_.v[0].y = y0;
    quad_.v[1].x = x1;
    quad_.v[1].y = y1;
    quad_.v[2].x = x2;
    quad_.v[2].y = y2;
    quad_.v[3].x = x3;
    quad_.v[3].y = y3;
    draw();
}

void Image::setColor(std::uint32_t argb, int corner) {
    if (corner == -1) {
        for (platform::Vertex& v : quad_.v) v.col = argb;
    } else if (corner >= 0 && corner < 4) {
        quad_.v[corner].col = argb;
    } else {
        ZLOGF(kLogWarning,
              boost::format("image corner [%1%] out of range, colour ignored") % corner);
    }
}

std::uint32_t Image::color(int corner) const {
    return corner >= 0 && corner < 4 ? quad_.v[corner].col : quad_.v[0].col;
}

void Image::setFlip(bool horizontal, bool vertical) {
    auto swapUv = [this](int a, int b) {
        std::swap(quad_.v[a].tx, quad_.v[b].tx);
        std::swap(quad_.v[a].ty, quad_.v[b].ty);
    };
    // The flags record what the coordinates already show, so asking for the same flip twice swaps
    // nothing. Corners 0-1 and 2-3 are the left-right pairs, 0-3 and 1-2 the top-bottom ones.
    if (horizontal != hFlip_) {
        swapUv(0, 1);
        swapUv(2, 3);
        hFlip_ = !hFlip_;
    }
    if (vertical != vFlip_) {
        swapUv(0, 3);
        swapUv(1, 2);
        vFlip_ = !vFlip_;
    }
}

void Image::setTexture(platform::Texture tex) {
    float oldW = texWidth_, oldH = texHeight_;
    quad_.tex = tex;
    readTextureSize(tex);
    // Scaling the coordinates in place keeps the flips. From a 256 to a 512 pixel wide texture
    // `kx` is 0.5, so 0.5 becomes 0.25, which is pixel 128 in both.
    if (oldW != texWidth_ || oldH != texHeight_) {
        float kx = oldW / texWidth_, ky = oldH / texHeight_;
        for (platform::Vertex& v : quad_.v) {
            v.tx *= kx;
            v.ty *= ky;
        }
    }
    if (tex && tex == defaultTextureHandle()) {
        // The unit square replaces the coordinates; the flips still hold.
        setUv(tx_, ty_, width_, height_);
        reapplyFlips();
    }
}

void Image::setTextureRect(float x, float y, float w, float h, bool adjustSize) {
    tx_ = x;
    ty_ = y;
    if (adjustSize) {
        width_ = w;
        height_ = h;
    }
    setUv(x, y, w, h);
    reapplyFlips();
}

void Image::textureRect(float& x, float& y, float& w, float& h) const {
    x = tx_;
    y = ty_;
    w = width_;
    h = height_;
}

void Image::setFrame(int n) {
    // A rectangle narrower than a pixel cannot step along a strip; such an
    // image stays on its first column instead of dividing by zero.
    const int w = static_cast<int>(width_);
    int columns = w > 0 ? fileWidth_ / w : 1;
    if (columns < 1) columns = 1;

    // `setFrameCount` keeps `frames_` at 1 or more, so the remainder is defined. It can be
    // negative for negative `n`: -1 with 4 frames ends as 3.
    n %= frames_;
    if (n < 0) n += frames_;
    frame_ = n;

    float tx = tx_ + width_ * n;
    float ty = ty_;
    // The frame would stick out past the file's right edge, so it moves to a later row. With `tx_`
    // 64, width 32 and a file 128 wide, the first row holds 2 frames and the others 4; frame 3
    // leaves `rest` 1 and lands at x 32, one row down.
    if (tx > fileWidth_ - width_) {
        int rest = n - (w > 0 ? static_cast<int>(fileWidth_ - tx_) / w : 0);
        tx = width_ * (rest % columns);
        ty = ty_ + (rest / columns + 1) * height_;
    }
    // `tx_` and `ty_` stay at the strip's origin, because the next call counts from there again.
    setUv(tx, ty, width_, height_);
    reapplyFlips();
}

ImagePtr loadImage(const Lua::StackValue& d) {
    std::string texName = luaToString(d["tex"]);
    PointF hot = luaToVector(d["hot_spot"]);
    int blend = d["blend_mode"].toInt();
    int frames = d["frames"].toInt();
    bool bounded = d["texture_bounded"].toBool();
    bool relative = d["hot_stop_relative"].toBool();
    bool hflip = d["h_flip"].toBool();
    bool vflip = d["v_flip"].toBool();

    platform::Texture tex = textureHandle(texName, true);
    float x = 0, y = 0, w = 0, h = 0;
    if (bounded) {
        platform::Platform* p = platformInterface();
        if (tex && p) {
            w = static_cast<float>(p->textureWidth(tex, true));
            h = static_cast<float>(p->textureHeight(tex, true));
        } else {
            w = h = 50.0f;
            if (!tex)
                ZLOGF(kLogWarning,
                      boost::format("texture bounded = true for sprite[%1%] without texture") %
                          luaToString(d["name"]));
        }
    } else {
        x = static_cast<float>(d["x"].toNumber());
        y = static_cast<float>(d["y"].toNumber());
        w = static_cast<float>(d["w"].toNumber());
        h = static_cast<float>(d["h"].toNumber());
    }
    // Has to wait until `w` and `h` are known: a relative 0.5 on a rectangle 64 wide becomes 32
    // pixels.
    if (relative) {
        hot.x *= w;
        hot.y *= h;
    }

    ImagePtr image = std::make_shared<Image>(tex, x, y, w, h);
    image->setHotSpot(hot.x, hot.y);
    image->setFlip(hflip, vflip);
    image->setBlendMode(blend);
    // No `frames` (or 0) is one frame.
    image->setFrameCount(frames);
    return image;
}

ImagePtr getImage(const std::string& name) {
    Lua::StackValue desc = Lua::descriptorEntry("IMAGES", name);
    if (desc.isTable()) return loadImage(desc);
    return std::make_shared<Image>(0, 1.0f, 1.0f, 1.0f, 1.0f);
}

}  // namespace zest
