/*
 * Runs one blink wave from start to stop over an element of kind 1 and a bomb, checking who
 * blinks, when, and what stopping leaves behind.
 */
#include "field/blink_wave.h"

#include <gtest/gtest.h>

#include "field_fixture.h"

namespace field {
namespace {

using field_testing::cellAt;
using field_testing::elementAt;
using field_testing::putElement;
using BlinkWaveTest = field_testing::FieldTest;

TEST_F(BlinkWaveTest, BlinkDelayIsFiveMillisecondsPerPixel) {
    putElement(3, 3, 1);
    putElement(4, 4, KindBomb);
    // 60 right and 80 down of cell (0, 0): 100 px.
    cellAt(3, 3).x = cellAt(0, 0).x + 60;
    cellAt(3, 3).y = cellAt(0, 0).y + 80;
    startBlinkWave();
    EXPECT_TRUE(elementAt(3, 3).blinkFlag);
    // Straight-line distance counts: sqrt(3600 + 6400) = 100, times 5 is 500, where adding both
    // offsets would give 700.
    EXPECT_EQ(elementAt(3, 3).blinkDelay, 500);
    EXPECT_FALSE(elementAt(4, 4).blinkFlag);
    stopBlinkWave();
    EXPECT_FALSE(elementAt(3, 3).blinkFlag);
    EXPECT_TRUE(gameField().blinkStopped);
}

}  // namespace
}  // namespace field
