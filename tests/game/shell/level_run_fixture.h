// Whole-game runs through levels, driven by clicks: the loading's click and
// the start card's click into the player's level, clicks on the end cards
// and the map, and a check that the run asked for nothing missing.
#pragma once

#include <string>

#include "game_run_fixture.h"
#include "level/level_context.h"
#include "shell/transitions.h"
#include "shell/window_table.h"
#include "z_core.h"

namespace shell {
namespace game_run_testing {

class LevelRunTest : public GameRunTest {
protected:
    static constexpr int kLeftButton = 1;

    // Once `ready`, a click over two frames: pressed, then let go; true
    // once let go.
    bool clickWhen(zest::platform::Platform& p, bool ready) {
        if (!pressed && !ready) return false;
        p.injectKey(kLeftButton, !pressed);
        pressed = !pressed;
        return !pressed;
    }
    static bool settled(WindowId id) { return isWindowOpen(id) && !isTransitionRunning(); }
    // Steps 0 and 1 of a run: the road through the menu's Play, then the start card's ok
    // button; true from step 2 on, but for the frames in which the mentor's
    // tip waits or is being closed.
    bool clickIntoLevel(zest::platform::Platform& p) {
        if (step == 0 && road.step(p)) ++step;
        if (step == 1 && cardClick.step(p)) ++step;
        return step >= 2 && !tips.inTheWay(p);
    }
    // Every text, node and sound the run asked for is in the content.
    void expectNothingMissing() {
        const std::string log = readUserFile("game.log");
        EXPECT_EQ(log.find("Critical"), std::string::npos) << log;
        EXPECT_EQ(log.find("Error"), std::string::npos) << log;
    }
    // The run got to its end, asking for nothing missing on the way.
    void expectEndReachedCleanly() {
        EXPECT_TRUE(reached) << "stopped at step " << step;
        expectNothingMissing();
    }
    // Once `done`, the run has reached its end.
    void finishWhen(bool done) {
        if (!done) return;
        reached = true;
        zest::requestQuit();
    }

    int step = 0;
    FrontRoad road;
    StartCardClick cardClick;
    TipDismiss tips;
    bool pressed = false;
    bool reached = false;
};

}  // namespace game_run_testing
}  // namespace shell
