// STAND-INS: see standins_wall_message.h.
#include "wall/standins_wall_message.h"

#include <string>

#include "shell/standins.h"
#include "wall/a21_wall.h"
#include "wall/game_ispy.h"
#include "wall/game_puzzle.h"
#include "wall/tube_hero.h"
#include "wall/tube_ispy.h"
#include "wall/tube_puzzle.h"

namespace wall {

namespace {
// Calls are appended, so the list keeps their order.
void note(const std::string& call) { shell::standInCalls().push_back(call); }
}  // namespace

void A42_WALL_MESSAGE::open(int kind) {
    note("A42_WALL_MESSAGE::open " + std::to_string(kind));
    // Only the two abandon kinds do more than leave a record; any other kind changes no tube and
    // no game.
    if (kind == WallMessageAbortPuzzle) {
        W_TUBE_PUZZLE::hide();
        W_TUBE_HERO::show();
        // The abort comes last, after both tubes have been told to slide.
        W_GAME_PUZZLE::abort();
    } else if (kind == WallMessageAbortHiddenObjects) {
        W_TUBE_ISPY::hide();
        W_TUBE_HERO::show();
        W_GAME_ISPY::abort();
    }
}

void setWallpaper() { note("setWallpaper"); }

}  // namespace wall
