// The running game's first level: chips of odysseus's colour, knocked off by
// chains dragged on the field, fly to his slot and charge it; a click on the
// charged slot sends his time to the tube.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/field_chains.h"
#include "level/heroes_panel.h"
#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level/task_panel.h"
#include "level/timer_panel.h"
#include "level_run_fixture.h"
#include "shell/content_folder.h"
#include "shell/heroes.h"
#include "shell/window_table.h"

namespace shell {
namespace {

namespace H = level::G_INT_HERO;
namespace T = level::G_INT_TIMER;

class HeroesRun : public game_run_testing::LevelRunTest {
protected:
    static bool playing() {
        return isWindowOpen(WindowId::LEVEL_SCREEN) && level::levelContext().levelRunning &&
               !level::levelContext().levelPaused;
    }
    void playChains(Platform& p) {
        if (drag.running()) {
            drag.step(p);
            return;
        }
        if (!game_run_testing::fieldAtRest()) return;
        // Chips of odysseus's colour first, so every chain can charge him;
        // any chain when the field holds none.
        std::vector<field::CellPos> chain =
            game_run_testing::findChain(6, H::panel().slots[0].chipColour);
        if (chain.empty()) chain = game_run_testing::findChain(6);
        if (!chain.empty()) drag.start(std::move(chain));
    }
    game_run_testing::ChainDrag drag;
};

TEST_F(HeroesRun, ChipsChargeOdysseusAndHisClickAddsTimeToTheTube) {
    ASSERT_FALSE(enterContentFolder().empty());
    writeUserFile("profile_list.lua", game_run_testing::kOnePlayer);
    const level::HeroSlot& odysseus = H::panel().slots[0];
    bool aimed = false, clicked = false;
    playLevel(zest::platform::currentDir(),
              {
                  {"the level plays with odysseus",
                   [&](Platform&) {
                       if (!playing()) return false;
                       EXPECT_EQ(level::levelContext().levelName, "level_0_basic_01");
                       EXPECT_TRUE(odysseus.active);
                       EXPECT_EQ(odysseus.heroName, "odysseus");
                       EXPECT_FALSE(H::panel().slots[1].active);
                       return true;
                   }},
                  {"chains charge him to rank 1; a click on his slot fires him",
                   [&](Platform& p) {
                       if (!aimed) {
                           if (drag.running() || odysseus.rank < 1) {
                               playChains(p);
                           } else {
                               p.injectMouse(40, 250);
                               aimed = true;
                           }
                           return false;
                       }
                       if (!clicked) {
                           clicked = clickWhen(p, true);
                           return false;
                       }
                       // A task completion may have held the click back.
                       aimed = clicked = false;
                       if (!odysseus.firing) return false;
                       EXPECT_EQ(level::G_INT_TASK::panel().counters.hero[HeroOdysseus], 1);
                       EXPECT_TRUE(T::panel().flightsBusy);
                       return true;
                   }},
              },
              3000);
    EXPECT_TRUE(reached) << "stopped at " << stoppedAt() << " at rank " << odysseus.rank;
}

}  // namespace
}  // namespace shell
