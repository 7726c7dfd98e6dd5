/*
 * Checks that calls made upward by the level, city and wall code reach the windows and city data
 * they are meant for. One table of calls serves twice: with the wiring in place each call must
 * open its window, and with the hooks emptied the same calls must open nothing. The hooks are
 * process-wide, so emptying them would reach into the next test; the fixture therefore wires them
 * again after each one.
 */
#include "app/wiring.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "city/city_hooks.h"
#include "city_windows/a33_map_result.h"
#include "city_windows/city_window_hooks.h"
#include "game/shell/open_windows.h"
#include "level/level_hooks.h"
#include "level_windows/level_window_hooks.h"
#include "shell/game_config.h"
#include "shell/trophy_ids.h"
#include "shell/window_table.h"
#include "wall/wall_hooks.h"

namespace app {
namespace {

using shell::WindowId;

// Every call a lower folder makes upward that needs no content: what it is
// named, the call and the window it must open.
struct UpwardCall {
    const char* name;
    std::function<void()> call;
    WindowId opens;
};

const std::vector<UpwardCall>& upwardCalls() {
    static const std::vector<UpwardCall> calls = {
        {"level: game help", [] { level::openGameHelp(); }, WindowId::A44_GAME_HELP},
        {"level windows: options", [] { level_windows::openOptions(); }, WindowId::A5_OPTIONS},
        {"city: building info", [] { city::openBuildingInfo(7); }, WindowId::A32_BUILD_INFO},
        {"city: final window", [] { city::openFinalWindow(); }, WindowId::A47_FINAL},
        {"wall: wallpaper not set", [] { wall::reportWallpaperUnavailable(false); },
         WindowId::A11_CONFIRM},
        {"city: message window", [] { city::openMessageWindow(false, 0, "med", false); },
         WindowId::A40_MESSAGE},
    };
    return calls;
}

class UpwardHooksTest : public ::testing::Test {
protected:
    // The program's wiring outlives the game's reset; a test that takes it
    // away puts it back.
    void TearDown() override { wireSubsystems(); }

    // Default-constructed hook sets replace the wired ones in all five subsystems. A set missed
    // here could still reach its real target and open a window in a test that expects silence.
    static void unwire() {
        level::setLevelHooks(level::LevelHooks());
        level_windows::setLevelWindowHooks(level_windows::LevelWindowHooks());
        city::setCityHooks(city::CityHooks());
        city_windows::setCityWindowHooks(city_windows::CityWindowHooks());
        wall::setWallHooks(wall::WallHooks());
    }
};

TEST_F(UpwardHooksTest, EachUpwardCallReachesWhatItNames) {
    for (const UpwardCall& c : upwardCalls()) {
        SCOPED_TRACE(c.name);
        c.call();
        EXPECT_TRUE(shell::isWindowOpen(c.opens));
    }
}

// The level's completion rolls the city's profits: the roll keeps the
// city's standing it was drawn for.
TEST_F(UpwardHooksTest, TheLevelsRollReachesTheCitysProfits) {
    shell::debugFlags().is_mapresult = true;
    // The nines mark an untouched result: the wired roll must overwrite them with zeros, and the
    // same call without hooks must leave them standing.
    city_windows::mapResult().level = {9, 9, 9};
    level::rollMapResult();
    EXPECT_EQ(city_windows::mapResult().level, (std::array<int, 3>{0, 0, 0}));
    unwire();
    city_windows::mapResult().level = {9, 9, 9};
    level::rollMapResult();
    EXPECT_EQ(city_windows::mapResult().level[0], 9);
    // TearDown restores only the wiring, so the flag is put back here.
    shell::debugFlags().is_mapresult = false;
}

TEST_F(UpwardHooksTest, UnfilledHooksDoNothingAndAnswerNo) {
    unwire();
    for (const UpwardCall& c : upwardCalls()) c.call();
    level::openStartCard();
    level::openLevelSummary();
    level::openLevelFailed();
    level::openInGameMenu();
    level::offerLevelTip(1);
    level::tickLevelTips();
    level::clearTipQueue();
    level::updateTrophies(shell::TrophyContext::LevelEnd);
    level::recomputeCityEconomy();
    level_windows::setCityInput(false);
    city_windows::closeDialogOverBuildButton();
    city_windows::openCastleComplete();
    // Not one window opened.
    EXPECT_EQ(testing_shell::openWindows(), std::vector<int>());
    // Hooks that return something must answer even when empty: false for the two questions, 0 for
    // the worker count.
    EXPECT_FALSE(level::isTipWindowOpen());
    EXPECT_FALSE(level::hasPendingLevelTip());
    EXPECT_EQ(level::cityWorkers(), 0);
}

}  // namespace
}  // namespace app
