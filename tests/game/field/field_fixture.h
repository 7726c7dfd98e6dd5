// Puts the one global field back into a known state before each field test, and
// runs Lua text as the game configuration does.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "field/field_model.h"
#include "field/field_step.h"
#include "level/level_stats.h"
#include "level/menu_panels.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"
#include "z_lua.h"
#include "z_random.h"

namespace field_testing {

// Every cell absent and empty, no chain, no colours; origin (100, 50) with the
// cell centres placed as the level loader places them.
inline void clearField() {
    field::GameField& f = field::gameField();
    for (int i = 0; i < field::kCellCount; ++i) {
        f.cells[i] = field::FieldCell();
        f.elements[i] = field::FieldElement();
        // No hit scheduled, as a level start leaves them.
        std::fill(f.elements[i].hitTimes, f.elements[i].hitTimes + field::kHitSlots, -1);
        f.keepEmpty[i] = false;
        f.chain[i] = field::ChainLink();
    }
    f.chainLength = 0;
    f.chipSkins = field::ChipSkins();
    f.neighbours = field::NeighbourTable();
    f.originX = 100;
    f.originY = 50;
    for (int c = 0; c < field::kColumns; ++c) {
        for (int r = 0; r < field::kRows; ++r) {
            field::FieldCell& cell = f.cells[field::cellIndex(c, r)];
            const field::PixelPos p = field::cellCentre(f.originX, f.originY, c, r);
            cell.x = p.x;
            cell.y = p.y;
        }
    }
    for (auto& s : f.spawnSchedules) s = field::SpawnSchedule();
    field::resetFieldStepForLevel();
    f.hitClock = 0;
    f.comboCounter = 0;
    f.noMovesState = 0;
    f.noMovesTimer = 0;
    f.heroPowerActive = false;
    f.tileBreakPending = false;
    for (auto& t : f.tileBreakSlots) t.active = false;
    for (auto& e : f.followEffects) e = field::FollowEffect();
}

inline field::FieldCell& cellAt(int column, int row) {
    return field::gameField().cell(column, row);
}
inline field::FieldElement& elementAt(int column, int row) {
    return field::gameField().element(column, row);
}

// A present cell holding an element of `kind`.
inline void putElement(int column, int row, int kind) {
    cellAt(column, row).present = true;
    cellAt(column, row).occupied = true;
    elementAt(column, row).kind = kind;
    elementAt(column, row).hasElement = true;
}

// The field shown and idle, waiting for a chain: nothing busy, no chain, no
// hero aim, no hint due, and the chain records and view mode of the level's
// interface reset.
inline void readyForInput() {
    field::GameField& f = field::gameField();
    f.busy = field::FieldBusyFlags();
    f.busy.fieldShown = true;
    f.resolutionPhase = 3;
    f.chainStarted = false;
    f.chainColour = -1;
    f.markedCount = 0;
    f.heroPowerActive = false;
    f.appearanceRunning = false;
    f.levelFailedRunning = false;
    f.hintIdleTime = 1000000000;
    f.idleTime = 0;
    level::LevelStats::counters() = level::LevelStats::Counters();
    level::G_INT_VIEW::interfaceHidden = false;
}

// The FX descriptors of the process-wide state replaced by `table` (a Lua
// table constructor) for the life of the object, then put back.
class ScopedFxTable {
public:
    ScopedFxTable(testing_support::TempDir& dir, const std::string& table) : dir_(dir) {
        ok_ = zest::Lua::State::instance().doFile(
                  dir_.write("fx.lua", "saved_fx = FX; FX = " + table)) == 0;
    }
    ~ScopedFxTable() {
        zest::Lua::State::instance().doFile(dir_.write("fx_back.lua", "FX = saved_fx"));
    }
    bool ok() const { return ok_; }

private:
    testing_support::TempDir& dir_;
    bool ok_ = false;
};

class FieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearField();
        zest::seedRandom(12345);
    }

    // Runs `text` as a Lua file in the test's own state.
    void runLua(const std::string& text) {
        ASSERT_EQ(lua.doFile(dir.write("config.lua", text)), 0);
    }

    testing_support::ScopedFakePlatform platform;
    testing_support::TempDir dir;
    zest::Lua::State lua;
};

}  // namespace field_testing
