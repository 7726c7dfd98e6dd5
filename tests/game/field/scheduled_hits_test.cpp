/*
 * Checks how a hit is entered in the target's list: its time goes into the first entry holding -1,
 * and the same index of the cell's hitSources tells whether a bomb sent it. The time is the delay
 * added to the source's own first hit, so 50 after a bomb due at 100 gives 150.
 */
#include "field/scheduled_hits.h"

#include <gtest/gtest.h>

#include "field_fixture.h"

namespace field {
namespace {

using field_testing::cellAt;
using field_testing::elementAt;
using field_testing::putElement;
using ScheduledHitsTest = field_testing::FieldTest;

TEST_F(ScheduledHitsTest, ScheduledHitsFillTheFirstFreeEntry) {
    putElement(1, 1, KindBomb);
    putElement(2, 2, 3);
    putElement(3, 3, 0);
    for (int* t : {elementAt(1, 1).hitTimes, elementAt(2, 2).hitTimes, elementAt(3, 3).hitTimes})
        std::fill(t, t + kHitSlots, -1);
    elementAt(1, 1).hitTimes[0] = 100;
    elementAt(2, 2).hitTimes[0] = 40;
    scheduleCellHit(false, 50, 1, 1, 3, 3);
    EXPECT_EQ(elementAt(3, 3).hitTimes[0], 150);
    EXPECT_TRUE(cellAt(3, 3).hitSources[0]);  // from a bomb
    scheduleCellHit(false, 10, 2, 2, 3, 3);
    EXPECT_EQ(elementAt(3, 3).hitTimes[1], 50);
    EXPECT_FALSE(cellAt(3, 3).hitSources[1]);  // from a chip
    // With true the delay counts from the hit scheduled just before, 50 + 5 = 55; the source's own
    // 40 would give 45.
    scheduleCellHit(true, 5, 2, 2, 3, 3);
    EXPECT_EQ(elementAt(3, 3).hitTimes[2], 55);
    // A full list takes nothing and keeps the last scheduled time.
    std::fill(elementAt(3, 3).hitTimes, elementAt(3, 3).hitTimes + kHitSlots, 7);
    scheduleCellHit(false, 1000, 1, 1, 3, 3);
    EXPECT_EQ(gameField().lastScheduledHit, 55);
}

}  // namespace
}  // namespace field
