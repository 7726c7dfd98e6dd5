/*
 * Draws on a real platform and compares the pixels that come back. The constructor starts it and
 * installs it as the engine's interface; rgb() and expectPixels() then look at a stored copy that
 * only readFrame() refreshes. Before the first read the stored size is 0 by 0, so each pixel reads
 * as 0.
 */
#include "support/headless_screen.h"

#include <gtest/gtest.h>

#include "z_core.h"

namespace testing_support {

HeadlessScreen::HeadlessScreen(int width, int height)
    : screen_(zest::platform::createPlatform()), previous_(zest::platformInterface()) {
    if (!screen_) return;
    zest::platform::Settings settings;
    settings.width = width;
    settings.height = height;
    screen_->setSettings(settings);
    ok_ = screen_->initiate();
    if (ok_) zest::setPlatformInterface(screen_.get());
}

HeadlessScreen::~HeadlessScreen() {
    if (!screen_) return;
    // Goes before the shutdown, so the engine is not left with a stopped platform. After a failed
    // start there is nothing to put back.
    if (ok_) zest::setPlatformInterface(previous_);
    screen_->shutdown();
}

void HeadlessScreen::fill(std::uint32_t argb) {
    const zest::platform::Settings& size = screen_->settings();
    zest::platform::Quad quad;
    const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
    const float corners[4][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    for (int k = 0; k < 4; ++k) {
        quad.v[k].x = corners[k][0];
        quad.v[k].y = corners[k][1];
        quad.v[k].col = argb;
    }
    screen_->renderQuad(quad);
}

bool HeadlessScreen::readFrame() { return screen_->readFrame(pixels_, width_, height_); }

std::uint32_t HeadlessScreen::rgb(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // Rows lie one after another: in a frame 640 wide, (3, 2) is entry 1283.
    return pixels_[static_cast<size_t>(y) * width_ + x] & 0xFFFFFF;
}

void HeadlessScreen::expectPixels(const std::vector<PixelProbe>& probes) const {
    for (const PixelProbe& p : probes)
        EXPECT_EQ(rgb(p.x, p.y), p.rgb)
            << std::hex << rgb(p.x, p.y) << " at " << std::dec << p.x << "," << p.y;
}

}  // namespace testing_support
