// The first chapter played as a new player plays it at Normal: once every two
// seconds of the level's time, the longest chain of plain chips on the field
// is linked (of the colour a chip task asks for, while it has one), and
// nothing else: no special aimed at, no hero fired, no combo kept. Each level
// every road of the chapter holds is won that way, the reserve level's short
// clock on most seeds. The levels are entered from their campaign positions
// without the front end; the mentor's tips, which hold the clock while they
// show, are left out.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "campaign_position.h"
#include "field/field_model.h"
#include "game/level_windows/shipped_content_fixture.h"
#include "game/shell/field_chains.h"
#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level/level_flow.h"
#include "level/task_panel.h"
#include "level/timer_panel.h"
#include "shell/hover_popups.h"
#include "shell/player_profile.h"
#include "shell/timers.h"
#include "shell/window_table.h"
#include "z_input.h"
#include "z_random.h"
#include "z_scene.h"

namespace level {
namespace {

constexpr int kNormal = 1;
constexpr float kFrame = 1.0f / 30.0f;
constexpr float kSecondsBetweenChains = 2.0f;

using campaign_testing::CampaignPosition;

// Every level of the first chapter, in the order a new player meets them:
// its four basic levels, its reserve and bonus levels (both before the build
// message that hands out the medallion level), then the medallion level.
const CampaignPosition kChapterOne[] = {
    {"level_0_basic_01", 0, 0, false},   {"level_0_basic_02", 0, 1, false},
    {"level_0_basic_03", 0, 2, false},   {"level_0_basic_04", 0, 3, false},
    {"level_0_reserve_01", 1, 0, false}, {"level_extra_bonus_chapter0_01", 2, 0, false},
    {"level_0_med_01", 0, 4, true},
};
const CampaignPosition& kReserve = kChapterOne[4];

struct Outcome {
    bool won = false;
    int progress = 0;  // of the first task, when the level ended
    int chains = 0;
    float seconds = 0;  // of play, from the level's first running frame
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << (o.won ? "won" : "lost") << " with " << o.progress << " on its task, " << o.chains
               << " chains in " << static_cast<int>(o.seconds) << " s";
}

class PlainChainPlayerTest : public level_windows::testing_windows::ShippedContentTest {
protected:
    void SetUp() override {
        ShippedContentTest::SetUp();
        shell::loadCoverNodes();
    }

    // Plays the level at `at` from its start card to its win or its loss.
    Outcome play(const CampaignPosition& at, std::uint32_t seed) {
        campaign_testing::placePlayerAt(at);
        shell::playerProfile().is_play = true;
        shell::playerProfile().dif = kNormal;
        zest::seedRandom(seed);
        Outcome out;
        if (!enterLevel()) {
            ADD_FAILURE() << "not entered";
            return out;
        }
        EXPECT_EQ(levelContext().levelName, at.level);
        levelContext().levelPaused = false;
        shell::closeWindow(shell::WindowId::A35_LEVEL_START);
        beginLevelPlay();
        platform->frameDelta = kFrame;
        shell::game_run_testing::ChainDrag drag;
        const G_INTERFACE::State& end = G_INTERFACE::state();
        float sinceChain = kSecondsBetweenChains;
        // Ten minutes of the level's time at the most: every level ends long before.
        for (int frame = 0; frame < 18000 && !end.winRequested && !end.failureRequested; ++frame) {
            if (levelContext().levelRunning) {
                out.seconds += kFrame;
                sinceChain += kFrame;
            }
            if (!drag.running() && sinceChain >= kSecondsBetweenChains &&
                levelContext().levelRunning && shell::game_run_testing::fieldAtRest()) {
                std::vector<field::CellPos> chain = chainToLink();
                if (!chain.empty()) {
                    drag.start(std::move(chain));
                    sinceChain = 0;
                    ++out.chains;
                }
            }
            drag.step(*platform);
            zest::updateInput();
            // The frame as the game's passes run it: the level's update, the
            // frame tick, the level's frame, the scene's effects and
            // flights, then the drawing.
            updateLevelScreen();
            shell::updateFrameTick();
            frameLevelScreen();
            zest::updateScene();
            renderLevelScreen();
            // Nothing reads the drawn quads.
            platform->quads.clear();
        }
        out.won = end.winRequested && !end.failureRequested;
        out.progress = G_INT_TASK::panel().slots[0].progress;
        platform->frameDelta = 0.0f;
        leaveLevel();
        return out;
    }

private:
    // The longest chain of the colour a chip task still asks for, when it
    // has one of three; else the longest of any colour.
    static std::vector<field::CellPos> chainToLink() {
        const G_INT_TASK::Panel& tasks = G_INT_TASK::panel();
        for (int s = 0; s < kTaskSlots; ++s) {
            const TaskSlot& slot = tasks.slots[s];
            if (!tasks.used[s] || slot.reached || slot.kind != TaskChip) continue;
            std::vector<field::CellPos> chain =
                shell::game_run_testing::findLongestChain(slot.param);
            if (!chain.empty()) return chain;
        }
        std::vector<field::CellPos> chain = shell::game_run_testing::findLongestChain();
        // With no three chips of one colour touching, the field's hint shows
        // a chain through a special or a trigger, and a new player follows it.
        if (chain.empty()) chain = shell::game_run_testing::findHintedChain();
        return chain;
    }
};

TEST_F(PlainChainPlayerTest, WinsEveryLevelOfTheFirstChapter) {
    for (const CampaignPosition& at : kChapterOne) {
        SCOPED_TRACE(at.level);
        const Outcome o = play(at, 20261218u);
        EXPECT_TRUE(o.won) << o;
    }
}

// The chapter's hardest level, its sprint: won on most tries, some of them
// with little of the clock to spare.
TEST_F(PlainChainPlayerTest, WinsTheReserveLevelsShortClockOnMostTries) {
    const std::uint32_t seeds[] = {1u, 2u, 3u, 4u, 5u, 6u};
    int wins = 0;
    std::ostringstream runs;
    for (std::uint32_t seed : seeds) {
        const Outcome o = play(kReserve, seed);
        runs << "seed " << seed << ": " << o << "\n";
        wins += o.won ? 1 : 0;
    }
    EXPECT_GE(wins, 5) << runs.str();
}

}  // namespace
}  // namespace level
