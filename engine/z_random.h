// The program's one pseudo-random generator, with its ranges, plus the
// rounding and angle helpers that go with it.
#pragma once

#include <cstdint>

#include "z_types.h"

namespace zest {

// Sets the seed; 0 takes the millisecond clock instead.
void seedRandom(std::uint32_t seed);

// An integer from a to b inclusive (a when b < a).
int randomInt(int a, int b);
// A float from a to b inclusive.
float randomFloat(float a, float b);
// An integer from 0 to n - 1 (0 when n is 0 or below).
int randomBelow(int n);

// floor(x) + 1 when the fraction is at least one half, else floor(x):
// halves round up, also below zero (-2.5 gives -2).
float roundHalfUp(float x);
int roundHalfUpInt(float x);

float degToRad(float degrees);

// A random integer in [a, b - 1]; a itself when a >= b - 1.
int randomInRange(int a, int b);
// A point at whole-pixel offsets from (x1, y1): x1 + [0, |trunc(x2 - x1)| - 1]
// and likewise for y, so the offsets always grow from the first corner, even
// when the second corner lies before it.
PointF randomPointBetween(float x1, float y1, float x2, float y2);

}  // namespace zest
