// The mentor's tips: the level screen, the city map and the hero wall offer
// tips by number every frame; the manager drops what may not be shown (shown
// before, tips switched off, already waiting, no room, the tip's condition
// false) and keeps the rest in a short first-in first-out queue. Each screen
// ticks the manager, which opens the tip window (a8_tips) for the first of
// that screen's queued tips once its pause has run out and, for level tips,
// the field is quiet. Another screen's tips wait in their places meanwhile,
// without holding this screen's back.
#pragma once

#include <functional>
#include <string>

#include "shell/player_profile.h"

namespace level_windows {

// Tip numbers: level tips 0..64, city map tips 65..91, hero wall tips
// 92..112. Anything else is no tip at all and is refused wherever it comes
// in.
using shell::kTipCount;
constexpr int kLastLevelTip = 64;
constexpr int kLastCityMapTip = 91;
constexpr int kTipQueueSize = 10;
// An offered or queued position meaning "no arrow target".
constexpr int kNoTipPosition = -1000;

// The screen a queued tip belongs to; it is shown only while that screen
// ticks the manager.
enum TipContext : int {
    TipContextLevel = 0,
    TipContextCityMap = 1,
    TipContextHeroWall = 2,
};

// Tips the manager itself knows by number.
enum TipNumber : int {
    TipChain = 0,
    TipGoldTiles = 1,
    TipTilesLittle1 = 4,
    TipTilesLittle2 = 5,
    TipCoin = 6,
    TipLightning = 10,
    TipTriggerAppAction = 19,
    TipTasksReminder = 22,
    TipTaskPhoenix = 39,
    TipTaskCombo = 47,
    TipPlayer = 100,
};

inline bool isTipId(int id) { return id >= 0 && id < kTipCount; }

namespace TipManager {

// What the configuration says of one tip, read once by `loadConfig`.
struct TipSettings {
    bool showAlways = false;  // never marked shown: it can come again
    bool notOff = false;      // accepted even with tips switched off
    int showPause = 0;        // ms between being its screen's first and showing
    // The tip has its table in `a8_tips` and names a window design that
    // `a8_tips.common.win` holds; a tip that cannot be shown is never queued.
    bool showable = false;
};

struct QueueEntry {
    int id = 0;
    int pause = 0;
    TipContext context = TipContextLevel;
    int x = kNoTipPosition;
    int y = kNoTipPosition;
};

// Reads every tip's settings from `a8_tips` and empties the queue. Tips
// whose table or window design is missing are logged here, once, and are
// never queued.
void loadConfig();
// Offers a tip; it is queued or dropped. (x, y) is an arrow target in screen
// pixels, kNoTipPosition for none.
void offerTip(int id, TipContext context, int x = kNoTipPosition, int y = kNoTipPosition);
// The frame step of the screen of `context`: shows that screen's first
// queued tip once its pause has run out.
void tick(TipContext context);
// A click on the screen of `context` while its first queued tip waits out
// its pause: the pause is over now, and the screen's next tick
// shows it. Nothing while a tip window is open.
void hurry(TipContext context);
void clearQueue();
// Some queued tip belongs to `context`.
bool hasPendingTip(TipContext context);
bool hasPendingTips();
// The tip's key in `a8_tips` ("TIP_G_CHAIN" ...); "" for a number that is
// no tip.
std::string tipName(int id);
// The first present cell holding `kind`, row by row from the top, each row
// from the left; its screen position goes to (x, y).
bool findFieldElement(int kind, float& x, float& y);
// The present cells holding `kind`; (x, y) is the last one in the same order,
// unchanged when there is none.
int countFieldElements(int kind, float& x, float& y);

// Whether a tip's own condition holds now; a condition that finds the spot
// it is about sets (x, y) to it. The tip catalogue gives the conditions;
// tests may set their own (an empty function restores the catalogue's).
using TipCondition = std::function<bool(int id, int& x, int& y)>;
void setTipCondition(TipCondition condition);

// What tests read.
const TipSettings& settings(int id);
int queueCount();
QueueEntry queueEntry(int index);

}  // namespace TipManager

// A term of the tip conditions: the level time left in whole percent of the
// level's time, truncated; a level without a time (0 or less) counts as
// having all of it left.
int timeLeftPercent(float remaining, int totalTime);
// The same for the running level's timer panel.
int levelTimeLeftPercent();

}  // namespace level_windows
