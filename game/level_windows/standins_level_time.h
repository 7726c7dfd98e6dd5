// ---------------------------------------------------------------------------
// STAND-IN for the timer panel's level time, which the start card shows:
// `levels_timer`[level].ttime seconds as milliseconds (turns in puzzle
// levels), without the difficulty factor; 0 without an entry. Goes when the
// timer panel holds the level time.
// ---------------------------------------------------------------------------
#pragma once

namespace level_windows {

int levelTimeOfTimerPanel();

}  // namespace level_windows
