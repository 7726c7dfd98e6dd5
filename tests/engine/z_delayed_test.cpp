/*
 * Checks when, in what order and how often DelayedCalls runs its callbacks. Delays are given in
 * milliseconds but update() takes seconds, so update(0.1f) makes a 100 ms call due. Callbacks
 * append to a string or raise a counter to record their runs, and some change the list while it is
 * being updated.
 */
#include "z_delayed.h"

#include <gtest/gtest.h>

#include <string>

#include "support/fake_platform.h"

namespace zest {
namespace {

using testing_support::ScopedFakePlatform;

TEST(DelayedCalls, DueCallsRunInTheOrderAdded) {
    DelayedCalls calls;
    std::string order;
    calls.add([&] { order += "1"; }, 100);
    // Its shorter delay does not move it ahead: calls due in the same update go by order of
    // adding.
    calls.add([&] { order += "2"; }, 50);
    calls.add([&] { order += "3"; }, 100);
    calls.update(0.1f);
    EXPECT_EQ(order, "123");
    EXPECT_TRUE(calls.empty());
    calls.update(1.0f);
    EXPECT_EQ(order, "123") << "a call never runs twice";
}

TEST(DelayedCalls, CallsWaitForTheirTime) {
    DelayedCalls calls;
    std::string order;
    calls.add([&] { order += "a"; }, 200);
    calls.add([&] { order += "b"; }, 0);
    calls.update(0.15f);
    EXPECT_EQ(order, "b");
    EXPECT_EQ(calls.size(), 1u);
    // Time adds up across updates: 0.15 s and 0.05 s reach the 200 ms, and reaching the delay is
    // enough.
    calls.update(0.05f);
    EXPECT_EQ(order, "ba");
    EXPECT_TRUE(calls.empty());
}

TEST(DelayedCalls, ZeroDelayCallAddedByACallbackRunsInTheSameUpdate) {
    DelayedCalls calls;
    std::string order;
    calls.add(
        [&] {
            order += "x";
            // Already due, so it joins the running update, while the 500 ms call below stays as
            // the one left.
            calls.add([&] { order += "y"; }, 0);
            calls.add([&] { order += "later"; }, 500);
        },
        0);
    calls.update(0.0f);
    EXPECT_EQ(order, "xy");
    EXPECT_EQ(calls.size(), 1u);
}

TEST(DelayedCalls, ManyAddsFromACallbackDoNotDisturbTheRunningOne) {
    DelayedCalls calls;
    int ran = 0;
    std::string tail;
    calls.add(
        [&, big = std::string(200, 'q')] {
            // Growing the list moves its storage while this callback runs.
            for (int i = 0; i < 100; ++i) calls.add([&] { ++ran; }, 0);
            // big lives in the callback object itself, so reading it after the adds shows that the
            // object outlasted the list's growth.
            tail = big;
        },
        0);
    calls.update(0.0f);
    EXPECT_EQ(ran, 100);
    EXPECT_EQ(tail, std::string(200, 'q'));
    EXPECT_TRUE(calls.empty());
}

TEST(DelayedCalls, ClearDuringUpdateDropsTheRestWithoutRunningIt) {
    DelayedCalls calls;
    std::string order;
    calls.add([&] { order += "1"; }, 0);
    calls.add(
        [&] {
            order += "2";
            // Drops both 3, which is due in this very update, and 4, which is still waiting.
            calls.clear();
        },
        0);
    calls.add([&] { order += "3"; }, 0);
    calls.add([&] { order += "4"; }, 1000);
    calls.update(0.0f);
    EXPECT_EQ(order, "12");
    EXPECT_TRUE(calls.empty());
    calls.update(5.0f);
    EXPECT_EQ(order, "12");
}

TEST(DelayedCalls, CallsAddedAfterAClearDuringUpdateAreKept) {
    DelayedCalls calls;
    std::string order;
    calls.add([&] { order += "a"; }, 0);
    calls.add(
        [&] {
            order += "b";
            calls.clear();
            // Added after the clear, c is due at once and runs in this update, while d waits for
            // the next one's 300 ms.
            calls.add([&] { order += "c"; }, 0);
            calls.add([&] { order += "d"; }, 300);
        },
        0);
    calls.add([&] { order += "dropped"; }, 0);
    calls.update(0.0f);
    EXPECT_EQ(order, "abc");
    ASSERT_EQ(calls.size(), 1u);
    calls.update(0.3f);
    EXPECT_EQ(order, "abcd");
}

TEST(DelayedCalls, ClearDropsEverythingWithoutRunningIt) {
    DelayedCalls calls;
    int ran = 0;
    calls.add([&] { ++ran; }, 0);
    calls.add([&] { ++ran; }, 10);
    calls.clear();
    calls.update(1.0f);
    EXPECT_EQ(ran, 0);
}

TEST(DelayedCalls, NegativeStepTakesThePlatformFrameDelta) {
    ScopedFakePlatform platform;
    platform->frameDelta = 0.05f;
    DelayedCalls calls;
    int ran = 0;
    calls.add([&] { ++ran; }, 100);
    // Each update counts 50 ms, whether given -1 or no argument, so the 100 ms call runs on the
    // second.
    calls.update(-1.0f);
    EXPECT_EQ(ran, 0);
    calls.update();
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace zest
