#pragma once
// An auto-reset event: Set wakes one waiter (or the next one to wait) and resets itself.
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace platform {

class Event {
public:
    void Set();
    void Reset();
    // True when the event was set within the time; it is reset again.
    bool Wait(uint32_t timeoutMs);
    // Waits however long it takes.
    void Wait();

private:
    std::mutex mutex_;
    std::condition_variable signal_;
    bool set_ = false;
};

}  // namespace platform
