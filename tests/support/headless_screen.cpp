#include "support/headless_screen.h"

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
    if (ok_) zest::setPlatformInterface(previous_);
    screen_->shutdown();
}

bool HeadlessScreen::readFrame() { return screen_->readFrame(pixels_, width_, height_); }

std::uint32_t HeadlessScreen::rgb(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[static_cast<size_t>(y) * width_ + x] & 0xFFFFFF;
}

}  // namespace testing_support
