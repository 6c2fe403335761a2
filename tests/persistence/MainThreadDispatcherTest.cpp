// The dispatcher runs what other threads hand in during the next frame, in
// order, and never inside the frame that handed an action in.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/UiHarness.h"
#include "persistence/MainThreadDispatcher.h"

using engine::UiHarness;

TEST(MainThreadDispatcherTest, ActionsOfTwoThreadsRunInTheNextFrameEachInItsOwnOrder) {
    MainThreadDispatcher& dispatcher = MainThreadDispatcher::Instance();
    EXPECT_EQ(&dispatcher, &MainThreadDispatcher::Instance());
    UiHarness::Step();
    std::vector<int> ran;  // written on the main thread only
    auto handIn = [&](int first) {
        for (int i = 0; i < 500; ++i) dispatcher.Enqueue([&ran, value = first + i] { ran.push_back(value); });
    };
    std::thread a(handIn, 0), b(handIn, 1000);
    a.join();
    b.join();
    EXPECT_TRUE(ran.empty());
    UiHarness::Step();
    ASSERT_EQ(ran.size(), 1000u);
    int lastA = -1, lastB = 999;
    for (int value : ran) {
        int& last = value < 1000 ? lastA : lastB;
        EXPECT_EQ(value, last + 1);
        last = value;
    }
    UiHarness::Step();  // a frame with nothing handed in runs nothing
    EXPECT_EQ(ran.size(), 1000u);
    EXPECT_EQ(dispatcher.PendingCount(), 0u);
}

TEST(MainThreadDispatcherTest, AnActionHandedInByARunningOneWaitsAndAFailureDefersTheRest) {
    MainThreadDispatcher& dispatcher = MainThreadDispatcher::Instance();
    std::vector<int> ran;
    dispatcher.Enqueue([&] {
        ran.push_back(1);
        dispatcher.Enqueue([&] { ran.push_back(4); });
    });
    dispatcher.Enqueue([] { throw std::runtime_error("broken"); });
    dispatcher.Enqueue([&] { ran.push_back(2); });
    dispatcher.Enqueue([&] { ran.push_back(3); });
    UiHarness::Step();
    EXPECT_EQ(ran, (std::vector<int>{1}));
    UiHarness::Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
}
