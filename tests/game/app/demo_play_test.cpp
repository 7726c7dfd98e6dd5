// The running game, driven frame by frame with the mouse: in the player's
// first level, once the start card's click has started it, a chain of three
// chips of one colour is dragged and let go, and the field takes it and fills
// up again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/field_model.h"
#include "game/shell/field_chains.h"
#include "level/level_context.h"
#include "level/level_stats.h"
#include "level_run_fixture.h"
#include "shell/content_folder.h"
#include "shell/transitions.h"

namespace shell {
namespace {

using game_run_testing::kOnePlayer;
using game_run_testing::LevelRunTest;

// Counts only cells that are both present and occupied, each adding 1 through the bool-to-int
// conversion, so holes in the field's shape never enter the total.
int occupiedCells() {
    int n = 0;
    for (const field::FieldCell& c : field::gameField().cells) n += c.present && c.occupied;
    return n;
}

TEST_F(LevelRunTest, ADemoLevelIsPlayedByDraggingAChain) {
    // This has to come first: the current folder is later handed to playLevel as the content to
    // run from.
    ASSERT_FALSE(enterContentFolder().empty());
    writeUserFile("profile_list.lua", kOnePlayer);

    // The steps below are separate lambdas called on different frames, so whatever one step leaves
    // for another is kept in these locals, captured by reference.
    std::vector<field::CellPos> path;
    std::vector<zest::NodePtr> chainNodes;
    int occupiedBefore = 0, chainsBefore = 0;
    bool played = false;
    size_t link = 0;
    // Only moves the pointer to the cell's own coordinates; the button is pressed and released in
    // steps of their own.
    auto at = [](Platform& p, const field::CellPos& cell) {
        const field::FieldCell& c =
            field::gameField().cells[field::cellIndex(cell.column, cell.row)];
        p.injectMouse(static_cast<float>(c.x), static_cast<float>(c.y));
    };
    playLevel(
        zest::platform::currentDir(),
        {
            {"the level is on screen and takes input",
             [&](Platform& p) {
                 // Returning false keeps the run in this step, so the conditions are tried again
                 // on a later frame.
                 if (!isWindowOpen(WindowId::LEVEL_SCREEN) || !level::levelContext().levelRunning ||
                     !field::gameField().busy.fieldShown || framesInStep() <= 2)
                     return false;
                 EXPECT_EQ(level::levelContext().levelName, "level_0_basic_01");
                 path = game_run_testing::findChain(3);
                 // Without a chain path[0] would be out of range. Returning false also keeps the
                 // later steps, which index path too, from being reached while the quit takes
                 // effect.
                 if (path.empty()) {
                     ADD_FAILURE() << "no chain of three on the field";
                     zest::requestQuit();
                     return false;
                 }
                 // Both baselines are taken before the press, so the last checks compare against
                 // an untouched field.
                 occupiedBefore = occupiedCells();
                 chainsBefore = level::LevelStats::counters().chains;
                 at(p, path[0]);
                 return true;
             }},
            {"the button goes down",
             [&](Platform& p) {
                 p.injectKey(zest::kLeftButton, true);
                 return true;
             }},
            {"over the second and third chips",
             [&](Platform& p) {
                 // One chip per call: link starts at 0, so the first call goes to path[1] and
                 // returns false, the second goes to path[2] and ends the step.
                 at(p, path[++link]);
                 return link == 2;
             }},
            {"all three held: let go",
             [&](Platform& p) {
                 EXPECT_EQ(field::gameField().chainLength, 3);
                 // The nodes must be noted before the release, while the chain's elements still
                 // stand in their cells.
                 for (const field::CellPos& cell : path)
                     chainNodes.push_back(
                         field::gameField().elements[field::cellIndex(cell.column, cell.row)].node);
                 p.injectKey(zest::kLeftButton, false);
                 return true;
             }},
            {"the field took the chain and filled up",
             [&](Platform& p) {
                 // The checks run once, on the first call past five frames, so the field must have
                 // settled by then.
                 if (framesInStep() <= 5) return false;
                 const field::GameField& f = field::gameField();
                 EXPECT_EQ(level::LevelStats::counters().chains, chainsBefore + 1);
                 EXPECT_EQ(f.resolutionPhase, field::ResolutionPhase::Idle);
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
                 return true;
             }},
            {"the quit confirmation asked; a second request ends the game",
             [&](Platform& p) {
                 // Waits past the step's first frame, so the two close requests do not fall
                 // together.
                 if (framesInStep() <= 1) return false;
                 p.injectCloseRequest();
                 return true;
             }},
        },
        1200);
    // The flag is set only after the field checks have run, so a run that ends earlier fails here
    // and names its step.
    EXPECT_TRUE(played) << "stopped at " << stoppedAt();
    expectNothingMissing();
}

}  // namespace
}  // namespace shell
