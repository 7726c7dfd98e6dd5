// The centre panel of a locked hero slot, and the medallion opening of a
// slot a level has just unlocked: the hero's medallion flies in, turns, and
// dissolves with the closed picture over the slot's new game.
#pragma once

#include <string>

#include "shell/timers.h"
#include "z_node.h"
#include "z_types.h"

namespace wall {

// The opening's stages, each waiting for what its name says.
enum OpeningStage : int {
    OpeningFlyIn = 0,     // the medallion's first effect
    OpeningTurn = 1,      // its second effect
    OpeningPause = 2,     // the pause before the dissolve
    OpeningDissolve = 3,  // the closed picture's dissolve
    OpeningDone = 4,
};
constexpr int kOpeningPauseMs = 1800;

struct GameClosed {
    bool shown = false;  // the wall's centre panel
    int slot = -1;       // the slot being opened
    std::string heroName;
    zest::PointF drawPos;
    bool opening = false;
    int stage = OpeningFlyIn;
    shell::CountdownTimer timer;
    zest::NodePtr closedBack;
    // The locked slot's words on the relief: they go as an opening starts.
    zest::NodePtr lockedText;
    // The group that carries the medallion's pictures and the opening's
    // effects; drawn by the wall over everything while `opening` is set.
    zest::NodePtr medallion;
    zest::NodePtr medBack, medFull, medRing;
};

namespace W_GAME_CLOSED {
void init();
void show();  // becomes the centre panel
void hideWallPanel();
void render();
// Starts the medallion opening of a slot.
void openHero(int slot);
void frame();
// A press while the closed picture dissolves over the new game, whose Play
// stands drawn under it: the opening ends now as it would at the end of the
// dissolve (the wall takes input, the hero's tip is offered), and true. At
// any other moment of the opening, or with none, nothing and false.
bool cutDissolveShort();
void finishOpening();
const GameClosed& state();
}  // namespace W_GAME_CLOSED

}  // namespace wall
