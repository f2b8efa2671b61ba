#pragma once
// The game's clock: milliseconds as a wrapping 32-bit count. Differences are taken
// unsigned, so a wrap between two readings does no harm.
#include <atomic>
#include <cstdint>

namespace platform {

uint32_t GetTickCount();
void Sleep(uint32_t ms);

// Tests install a clock they move by hand. While one is installed, GetTickCount reads it
// and Sleep advances it instead of sleeping.
class ManualClock {
public:
    explicit ManualClock(uint32_t start = 1000);
    ~ManualClock();  // uninstalls itself
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void Advance(uint32_t ms);
    void Set(uint32_t now);
    uint32_t Now() const;

private:
    std::atomic<uint32_t> now_;
};

}  // namespace platform
