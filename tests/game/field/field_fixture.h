// Lays out a blank field before each field test, and runs Lua text as the
// game configuration does.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "field/field_model.h"
#include "level/level_stats.h"
#include "level/menu_panels.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"
#include "z_lua.h"
#include "z_random.h"

namespace field_testing {

// A fresh field as a level start makes it, before the loader: no cell
// present, no chain, no colours. Its origin is (100, 50), with the cell
// centres placed as the loader places them.
inline void blankField() {
    field::resetGameField();
    field::GameField& f = field::gameField();
    f.originX = 100;
    f.originY = 50;
    field::forEachCellByColumns([&](int c, int r) {
        const field::PixelPos p = field::cellCentre(f.originX, f.originY, c, r);
        f.cell(c, r).x = p.x;
        f.cell(c, r).y = p.y;
    });
}

inline field::FieldCell& cellAt(int column, int row) {
    return field::gameField().cell(column, row);
}
inline field::FieldElement& elementAt(int column, int row) {
    return field::gameField().element(column, row);
}

// A present cell holding an element of `kind`, not vacated (as the refill
// leaves a cell it fills; a level start marks every cell vacated).
inline void putElement(int column, int row, int kind) {
    cellAt(column, row).present = true;
    cellAt(column, row).occupied = true;
    cellAt(column, row).vacated = false;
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
    f.resolutionPhase = field::ResolutionPhase::Idle;
    f.chainStarted = false;
    f.chainColour = -1;
    f.markedCount = 0;
    f.heroPowerActive = false;
    f.appearanceRunning = false;
    f.levelFailedRunning = false;
    f.hintIdleTime = 1000000000;
    f.idleTime = 0;
    level::LevelStats::counters() = level::LevelStats::Counters();
    level::G_INT_VIEW::panel().interfaceHidden = false;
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
        blankField();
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
