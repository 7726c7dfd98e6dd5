// Each hero's power on the demo level that holds what it acts on: fired as
// the heroes panel fires it (aimed by the mouse for prometheus and heracles),
// it runs frame by frame, ends within a bounded number of frames, leaves the
// field full and at rest, and a chain dragged afterwards is taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/chain_input.h"
#include "field/field_model.h"
#include "field/field_render.h"
#include "field/field_step.h"
#include "field/hero_fire.h"
#include "field_fixture.h"
#include "game/shell/field_chains.h"
#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level/task_panel.h"
#include "level_by_name.h"
#include "shell/key_bindings.h"
#include "z_core.h"
#include "z_input.h"
#include "z_scene.h"

namespace field {
namespace {

using field_testing::cellAt;
using field_testing::elementAt;

class HeroPowersRun : public field_testing::FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        platform->frameDelta = 0.016f;
    }
    void TearDown() override {
        gameField().heroPowerActive = false;
        level::interfaceEffects().clear();
        level::levelContext().levelCalls.clear();
        FieldTest::TearDown();
    }

    // The level shown and idle, as its start card leaves it.
    bool start(const std::string& level) {
        level::levelContext().levelName = level;
        if (!field_testing::startLevelByName(level)) return false;
        level::G_INT_TASK::load();
        GameField& f = gameField();
        for (FieldCell& c : f.cells) c.shown = c.present;
        f.busy.fieldShown = true;
        return settle() < kFrameBudget;
    }
    void frame() {
        zest::updateInput();
        handleFieldInput();
        stepField();
        level::levelContext().levelCalls.update();
        renderField();
        // The interface's pool, where the shots play, and the engine's
        // scene, where the field's pools play their flights.
        level::interfaceEffects().render();
        zest::updateScene();
    }
    static bool anyMoving() {
        for (const FieldElement& e : gameField().elements)
            if (e.hasElement && e.moving) return true;
        return false;
    }
    static bool atRest() {
        const GameField& f = gameField();
        return !f.heroPowerActive && !f.busy.coinsLanding && f.resolutionPhase == 3 &&
               !f.afterRefillPending && !anyMoving();
    }
    int settle() {
        int n = 0;
        for (; n < kFrameBudget && !atRest(); ++n) frame();
        return n;
    }
    // The mouse over the cell, pressed and let go there.
    void clickCell(CellPos at) {
        platform->mouseX = static_cast<float>(cellAt(at.column, at.row).x);
        platform->mouseY = static_cast<float>(cellAt(at.column, at.row).y);
        frame();
        frame();
        platform->keys[1] = true;
        frame();
        platform->keys[1] = false;
        frame();
    }
    static int emptyPresentCells() {
        int n = 0;
        for (int i = 0; i < kCellCount; ++i) {
            n += gameField().cells[i].present && !gameField().cells[i].occupied;
        }
        return n;
    }

    static constexpr int kFrameBudget = 3000;  // 48 s of play at 16 ms a frame
};

TEST_F(HeroPowersRun, EveryHeroFiresOnItsLevelEndsAndTheLevelPlaysOn) {
    field_testing::TexturesInUse textures;
    field_testing::DemoContent content(lua);
    ASSERT_TRUE(content.ok());
    const struct {
        const char* hero;
        const char* level;
        bool aimed;
    } cases[] = {
        {"zeus", "level_0_basic_02", false},        {"poseidon", "level_0_basic_02", false},
        {"cyclop", "level_0_basic_02", false},      {"prometheus", "level_0_basic_04", true},
        {"heracles", "level_0_basic_04", true},     {"athena", "level_0_basic_04", false},
        {"aphrodite", "level_0_reserve_01", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hero);
        ASSERT_TRUE(start(c.level));
        GameField& f = gameField();
        // Cells the level leaves empty until something brings them to life.
        const int emptyAtStart = emptyPresentCells();
        heroFire(c.hero, 2);
        ASSERT_TRUE(f.heroPowerActive);
        if (c.aimed) {
            // The aim waits for the player: a click on a colour chip fires.
            std::vector<CellPos> chip = shell::game_run_testing::findChain(1);
            ASSERT_FALSE(chip.empty());
            clickCell(chip.front());
            EXPECT_EQ(f.heroFired, 1);
        }
        const int frames = settle();
        EXPECT_LT(frames, kFrameBudget) << "the power or the refill after it never ended";
        EXPECT_FALSE(f.heroPowerActive);
        EXPECT_LE(emptyPresentCells(), emptyAtStart) << "the refill after the power";
        for (const FieldElement& e : f.elements) {
            EXPECT_FALSE(e.heroTarget);
            EXPECT_FALSE(e.heraclesMark);
        }

        // The level goes on: a chain dragged now is knocked off.
        std::vector<CellPos> chain = shell::game_run_testing::findChain(3);
        ASSERT_GE(chain.size(), 3u);
        for (const CellPos& at : chain) {
            platform->mouseX = static_cast<float>(cellAt(at.column, at.row).x);
            platform->mouseY = static_cast<float>(cellAt(at.column, at.row).y);
            platform->keys[1] = true;
            frame();
        }
        platform->keys[1] = false;
        frame();
        EXPECT_NE(f.resolutionPhase, 3) << "the chain was taken";
        EXPECT_LT(settle(), kFrameBudget);
        field_testing::leaveLevelByName();
    }
}

}  // namespace
}  // namespace field
