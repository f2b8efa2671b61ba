/*
 * Checks the building blocks for threads: an event that wakes a waiting thread and then resets
 * itself, a thread whose owner waits for it on destruction, and faults that make a chosen step
 * fail on demand.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "platform/event.h"
#include "platform/faults.h"
#include "platform/thread.h"

namespace {

TEST(Event, SetWakesOneWaitAndResetsItself) {
    platform::Event event;
    EXPECT_FALSE(event.Wait(1));
    event.Set();
    // A Set that nobody is waiting for is kept, so even a wait of 0 succeeds.
    EXPECT_TRUE(event.Wait(0));
    EXPECT_FALSE(event.Wait(1));  // auto-reset
    event.Set();
    event.Reset();
    EXPECT_FALSE(event.Wait(1));
}

TEST(Event, AWaitingThreadIsWoken) {
    platform::Event event;
    std::atomic<bool> woken{false};
    auto waiter = platform::Thread::Start([&] {
        event.Wait();
        woken = true;
    });
    ASSERT_NE(waiter, nullptr);
    // The order does not matter: if the thread has not reached Wait yet, the event stays set until
    // it does.
    event.Set();
    waiter.reset();  // waits for the thread to return
    EXPECT_TRUE(woken);
}

TEST(Thread, RunsItsBodyAndFailsByTheSwitch) {
    std::atomic<int> runs{0};
    auto thread = platform::Thread::Start([&] { ++runs; });
    ASSERT_NE(thread, nullptr);
    thread.reset();
    EXPECT_EQ(runs, 1);

    platform::ArmFault(platform::Fault::kStartThread);
    EXPECT_EQ(platform::Thread::Start([&] { ++runs; }), nullptr);
    EXPECT_EQ(runs, 1);
}

TEST(Faults, AnArmedStepFailsOnceAfterItsSkips) {
    // The 2 is the number of calls to let through: the third fails, and the fourth passes because
    // the fault is used up.
    platform::ArmFault(platform::Fault::kCreateInput, 2);
    EXPECT_FALSE(platform::FaultFires(platform::Fault::kCreateInput));
    EXPECT_FALSE(platform::FaultFires(platform::Fault::kCreateInput));
    EXPECT_TRUE(platform::FaultFires(platform::Fault::kCreateInput));
    EXPECT_FALSE(platform::FaultFires(platform::Fault::kCreateInput));
    platform::ArmFault(platform::Fault::kCreateKeyboard);
    platform::ClearFaults();
    EXPECT_FALSE(platform::FaultFires(platform::Fault::kCreateKeyboard));
}

}  // namespace
