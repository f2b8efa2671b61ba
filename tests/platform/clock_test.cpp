/*
 * Checks the platform clock, both while it follows real time and while a ManualClock stands in for
 * it. As long as a ManualClock object lives, GetTickCount reads it, and Sleep either moves it
 * forward at once or, in kWaitsForAdvance mode, blocks until the clock has been moved far enough.
 * The waiting tests therefore put the sleeper on a second thread and move the clock from their
 * own.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "support/slowness.h"

namespace {

TEST(Clock, RealClockMovesAndSleepWaits) {
    uint32_t before = platform::GetTickCount();
    platform::Sleep(20);
    uint32_t waited = platform::GetTickCount() - before;
    EXPECT_GE(waited, 19u);
}

TEST(Clock, ManualClockIsReadAndAdvancedBySleep) {
    {
        platform::ManualClock clock(5000);
        EXPECT_EQ(platform::GetTickCount(), 5000u);
        clock.Advance(7);
        EXPECT_EQ(platform::GetTickCount(), 5007u);
        platform::Sleep(3);
        EXPECT_EQ(clock.Now(), 5010u);
        clock.Set(42);
        EXPECT_EQ(platform::GetTickCount(), 42u);
    }
    // Uninstalled: Sleep waits for real again.
    auto start = std::chrono::steady_clock::now();
    platform::Sleep(10);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(9));
}

TEST(Clock, ManualClockThatWaitsWakesASleeperOnceMovedFarEnough) {
    platform::ManualClock clock(5000, platform::ManualClock::SleepMode::kWaitsForAdvance);
    const uint32_t from = clock.Now();
    std::atomic<uint32_t> wokeAt{0};
    std::thread sleeper([&] {
        platform::Sleep(10);
        wokeAt = clock.Now();
    });
    // Moved a millisecond at a time, as a pacer does, until the sleeper is awake.
    uint32_t moved = 0;
    // Zero stands for "still asleep". That works because the clock starts at 5000, so a woken
    // sleeper stores a value above zero.
    while (wokeAt == 0) {
        clock.Advance(1);
        ++moved;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    sleeper.join();
    // At least 10, not exactly 10: the clock may move before the sleeper starts, and again between
    // its waking and its reading.
    EXPECT_GE(wokeAt - from, 10u) << "slept through 10 ms of the clock";
    EXPECT_EQ(clock.Now() - from, moved) << "sleeping moved nothing";
}

TEST(Clock, AWaitingSleepCountsFromTheThreadsLastReading) {
    platform::ManualClock clock(5000, platform::ManualClock::SleepMode::kWaitsForAdvance);
    std::atomic<bool> read{false};
    std::atomic<bool> woke{false};
    std::thread reader([&] {
        const uint32_t now = platform::GetTickCount();
        read = true;
        while (clock.Now() == now) {
            std::this_thread::yield();  // the clock moves on between the reading and the sleep
        }
        platform::Sleep(1);
        woke = true;
    });
    while (!read) {
        std::this_thread::yield();
    }
    // The reader leaves its loop only after this move, so its Sleep(1) starts at 5001. Counted
    // from its reading at 5000, that sleep is already over.
    clock.Advance(1);
    // The millisecond since its reading has passed: it wakes without another move.
    const slowness::Guard guard(1000);
    while (!woke && !guard.RunOut()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(woke) << guard.Failure();
    clock.Advance(1);  // for a sleeper that waited for more
    reader.join();
}

TEST(Clock, DifferencesSurviveTheWrap) {
    platform::ManualClock clock(0xFFFFFFF0u);
    uint32_t start = platform::GetTickCount();
    // 0xFFFFFFF0 + 0x20 passes 2^32 and leaves 0x10. The unsigned difference 0x10 - 0xFFFFFFF0 is
    // 0x20 again.
    clock.Advance(0x20);
    EXPECT_EQ(platform::GetTickCount(), 0x10u);
    EXPECT_EQ(platform::GetTickCount() - start, 0x20u);
}

}  // namespace
