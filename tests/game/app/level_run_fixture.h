// Whole-game runs through levels, driven by clicks: into the player's level
// (the level entry, or the road through the menu's Play), the start card's
// click, then the test's own step script; clicks on the end cards and the
// map's Play, and a check that the run asked for nothing missing.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "frontend/a25_treasures.h"
#include "frontend/a37_trophy.h"
#include "frontend/trophy_book.h"
#include "game_run_fixture.h"
#include "level/interface_controller.h"
#include "level/level_context.h"
#include "shell/transitions.h"
#include "shell/window_table.h"
#include "step_script.h"
#include "z_core.h"
#include "z_input.h"

namespace shell {
namespace game_run_testing {

class LevelRunTest : public GameRunTest {
protected:
    using Platform = zest::platform::Platform;
    static constexpr int kEscapeKey = 27;

    // Runs the program from `folder` into the level, clicks its start card's
    // ok button, then plays `script`; while the mentor's level tip waits or
    // is being closed (unless `dismissTips` is off), or a window of the
    // city's return waits for its answer, the script holds back. The run ends once the script is
    // done (`reached`), or after `maxFrames`.
    void playLevel(const std::string& folder, StepScript script, int maxFrames) {
        script_ = std::move(script);
        StepScript into{
            {"into the level",
             [this](zest::platform::Platform& p) {
                 return walkFrontRoad ? road.step(p) : entry.step(p);
             }},
            {"the start card's ok button",
             [this](zest::platform::Platform& p) { return cardClick.step(p); }},
        };
        run(
            folder,
            [this, &into](zest::platform::Platform& p) {
                if (!into.done()) {
                    into.step(p);
                    if (!into.done()) stoppedAt_ = into.where();
                    return;
                }
                if (watch) watch();
                if (dismissTips && tips.inTheWay(p)) return;
                if (answerCityWindows && cityWindows.step(p)) return;
                if (script_.step(p)) {
                    reached = true;
                    zest::requestQuit();
                }
                stoppedAt_ = script_.where();
            },
            maxFrames);
    }

    // Once `ready`, a click over two frames: pressed, then let go; true
    // once let go.
    bool clickWhen(zest::platform::Platform& p, bool ready) {
        if (!pressed && !ready) return false;
        p.injectKey(zest::kLeftButton, !pressed);
        pressed = !pressed;
        return !pressed;
    }
    // The same with the Escape key.
    bool escapeWhen(zest::platform::Platform& p, bool ready) {
        if (!pressed && !ready) return false;
        p.injectKey(kEscapeKey, !pressed);
        pressed = !pressed;
        return !pressed;
    }
    // The treasures hall as a player leaves it: the card of an award closed
    // by Escape, then, once the award has ended, Escape leads back. True
    // once the way back is asked for.
    bool leaveHall(zest::platform::Platform& p) {
        if (isWindowOpen(WindowId::A37_TROPHY))
            return escapeWhen(p, shell::takesInput(frontend::A37_TROPHY::dialog())) && false;
        return escapeWhen(p, settled(WindowId::A25_TREASURES) &&
                                 !frontend::A25_TREASURES::hall().awardRunning &&
                                 !frontend::TrophyBook::hasQueuedFor(TrophyContext::TreasuresHall));
    }
    // One frame of the city's way on to the next level, as a player goes:
    // the hall a trophy led to is left, the map's Play clicked. True while
    // it had one of them to answer.
    bool goOnThroughTheCity(zest::platform::Platform& p) {
        if (isWindowOpen(WindowId::A25_TREASURES)) {
            leaveHall(p);
            return true;
        }
        if (!settled(WindowId::A3_MAP)) return false;
        mapPlay.step(p);
        return true;
    }
    static bool settled(WindowId id) { return isWindowOpen(id) && !isTransitionRunning(); }
    // A step that wins the level once it runs: its tasks count as done.
    static StepScript::Named winOnceRunning(std::string what) {
        return {std::move(what), [](zest::platform::Platform&) {
                    if (!level::levelContext().levelRunning) return false;
                    level::G_INTERFACE::state().winRequested = true;
                    return true;
                }};
    }
    // Every text, node and sound the run asked for is in the content.
    void expectNothingMissing() {
        const std::string log = readUserFile("game.log");
        EXPECT_EQ(log.find("Critical"), std::string::npos) << log;
        EXPECT_EQ(log.find("Error"), std::string::npos) << log;
    }
    // The run got to its end, asking for nothing missing on the way.
    void expectEndReachedCleanly() {
        EXPECT_TRUE(reached) << "stopped at " << stoppedAt();
        expectNothingMissing();
    }
    // Frames the script's current step has run, this one included.
    int framesInStep() const { return script_.framesInStep(); }
    // Where the run stood when it ended, for a failure message.
    const std::string& stoppedAt() const { return stoppedAt_; }

    // Off, the level entry leads into the level; on, the road through the
    // menu's Play does, for runs about that road.
    bool walkFrontRoad = false;
    LevelEntry entry;
    FrontRoad road;
    StartCardClick cardClick;
    TipDismiss tips;
    // Off, the script meets the mentor's tips itself.
    bool dismissTips = true;
    // When set, looks at every frame once the level has been entered, before
    // anything answers it (a check that holds all along the road).
    std::function<void()> watch;
    bool pressed = false;
    // The city map's Play, clicked as a player does.
    MapPlayClick mapPlay;
    // The windows between a level and the map's Play are answered before
    // the script's step, unless a run looks at them itself.
    bool answerCityWindows = true;
    AfterLevelClick cityWindows;
    MapBuyClick mapBuy;  // before an extra level
    bool reached = false;

private:
    StepScript script_;
    std::string stoppedAt_ = "the start";
};

}  // namespace game_run_testing
}  // namespace shell
