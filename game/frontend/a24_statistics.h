// Window 24, the statistics: the player's twelve lifetime numbers from the
// profile, over the treasures hall, whose input it holds. A scroll window
// (two unrolling steps, its own logo) closed by ok or Escape; it only reads.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "shell/dialog.h"
#include "z_text_node.h"

namespace frontend {

constexpr int kStatisticsShown = 12;

// A play time in milliseconds as hh:mm:ss, each part two digits at least and
// the hours in full (123:45:06).
std::string playTimeText(std::int64_t ms);

namespace A24_STATISTICS {

// Always true.
bool open();
// Closed at once by a scene change, the hall given back its input.
void closeNow();
void onOk();
void beginClose();

// What tests read: the text nodes in the order of the window.
const shell::Dialog& dialog();
const std::array<zest::TextNodePtr, kStatisticsShown>& values();

}  // namespace A24_STATISTICS
}  // namespace frontend
