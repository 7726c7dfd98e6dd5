// Each hero's power on the demo level that holds what it acts on: fired as
// the heroes panel fires it (aimed by the mouse for prometheus and heracles),
// it runs frame by frame, ends within a bounded number of frames, leaves
// every cell the refill can reach filled and the field at rest, and a chain
// dragged afterwards is taken. The bombs wear the game's own bomb node, as
// in the running game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/bomb_node.h"
#include "field/chain_input.h"
#include "field/element_nodes.h"
#include "field/field_model.h"
#include "field/field_render.h"
#include "field/field_reports.h"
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
#include "z_random.h"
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
        // Nothing here reads the drawn quads: dropped each frame, the fake
        // platform would otherwise hold every frame's.
        platform->quads.clear();
    }
    static bool anyMoving() {
        for (const FieldElement& e : gameField().elements)
            if (e.hasElement && e.moving) return true;
        return false;
    }
    static bool atRest() {
        const GameField& f = gameField();
        return !f.heroPowerActive && !f.busy.coinsLanding &&
               f.resolutionPhase == ResolutionPhase::Idle && !f.afterRefillPending && !anyMoving();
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
    // Nothing stands in the way of an element falling into the cell from
    // above the field: no lock, monolith, trigger or closed door above it.
    static bool openFromAbove(int column, int row) {
        const GameField& f = gameField();
        for (int up = row - 1; up >= 0; --up) {
            const FieldCell& c = f.cell(column, up);
            const FieldElement& e = f.element(column, up);
            if (!c.present) continue;
            if (c.lockHits > 0 || c.monolithGrade >= 0) return false;
            if (c.occupied && (e.kind == KindTrigger || (e.kind == KindDoor && e.pairNumber > 0)))
                return false;
        }
        return true;
    }
    // Every present cell the refill can reach holds an element. A cell below
    // a lock (or a monolith, a trigger, a closed door) stays empty until what
    // holds its column up is gone, and a monolith's cell holds none.
    static void expectNoGapTheRefillLeft() {
        const GameField& f = gameField();
        forEachCellByColumns([&](int column, int row) {
            const FieldCell& c = f.cell(column, row);
            if (!c.present || c.occupied || c.monolithGrade >= 0) return;
            EXPECT_FALSE(openFromAbove(column, row))
                << "the refill left cell (" << column << ", " << row << ") empty";
        });
    }
    // A chain dragged now is knocked off, and the field comes to rest.
    void expectAChainIsTaken() {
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
        EXPECT_NE(gameField().resolutionPhase, ResolutionPhase::Idle) << "the chain was taken";
        EXPECT_LT(settle(), kFrameBudget);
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
        expectNoGapTheRefillLeft();
        for (const FieldElement& e : f.elements) {
            EXPECT_FALSE(e.heroTarget);
            EXPECT_FALSE(e.heraclesMark);
        }

        // The level goes on.
        expectAChainIsTaken();
        field_testing::leaveLevelByName();
    }
}

// A special struck by athena's arrow or prometheus's fireball fires where it
// stands (a bomb with its fuse and spark running); the resolution it starts
// and the refill after it leave no gap, and the level plays on.
TEST_F(HeroPowersRun, ASpecialAHeroStrikesFiresAndTheRefillClosesEveryGap) {
    field_testing::TexturesInUse textures;
    field_testing::DemoContent content(lua);
    ASSERT_TRUE(content.ok());
    const struct {
        const char* hero;
        int kind;
    } cases[] = {
        {"athena", KindBomb},     {"athena", KindMegaBomb},     {"athena", KindLineAll},
        {"prometheus", KindBomb}, {"prometheus", KindMegaBomb}, {"prometheus", KindLineUD},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hero) + " on kind " + std::to_string(c.kind));
        zest::seedRandom(12345);  // the same field for every case
        ASSERT_TRUE(start("level_0_basic_04"));
        GameField& f = gameField();
        // The special takes the place of a chip in the open middle of the
        // field, with nothing above holding its column up.
        const CellPos at{9, 8};
        ASSERT_TRUE(isChipKind(f.element(at.column, at.row).kind));
        ASSERT_EQ(f.cell(at.column, at.row).lockHits, 0);
        ASSERT_TRUE(openFromAbove(at.column, at.row));
        f.element(at.column, at.row).kind = c.kind;
        f.element(at.column, at.row).skin = -1;
        createElementNode(at.column, at.row);
        placeElementNodeAtCell(at.column, at.row);
        if (c.kind == KindBomb || c.kind == KindMegaBomb) {
            EXPECT_TRUE(dynamic_cast<BombNode*>(f.element(at.column, at.row).node.get()));
        }

        FieldReportLog& reports = fieldReportLog();
        reports.keep = true;
        reports.reports.clear();
        heroFire(c.hero, 2);
        ASSERT_TRUE(f.heroPowerActive);
        if (std::string(c.hero) == "athena") {
            // One more arrow, with the waits of the arrows athena chose.
            FieldElement* chosen = nullptr;
            for (FieldElement& e : f.elements)
                if (e.heroTarget) chosen = &e;
            ASSERT_NE(chosen, nullptr);
            FieldElement& special = f.element(at.column, at.row);
            special.heroTarget = true;
            special.heroValue = 0;
            special.heroShot[0] = 0;
            special.heroShot[1] = chosen->heroShot[1];
            special.heroShot[2] = chosen->heroShot[2];
        } else {
            clickCell(at);
            ASSERT_TRUE(f.element(at.column, at.row).heraclesMark);
        }
        EXPECT_LT(settle(), kFrameBudget) << "the power or the resolution after it never ended";
        int fired = 0;
        for (const FieldReport& r : reports.reports)
            fired += r.call == "addTask" && r.source == TaskBomb;
        EXPECT_GE(fired, 1) << "the special fired";
        reports.keep = false;
        expectNoGapTheRefillLeft();
        expectAChainIsTaken();
        field_testing::leaveLevelByName();
    }
}

}  // namespace
}  // namespace field
