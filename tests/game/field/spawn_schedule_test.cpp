/*
 * Checks how a level's Lua row becomes the field's spawn schedules, one per slot. A key's table
 * holds the segment count, a cap, and then low, high and weight for a segment, with a number of
 * tries added for cernaya_fishka and pero. Tests pass a row as text to readLevel and then look at
 * the stored slots. A key that is missing or no table falls back: a colour in play gets the
 * default schedule, another slot is switched off. The first segment's length is drawn from low up
 * to, but not including, high.
 */
#include "field/spawn_schedule.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "field_fixture.h"

namespace field {
namespace {

using field_testing::FieldTest;

class SpawnScheduleTest : public FieldTest {
protected:
    // Runs `levelRow` as levels_ver["L"] and reads every slot for `colours`.
    void readLevel(const std::string& levelRow, int colours) {
        // Replaces the whole levels_ver table, while the schedules in the field stay until they
        // are read again; the test of the kept tries relies on that.
        runLua("levels_ver = { L = " + levelRow + " }");
        readSpawnSchedules(lua.global("levels_ver")["L"], colours);
    }
    const SpawnSchedule& slot(int i) { return gameField().spawnSchedules[i]; }

    // The tries are left out on purpose: switching a slot off does not reset them.
    void expectOff(int i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        EXPECT_EQ(slot(i).segmentCount, 1);
        EXPECT_EQ(slot(i).cap, 0);
        EXPECT_EQ(slot(i).low[0], 0);
        EXPECT_EQ(slot(i).high[0], 1);
        EXPECT_EQ(slot(i).weight[0], 0);
        EXPECT_EQ(slot(i).segmentLength, 0);
    }
    // The default range 5 to 6 holds a single length, so 5 can be expected without seeding the
    // random numbers.
    void expectDefault(int i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        EXPECT_EQ(slot(i).segmentCount, 1);
        EXPECT_EQ(slot(i).cap, 100);
        EXPECT_EQ(slot(i).low[0], 5);
        EXPECT_EQ(slot(i).high[0], 6);
        EXPECT_EQ(slot(i).weight[0], 100);
        EXPECT_EQ(slot(i).segmentLength, 5);
        EXPECT_EQ(slot(i).segmentElapsed, 0);
        EXPECT_EQ(slot(i).segment, 0);
    }
};

TEST_F(SpawnScheduleTest, ColoursInPlayGetTheDefaultTheRestAreOff) {
    readLevel("{}", 3);
    for (int k = 0; k < 3; ++k) expectDefault(k);
    for (int k = 3; k <= SlotFeather; ++k) expectOff(k);
}

TEST_F(SpawnScheduleTest, ColourCountAboveSevenIsClamped) {
    // Nine colours count as seven, slots 0 to 6. SlotTimeBonus is 7, where an eighth colour would
    // have put the default cap of 100 in place of 4.
    readLevel("{ bon_time = { 1, 4, 2, 3, 9 } }", 9);
    for (int k = 0; k < 7; ++k) expectDefault(k);
    EXPECT_EQ(slot(SlotTimeBonus).cap, 4);  // not taken over by an eighth colour
}

TEST_F(SpawnScheduleTest, EveryKeyFillsItsSlot) {
    const std::vector<std::pair<std::string, int>> keys = {
        {"el_0", 0},       {"el_6", 6},
        {"bon_time", 7},   {"bon_u_r_d_l", 8},
        {"bon_u_d", 9},    {"bon_d_r_u_l", 10},
        {"bon_krest", 11}, {"bon_vse", 12},
        {"moneta", 13},    {"moneta_svyazka", 14},
        {"bomba", 15},     {"mega_bomba", 16},
        {"kamen", 17},     {"sunduk", 18},
        {"kombo", 19},     {"cernaya_fishka", 20},
        {"pero", 21},
    };
    std::string row = "{";
    // The cap is 100 plus the slot number, so two swapped keys would show. The last value, 3, is
    // the number of tries, which only the four-value keys need.
    for (const auto& k : keys)
        row += k.first + " = { 1, " + std::to_string(100 + k.second) + ", 1, 2, 7, 3 }, ";
    readLevel(row + "}", 7);
    for (const auto& k : keys) EXPECT_EQ(slot(k.second).cap, 100 + k.second) << k.first;
}

TEST_F(SpawnScheduleTest, TwoSegmentsWithCap) {
    std::set<int> lengths;
    // Low 3 and high 5 allow the lengths 3 and 4. Forty seeds are tried so that both turn up, and
    // a stray 5 would show in the set.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        zest::seedRandom(seed);
        readLevel("{ el_1 = { 2, 20, 3, 5, 50, 1, 2, 0 } }", 2);
        const SpawnSchedule& s = slot(1);
        EXPECT_EQ(s.segmentCount, 2);
        EXPECT_EQ(s.cap, 20);
        EXPECT_EQ(s.low[0], 3);
        EXPECT_EQ(s.high[0], 5);
        EXPECT_EQ(s.weight[0], 50);
        EXPECT_EQ(s.low[1], 1);
        EXPECT_EQ(s.high[1], 2);
        EXPECT_EQ(s.weight[1], 0);
        EXPECT_EQ(s.segment, 0);
        EXPECT_EQ(s.segmentElapsed, 0);
        lengths.insert(s.segmentLength);
    }
    EXPECT_EQ(lengths, (std::set<int>{3, 4}));
}

TEST_F(SpawnScheduleTest, SegmentOfOnePassOrLessLastsLow) {
    struct Case {
        int low, high, length;
    };
    // The spans are 1, 0, -2 and 0. With none above 1 there is nothing to draw, so the length is
    // low even where high lies below it.
    const Case cases[] = {{4, 5, 4}, {4, 4, 4}, {4, 2, 4}, {0, 0, 0}};
    for (const auto& c : cases) {
        readLevel("{ bomba = { 1, 3, " + std::to_string(c.low) + ", " + std::to_string(c.high) +
                      ", 10 } }",
                  1);
        EXPECT_EQ(slot(SlotBomb).segmentLength, c.length) << c.low << ".." << c.high;
    }
}

TEST_F(SpawnScheduleTest, GlobalLineBonusShadowsTheFiveKeys) {
    readLevel(
        "{ bon_global = { 1, 4, 2, 3, 60 }, bon_u_d = { 1, 9, 2, 3, 99 }, bon_vse = { 1, 9, 2, 3, "
        "99 } }",
        1);
    // The values 4 and 60 come from bon_global; a 9 or 99 in slots 8 to 12 would mean that a line
    // bonus had read its own key.
    for (int i = SlotLineUrDl; i <= SlotLineAll; ++i) {
        EXPECT_EQ(slot(i).cap, 4) << i;
        EXPECT_EQ(slot(i).weight[0], 60) << i;
        EXPECT_EQ(slot(i).segmentLength, 2) << i;
    }
}

TEST_F(SpawnScheduleTest, WithoutGlobalEachLineBonusReadsItsOwnKey) {
    // A "bon_global" that is no table does not count.
    readLevel("{ bon_global = 5, bon_u_d = { 1, 9, 2, 3, 99 } }", 1);
    EXPECT_EQ(slot(SlotLineUD).cap, 9);
    EXPECT_EQ(slot(SlotLineUD).weight[0], 99);
    // The other four have no key in this row and no global to share, so they end up off.
    expectOff(SlotLineUrDl);
    expectOff(SlotLineDrUl);
    expectOff(SlotLineCross);
    expectOff(SlotLineAll);
}

TEST_F(SpawnScheduleTest, FeatherScheduleHasFourValuesPerSegment) {
    readLevel(
        "{ pero = { 1, 2, 1, 2, 30, 2 }, cernaya_fishka = { 2, 5, 1, 3, 10, 1, 4, 6, 20, 3 } }", 1);
    const SpawnSchedule& pero = slot(SlotFeather);
    EXPECT_EQ(pero.cap, 2);
    EXPECT_EQ(pero.segmentLength, 1);
    EXPECT_EQ(pero.weight[0], 30);
    EXPECT_EQ(pero.tries[0], 2);
    const SpawnSchedule& black = slot(SlotBlackChip);
    EXPECT_EQ(black.segmentCount, 2);
    // The second segment begins after count, cap and four values, at 4, 6, 20, 3. Read with three
    // values per segment, low would be 1, the first segment's tries.
    EXPECT_EQ(black.low[1], 4);
    EXPECT_EQ(black.high[1], 6);
    EXPECT_EQ(black.weight[1], 20);
    EXPECT_EQ(black.tries[1], 3);
}

TEST_F(SpawnScheduleTest, SwitchedOffFeatherKeepsTheTriesOfAnEarlierLevel) {
    readLevel("{ pero = { 1, 2, 1, 2, 30, 4 } }", 1);
    readLevel("{}", 1);
    expectOff(SlotFeather);
    // The 4 comes from the first row; the second has no pero and only switches the slot off.
    EXPECT_EQ(slot(SlotFeather).tries[0], 4);
}

TEST_F(SpawnScheduleTest, KeysThatAreNoTableTakeTheFallback) {
    readLevel("{ el_0 = 'many', bomba = 12 }", 1);
    // The same kind of bad value ends differently by slot: colour 0 is in play and gets the
    // default, the bomb goes off.
    expectDefault(0);
    expectOff(SlotBomb);
}

TEST_F(SpawnScheduleTest, SegmentCountIsClampedIntoOneToTen) {
    struct Case {
        int given, stored;
    };
    const Case cases[] = {{0, 1}, {-3, 1}, {10, 10}, {15, 10}};
    for (const auto& c : cases) {
        // Fifteen segments of (s, s + 1, 10 s); slot 16 after it must stay untouched.
        std::string row = "{ bomba = { " + std::to_string(c.given) + ", 7";
        // Fifteen segments are written whatever the count says, so the count alone decides how
        // many are stored. For 15 the last one kept is index 9, with low 10 and weight 90.
        for (int s = 0; s < 15; ++s)
            row += ", " + std::to_string(s + 1) + ", " + std::to_string(s + 2) + ", " +
                   std::to_string(10 * s);
        readLevel(row + " } }", 1);
        const SpawnSchedule& s = slot(SlotBomb);
        SCOPED_TRACE(c.given);
        EXPECT_EQ(s.segmentCount, c.stored);
        EXPECT_EQ(s.low[0], 1);  // segment 0 is always read
        EXPECT_EQ(s.high[0], 2);
        EXPECT_EQ(s.segmentLength, 1);
        EXPECT_EQ(s.low[c.stored - 1], c.stored);
        EXPECT_EQ(s.weight[c.stored - 1], 10 * (c.stored - 1));
        expectOff(SlotMegaBomb);
    }
}

TEST_F(SpawnScheduleTest, DefaultAndOffSchedulesStartAfresh) {
    GameField& f = gameField();
    // Leftovers from a running schedule; without a reset the new one would begin in segment 4 with
    // 9 already elapsed.
    f.spawnSchedules[2].segment = 4;
    f.spawnSchedules[2].segmentElapsed = 9;
    setDefaultSchedule(2);
    expectDefault(2);
    f.spawnSchedules[3].segment = 4;
    setOffSchedule(3);
    expectOff(3);
    EXPECT_EQ(slot(3).segment, 0);
}

TEST_F(SpawnScheduleTest, MissingLevelRowIsAnError) {
    runLua("levels_ver = {}");
    // A missing key inside a row has a fallback, but a missing row has none and throws.
    EXPECT_THROW(readSpawnSchedules(lua.global("levels_ver")["L"], 3), zest::Lua::Error);
}

}  // namespace
}  // namespace field
