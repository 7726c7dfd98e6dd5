// The in-level interface controller: fans the level screen's passes out to
// the interface panels in a fixed order, runs the start phase after the
// level start window has closed, and runs the end-of-level sequences (the
// win with its pay-out and trophy checks, and the failure).
#pragma once

#include "shell/effect_pool.h"
#include "shell/hover_popups.h"
#include "shell/key_bindings.h"
#include "shell/timers.h"

namespace level {

namespace G_INTERFACE {

struct State {
    bool startPhase = false;
    bool winRunning = false;
    bool failureRunning = false;
    // Set by the timer panel when the time or the turns run out. Never
    // cleared during a level: the failure sequence runs at most once.
    bool failureRequested = false;
    // Set when every obligatory task is reached, or when a bonus level's
    // time runs out. Ignored once the failure sequence has begun.
    bool winRequested = false;
    bool failureBegun = false;
    int step = 0;
    shell::CountdownTimer stepTimer;
};

// The level's start and end sequences; each load makes them afresh.
State& state();
// The interface's hover popups, loaded for the level's mode.
shell::CoverNodeManager& covers();

constexpr int kStartPhaseMs = 2000;
constexpr int kStartGoDelayMs = 1250;
constexpr int kMusicBackMs = 1500;
constexpr int kFailureFirstMs = 1500;
constexpr int kFailureShowMs = 3500;
constexpr int kFailureWaveMs = 2000;

// Per-level load: the interface's record made afresh, then every panel
// loaded; always true.
bool load();
void startPlay();
void input();
void update();
void stepLevelEnd();
void render();
void showAll();
void hideAll();
void leave();
void beginWin();
void beginFailure();

bool winRunning();

// The music volume the win slides the level music down to for a while:
// a third of the sound volume, or -1 (no slide) when either volume is 0 or
// the music is already at or below that.
int winMusicDuckVolume(int soundVolume, int musicVolume);

}  // namespace G_INTERFACE

// The interface's effect pool, drawn above the field in
// `shell::LayerInterfaceEffects`: the panels' flights and the hero powers'
// fireball, shots and their explosions play in it.
shell::EffectPool& interfaceEffects();
// The interface's small pool: the sequences' and the timer's texts.
shell::SmallEffectPool& interfaceTexts();

// The field has settled and the interface is at rest: nothing flies, no
// task completes, no trophy or tip waits.
bool isLevelIdle();
// The field has settled and no hero acts; a chain being drawn does not
// count: a tip or a trophy of play that goes now cancels it.
bool isFieldQuiet();

}  // namespace level
