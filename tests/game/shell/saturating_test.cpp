#include "shell/saturating.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace shell {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

// A sum that would leave the type stops at its end; one that fits is exact,
// also when a wider amount brings it back into range.
TEST(Saturating, SumsStopAtTheEndsOfTheirType) {
    struct Case {
        int total;
        long long amount;
        int sum;
    };
    const Case cases[] = {
        {kMax, 1, kMax},
        {kMax - 5, 5, kMax},
        {kMax - 5, 6, kMax},
        {kMin, -1, kMin},
        {5, -10, -5},
        {0, 5'000'000'000LL, kMax},
        {kMax, -5'000'000'000LL, kMin},
        {-10, 5'000'000'000LL, kMax},
        {kMax, -kMax, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.total << " + " << c.amount);
        EXPECT_EQ(saturatingSum(c.total, c.amount), c.sum);
        int total = c.total;
        addSaturating(total, c.amount);
        EXPECT_EQ(total, c.sum);
    }
    std::int64_t time = kMax64 - 10;
    addSaturating(time, 40);
    EXPECT_EQ(time, kMax64);
    addSaturating(time, -kMax64);
    EXPECT_EQ(time, 0);
}

}  // namespace
}  // namespace shell
