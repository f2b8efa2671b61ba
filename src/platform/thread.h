#pragma once
// The game's threads. A thread runs a function and is closed by its owner once the flags
// say it has finished its work; closing waits for it to return.
#include <functional>
#include <memory>
#include <thread>

namespace platform {

class Thread {
public:
    // Null when the thread cannot be started (or the test switch says so).
    static std::unique_ptr<Thread> Start(std::function<void()> body);
    ~Thread();  // waits for the function to return
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

private:
    Thread() = default;
    std::thread thread_;
};

}  // namespace platform
