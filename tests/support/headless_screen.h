// The real platform, headless, installed as the engine's interface for one
// test: tests that check drawn pixels start it, draw, and read the frame.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/platform.h"

namespace testing_support {

// A pixel a test expects at (x, y) of the frame read back, without alpha.
struct PixelProbe {
    int x, y;
    std::uint32_t rgb;
};

class HeadlessScreen {
public:
    HeadlessScreen(int width, int height);
    ~HeadlessScreen();
    HeadlessScreen(const HeadlessScreen&) = delete;
    HeadlessScreen& operator=(const HeadlessScreen&) = delete;

    // False when the platform could not start; `error()` says why.
    bool ok() const { return ok_; }
    std::string error() const { return screen_ ? screen_->errorMessage() : "no platform"; }
    zest::platform::Platform* operator->() { return screen_.get(); }
    zest::platform::Platform& operator*() { return *screen_; }

    // A texture filled by `colourAt(x, y)`; 0 when it could not be made.
    template <typename Fn>
    zest::platform::Texture makeTexture(int w, int h, Fn colourAt) {
        zest::platform::Texture tex = screen_->createTexture(w, h);
        if (!tex) return 0;
        const int pitch = screen_->textureWidth(tex, false);
        std::uint32_t* px = screen_->lockTexture(tex, false);
        if (!px) return 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) px[y * pitch + x] = colourAt(x, y);
        screen_->unlockTexture(tex);
        return tex;
    }

    // Covers the whole frame with one opaque colour (0xAARRGGBB); inside a
    // scene. The target is never cleared by itself, so a test drawing several
    // pictures starts each from a known frame.
    void fill(std::uint32_t argb);

    // Reads the frame back; `rgb` then gives a pixel without its alpha, and
    // 0 outside the frame.
    bool readFrame();
    std::uint32_t rgb(int x, int y) const;
    // Expects each probe's colour in the frame read last.
    void expectPixels(const std::vector<PixelProbe>& probes) const;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    std::unique_ptr<zest::platform::Platform> screen_;
    zest::platform::Platform* previous_ = nullptr;
    bool ok_ = false;
    std::vector<std::uint32_t> pixels_;
    int width_ = 0, height_ = 0;
};

}  // namespace testing_support
