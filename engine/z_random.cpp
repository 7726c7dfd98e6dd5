/*
 * Draws pseudo-random integers, floats and points from one shared 32-bit state, and holds rounding
 * and angle helpers that leave that state alone. Each draw goes through step(), so results depend
 * on the seed and on the order and number of earlier draws.
 */
#include "z_random.h"

#include <cmath>
#include <cstdlib>

#include "platform/system.h"

namespace zest {

namespace {

std::uint32_t g_seed = 0;

// One step of the linear congruential generator (modulo 2^32 by unsigned
// overflow).
std::uint32_t step() {
    g_seed = g_seed * 214013u + 2531011u;
    return g_seed;
}

// Bit 0 of the raw state merely alternates, so high bits are folded into the low ones before
// callers take a remainder.
std::uint32_t mixed() {
    std::uint32_t s = step();
    return s ^ (s >> 15);
}

}  // namespace

void seedRandom(std::uint32_t seed) { g_seed = seed != 0 ? seed : platform::clockMs(); }

int randomInt(int a, int b) {
    // Drawn before the range check: an empty range still advances the sequence.
    std::uint32_t r = mixed();
    if (b < a) return a;
    // b - a + 1 in unsigned arithmetic; 0 means the whole 32-bit range.
    std::uint32_t span = static_cast<std::uint32_t>(b) - static_cast<std::uint32_t>(a) + 1u;
    std::uint32_t offset = span != 0 ? r % span : r;
    return static_cast<int>(static_cast<std::uint32_t>(a) + offset);
}

float randomFloat(float a, float b) {
    std::uint32_t high = step() >> 16;
    return a + (b - a) * static_cast<float>(high) * 0.000015259022f;
}

int randomBelow(int n) {
    std::uint32_t r = mixed();
    if (n <= 0) return 0;
    return static_cast<int>(r % static_cast<std::uint32_t>(n));
}

float roundHalfUp(float x) {
    float f = std::floor(x);
    return x - f >= 0.5f ? f + 1.0f : f;
}

int roundHalfUpInt(float x) { return static_cast<int>(roundHalfUp(x)); }

float degToRad(float degrees) { return degrees * 0.017453292f; }

int randomInRange(int a, int b) {
    // Compared in a wider type so b - 1 cannot overflow.
    if (static_cast<long long>(a) < static_cast<long long>(b) - 1) return randomInt(a, b - 1);
    // No draw happens here, unlike in randomInt.
    return a;
}

PointF randomPointBetween(float x1, float y1, float x2, float y2) {
    // x1 = 10 and x2 = 4 give w = 6 and dx 0..5, so x lands on 10..15.
    const int w = std::abs(static_cast<int>(x2 - x1));
    const int h = std::abs(static_cast<int>(y2 - y1));
    const int dx = randomInRange(0, w);
    const int dy = randomInRange(0, h);
    return PointF(x1 + static_cast<float>(dx), y1 + static_cast<float>(dy));
}

}  // namespace zest
