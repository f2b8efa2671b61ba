#pragma once
// The game's clock: milliseconds as a wrapping 32-bit count. Differences are taken
// unsigned, so a wrap between two readings does no harm.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace platform {

uint32_t GetTickCount();
void Sleep(uint32_t ms);

// Tests install a clock they move by hand. While one is installed, GetTickCount reads it
// and Sleep either advances it (a test on one thread moves time by sleeping) or waits
// until another thread has advanced it far enough (a whole game run, whose threads wait
// on a clock the test moves). A waiting sleep counts from the time the thread last read
// (or woke at), so the time that passed since is not slept again. The clock must outlive
// every thread that sleeps on it.
class ManualClock {
public:
    enum class SleepMode { kAdvances, kWaitsForAdvance };

    explicit ManualClock(uint32_t start = 1000, SleepMode mode = SleepMode::kAdvances);
    ~ManualClock();  // uninstalls itself
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void Advance(uint32_t ms);
    void Set(uint32_t now);
    uint32_t Now() const;
    // What Sleep does while this clock is installed.
    void Sleep(uint32_t ms);
    // Tells this clock from the ones before it, wherever it lives.
    uint64_t Serial() const { return serial_; }

private:
    const SleepMode mode_;
    const uint64_t serial_;
    std::atomic<uint32_t> now_;
    std::mutex mutex_;  // with `moved_`: sleepers wake when the time moves
    std::condition_variable moved_;
};

}  // namespace platform
