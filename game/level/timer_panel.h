// The timer panel: the glass tube at the side of the level screen whose fill
// shows the level's remaining time (or, in puzzle levels, the turns left),
// with the rank separators and badge, the score and gold counters and the
// low-time warning. The panel owns the level clock and the rank, counts what
// the level wins into the player a step at a time and lands the gold,
// phoenix and time flights that the awards start.
//
// One record for the whole run; every level re-initialises it by `load`.
// timer_panel.cpp: record, load, render, rank badge, show and hide, the
// clock switches and the debug chords; timer_panel_update.cpp: the
// per-frame step; timer_awards.cpp: the award operations.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "field/report_kinds.h"
#include "shell/timers.h"
#include "z_fx.h"
#include "z_image_node.h"
#include "z_node.h"
#include "z_particle_node.h"
#include "z_text_node.h"

namespace level {
namespace G_INT_TIMER {

constexpr int kGoldFlights = 50;
constexpr int kPhoenixFlights = 20;
constexpr int kTimeFlights = 20;
constexpr int kMaxBubbles = 20;

// Where an award of score or gold comes from, and where a time award does:
// the field's report words.
using field::AwardSource, field::kFromBox, field::kFromTask, field::kFromMonolith, field::kFromTile,
    field::kFromField, field::kFromCoin, field::kFromBunch, field::kFromPhoenix;
using field::TimeSource, field::kTimeTask, field::kTimeOdysseus, field::kTimeElement,
    field::kTimeBox, field::kTimeMonolith;
// People come only from task prizes, which name themselves by this source
// (not the task source of score and gold).
constexpr int kPeopleFromTask = 0;

// The prizes of the level's end.
enum LevelPrizeKind {
    kPrizeRank = 9,
    kPrizeBonusTime = 10,
    kPrizeScore = 11,
    kPrizeChests = 12,
};

// The fly-in text formats of `texts.g_int_common`, in this order.
enum TextFormat {
    kScoreField,
    kScoreTask,
    kScoreBox,
    kScoreMonolith,
    kScoreBonusTime,
    kCoinsTask,
    kCoinsBox,
    kCoinsMonolith,
    kGoldTask,
    kGoldBox,
    kGoldMonolith,
    kManTask,
    kTimeTask_,
    kTimeBox_,
    kTimeMonolith_,
    kCombo,
    kFormatCount
};
extern const char* const kFormatKeys[kFormatCount];

struct GoldFlight {
    bool busy = false;
    int amount = 0;
    int source = 0;
    int flightKey = -1;
    zest::NodePtr gemNode;  // a gem's own node while it plays its start effect
    int landingState = 0;   // 0 flying (a gem: in its start effect), 1 gem launched
};

struct PhoenixFlight {
    bool busy = false;
    int amount = 0;
    int flightKey = -1;
};

struct TimeFlight {
    bool busy = false;
    int amount = 0;  // ms
    int source = 0;
    int flightKey = -1;
};

struct Point {
    float x = 0, y = 0;
};

struct Nodes {
    zest::NodePtr main, back, glass1, glass2, masterSeparator, expertSeparator, fillBack;
    std::shared_ptr<zest::ImageNode> fill, warningFill;
    zest::NodePtr fillHolder, warningLight, puzzleCover, fillTop, fillTop2, rankEmpty;
    zest::TextNodePtr turnsText;
    std::array<zest::NodePtr, 3> rankBadges;
    zest::NodePtr spareIcon, goldIcon, phoenixIcon;
    zest::TextNodePtr scoreText, goldText, phoenixText, timeAddText;
    std::array<zest::NodePtr, kMaxBubbles> bubbles;
    std::shared_ptr<zest::ParticleNode> bubbleBurst, steam, bubbleStream, bubbleStream2;
    // Templates the fly-ins clone.
    zest::TextNodePtr fieldScoreText, prizeText, comboText, bonusTimeText;
    zest::NodePtr failed, failed1, failed2, timeAddHolder, timeAddGlow;
};

// The panel's record; times in ms.
struct Panel {
    int ttime = 0;  // level time, or the turns of a puzzle level
    float remaining = 0;
    bool timeAdding = false;
    float timeAddRate = 0;
    float timeAddAmount = 0;
    int rank = -1;  // 0 hero, 1 expert, 2 master, -1 none (bonus, puzzle)
    std::array<int, 3> rankPrizeGold{};
    std::array<GoldFlight, kGoldFlights> goldFlights;
    std::array<PhoenixFlight, kPhoenixFlights> phoenixFlights;
    std::array<TimeFlight, kTimeFlights> timeFlights;

    // Counters: what the level won and has not yet counted into the player.
    int levelScore = 0, scoreClock = 0, scoreStepTime = 0, scoreStep = 1;
    int levelGold = 0, goldClock = 0, goldStepTime = 0, goldStep = 1;
    int levelPhoenix = 0, phoenixClock = 0, phoenixStepTime = 0, phoenixStep = 1;

    int turnsLeft = 0;
    int totalTurns = 0;

    bool startShowRunning = false;
    bool endCountRunning = false;
    bool levelEndHideRunning = false;
    int phaseStep = 0;  // 1: the end count has finished
    shell::CountdownTimer phaseTimer;
    bool endCountShown = false;
    bool fastCount = false;
    float timeToCount = 0, countedTime = 0, paidTime = 0;
    int paidSteps = 0;          // bonus-time steps paid so far
    int bonusTimeTextKey = -1;  // the end count's last fly-in in the interface's pool
    float bonusTimeStep = 0;
    int bonusStepGold = 0;
    float countRate = 0;
    float bonusNominalTime = 0;
    shell::CountdownTimer turnOutTimer;

    // The level's results.
    int timeUsed = 0, finalRank = 0, rankGold = 0, timeLeft = 0, bonusTimeGold = 0;
    int collectedGold = 0, levelScoreTotal = 0, scorePrizeGold = 0, chestPrizeGold = 0;

    bool goldSoundHeld = false;
    int goldSoundClock = 0;
    bool clockPaused = false;
    int peopleCredited = 0;
    bool loaded = false;
    bool clockRunning = false;
    int warningTime = 0, warningSoundClock = 0;
    zest::Fx warningPulse;
    int warningSoundPeriod = 0;
    bool warningOn = false;
    int timerHeight = 0;
    int expertPer = 0, masterPer = 0;
    int expertThreshold = 0, masterThreshold = 0;
    bool masterSeparatorUsed = false, expertSeparatorUsed = false;
    bool masterSeparatorRisen = false, expertSeparatorRisen = false;
    int greenPer = 0, redPer = 0;
    float greenMult = 1, redMult = 1;
    Point backPos;
    float riseRate = 0;  // 0 or less: the fill is full at once
    bool warningNoticeShown = false;
    bool rising = false;
    float risenTime = 0;
    Point masterSeparatorPos, expertSeparatorPos;
    Point scorePos, goldPos, phoenixPos, timePos;
    float darkK = 0, darkPer = 0;
    float turnBarHeight = 0, turnBarTarget = 0;
    int turnBarClock = 0, turnBarStepTime = 0;
    int bubbleCount = 0;
    int bubbleDelayMin = 0, bubbleDelayMax = 0, nextBubbleDelay = 0, bubbleClock = 0;
    int bubbleXMin = 0, bubbleXMax = 0, bubbleStartY = 0, bubbleEndY = 0;
    float fillHeight = 0;
    Nodes nodes;
    std::array<std::string, kFormatCount> formats;
    bool timeAddPulse = false;
    // Some flight is in the air or a time award is still rising; kept
    // current by the awards and the update (the level is not idle).
    bool flightsBusy = false;
};

// The panel of the level being played; each load makes it afresh. The rest
// of the level, the field and the summary read and write its counters.
Panel& panel();

// The gold of a rank's prize (0 for a rank outside 0..2).
int rankPrizeGold(int rank);

// Per-level load (every field set afresh, the nodes made anew).
void load();
void input();  // the debug chords
void update();
void render();
void show();
void hide();
void startShow();     // the start phase: the tube shows and its fill rises
void levelEndHide();  // a failed level's panel hides
void showFailed();
void startEndCount();  // a won level's remaining time turns into gold
bool endCountDone();   // the end count has finished
void startClock();
void stopClock();
void refreshRank();  // the rank badge, or the turns text of a puzzle level

// The awards (timer_awards.cpp).
void addScore(int source, int amount, float x, float y);
void showPrizeText(int source, int amount, float x, float y, int unused);
void addCombo(int combo, float x, float y);
void addPeople(int source, int amount, float x, float y);
void addGold(int source, int amount, float x, float y, int variant);
void addTime(int ms);
void addTimeFromField(int source, int amount, float x, float y, int unused);
void advancePuzzleTurn();
void addLevelPrize(int kind, int amount, float x, float y, int unused);
// A phoenix task prize: the phoenixes are credited at once and counted into
// the player by the panel.
void addPhoenixPrize(int source, int amount, float x, float y, int unused);

// Shared by the panel's files.
bool isPuzzleLevel();
bool isRankedLevel();  // "normal" and "med"
// k1 at a distance of len1 or less, k2 at len2 or more, in between linear
// (`tile_fly_pause_len`, `tile_fly_pause_k`).
float flightSpeedFactor(float x, float y, Point target);
// Runs the flight node of a pool key at `k` times its speed for the whole
// flight; nothing when the pool does not hold the key.
void speedUpFlight(int key, float k);
// A counter's text shows `n`.
void showNumber(const zest::TextNodePtr& node, int n);
// Recomputes `flightsBusy`.
void refreshBusy();
// g_interface[key] (and [key][index] for index > 0) as a number, 0 when absent.
double interfaceNumber(const char* key, int index = 0);
Point interfacePoint(const char* key);
// texts.g_int_common[key] of the process-wide state, "" when absent.
std::string commonText(const char* key);

}  // namespace G_INT_TIMER
}  // namespace level
