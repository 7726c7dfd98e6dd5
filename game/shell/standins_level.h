// ---------------------------------------------------------------------------
// STAND-INS for the level flow, the in-level interface and the level windows.
// Each does the least the shell relies on and records its call in
// `standInCalls()` (standins.h); the real modules replace this header.
// ---------------------------------------------------------------------------
#pragma once

namespace shell {

// The running level's state the shell touches.
struct LevelContext {
    // Set when the level start copied the profile totals into
    // `levelStartProfile`; an unfinished level is rolled back while it is set.
    bool progressSaved = false;
};
extern LevelContext levelContext;

// The hero slot the last won level unlocked on the hero wall.
extern int unlockedHeroSlot;

// Opens window 1, the level screen.
void enterLevel();
// Closes window 1.
void leaveLevel();
// With the progress-saved flag set: score, gold, phoenixes and people of the
// level-start copy go back into the active profile and the flag is cleared.
void rollBackLevelTotals();

namespace TipManager {
void loadConfig();  // does nothing
}

// Each closes its window.
namespace A4_INGAME {
void closeNow();
}
namespace A7_LEVEL_SUMMARY {
void closeNow();
}
namespace A36_LEVEL_FAILED {
void closeNow();
}

}  // namespace shell
