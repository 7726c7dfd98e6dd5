// A picture file read back pixel by pixel through the real platform's
// loader (the one the game draws with, so a test sees what the game shows):
// for tests that check the shipped art's pixels.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/headless_screen.h"

namespace testing_support {

// The pixels of a picture, 0xAARRGGBB, rows top first.
struct Picture {
    int w = 0, h = 0;
    std::vector<std::uint32_t> px;
    std::uint32_t at(int x, int y) const { return px[static_cast<std::size_t>(y) * w + x]; }
    bool opaque(int x, int y) const { return (at(x, y) >> 24) >= 128; }
    // The first and last opaque pixel of row y; first > last when none.
    std::pair<int, int> span(int y) const;
};

// Reads the picture file at `path` through the started screen; false when
// it cannot be read.
bool loadPicture(HeadlessScreen& screen, const std::string& path, Picture& p);

}  // namespace testing_support
