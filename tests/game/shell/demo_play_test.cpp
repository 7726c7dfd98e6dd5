// The running game, driven frame by frame with the mouse: after the loading,
// a click leads through the scene change into the player's first level, a
// click on the start card starts it, a chain of three chips of one colour is
// dragged and let go, and the field takes it and fills up again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/field_model.h"
#include "field_chains.h"
#include "game_run_fixture.h"
#include "level/level_context.h"
#include "level/level_stats.h"
#include "shell/content_folder.h"
#include "shell/transitions.h"

namespace shell {
namespace {

using game_run_testing::GameRunTest;
using game_run_testing::kOnePlayer;

constexpr int kLeftButton = 1;

int occupiedCells() {
    int n = 0;
    for (const field::FieldCell& c : field::gameField().cells) n += c.present && c.occupied;
    return n;
}

TEST_F(GameRunTest, ADemoLevelIsPlayedByDraggingAChain) {
    ASSERT_FALSE(enterContentFolder().empty());
    const std::string data = zest::platform::currentDir();
    writeUserFile("profile_list.lua", kOnePlayer);

    std::vector<field::CellPos> path;
    std::vector<zest::NodePtr> chainNodes;
    int step = 0, stepFrame = 0, occupiedBefore = 0, chainsBefore = 0;
    bool played = false;
    bool cardClicked = false;
    game_run_testing::FrontRoad road;
    game_run_testing::StartCardClick cardClick;
    game_run_testing::TipDismiss tips;
    auto at = [](zest::platform::Platform& p, const field::CellPos& cell) {
        const field::FieldCell& c =
            field::gameField().cells[field::cellIndex(cell.column, cell.row)];
        p.injectMouse(static_cast<float>(c.x), static_cast<float>(c.y));
    };
    run(
        data,
        [&](zest::platform::Platform& p) {
            const int since = frames - stepFrame;
            auto next = [&] {
                ++step;
                stepFrame = frames;
            };
            // The level start card: its ok button starts the level.
            if (step == 2 && !cardClicked && isWindowOpen(WindowId::A35_LEVEL_START)) {
                cardClicked = cardClick.step(p);
                return;
            }
            if (step == 2 && tips.inTheWay(p)) return;
            switch (step) {
                case 0:  // the logos, the loading and the menu's Play
                    if (road.step(p)) next();
                    break;
                case 1:
                    next();
                    break;
                case 2:  // the level is on screen and takes input
                    if (isWindowOpen(WindowId::LEVEL_SCREEN) && level::levelContext.levelRunning &&
                        field::gameField().busy.fieldShown && since > 2) {
                        EXPECT_EQ(level::levelContext.levelName, "level_0_basic_01");
                        EXPECT_TRUE(cardClicked);
                        path = game_run_testing::findChain(3);
                        if (path.empty()) {
                            ADD_FAILURE() << "no chain of three on the field";
                            zest::requestQuit();
                            return;
                        }
                        occupiedBefore = occupiedCells();
                        chainsBefore = level::LevelStats::counters().chains;
                        at(p, path[0]);
                        next();
                    }
                    break;
                case 3:
                    p.injectKey(kLeftButton, true);
                    next();
                    break;
                case 4:
                case 5:
                    at(p, path[static_cast<size_t>(step - 3)]);
                    next();
                    break;
                case 6:  // all three held: let go
                    EXPECT_EQ(field::gameField().chainLength, 3);
                    for (const field::CellPos& cell : path)
                        chainNodes.push_back(field::gameField()
                                                 .elements[field::cellIndex(cell.column, cell.row)]
                                                 .node);
                    p.injectKey(kLeftButton, false);
                    next();
                    break;
                case 7:
                    if (since > 5) {
                        const field::GameField& f = field::gameField();
                        EXPECT_EQ(level::LevelStats::counters().chains, chainsBefore + 1);
                        EXPECT_EQ(f.resolutionPhase, 3);
                        EXPECT_EQ(f.chainLength, 0);
                        // The knocked-off cells were filled: by what fell, or anew.
                        EXPECT_EQ(occupiedCells(), occupiedBefore);
                        for (size_t k = 0; k < path.size(); ++k) {
                            const int i = field::cellIndex(path[k].column, path[k].row);
                            // Another element stands there now: the chain's went.
                            EXPECT_NE(f.elements[i].node, chainNodes[k]);
                            EXPECT_FALSE(f.cells[i].inChain);
                            EXPECT_TRUE(f.elements[i].hasElement);
                            EXPECT_TRUE(f.elements[i].node != nullptr);
                        }
                        played = true;
                        p.injectCloseRequest();
                        next();
                    }
                    break;
                case 8:  // the quit confirmation asked; a second request ends it
                    if (since > 1) {
                        p.injectCloseRequest();
                        next();
                    }
                    break;
                default:
                    break;
            }
        },
        1200);
    EXPECT_TRUE(played) << "stopped at step " << step;

    // Every sound, picture and effect the play asked for is in the content.
    const std::string log = readUserFile("game.log");
    EXPECT_EQ(log.find("Critical"), std::string::npos) << log;
    EXPECT_EQ(log.find("Error"), std::string::npos) << log;
}

}  // namespace
}  // namespace shell
