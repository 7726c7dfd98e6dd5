/*
 * Copies a texture's pixels into a Picture through the screen's platform, and finds the opaque
 * extent of a row.
 */
#include "support/shipped_picture.h"

#include <algorithm>

namespace testing_support {

std::pair<int, int> Picture::span(int y) const {
    // These starting values survive a row without opaque pixels: a width of 8 gives {8, -1}.
    int first = w, last = -1;
    for (int x = 0; x < w; ++x)
        if (opaque(x, y)) first = std::min(first, x), last = std::max(last, x);
    return {first, last};
}

bool loadPicture(HeadlessScreen& screen, const std::string& path, Picture& p) {
    const zest::platform::Texture tex = screen->loadTexture(path);
    if (!tex) return false;
    p.w = screen->textureWidth(tex, true);
    p.h = screen->textureHeight(tex, true);
    // Rows lie this many pixels apart, not p.w: with a pitch of 128, row 2 starts at pixel 256.
    const int pitch = screen->textureWidth(tex, false);
    const std::uint32_t* px = screen->lockTexture(tex, true);
    if (px)
        for (int y = 0; y < p.h; ++y)
            p.px.insert(p.px.end(), px + static_cast<std::size_t>(y) * pitch,
                        px + static_cast<std::size_t>(y) * pitch + p.w);
    screen->unlockTexture(tex);
    screen->freeTexture(tex);
    return px != nullptr;
}

}  // namespace testing_support
