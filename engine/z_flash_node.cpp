/*
 * Shows a movie by having the player paint into a pixel buffer in memory, converting that buffer
 * into a texture and drawing the texture as an image. Loading creates the surface first and then
 * starts the movie; after that updateSelf tracks the end of playback and renderSelf paints, copies
 * and draws. A nonzero texture_ means that surface_ holds width_ times height_ pixels, which
 * renderSelf relies on.
 */
#include "z_flash_node.h"

#include "platform/movie.h"
#include "platform/platform.h"
#include "z_core.h"
#include "z_log.h"

namespace zest {

NodePtr createFlashNode() { return std::make_shared<FlashNode>(); }

FlashNode::FlashNode()
    : player_(platform::createMoviePlayer()), image_(0, 0.0f, 0.0f, 1.0f, 1.0f) {}

FlashNode::~FlashNode() {
    if (texture_) {
        if (platform::Platform* p = platformInterface()) p->freeTexture(texture_);
        image_.setTexture(0);
    }
}

NodePtr FlashNode::clone() const {
    ZLOG(kLogError, "flash node cannot be copied");
    // A plain node in its place keeps the caller's copy of a tree whole.
    return std::make_shared<Node>();
}

void FlashNode::loadSpecific(const Lua::StackValue& table) {
    width_ = table["width"].toInt();
    height_ = table["heigth"].toInt();
    createSurface();
    const std::string file = table["file"].toString();
    if (!file.empty()) loadMovie(file);
}

void FlashNode::createSurface() {
    platform::Platform* p = platformInterface();
    if (texture_) {
        if (p) p->freeTexture(texture_);
        // The image must drop the freed handle here, because the early returns below may leave the
        // node without a new texture.
        image_.setTexture(0);
        texture_ = 0;
        surface_.clear();
    }
    painted_ = false;
    // A surface without area has nothing to show or copy.
    if (width_ <= 0 || height_ <= 0 || !p) return;
    texture_ = p->createTexture(width_, height_);
    if (!texture_) return;
    image_.setTexture(texture_);
    image_.setTextureRect(0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_));
    surface_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0u);
}

bool FlashNode::loadMovie(const std::string& path) {
    player_->setMovie(path);
    if (!player_->play()) return false;
    state_ = kFlashPlaying;
    return true;
}

// The change to finished does not stop the drawing: renderSelf ignores the state, so the last
// copied picture stays visible.
void FlashNode::updateSelf() {
    if (state_ == kFlashPlaying && !player_->isPlaying()) state_ = kFlashFinished;
}

void FlashNode::renderSelf() {
    if (!texture_) return;
    platform::Platform* p = platformInterface();
    if (!p) return;
    // When the player paints nothing, the texture keeps its earlier picture and is still drawn
    // below.
    if (player_->paint(surface_.data(), width_, height_)) {
        // Texture rows may be longer than the movie's, so each side steps by its own row length.
        // With width 300 and rows of 512, row 2 starts at 600 in the surface and at 1024 in the
        // texture.
        const int rowLength = p->textureWidth(texture_, false);
        std::uint32_t* texels = rowLength >= width_ ? p->lockTexture(texture_, false) : nullptr;
        if (texels) {
            // The surface keeps red in the lowest byte; the texture wants
            // 0xAARRGGBB, and every texel is opaque.
            for (int y = 0; y < height_; ++y) {
                const std::uint32_t* from =
                    &surface_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_)];
                std::uint32_t* to =
                    texels + static_cast<std::size_t>(y) * static_cast<std::size_t>(rowLength);
                for (int x = 0; x < width_; ++x) {
                    const std::uint32_t c = from[x];
                    // Swaps red and blue and keeps green in place: 0x00332211 becomes 0xFF112233.
                    to[x] = 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
                }
            }
            p->unlockTexture(texture_);
            painted_ = true;
        }
    }
    if (painted_) image_.render(world_.x, world_.y);
}

}  // namespace zest
