// The demo levels that show the special elements: what their files place,
// the gem a monolith of a level file holds, and the medallion level won by
// collecting its piece at the bottom.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "field/element_flights.h"
#include "field/field_model.h"
#include "field/field_render.h"
#include "field/field_step.h"
#include "field_fixture.h"
#include "level/level_context.h"
#include "level/medallion_panel.h"
#include "level/task_panel.h"
#include "level_by_name.h"
#include "shell/game_config.h"

namespace field {
namespace {

using field_testing::cellAt;
using field_testing::elementAt;

class SpecialsContentTest : public field_testing::FieldTest {
protected:
    void TearDown() override {
        level::G_MED::leave();
        field_testing::FieldTest::TearDown();
    }
    static std::set<int> kindsOnField() {
        std::set<int> kinds;
        forEachCellByIndex([&](int i) {
            if (gameField().cells[i].present && gameField().cells[i].occupied)
                kinds.insert(gameField().elements[i].kind);
        });
        return kinds;
    }
    // The cell of the first monolith holding a gem, or (-1, -1).
    static CellPos monolithWithGem() {
        for (int column = 0; column < kColumns; ++column)
            for (int row = 0; row < kRows; ++row)
                if (cellAt(column, row).monolithGrade >= 0 && cellAt(column, row).monolithGem > 0)
                    return {column, row};
        return {};
    }
};

TEST_F(SpecialsContentTest, TheSpecialsLevelsPlaceEveryBonusStonesGemsAndAPrizeMonolith) {
    field_testing::TexturesInUse textures;
    field_testing::DemoContent content(lua);
    ASSERT_TRUE(content.ok());
    const struct {
        const char* name;
        int gemNumber;  // of the monolith's gem
        bool coins;
    } levels[] = {{"level_0_basic_02", 2, false}, {"level_0_reserve_01", 5, true}};
    for (const auto& l : levels) {
        SCOPED_TRACE(l.name);
        ASSERT_TRUE(field_testing::startLevelByName(l.name));
        const std::set<int> kinds = kindsOnField();
        for (int kind : {KindBomb, KindMegaBomb, KindLineUrDl, KindLineUD, KindLineDrUl,
                         KindLineCross, KindLineAll, KindStone, KindGem}) {
            EXPECT_EQ(kinds.count(kind), 1u) << kind;
        }
        EXPECT_EQ(kinds.count(KindCoin), l.coins ? 1u : 0u);
        // The hourglass comes first in a later chapter, where the mentor
        // tells of it.
        EXPECT_EQ(kinds.count(KindTimeBonus), 0u);
        // A gem placed over a hole, with something between them.
        bool gemOverHole = false;
        for (int column = 0; column < kColumns; ++column)
            for (int row = 0; row + 2 < kRows; ++row)
                gemOverHole |= cellAt(column, row).occupied &&
                               elementAt(column, row).kind == KindGem &&
                               cellAt(column, row + 1).present && !cellAt(column, row + 2).present;
        if (std::string(l.name) == "level_0_basic_02") {
            EXPECT_TRUE(gemOverHole);
        }

        // The monolith's drag_kam is its gem's number + 1.
        const CellPos m = monolithWithGem();
        ASSERT_GE(m.column, 0);
        const FieldElement& e = elementAt(m.column, m.row);
        EXPECT_GT(e.prizeChance[0], 0);
        EXPECT_GT(e.prizeCoin[0], 0) << "a coin prize in its table";
        cellAt(m.column, m.row).monolithGrade = -1;
        awardCellPrize(m.column, m.row);
        EXPECT_EQ(elementAt(m.column, m.row).kind, KindGem);
        EXPECT_EQ(elementAt(m.column, m.row).gemNumber, l.gemNumber);
        field_testing::leaveLevelByName();
    }
    // The two levels' refills bring specials of their own.
    zest::Lua::StackValue ver = shell::gameConfigLua().global("levels_ver");
    EXPECT_TRUE(ver["level_0_reserve_01"]["bomba"].isTable());
    EXPECT_TRUE(ver["level_0_reserve_01"]["bon_vse"].isTable());
    EXPECT_TRUE(ver["level_0_med_01"]["bon_u_d"].isTable());
    zest::Lua::StackValue pause = shell::gameConfigLua().global("g_interface")["coin_fly_pause"];
    EXPECT_LE(pause[1].toInt(), pause[2].toInt());
}

TEST_F(SpecialsContentTest, TheMedallionLevelIsWonByCollectingItsPieceAtTheBottom) {
    field_testing::TexturesInUse textures;
    field_testing::DemoContent content(lua);
    ASSERT_TRUE(content.ok());
    // As a level starts: the interface loads the medallion panel, which
    // names the piece, before the field places it.
    level::levelContext().levelName = "level_0_med_01";
    level::G_MED::load();
    ASSERT_TRUE(level::G_MED::panel().active);
    ASSERT_TRUE(field_testing::startLevelByName("level_0_med_01"));
    level::G_INT_TASK::load();
    GameField& f = gameField();
    for (FieldCell& c : f.cells) c.shown = c.present;
    f.busy.fieldShown = true;
    ASSERT_EQ(elementAt(8, 1).kind, KindMedallionPiece);
    ASSERT_FALSE(cellAt(8, 5).present);
    platform->frameDelta = 0.016f;
    stepField();
    EXPECT_FALSE(level::G_MED::panel().partAdded) << "three chips hold the piece up";

    // The three chips under the piece, as the commit hands a chain over.
    f.chainLength = 3;
    for (int i = 0; i < 3; ++i) {
        const int row = 2 + i;
        f.chain[i].used = true;
        f.chain[i].column = 8;
        f.chain[i].row = row;
        cellAt(8, row).inChain = true;
        cellAt(8, row).chainFree = false;
        cellAt(8, row).hitSources[0] = true;
        elementAt(8, row).hitTimes[0] = 0;
    }
    f.hitClock = 0;
    f.chainScorePending = true;
    f.comboCounter = 1;
    f.resolutionPhase = ResolutionPhase::KnockingOff;
    // The piece falls into the cell over the hole, its node's effect played
    // out frame by frame as the level draws it, and is collected there.
    for (int frame = 0; frame < 300 && !level::G_MED::panel().partAdded; ++frame) {
        stepField();
        level::levelContext().levelCalls.update();
        renderField();
    }
    EXPECT_TRUE(level::G_MED::panel().partAdded);
    EXPECT_FALSE(cellAt(8, 4).occupied && elementAt(8, 4).kind == KindMedallionPiece);
    for (int frame = 0; frame < 10; ++frame) level::G_INT_TASK::update();
    EXPECT_TRUE(level::G_INT_TASK::areAllTasksReached());
}

}  // namespace
}  // namespace field
