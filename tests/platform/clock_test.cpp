#include "platform/clock.h"

#include <gtest/gtest.h>

#include <chrono>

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

TEST(Clock, DifferencesSurviveTheWrap) {
    platform::ManualClock clock(0xFFFFFFF0u);
    uint32_t start = platform::GetTickCount();
    clock.Advance(0x20);
    EXPECT_EQ(platform::GetTickCount(), 0x10u);
    EXPECT_EQ(platform::GetTickCount() - start, 0x20u);
}

}  // namespace
