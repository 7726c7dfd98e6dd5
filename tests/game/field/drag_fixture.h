// The field as a demo level runs it, frame by frame: the field's input, then
// its step, with chains dragged by the mouse, frames until the field has
// come to rest, and helpers that build columns of chips.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "field/chain_input.h"
#include "field/field_model.h"
#include "field/field_step.h"
#include "field/spawn_schedule.h"
#include "game/level/task_panel_testing.h"
#include "level/level_context.h"
#include "level/timer_panel.h"
#include "level_fixture.h"
#include "shell/key_bindings.h"
#include "z_input.h"

namespace field_testing {

class DragTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        readyForInput();
        field::GameField& f = field::gameField();
        level::task_testing::oneTask(true);
        level::G_INT_TIMER::panel().turnsLeft = 0;
        // One colour in play, worn as skin 4.
        f.chipSkins.count = 1;
        f.chipSkins.skin[0] = 4;
        platform->frameDelta = 0.016f;
        frame();
        frame();
    }

    // A level started as LevelTest starts it, its field then shown as the
    // start phase leaves it, ready for a chain.
    void startLevel(const std::string& extra) {
        LevelTest::startLevel(extra);
        field::gameField().busy.fieldShown = true;
    }

    void frame() {
        zest::updateInput();
        field::handleFieldInput();
        field::stepField();
    }
    // Holds the button through the cells in turn, then lets go.
    void drag(const std::vector<std::pair<int, int>>& cells) {
        for (const auto& cell : cells) {
            platform->mouseX = static_cast<float>(cellAt(cell.first, cell.second).x);
            platform->mouseY = static_cast<float>(cellAt(cell.first, cell.second).y);
            platform->keys[1] = true;
            frame();
        }
        platform->keys[1] = false;
        frame();
        settle();
    }
    static bool anyMoving() {
        for (const field::FieldElement& e : field::gameField().elements)
            if (e.hasElement && e.moving) return true;
        return false;
    }
    // Frames until the chain is knocked off, the field refilled and every
    // falling element has landed; the number of frames it took.
    int settle() {
        const field::GameField& f = field::gameField();
        int n = 0;
        for (; n < 600 && (f.resolutionPhase != field::ResolutionPhase::Idle ||
                           f.afterRefillPending || anyMoving());
             ++n)
            frame();
        frame();
        return n + 1;
    }

    // Cells of `column` from row 0 to `rows` - 1 present and empty.
    static void emptyColumn(int column, int rows) {
        for (int r = 0; r < rows; ++r) cellAt(column, r).present = true;
    }
    // A chip of colour `kind` with a node of its own, so its way can be followed.
    static zest::NodePtr chipAt(int column, int row, int kind) {
        putElement(column, row, kind);
        field::FieldElement& e = elementAt(column, row);
        e.skin = kind + 4;
        e.node = std::make_shared<zest::Node>();
        return e.node;
    }
    static void setSchedule(int slot, int cap, int weight) {
        field::SpawnSchedule& s = field::gameField().spawnSchedules[slot];
        s.segmentCount = 1;
        s.cap = cap;
        s.low[0] = 100;
        s.high[0] = 101;
        s.weight[0] = weight;
        s.segmentLength = 100;
    }
    static bool empty(int column, int row) {
        return !cellAt(column, row).occupied && !elementAt(column, row).hasElement;
    }
    static bool atCentre(int column, int row) {
        const zest::NodePtr& node = elementAt(column, row).node;
        if (!node) return false;
        const zest::hgeVector p = node->getPosition();
        return p.x == cellAt(column, row).x && p.y == cellAt(column, row).y;
    }
};

}  // namespace field_testing
