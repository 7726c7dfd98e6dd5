// Window 13, the first screen of every run, in three phases: the makers'
// logos fading one over the other, the start-up loading (one step a frame,
// with a filling bar), and the press prompt that waits for a key or its
// time before the main menu. A full screen: no shadow, no effect of its own.
#pragma once

#include <memory>

#include "z_fx.h"
#include "z_image_node.h"
#include "z_node.h"
#include "z_text_node.h"

namespace frontend {
namespace A13_LOADING {

constexpr int kMaxLogos = 5;

struct State {
    // The phases; the transition step sets them when the logos or the
    // intro comics end and the loading begins.
    bool logoPhase = false;
    bool loadingPhase = false;
    bool logosDone = false;  // the last logo's effect has run once
    int logoIndex = 0;       // the logo on top
    int logoCount = 0;       // 0..5: logo_1, logo_2, ... as far as listed; cut
                             // short at the first that does not load
    bool pressPhase = false;
    int pressElapsed = 0;  // ms of press phase
    // Times the logos and gives the top one its colour; it follows no node.
    zest::Fx logoFx;
    int barWidth = 0, barHeight = 0;  // the fill's picture, whole pixels
    int fillWidth = 0;                // the width last drawn, 0 when none
    std::shared_ptr<zest::ImageNode> fill;
    zest::NodePtr back, frame, end;
    zest::TextNodePtr loadingText, pressText;
    zest::NodePtr logos[kMaxLogos];
};

// Called once by game initialisation; always true.
bool open();
bool update();
bool frame();
bool render();
// Leaving for the main menu: texture groups 13 and 9999 freed, the engine
// scene and the cursors cleared, the window disabled.
void closeNow();

// The logos done with: their pictures freed (the loading bar's first frame
// does it too).
void leaveLogos();

const State& state();
// The phases of `state()`, for the transition step to set.
bool& logoPhase();
bool& loadingPhase();

// Progress of the staged start-up loading the bar shows: 0, then 5 to 100,
// then 110 (done); the load step advances it.
int& loadingProgress();
// The staged start-up loading, one step a frame while the bar shows. The
// game's start-up hands it over (app/entry.h); without one the bar stays.
using LoadStep = bool (*)();
void setStartupLoadStep(LoadStep step);

}  // namespace A13_LOADING
}  // namespace frontend
