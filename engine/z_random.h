// The program's one pseudo-random generator, with its ranges, plus the
// rounding and angle helpers that go with it.
#pragma once

#include <cstdint>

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

}  // namespace zest
