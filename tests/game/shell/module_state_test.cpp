#include "shell/module_state.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

// Counts the records of its kind ever made.
template <int Kind>
struct Counted {
    static int made;
    int value = 7;
    Counted() { ++made; }
};
template <int Kind>
int Counted<Kind>::made = 0;

// Never reached by any test.
ModuleState<Counted<0>> g_unreached;
ModuleState<Counted<1>> g_reached;

// A screen's record holds no memory until the screen first reaches it; a
// reset leaves it unmade, and puts a made one back to its start at the same
// address, so a reference taken before the reset still names it.
TEST(ModuleStateTest, ARecordIsMadeWhenFirstReachedAndKeepsItsAddressOverResets) {
    resetGame();
    EXPECT_EQ(Counted<0>::made, 0);

    Counted<1>& record = *g_reached;
    const int made = Counted<1>::made;
    EXPECT_GE(made, 1);
    record.value = 42;
    EXPECT_EQ(g_reached->value, 42);
    EXPECT_EQ(Counted<1>::made, made);  // reached again, not made again

    resetGame();
    EXPECT_EQ(&*g_reached, &record);
    EXPECT_EQ(record.value, 7);
    EXPECT_EQ(Counted<0>::made, 0);
}

}  // namespace
}  // namespace shell
