#include "level/field_connection.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "field/field_reports.h"
#include "field/played_level.h"
#include "game/level/timer_fixture.h"
#include "level/level_context.h"
#include "level/level_stats.h"
#include "shell/player_profile.h"

namespace level {
namespace {

// The timer panel loaded, so that a chain can start the level clock.
class FieldConnectionTest : public timer_testing::TimerTest {
protected:
    void SetUp() override {
        TimerTest::SetUp();
        connectField();
    }
};

// A hook left empty would only show when the field first calls it in play.
// The table holds nothing but function pointers, so every slot is checked
// without listing them, and a hook added later is checked too.
TEST_F(FieldConnectionTest, FillsEveryHook) {
    using Slot = void (*)();
    static_assert(sizeof(field::FieldHooks) % sizeof(Slot) == 0,
                  "the field's hooks are function pointers only");
    const std::array<unsigned char, sizeof(Slot)> empty{};
    const auto* bytes = reinterpret_cast<const unsigned char*>(&field::fieldHooks());
    for (size_t slot = 0; slot < sizeof(field::FieldHooks) / sizeof(Slot); ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_NE(std::memcmp(bytes + slot * sizeof(Slot), empty.data(), sizeof(Slot)), 0);
    }
}

// The field reads the level it plays from the level's own context, not a
// copy that a level start could leave behind.
TEST_F(FieldConnectionTest, TheFieldReadsTheLevelsContext) {
    levelContext().levelName = "level_0_basic_02";
    levelContext().levelModeName = "puzzle";
    EXPECT_EQ(&field::playedLevel(), static_cast<field::PlayedLevel*>(&levelContext()));
    EXPECT_EQ(field::playedLevel().levelName, "level_0_basic_02");
    EXPECT_EQ(field::playedLevel().levelModeName, "puzzle");
}

// One report of a committed chain counts it, starts the level clock and
// records its length, its combo and its bombs.
TEST_F(FieldConnectionTest, ACommittedChainIsCountedAndRecordedAsOneReport) {
    loadLevel("normal");
    LevelStats::init();
    field::fieldHooks().chainCommitted(7, 3, 2);
    EXPECT_TRUE(LevelStats::counters().clockStarted);
    EXPECT_EQ(LevelStats::counters().chains, 1);
    EXPECT_EQ(shell::playerProfile().stat_max_chain, 7);
    EXPECT_EQ(shell::playerProfile().stat_max_combo, 3);
    EXPECT_EQ(LevelStats::counters().mostBombs, 2);
}

}  // namespace
}  // namespace level
