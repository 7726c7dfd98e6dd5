// ---------------------------------------------------------------------------
// STAND-INS for the level windows. Each does the least
// the shell and the level flow rely on; calls that are not made every frame
// are recorded in `standInCalls()` (standins.h). The real modules replace
// this header.
// ---------------------------------------------------------------------------
#pragma once

#include <string>

namespace shell {

void unlockHelpPages(const std::string& levelName);  // does nothing

// The level summary completes the level and pauses it, and shows the
// level's results as text; a click asks for its way out: to the hero wall
// when the completed chapter's wall slot waits, to the final comic at the game's
// end, the early way back to the map in chapter 0 after its first two
// levels, else back to the map.
namespace A7_LEVEL_SUMMARY {
void open();
// The level's results as the card shows them.
std::string resultsText();
void closeNow();
bool update();
bool render();
}  // namespace A7_LEVEL_SUMMARY

// The game help: opening opens the window, a click closes it.
namespace A44_GAME_HELP {
void open();
void closeNow();
bool update();
}  // namespace A44_GAME_HELP

}  // namespace shell
